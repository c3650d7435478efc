// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The answer's number text.
#include "NumberText.h"

#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

using geometry::FormatFixed;
using geometry::FormatGeneral15;
using geometry::ReadNumber;

// One row: name becomes the test name, value is formatted with the separator string, and shown is
// the expected text.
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
    // Taken together, the rows require at most 15 significant digits with trailing zeros dropped.
    // Plain notation holds from 0.0001 up to 999999999999999, and exponent form ("E+15", "E-5") is
    // used beyond that. For example, 0.1 + 0.2 is stored as 0.30000000000000004, which rounds to
    // "0.3" at 15 digits. Likewise 123456789012345.6 rounds up to 123456789012346.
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

// Each row's name is used as the test suffix. Google Test accepts only letters, digits and
// underscores there, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(Numbers, FormatGeneral15Test, testing::ValuesIn(kGeneralCases),
                         [](const testing::TestParamInfo<TGeneralCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

TEST(FormatFixedTest, DecimalPlaces)
{
    // FormatFixed always writes exactly the requested number of decimals, padding with zeros and
    // rounding the rest. -0.00001 at four places rounds to zero and loses its minus sign.
    EXPECT_EQ(FormatFixed(0.5, 4, "."), "0.5000");
    EXPECT_EQ(FormatFixed(0.8660254037844386, 4, "."), "0.8660");
    EXPECT_EQ(FormatFixed(0.8660254037844386, 8, "."), "0.86602540");
    EXPECT_EQ(FormatFixed(-1, 4, ","), "-1,0000");
    EXPECT_EQ(FormatFixed(-0.00001, 4, "."), "0.0000");
}

TEST(FormatFixedTest, HugeMagnitudesFallBackToGeneral)
{
    // Fixed notation would need about 302 digits before the point. The expected text is the
    // general form with its exponent instead.
    EXPECT_EQ(FormatFixed(5.7e301, 4, "."), "5.7E+301");
}

// decimal and group are the separator strings the reader is told to use; they are swapped between
// the English-style and German-style rows.
struct TReadCase
{
    const char* name;
    const char* text;
    const char* decimal;
    const char* group;
    std::optional<double> value; // nothing: not a number
};

class ReadNumberTest : public testing::TestWithParam<TReadCase>
{
};

TEST_P(ReadNumberTest, ReadsOrRefuses)
{
    // Every row here expects outOfRange to be false. Text that is not a number is refused without
    // counting as out of range; only the range test below sets it.
    const geometry::TReadNumber read =
        ReadNumber(GetParam().text, GetParam().decimal, GetParam().group);
    // Comparing optional<double> values checks for an exact double. The reader must give the same
    // double as the literal, so "2,5e-2" with a comma decimal must match 0.025 bit for bit.
    EXPECT_EQ(read.value, GetParam().value);
    EXPECT_FALSE(read.outOfRange);
}

// A group separator stands only between whole groups of three after a leading group of one
// to three digits that is not 0; any other use is no number, never a silent reading.
const TReadCase kReadCases[] = {
    {"Plain", "314", ".", ",", 314},
    {"Decimal", "0.125", ".", ",", 0.125},
    {"DecimalComma", "0,125", ",", ".", 0.125},
    {"LeadingDecimal", ".5", ".", ",", 0.5},
    {"TrailingDecimal", "5.", ".", ",", 5},
    {"Blanks", "  -2.5 ", ".", ",", -2.5},
    {"PlusSign", "+3", ".", ",", 3},
    {"Exponent", "1E3", ".", ",", 1000},
    {"NegativeExponent", "2,5e-2", ",", ".", 0.025},
    {"GroupedEnglish", "1,250", ".", ",", 1250},
    {"GroupedGerman", "1.250", ",", ".", 1250},
    {"GroupedWithDecimals", "12,345,678.5", ".", ",", 12345678.5},
    {"GroupedGermanDecimals", "1.000,5", ",", ".", 1000.5},
    {"GermanZeroGroup", "0.125", ",", ".", std::nullopt},
    {"GermanLeadingGroup", ".5", ",", ".", std::nullopt},
    {"GermanShortGroups", "1.2.3", ",", ".", std::nullopt},
    {"GermanTwoDigitGroup", "12.34", ",", ".", std::nullopt},
    {"EnglishZeroGroup", "0,125", ".", ",", std::nullopt},
    {"EnglishLeadingGroup", ",5", ".", ",", std::nullopt},
    {"EnglishShortGroups", "1,2,3", ".", ",", std::nullopt},
    {"EnglishTwoDigitGroup", "12,34", ".", ",", std::nullopt},
    {"LongLeadingGroup", "1234,567", ".", ",", std::nullopt},
    {"GroupAfterDecimal", "1.234,567", ".", ",", std::nullopt},
    {"GroupTrailing", "1,", ".", ",", std::nullopt},
    {"SignAlone", "-", ".", ",", std::nullopt},
    {"SeparatorAlone", ".", ".", ",", std::nullopt},
    {"Empty", "", ".", ",", std::nullopt},
    {"Blank", "   ", ".", ",", std::nullopt},
    {"InnerBlank", "1 2", ".", ",", std::nullopt},
    {"ExponentWithoutDigits", "1E", ".", ",", std::nullopt},
    {"Infinity", "inf", ".", ",", std::nullopt},
    {"NotANumber", "nan", ".", ",", std::nullopt},
    {"Hexadecimal", "0x10", ".", ",", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Numbers, ReadNumberTest, testing::ValuesIn(kReadCases),
                         [](const testing::TestParamInfo<TReadCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

TEST(ReadNumberRangeTest, BeyondADoubleIsOutOfRange)
{
    // 1E999 and -1E400 are beyond the largest double, about 1.8E+308. 1E-400 is below the smallest
    // subnormal, about 4.9E-324. All three give no value but set outOfRange, unlike "inf", which
    // is simply not a number.
    for (const char* text : {"1E999", "-1E400", "1E-400"}) {
        const geometry::TReadNumber read = ReadNumber(text, ".", ",");
        EXPECT_FALSE(read.value.has_value()) << text;
        // The text is streamed into the message so a failure names its input.
        EXPECT_TRUE(read.outOfRange) << text;
    }
}

} // namespace
