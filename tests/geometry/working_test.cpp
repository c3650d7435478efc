// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The working line and the units, as text.
#include "NumberText.h"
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
    // Each value replaces the letter at its index: values[0] goes in for A, values[1] for B. In
    // Trapezoid, {"4", "3", "5"} gives A = 4, B = 3, C = 5, so "((B + C) / 2) × A" reads "((3 + 5)
    // / 2) × 4".
    EXPECT_EQ(Working(GetParam().formula, GetParam().values, GetParam().result),
              GetParam().working);
}

// The expected working is the formula, then the formula with its values, then the result. A
// negative or exponent value is put in parentheses, as in "(-2)²" and "(1E+20) × 2". A comma
// separator stays as written, as in "2,5". The result text passes through unchanged, so "10 cm"
// keeps its unit.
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

// The row name becomes the test name, so each name uses only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Working, WorkingTest, testing::ValuesIn(kWorkingCases),
                         [](const testing::TestParamInfo<TWorkingCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

// unit is an index into the list of units, with 0 meaning no unit; power is the exponent written
// after the unit.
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

// Index 2 shows "cm" and index 7 shows "yd". Power 1 adds no exponent, while powers 2 and 3 add
// "²" and "³". Index 0, and index 8, which is past the list, show the number alone.
const TUnitCase kUnitCases[] = {
    {"None", 0, 2, "314"},       {"Length", 2, 1, "314 cm"}, {"Area", 2, 2, "314 cm²"},
    {"Volume", 7, 3, "314 yd³"}, {"OutOfList", 8, 2, "314"},
};

INSTANTIATE_TEST_SUITE_P(Units, WithUnitTest, testing::ValuesIn(kUnitCases),
                         [](const testing::TestParamInfo<TUnitCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

} // namespace

namespace {

// from and to are unit indexes as in TUnitCase, and power applies to both units and to the factor.
struct TConversionCase
{
    const char* name;
    double value;
    std::size_t from;
    std::size_t to;
    int power;
    const char* converted; // to 15 digits, '.' separator
    const char* step;
};

class ConversionTest : public testing::TestWithParam<TConversionCase>
{
};

// Exact decimal factors: the converted value shows no binary noise in 15 digits.
TEST_P(ConversionTest, ConvertsAndShowsTheStep)
{
    const TConversionCase& c = GetParam();
    // The step is built from texts formatted with '.', so its numbers match the converted text
    // that is compared.
    const std::string value = geometry::FormatGeneral15(c.value, ".");
    const std::string converted =
        geometry::FormatGeneral15(geometry::Convert(c.value, c.from, c.to, c.power), ".");
    EXPECT_EQ(converted, c.converted);
    EXPECT_EQ(geometry::ConversionStep(value, c.from, c.to, c.power, converted, "."), c.step);
}

// The step divides when going to a larger unit, as in 314 / 100² from cm² to m², and multiplies
// otherwise, as in 2 × 3³ = 54 for yd³ to ft³. Feet to metres is written as × 0.3048, not as a
// division. In the km³ row, 1 × 1000000³ gives 1E+18.
const TConversionCase kConversionCases[] = {
    {"AreaCentimetresToMetres", 314, 2, 3, 2, "0.0314", "314 cm² = 314 / 100² m² = 0.0314 m²"},
    {"LengthInchesToCentimetres", 5, 5, 2, 1, "12.7", "5 in = 5 × 2.54 cm = 12.7 cm"},
    {"VolumeYardsToFeet", 2, 7, 6, 3, "54", "2 yd³ = 2 × 3³ ft³ = 54 ft³"},
    {"FeetToMetresTakesTheShorterFactor", 10, 6, 3, 1, "3.048", "10 ft = 10 × 0.3048 m = 3.048 m"},
    {"MillimetresToInches", 254, 1, 5, 1, "10", "254 mm = 254 / 25.4 in = 10 in"},
    {"KilometresToMillimetresCubed", 1, 4, 1, 3, "1E+18", "1 km³ = 1 × 1000000³ mm³ = 1E+18 mm³"},
};

INSTANTIATE_TEST_SUITE_P(Units, ConversionTest, testing::ValuesIn(kConversionCases),
                         [](const testing::TestParamInfo<TConversionCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

} // namespace
