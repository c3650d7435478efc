// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The answer's number text.
#include "NumberText.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

using geometry::FormatFixed;
using geometry::FormatGeneral15;

// Checks the two routines that turn a number into answer text. FormatGeneral15 is expected to keep
// at most fifteen significant digits and switch to exponent form for large or tiny magnitudes.
// FormatFixed is expected to write a set count of decimal places. Both take the decimal separator
// as text, so the same cases run with "." and ",".
TEST(FormatGeneral15Test, WholeNumbersHaveNoSeparator)
{
    EXPECT_EQ(FormatGeneral15(314, "."), "314");
    EXPECT_EQ(FormatGeneral15(0, "."), "0");
    // Negative zero is expected to print as plain "0", with no minus sign.
    EXPECT_EQ(FormatGeneral15(-0.0, "."), "0");
    EXPECT_EQ(FormatGeneral15(-3, "."), "-3");
}

TEST(FormatGeneral15Test, FifteenSignificantDigitsAtMost)
{
    EXPECT_EQ(FormatGeneral15(2.0 / 3.0, "."), "0.666666666666667");
    // 123456789012345.6 has sixteen significant digits. Rounding to fifteen gives ...346, and the
    // value is below 1e15, so it stays in plain form.
    EXPECT_EQ(FormatGeneral15(123456789012345.6, "."), "123456789012346");
    // 0.1 + 0.2 is 0.30000000000000004 as a double; rounding to fifteen digits drops that trailing
    // noise.
    EXPECT_EQ(FormatGeneral15(0.1 + 0.2, "."), "0.3");
}

TEST(FormatGeneral15Test, ExponentFormForLargeAndSmall)
{
    // 1e15 would need sixteen digits in plain form, so exponent form is used, while
    // 999999999999999 on the next line fits in fifteen.
    EXPECT_EQ(FormatGeneral15(1e15, "."), "1E+15");
    EXPECT_EQ(FormatGeneral15(999999999999999, "."), "999999999999999");
    EXPECT_EQ(FormatGeneral15(-2.5e20, "."), "-2.5E+20");
    EXPECT_EQ(FormatGeneral15(0.0001, "."), "0.0001");
    // 0.0001 stays plain but 0.00001 switches to exponent form, and the exponent is written
    // without leading zeros.
    EXPECT_EQ(FormatGeneral15(0.00001, "."), "1E-5");
    EXPECT_EQ(FormatGeneral15(1.5e-300, "."), "1.5E-300");
    EXPECT_EQ(FormatGeneral15(std::numeric_limits<double>::max(), "."), "1.79769313486232E+308");
}

TEST(FormatGeneral15Test, LocaleSeparator)
{
    EXPECT_EQ(FormatGeneral15(12.56, ","), "12,56");
    // The separator also replaces the point inside the mantissa of exponent form.
    EXPECT_EQ(FormatGeneral15(1.5e20, ","), "1,5E+20");
}

TEST(FormatFixedTest, DecimalPlaces)
{
    EXPECT_EQ(FormatFixed(0.5, 4, "."), "0.5000");
    EXPECT_EQ(FormatFixed(0.8660254037844386, 4, "."), "0.8660");
    EXPECT_EQ(FormatFixed(0.8660254037844386, 8, "."), "0.86602540");
    EXPECT_EQ(FormatFixed(-1, 4, ","), "-1,0000");
    // At four places -0.00001 rounds to zero, and the minus sign is dropped.
    EXPECT_EQ(FormatFixed(-0.00001, 4, "."), "0.0000");
}

TEST(FormatFixedTest, HugeMagnitudesFallBackToGeneral)
{
    // Fixed form of 5.7e301 would run to hundreds of digits, so general form is expected instead.
    EXPECT_EQ(FormatFixed(5.7e301, 4, "."), "5.7E+301");
}

} // namespace
