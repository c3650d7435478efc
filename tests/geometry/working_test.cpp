// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The working line and the units, as text.
#include "Working.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using geometry::WithUnit;
using geometry::Working;

struct TWorkingCase
{
    const char* name;
    const char* formula;
    std::vector<std::string> values;
    const char* result;
    const char* working;
};

class WorkingTest : public testing::TestWithParam<TWorkingCase>
{
};

TEST_P(WorkingTest, FormulaThenNumbersThenResult)
{
    EXPECT_EQ(Working(GetParam().formula, GetParam().values, GetParam().result),
              GetParam().working);
}

const TWorkingCase kWorkingCases[] = {
    {"Circle", "A² × 3.14", {"10"}, "314", "A² × 3.14 = 10² × 3.14 = 314"},
    {"Trapezoid",
     "((B + C) / 2) × A",
     {"4", "3", "5"},
     "16",
     "((B + C) / 2) × A = ((3 + 5) / 2) × 4 = 16"},
    {"NegativeInParentheses", "A² × 3.14", {"-2"}, "12.56", "A² × 3.14 = (-2)² × 3.14 = 12.56"},
    {"ExponentInParentheses", "A × B", {"1E+20", "2"}, "2E+20", "A × B = (1E+20) × 2 = 2E+20"},
    {"CommaSeparatorKept",
     "(A × B) / 2",
     {"2,5", "3"},
     "3,75",
     "(A × B) / 2 = (2,5 × 3) / 2 = 3,75"},
    {"FourLetters",
     "A + B + C + D",
     {"1", "2", "3", "4"},
     "10 cm",
     "A + B + C + D = 1 + 2 + 3 + 4 = 10 cm"},
};

INSTANTIATE_TEST_SUITE_P(Working, WorkingTest, testing::ValuesIn(kWorkingCases),
                         [](const testing::TestParamInfo<TWorkingCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

struct TUnitCase
{
    const char* name;
    std::size_t unit;
    int power;
    const char* shown;
};

class WithUnitTest : public testing::TestWithParam<TUnitCase>
{
};

TEST_P(WithUnitTest, Shows)
{
    EXPECT_EQ(WithUnit("314", GetParam().unit, GetParam().power), GetParam().shown);
}

const TUnitCase kUnitCases[] = {
    {"None", 0, 2, "314"},       {"Length", 2, 1, "314 cm"}, {"Area", 2, 2, "314 cm²"},
    {"Volume", 7, 3, "314 yd³"}, {"OutOfList", 8, 2, "314"},
};

INSTANTIATE_TEST_SUITE_P(Units, WithUnitTest, testing::ValuesIn(kUnitCases),
                         [](const testing::TestParamInfo<TUnitCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

} // namespace
