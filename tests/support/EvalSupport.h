// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Running an expression the way the tests of the engine and of the built-ins read it, long
// inputs, and a readable test name for a table row made from its expression.
#pragma once

#include "engine/EngineError.h"
#include "engine/EvalObject.h"

#include <string>
#include <string_view>

namespace tallybox::test {

// Errors are thrown rather than shown, so that a failure carries its message and code.
inline std::string Eval(TccEvalObject& ev, const std::string& expr)
{
    ev.ErrorException = true;
    ev.SetExpression(expr);
    return ev.EvaluateText();
}

inline std::string Eval(const std::string& expr)
{
    TccEvalObject ev;
    return Eval(ev, expr);
}

// The text a user reads: the result, or "error CODE: message".
inline std::string EvalOrError(TccEvalObject& ev, const std::string& expr)
{
    try {
        return Eval(ev, expr);
    } catch (const EngineError& e) {
        return "error " + std::to_string(e.Code()) + ": " + e.what();
    }
}

inline std::string EvalOrError(const std::string& expr)
{
    TccEvalObject ev;
    return EvalOrError(ev, expr);
}

// The piece times over, with the separator between: the long inputs of the tests.
inline std::string Repeat(const std::string& piece, int times, const std::string& separator = "")
{
    std::string out;
    for (int i = 0; i < times; ++i) {
        if (i > 0)
            out += separator;
        out += piece;
    }
    return out;
}

// "2^-1" -> "2PowMinus1": a test name (letters, digits, _) that still reads as the expression.
inline std::string CaseName(std::string_view expr)
{
    static constexpr std::pair<char, const char*> kWords[] = {
        {'+', "Plus"}, {'-', "Minus"}, {'*', "Times"},  {'/', "Div"},  {'^', "Pow"},
        {'%', "Pct"},  {'(', "Open"},  {')', "Close"},  {'"', "Q"},    {'&', "Amp"},
        {'.', "Dot"},  {',', "Comma"}, {'<', "Lt"},     {'>', "Gt"},   {'=', "Eq"},
        {' ', "_"},    {';', "Semi"},  {'$', "Dollar"}, {'#', "Hash"}, {'!', "Bang"},
    };
    std::string name;
    for (const char c : expr) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            name += c;
            continue;
        }
        const char* word = nullptr;
        for (const auto& [ch, w] : kWords)
            if (ch == c)
                word = w;
        if (word) {
            name += word;
            continue;
        }
        // Any other byte by its value, so that two such texts keep apart: "\xE9" -> "xE9".
        static constexpr char kHex[] = "0123456789ABCDEF";
        const auto byte = static_cast<unsigned char>(c);
        name += 'x';
        name += kHex[byte >> 4];
        name += kHex[byte & 15];
    }
    return name.empty() ? "Empty" : name;
}

} // namespace tallybox::test
