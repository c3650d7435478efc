// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "engine/EvalObject.h"

#include <random>
#include <string>

#include <gtest/gtest.h>

using namespace tallybox;

namespace {

// Any text ends in a result or an EngineError.
void Survives(const std::string& text)
{
    // A fresh evaluator for each input keeps one input's state from reaching the next. An
    // exception other than EngineError is not caught here, so it fails the test.
    TccEvalObject ev;
    ev.ErrorException = true;
    try {
        ev.SetExpression(text);
        ev.EvaluateText();
    } catch (const EngineError& e) {
        EXPECT_FALSE(std::string(e.what()).empty());
    }
}

} // namespace

// With n = 100000, the nested form must reduce to 1 and the chain of n additions to n + 1 =
// 100001; surviving alone is not enough for these two.
TEST(Robustness, DeepNestingAndLongInputs)
{
    const int n = 100000;
    std::string nested = std::string(n, '(') + "1" + std::string(n, ')');
    TccEvalObject ev;
    ev.ErrorException = true;
    ev.SetExpression(nested);
    EXPECT_EQ(ev.EvaluateText(), "1");

    std::string sum = "1";
    for (int i = 0; i < n; ++i)
        sum += "+1";
    ev.SetExpression(sum);
    EXPECT_EQ(ev.EvaluateText(), std::to_string(n + 1));

    // Each of the unbalanced, overlong or odd inputs below only has to end in a value or in an
    // EngineError with a message.
    Survives(std::string(n, '('));
    Survives(std::string(n, ')'));
    Survives(std::string(n, '-') + "1");
    Survives(std::string(100000, '9'));
    Survives("1e" + std::string(100000, '9'));
    Survives(std::string(1 << 20, ' ') + "x");
    Survives("\"" + std::string(1 << 20, 'a'));
    // The explicit length keeps the NUL byte, so the text is four characters rather than just "1".
    Survives(std::string("1\0+2", 4));
    Survives("f(" + std::string(n, ',') + ")");
    std::string fnest;
    for (int i = 0; i < 10000; ++i)
        fnest += "f(";
    Survives(fnest);
}

TEST(Robustness, RandomBytes)
{
    // The fixed seed brings back any failing string on every run. Lengths run from 0 to 23, drawn
    // from digits, operators, quotes and two control bytes.
    std::mt19937 rng(12345);
    const std::string alphabet = "0123456789.eE+-*/^%&(),<>=\" xXTrue_\x01\xff";
    for (int i = 0; i < 20000; ++i) {
        std::string s;
        const int len = static_cast<int>(rng() % 24);
        for (int k = 0; k < len; ++k)
            s += alphabet[rng() % alphabet.size()];
        Survives(s);
    }
}
