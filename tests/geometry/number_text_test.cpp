// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The answer's number text.
#include "NumberText.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

using geometry::FormatFixed;
using geometry::FormatGeneral15;

struct TGeneralCase
{
    const char* name;
    double value;
    const char* separator;
    const char* shown;
};

class FormatGeneral15Test : public testing::TestWithParam<TGeneralCase>
{
};

TEST_P(FormatGeneral15Test, Shows)
{
    EXPECT_EQ(FormatGeneral15(GetParam().value, GetParam().separator), GetParam().shown);
}

const TGeneralCase kGeneralCases[] = {
    {"WholeNumber", 314, ".", "314"},
    {"Zero", 0, ".", "0"},
    {"NegativeZero", -0.0, ".", "0"},
    {"NegativeWhole", -3, ".", "-3"},
    {"FifteenDigitsAtMost", 2.0 / 3.0, ".", "0.666666666666667"},
    {"RoundedAtFifteenDigits", 123456789012345.6, ".", "123456789012346"},
    {"ExcessHidden", 0.1 + 0.2, ".", "0.3"},
    {"ExponentFromE15", 1e15, ".", "1E+15"},
    {"FifteenNinesStayPlain", 999999999999999, ".", "999999999999999"},
    {"NegativeExponent", -2.5e20, ".", "-2.5E+20"},
    {"SmallStaysPlain", 0.0001, ".", "0.0001"},
    {"SmallerInExponentForm", 0.00001, ".", "1E-5"},
    {"TinyThreeDigitExponent", 1.5e-300, ".", "1.5E-300"},
    {"LargestDouble", std::numeric_limits<double>::max(), ".", "1.79769313486232E+308"},
    {"CommaSeparator", 12.56, ",", "12,56"},
    {"CommaSeparatorWithExponent", 1.5e20, ",", "1,5E+20"},
};

INSTANTIATE_TEST_SUITE_P(Numbers, FormatGeneral15Test, testing::ValuesIn(kGeneralCases),
                         [](const testing::TestParamInfo<TGeneralCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

TEST(FormatFixedTest, DecimalPlaces)
{
    EXPECT_EQ(FormatFixed(0.5, 4, "."), "0.5000");
    EXPECT_EQ(FormatFixed(0.8660254037844386, 4, "."), "0.8660");
    EXPECT_EQ(FormatFixed(0.8660254037844386, 8, "."), "0.86602540");
    EXPECT_EQ(FormatFixed(-1, 4, ","), "-1,0000");
    EXPECT_EQ(FormatFixed(-0.00001, 4, "."), "0.0000");
}

TEST(FormatFixedTest, HugeMagnitudesFallBackToGeneral)
{
    EXPECT_EQ(FormatFixed(5.7e301, 4, "."), "5.7E+301");
}

} // namespace
