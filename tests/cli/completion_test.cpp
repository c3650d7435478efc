// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Tab completion at the prompt: the built-in names from the engine's table and the variables.
#include "cli/Completion.h"
#include "cli/Session.h"
#include "functions/Builtins.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using tallybox::cli::Complete;
using tallybox::cli::WordBeforeCursor;

namespace {

struct CompletionCase
{
    const char* name;
    const char* typed; // the text before the cursor
    std::vector<std::string> variables;
    std::string replacement;
    std::vector<std::string> choices;
};

class Completing : public ::testing::TestWithParam<CompletionCase>
{
};

TEST_P(Completing, TheWordBeforeTheCursor)
{
    const CompletionCase& c = GetParam();
    const auto got = Complete(WordBeforeCursor(c.typed), c.variables);
    EXPECT_EQ(got.replacement, c.replacement);
    EXPECT_EQ(got.choices, c.choices);
}

INSTANTIATE_TEST_SUITE_P(
    Names, Completing,
    ::testing::Values(
        CompletionCase{"OneFunction", "numbertow", {}, "numbertowords(", {}},
        CompletionCase{"CaseIgnored", "NumberTow", {}, "numbertowords(", {}},
        CompletionCase{"AfterAnOperator", "2*sqr", {}, "sqrt(", {}},
        CompletionCase{"CommonPrefixFirst", "at", {}, "atan", {}},
        CompletionCase{
            "ChoicesWhenTheWordCannotGrow", "atan", {}, "", {"atan(", "atan2(", "atanh("}},
        CompletionCase{"Variable", "1+Zeb", {"Zebra", "Ans"}, "Zebra", {}},
        CompletionCase{"VariableBesideFunction", "an", {"Ans"}, "", {"Ans", "and("}},
        CompletionCase{"NothingMatches", "qqq", {"Ans"}, "", {}}),
    [](const auto& row) { return std::string(row.param.name); });

// Every one of the built-ins, and nothing else, is offered for an empty word.
TEST(Completing, OffersTheEngineTable)
{
    const auto all = Complete("", {});
    EXPECT_EQ(all.choices.size(), 116u);
    for (const auto& row : tallybox::BuiltinTable())
        EXPECT_NE(std::find(all.choices.begin(), all.choices.end(), std::string(row.name) + "("),
                  all.choices.end())
            << row.name;
}

// The names offered are those given a value, each once in its first spelling, in order.
TEST(Completing, VariablesOnceEachWhateverTheirCase)
{
    tallybox::TccEvalObject ev;
    tallybox::cli::Session session(ev, tallybox::cli::Session::Where::Prompt);
    session.SetVariable("Rate", "5");
    session.SetVariable("RATE", "6");
    session.SetVariable("rate_2", "7");
    std::string line = "rAtE := 8";
    EXPECT_EQ(session.Run(line).text, "8");
    EXPECT_EQ(session.VariableNames(), (std::vector<std::string>{"Rate", "rate_2", "Ans"}));
    EXPECT_EQ(ev.VariableValue("rate"), "8");
}

} // namespace
