// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The table of built-ins as a whole: what makes a name find exactly one row.
#include "engine/AsciiText.h"
#include "functions/Builtins.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

using namespace tallybox;

// Names are compared without regard to case, so two rows differing only in case would hide one.
TEST(BuiltinTable, NamesAreUniqueIgnoringCase)
{
    std::map<std::string, std::string_view> seen;
    for (const BuiltinRow& row : BuiltinTable()) {
        const auto [it, added] = seen.emplace(LowerAscii(row.name), row.name);
        EXPECT_TRUE(added) << row.name << " and " << it->second;
    }
    EXPECT_EQ(seen.size(), 116u);
}

TEST(BuiltinTable, EveryFunctionHasItsOwnCode)
{
    std::map<int, std::string_view> codes;
    for (const BuiltinRow& row : BuiltinTable()) {
        const auto [it, added] = codes.emplace(row.code, row.name);
        EXPECT_TRUE(added) << row.name << " and " << it->second << " share " << row.code;
    }
}

TEST(BuiltinTable, ACallEndsWithItsParenthesis)
{
    EXPECT_EQ(FindBuiltin("abs"), nullptr);
    EXPECT_EQ(FindBuiltin("absolute("), nullptr);
}

namespace {

class EachBuiltin : public ::testing::TestWithParam<BuiltinRow>
{
};

} // namespace

TEST_P(EachBuiltin, HasItsHelpTexts)
{
    const BuiltinRow& row = GetParam();
    EXPECT_FALSE(row.summary.empty());
    EXPECT_FALSE(row.example.empty());
    EXPECT_TRUE(row.forms.starts_with(std::string(row.name) + "("));
}

TEST_P(EachBuiltin, IsFoundInAnyCase)
{
    const std::string call = std::string(GetParam().name) + "(";
    const BuiltinRow* upper = FindBuiltin(UpperAscii(call));
    const BuiltinRow* lower = FindBuiltin(call);
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(upper->name, GetParam().name);
    EXPECT_EQ(lower, upper);
}

INSTANTIATE_TEST_SUITE_P(BuiltinTable, EachBuiltin, ::testing::ValuesIn(BuiltinTable()),
                         [](const ::testing::TestParamInfo<BuiltinRow>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });
