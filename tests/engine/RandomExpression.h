// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Random expressions for the differential run: numbers of many shapes (1 to 17 significant
// digits, fractions, exponents, signs), the operators and a broad set of numeric built-ins,
// and what the engine gives for each. The same seed gives the same expressions on every
// platform (the generator's own arithmetic, no library distribution).
#pragma once

#include "engine/EngineError.h"
#include "engine/EvalObject.h"

#include <cstdint>
#include <random>
#include <string>

namespace tallybox::test {

class RandomExpression
{
public:
    explicit RandomExpression(std::uint64_t seed)
        : rng_(seed)
    {}

    std::string Next()
    {
        switch (Pick(10)) {
        case 0:
            return Expr(3) + Comparison() + Expr(3);
        case 1:
            return "if(" + Expr(2) + Comparison() + Expr(2) + "," + Expr(2) + "," + Expr(2) + ")";
        default:
            return Expr(3);
        }
    }

    // A number as a user might type it, with a decimal exponent or not.
    std::string Number(bool exponent = true)
    {
        const unsigned digits = 1 + Pick(17);
        std::string mantissa;
        for (unsigned i = 0; i < digits; ++i)
            mantissa += static_cast<char>('0' + Pick(10));
        switch (Pick(4)) {
        case 0:
            break; // a whole number
        case 1:
            mantissa.insert(0, "."); // a fraction without its zero
            break;
        default:
            mantissa.insert(Pick(digits + 1), ".");
            break;
        }
        if (mantissa == ".")
            mantissa = "0.5";
        switch (exponent ? Pick(6) : 5) {
        case 0:
            mantissa += "e" + std::to_string(Pick(20));
            break;
        case 1:
            mantissa += "e-" + std::to_string(Pick(330));
            break;
        case 2:
            mantissa += "E" + std::to_string(Pick(320));
            break;
        default:
            break;
        }
        return mantissa;
    }

private:
    unsigned Pick(unsigned n) { return static_cast<unsigned>(rng_() % n); }

    std::string Comparison()
    {
        static constexpr const char* kOps[] = {"<", ">", "=", "<>", "<=", ">="};
        return kOps[Pick(6)];
    }

    std::string Atom()
    {
        switch (Pick(12)) {
        case 0:
            return "X";
        case 1:
            return "Y";
        case 2:
            return Pick(4) == 0 ? "pi()" : Number();
        case 3:
            return "-" + Number();
        case 4:
            return std::to_string(Pick(10)); // small whole numbers meet exact results
        default:
            return Number();
        }
    }

    // A function of one or more numbers; the digits of the rounding family stay small.
    std::string Call(int depth)
    {
        static constexpr const char* kOne[] = {
            "abs",  "sqrt", "exp",  "ln",   "log10", "int",     "fix",     "sign",
            "sin",  "cos",  "tan",  "atan", "asin",  "acos",    "sinh",    "cosh",
            "tanh", "fact", "even", "odd",  "trunc", "degrees", "radians",
        };
        static constexpr const char* kTwo[] = {"atan2", "mod", "power", "log", "combin", "permut"};
        static constexpr const char* kDigits[] = {"round", "rounddown", "roundup", "trunc"};
        static constexpr const char* kList[] = {"sum",     "product", "sumsq", "max", "min",
                                                "average", "median",  "stdev", "var", "avedev"};
        static constexpr const char* kFive[] = {"pmt", "fv", "pv"};
        switch (Pick(8)) {
        case 0:
        case 1:
        case 2:
            return std::string(kOne[Pick(std::size(kOne))]) + "(" + Expr(depth) + ")";
        case 3:
        case 4:
            return std::string(kTwo[Pick(std::size(kTwo))]) + "(" + Expr(depth) + "," +
                   Expr(depth) + ")";
        case 5:
            return std::string(kDigits[Pick(std::size(kDigits))]) + "(" + Expr(depth) + "," +
                   std::to_string(static_cast<int>(Pick(21)) - 5) + ")";
        case 6: {
            std::string s = std::string(kList[Pick(std::size(kList))]) + "(" + Expr(depth);
            for (unsigned n = Pick(4); n > 0; --n)
                s += "," + Expr(depth);
            return s + ")";
        }
        default: {
            std::string s = std::string(kFive[Pick(std::size(kFive))]) + "(";
            for (int i = 0; i < 5; ++i)
                s += (i ? "," : "") + (i == 4 ? std::to_string(Pick(2)) : Expr(depth));
            return s + ")";
        }
        }
    }

    std::string Expr(int depth)
    {
        if (depth <= 0 || Pick(4) == 0)
            return Atom();
        switch (Pick(9)) {
        case 0:
        case 1:
        case 2: {
            static constexpr const char* kOps[] = {"+", "-", "*", "/", "^", "+", "-", "*"};
            return Expr(depth - 1) + kOps[Pick(std::size(kOps))] + Expr(depth - 1);
        }
        case 3:
            return "(" + Expr(depth - 1) + ")";
        case 4:
            return "-(" + Expr(depth - 1) + ")";
        case 5:
        case 6:
            return Call(depth - 1);
        case 7:
            return Number() + "%";
        default:
            return Number(false) + "**" + std::to_string(static_cast<int>(Pick(41)) - 20);
        }
    }

    std::mt19937_64 rng_;
};

// The evaluator the differential cases run in: default settings and two variables.
inline void PrepareDifferential(TccEvalObject& ev)
{
    ev.ErrorException = true;
    ev.SetVariable("X", Variant::FromText("3"));
    ev.SetVariable("Y", Variant::FromText("-2.5"));
}

// What the engine gives: the result text, or "error CODE: message".
inline std::string Outcome(TccEvalObject& ev, const std::string& expr)
{
    try {
        ev.SetExpression(expr);
        return ev.EvaluateText();
    } catch (const EngineError& e) {
        return "error " + std::to_string(e.Code()) + ": " + e.what();
    }
}

} // namespace tallybox::test
