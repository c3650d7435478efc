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

TEST(BuiltinTable, EveryFunctionHasItsOwnCodeAndTexts)
{
    std::map<int, std::string_view> codes;
    for (const BuiltinRow& row : BuiltinTable()) {
        const auto [it, added] = codes.emplace(row.code, row.name);
        EXPECT_TRUE(added) << row.name << " and " << it->second << " share " << row.code;
        EXPECT_FALSE(row.summary.empty()) << row.name;
        EXPECT_FALSE(row.example.empty()) << row.name;
        EXPECT_TRUE(row.forms.starts_with(std::string(row.name) + "(")) << row.name;
    }
}

TEST(BuiltinTable, FindsEveryNameInAnyCase)
{
    for (const BuiltinRow& row : BuiltinTable()) {
        const std::string call = std::string(row.name) + "(";
        EXPECT_EQ(FindBuiltin(UpperAscii(call)), &row) << row.name;
        EXPECT_EQ(FindBuiltin(call), &row) << row.name;
    }
    EXPECT_EQ(FindBuiltin("abs"), nullptr); // a call always ends with its parenthesis
    EXPECT_EQ(FindBuiltin("absolute("), nullptr);
}
