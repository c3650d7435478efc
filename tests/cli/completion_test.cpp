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

// One row of the table: the text typed before the cursor and the variables in scope go in, and the
// expected replacement and choices come out; each row expects either a replacement or a list of
// choices, never both.
struct CompletionCase
{
    const char* name;
    const char* typed; // the text before the cursor
    std::vector<std::string> variables;
    // What replaces the word: the one match (a function with "(" added, a variable as it is), or
    // the longest prefix all matches share when it is longer than the word, as "at" grows to
    // "atan"; empty otherwise.
    std::string replacement;
    // Compared in order, so the order Complete gives is tested too: "Ans" before "and(", and
    // "atan(" before "atan2(" and "atanh(".
    std::vector<std::string> choices;
};

class Completing : public ::testing::TestWithParam<CompletionCase>
{
};

TEST_P(Completing, TheWordBeforeTheCursor)
{
    const CompletionCase& c = GetParam();
    // WordBeforeCursor cuts off what precedes the last word, so for "2*sqr" and "1+Zeb" only "sqr"
    // and "Zeb" are completed.
    const auto got = Complete(WordBeforeCursor(c.typed), c.variables);
    EXPECT_EQ(got.replacement, c.replacement);
    EXPECT_EQ(got.choices, c.choices);
}

// Each instance is named by its row's name field, which must therefore be unique and a valid test
// name.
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
TEST(Completing, OffersAsManyNamesAsTheEngineHas)
{
    // With no variables only built-ins are counted, so adding or removing one in the engine's
    // table changes this number.
    EXPECT_EQ(Complete("", {}).choices.size(), 116u);
}

class EmptyWord : public ::testing::TestWithParam<tallybox::BuiltinRow>
{
};

TEST_P(EmptyWord, OffersTheBuiltin)
{
    const auto all = Complete("", {});
    // Built-ins are offered with an opening parenthesis, so the search is for the name followed by
    // "(", as in "sqrt(".
    const std::string call = std::string(GetParam().name) + "(";
    EXPECT_NE(std::find(all.choices.begin(), all.choices.end(), call), all.choices.end());
}

// One test for each row of BuiltinTable, named after the built-in, so a failure names the function
// that was not offered.
INSTANTIATE_TEST_SUITE_P(Completing, EmptyWord, ::testing::ValuesIn(tallybox::BuiltinTable()),
                         [](const ::testing::TestParamInfo<tallybox::BuiltinRow>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

} // namespace
