// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The table of built-ins as a whole: what makes a name find exactly one row.
#include "engine/AsciiText.h"
#include "functions/Builtins.h"

#include <map>
#include <ostream>
#include <set>
#include <string>

#include <gtest/gtest.h>

using namespace tallybox;

namespace tallybox {
// A failing row is named, not dumped as bytes.
void PrintTo(const BuiltinRow& row, std::ostream* os)
{
    *os << row.name;
}
} // namespace tallybox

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

// The lists, the manual and the Functions view show a family under one heading.
TEST(BuiltinTable, EachFamilyIsOneRun)
{
    std::set<Family> ended;
    const BuiltinRow* previous = nullptr;
    for (const BuiltinRow& row : BuiltinTable()) {
        if (previous && previous->family != row.family)
            ended.insert(previous->family);
        EXPECT_FALSE(ended.contains(row.family))
            << row.name << " comes after the " << FamilyName(row.family) << " family has ended";
        previous = &row;
    }
    EXPECT_EQ(ended.size(), 7u); // eight families, the last one not ended
}

// Every family has its word (the filter and the lists) and its heading (the Functions view),
// each its own.
TEST(BuiltinTable, EachFamilyHasItsNameAndTitle)
{
    std::set<std::string_view> names;
    std::set<std::string_view> titles;
    for (const BuiltinRow& row : BuiltinTable()) {
        EXPECT_FALSE(FamilyName(row.family).empty()) << row.name;
        EXPECT_FALSE(FamilyTitle(row.family).empty()) << row.name;
        names.insert(FamilyName(row.family));
        titles.insert(FamilyTitle(row.family));
    }
    EXPECT_EQ(names.size(), 8u);
    EXPECT_EQ(titles.size(), 8u);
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

// The lists, the completion popup and the Functions view show the first sentence of the
// summary on one line as it is: plain words, no marks for the help, not too long to read.
TEST_P(EachBuiltin, OpensWithAPlainOneLineSentence)
{
    const std::string_view summary = GetParam().summary;
    std::size_t end = summary.find(". ");
    end = end == std::string_view::npos ? summary.size() : end + 1;
    const std::string_view first = summary.substr(0, end);
    EXPECT_TRUE(first.ends_with(".")) << first;
    EXPECT_LE(first.size(), 100u) << first;
    for (const std::string_view mark : {"{{", "[[", "&", "<", ">", "\n"})
        EXPECT_EQ(first.find(mark), std::string_view::npos) << mark << " in: " << first;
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
