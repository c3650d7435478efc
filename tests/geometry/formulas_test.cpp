// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The geometry formulas against worked values, shown as the windows show them.
#include "Formulas.h"
#include "NumberText.h"
#include "Working.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace geometry;

// Checks the geometry formulas from several sides. FormulaTest computes each formula on
// hand-worked values and expects the answer in general format. For rows with a working line, it
// also expects Working to build that line from FormulaShown's text, the value texts and the
// answer. The trig tests check TrigValue at exact table angles, at angles where a function has no
// value, and at other angles taken through radians. The solve tests run each formula backwards:
// SolveEveryBoxTest blanks each box in turn and expects its value back, and SolveTest checks the
// rearranged working text and the refusals. FormulaTableTest ties the case table to kFormulas, so
// every formula has a worked row.
struct TFormulaCase
{
    const char* name;
    TFormula formula;
    std::vector<double> values;
    const char* shown;   // the answer text, general format, '.' separator
    const char* working; // the working line, or nullptr where another row shows it
};

std::string Shown(double value)
{
    // Answers and the values in a working line are all formatted this way, so 2.5 appears as "2.5"
    // and 0.1 + 0.2 as "0.3".
    return FormatGeneral15(value, ".");
}

class FormulaTest : public testing::TestWithParam<TFormulaCase>
{
};

// The text and the computation are one definition: the answer is the hand value, and the
// working line puts the same numbers into the same text.
TEST_P(FormulaTest, ShowsWorkedValueAndItsWorking)
{
    const TFormulaCase& row = GetParam();
    // Values go in box order A, B, C, D. kPi314 makes the hand values come out, e.g. 2² × 3.14 =
    // 12.56.
    const std::string shown = Shown(Compute(row.formula, row.values, kPi314));
    EXPECT_EQ(shown, row.shown);
    // Edge rows without a working line check the answer only. Examples: a negative radius still
    // gives 12.56 because it is squared, and a trapezoid with one base 0 gives ((3 + 0) / 2) × 2 =
    // 3.
    if (row.working != nullptr) {
        std::vector<std::string> values;
        for (const double value : row.values) {
            values.push_back(Shown(value));
        }
        // Working is expected to put each value text in place of its letter in FormulaShown's text
        // and then add the answer. For example, "A × B" with {2, 3} becomes "A × B = 2 × 3 = 6".
        EXPECT_EQ(Working(FormulaShown(row.formula, "3.14"), values, shown, "3.14"), row.working);
    }
}

// Hand calculations, pi taken as 3.14.
const TFormulaCase kFormulaCases[] = {
    {"TrapezoidMeanOfBasesTimesHeight",
     TFormula::AreaTrapezoid,
     {2, 3, 5},
     "8",
     "((B + C) / 2) × A = ((3 + 5) / 2) × 2 = 8"},
    {"TrapezoidOneBaseEmpty", TFormula::AreaTrapezoid, {2, 3, 0}, "3", nullptr},
    {"Parallelogram", TFormula::AreaParallelogram, {2, 3}, "6", "A × B = 2 × 3 = 6"},
    {"Triangle", TFormula::AreaTriangle, {3, 5}, "7.5", "(A × B) / 2 = (3 × 5) / 2 = 7.5"},
    {"TriangleNegativeHeight", TFormula::AreaTriangle, {-2, 3}, "-3", nullptr},
    {"Polygon",
     TFormula::AreaPolygon,
     {2, 3, 6},
     "18",
     "((A × B) / 2) × C = ((2 × 3) / 2) × 6 = 18"},
    {"PolygonFractionalSides", TFormula::AreaPolygon, {2, 3, 2.5}, "7.5", nullptr},
    {"CircleRadius1", TFormula::AreaCircle, {1}, "3.14", "A² × 3.14 = 1² × 3.14 = 3.14"},
    {"CircleRadius2", TFormula::AreaCircle, {2}, "12.56", nullptr},
    {"CircleRadius10", TFormula::AreaCircle, {10}, "314", nullptr},
    {"CircleRadiusTenthHidesExcess", TFormula::AreaCircle, {0.1}, "0.0314", nullptr},
    {"CircleNegativeRadius", TFormula::AreaCircle, {-2}, "12.56", nullptr},
    {"PerimeterTrapezoid",
     TFormula::PerimeterTrapezoid,
     {1, 2, 3, 4},
     "10",
     "A + B + C + D = 1 + 2 + 3 + 4 = 10"},
    {"PerimeterTrapezoidNegativeSide", TFormula::PerimeterTrapezoid, {-2, 3, 4, 5}, "10", nullptr},
    {"PerimeterParallelogram",
     TFormula::PerimeterParallelogram,
     {2.5, 4},
     "13",
     "(A × 2) + (B × 2) = (2.5 × 2) + (4 × 2) = 13"},
    {"PerimeterTriangleHidesExcess",
     TFormula::PerimeterTriangle,
     {0.1, 0.2, 0},
     "0.3",
     "A + B + C = 0.1 + 0.2 + 0 = 0.3"},
    {"PerimeterPolygon", TFormula::PerimeterPolygon, {5, 6}, "30", "A × B = 5 × 6 = 30"},
    {"CircumferenceRadius1",
     TFormula::Circumference,
     {1},
     "6.28",
     "(A × 2) × 3.14 = (1 × 2) × 3.14 = 6.28"},
    {"CircumferenceRadiusHalf", TFormula::Circumference, {0.5}, "3.14", nullptr},
    {"VolumePrismTriangle",
     TFormula::VolumePrismTriangle,
     {3, 4, 5},
     "30",
     "(A × B / 2) × C = (3 × 4 / 2) × 5 = 30"},
    {"VolumePrismRectangle",
     TFormula::VolumePrismRectangle,
     {2, 3, 4},
     "24",
     "A × B × C = 2 × 3 × 4 = 24"},
    {"VolumePrismPolygon",
     TFormula::VolumePrismPolygon,
     {2, 10, 3, 6},
     "180",
     "(A × C × D / 2) × B = (2 × 3 × 6 / 2) × 10 = 180"},
    {"VolumeCylinder",
     TFormula::VolumeCylinder,
     {2, 5},
     "62.8",
     "3.14 × A² × B = 3.14 × 2² × 5 = 62.8"},
    {"VolumePyramidTriangle",
     TFormula::VolumePyramidTriangle,
     {3, 4, 5},
     "10",
     "(A × B / 2) × C / 3 = (3 × 4 / 2) × 5 / 3 = 10"},
    {"VolumePyramidRectangle",
     TFormula::VolumePyramidRectangle,
     {2, 3, 4},
     "8",
     "A × B × C / 3 = 2 × 3 × 4 / 3 = 8"},
    {"VolumePyramidPolygon",
     TFormula::VolumePyramidPolygon,
     {2, 3, 10, 6},
     "60",
     "(A × B × D / 2) × C / 3 = (2 × 3 × 6 / 2) × 10 / 3 = 60"},
    {"VolumeCone",
     TFormula::VolumeCone,
     {3, 2},
     "18.84",
     "3.14 × A² × B / 3 = 3.14 × 3² × 2 / 3 = 18.84"},
    {"VolumeSphere",
     TFormula::VolumeSphere,
     {3},
     "113.04",
     "4 / 3 × 3.14 × A³ = 4 / 3 × 3.14 × 3³ = 113.04"},
    {"VolumeSphereRadius1", TFormula::VolumeSphere, {1}, "4.18666666666667", nullptr},
    {"SurfacePrismTriangle",
     TFormula::SurfacePrismTriangle,
     {3, 4, 12, 10},
     "132",
     "A × B + C × D = 3 × 4 + 12 × 10 = 132"},
    {"SurfacePrismRectangle",
     TFormula::SurfacePrismRectangle,
     {2, 3, 10, 4},
     "52",
     "2 × A × B + C × D = 2 × 2 × 3 + 10 × 4 = 52"},
    {"SurfacePrismPolygon",
     TFormula::SurfacePrismPolygon,
     {2, 10, 18},
     "216",
     "A × C + B × C = 2 × 18 + 10 × 18 = 216"},
    {"SurfaceCylinder",
     TFormula::SurfaceCylinder,
     {1, 2},
     "18.84",
     "2 × 3.14 × A² + 2 × 3.14 × A × B = 2 × 3.14 × 1² + 2 × 3.14 × 1 × 2 = 18.84"},
    {"SurfacePyramidTriangle",
     TFormula::SurfacePyramidTriangle,
     {3, 4, 5, 12},
     "36",
     "A × B / 2 + D × C / 2 = 3 × 4 / 2 + 12 × 5 / 2 = 36"},
    {"SurfacePyramidRectangle",
     TFormula::SurfacePyramidRectangle,
     {4, 3, 5, 14},
     "47",
     "A × B + D × C / 2 = 4 × 3 + 14 × 5 / 2 = 47"},
    {"SurfacePyramidPolygon",
     TFormula::SurfacePyramidPolygon,
     {2, 3, 5, 6},
     "63",
     "A × B × D / 2 + B × D × C / 2 = 2 × 3 × 6 / 2 + 3 × 6 × 5 / 2 = 63"},
    {"SurfaceCone",
     TFormula::SurfaceCone,
     {1, 2},
     "9.42",
     "3.14 × A² + 3.14 × A × B = 3.14 × 1² + 3.14 × 1 × 2 = 9.42"},
    {"SurfaceSphere",
     TFormula::SurfaceSphere,
     {2},
     "50.24",
     "4 × 3.14 × A² = 4 × 3.14 × 2² = 50.24"},
};

// Each row becomes its own test, named by its name field, so the names must be unique.
INSTANTIATE_TEST_SUITE_P(Formulas, FormulaTest, testing::ValuesIn(kFormulaCases),
                         [](const testing::TestParamInfo<TFormulaCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

// One table covers every formula with its working line.
TEST(FormulaTableTest, EveryFormulaHasAWorkedRow)
{
    std::set<TFormula> worked;
    for (const TFormulaCase& row : kFormulaCases) {
        // Only rows with a working line count, so edge rows alone cannot cover a formula.
        if (row.working != nullptr) {
            worked.insert(row.formula);
        }
    }
    for (const TFormulaInfo& formula : kFormulas) {
        EXPECT_TRUE(worked.contains(formula.id)) << formula.text;
    }
}

TEST(FormulaTableTest, PiInFullIsUsedWhereChosen)
{
    // With kPiFull, radius 10 gives 100π, shown to fifteen digits as 314.159265358979.
    EXPECT_EQ(Shown(Compute(TFormula::AreaCircle, std::vector<double>{10}, kPiFull)),
              "314.159265358979");
    // The pi text passed in appears verbatim in the formula text, whether the symbol "π" or a
    // comma-separated "3,14".
    EXPECT_EQ(FormulaShown(TFormula::VolumeCone, "π"), "π × A² × B / 3");
    EXPECT_EQ(FormulaShown(TFormula::VolumeCone, "3,14"), "3,14 × A² × B / 3");
}

struct TTrigCase
{
    const char* name;
    TTrigFunction function;
    double degrees;
    double expected;
};

class TrigExactTest : public testing::TestWithParam<TTrigCase>
{
};

// Table angles carry no binary noise: exact equality, not a tolerance.
TEST_P(TrigExactTest, IsExact)
{
    const std::optional<double> value = TrigValue(GetParam().function, GetParam().degrees);
    ASSERT_TRUE(value.has_value());
    // The comparison is exact. Computing sin 30° through radians gives 0.49999999999999994, so
    // this only passes if the table angles yield exact values.
    EXPECT_EQ(*value, GetParam().expected);
}

// Whole extra turns (30 + 360000, 90 + 720, 405) and negative angles are included, so the exact
// values must survive reducing the angle to one turn.
const TTrigCase kTrigExactCases[] = {
    {"Sin30", TTrigFunction::Sine, 30, 0.5},
    {"Sin30PlusTurns", TTrigFunction::Sine, 30 + 360 * 1000, 0.5},
    {"SinMinus30", TTrigFunction::Sine, -30, -0.5},
    {"Sin150", TTrigFunction::Sine, 150, 0.5},
    {"Sin180", TTrigFunction::Sine, 180, 0},
    {"Sin270", TTrigFunction::Sine, 270, -1},
    {"Cos60", TTrigFunction::Cosine, 60, 0.5},
    {"Cos90", TTrigFunction::Cosine, 90, 0},
    {"Cos90PlusTurns", TTrigFunction::Cosine, 90 + 720, 0},
    {"Cos180", TTrigFunction::Cosine, 180, -1},
    {"Tan45", TTrigFunction::Tangent, 45, 1},
    {"Tan45PlusTurn", TTrigFunction::Tangent, 405, 1},
    {"Tan135", TTrigFunction::Tangent, 135, -1},
    {"Tan180", TTrigFunction::Tangent, 180, 0},
    {"Csc30", TTrigFunction::Cosecant, 30, 2},
    {"Sec60", TTrigFunction::Secant, 60, 2},
    {"Sec180", TTrigFunction::Secant, 180, -1},
    {"Cot45", TTrigFunction::Cotangent, 45, 1},
    {"Cot90", TTrigFunction::Cotangent, 90, 0},
};

INSTANTIATE_TEST_SUITE_P(Trig, TrigExactTest, testing::ValuesIn(kTrigExactCases),
                         [](const testing::TestParamInfo<TTrigCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

struct TUndefinedCase
{
    const char* name;
    TTrigFunction function;
    double degrees;
};

class TrigUndefinedTest : public testing::TestWithParam<TUndefinedCase>
{
};

TEST_P(TrigUndefinedTest, HasNoValue)
{
    // Each angle here puts a zero in a denominator: cos is 0 at 90, -90 and 270, and sin is 0 at
    // 0, 180 and 360. TrigValue is expected to return an empty optional rather than a huge number.
    EXPECT_FALSE(TrigValue(GetParam().function, GetParam().degrees).has_value());
}

const TUndefinedCase kUndefinedCases[] = {
    {"Tan90", TTrigFunction::Tangent, 90},    {"TanMinus90", TTrigFunction::Tangent, -90},
    {"Sec270", TTrigFunction::Secant, 270},   {"Csc0", TTrigFunction::Cosecant, 0},
    {"Csc360", TTrigFunction::Cosecant, 360}, {"Cot180", TTrigFunction::Cotangent, 180},
};

INSTANTIATE_TEST_SUITE_P(Trig, TrigUndefinedTest, testing::ValuesIn(kUndefinedCases),
                         [](const testing::TestParamInfo<TUndefinedCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

struct TRadianCase
{
    const char* name;
    TTrigFunction function;
    double degrees;
    const char* shown;
};

class TrigRadianTest : public testing::TestWithParam<TRadianCase>
{
};

TEST_P(TrigRadianTest, OtherAnglesGoThroughRadians)
{
    const std::optional<double> value = TrigValue(GetParam().function, GetParam().degrees);
    ASSERT_TRUE(value.has_value());
    // These angles are compared as fifteen-digit text, so the last-bit rounding of the radian
    // conversion does not matter.
    EXPECT_EQ(Shown(*value), GetParam().shown);
}

// -1e-300 degrees is about -1.745e-302 radians, where sine equals its argument. Its cosecant,
// about -5.73E+301, is still within double range, so this angle must give a value even though it
// lies next to 0, where cosecant has none.
const TRadianCase kRadianCases[] = {
    {"Sin60", TTrigFunction::Sine, 60, "0.866025403784439"},
    {"Tan30", TTrigFunction::Tangent, 30, "0.577350269189626"},
    {"Sin10", TTrigFunction::Sine, 10, "0.17364817766693"},
    {"Cos1", TTrigFunction::Cosine, 1, "0.999847695156391"},
    {"Tan89", TTrigFunction::Tangent, 89, "57.2899616307594"},
    {"CscTinyNegative", TTrigFunction::Cosecant, -1e-300, "-5.72957795130823E+301"},
    {"SinTinyNegative", TTrigFunction::Sine, -1e-300, "-1.74532925199433E-302"},
};

INSTANTIATE_TEST_SUITE_P(Trig, TrigRadianTest, testing::ValuesIn(kRadianCases),
                         [](const testing::TestParamInfo<TRadianCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

} // namespace

// Solving backwards: every box of every formula, its value put back into the formula.
struct TSolveBox
{
    TFormula formula;
    // box is the index of the box solved for, 0 for A. pi is used both to build the answer and to
    // solve.
    std::size_t box;
    double pi;
};

class SolveEveryBoxTest : public testing::TestWithParam<TSolveBox>
{
};

TEST_P(SolveEveryBoxTest, GivesBackTheValueThatMakesTheAnswer)
{
    const TSolveBox& c = GetParam();
    // Whole numbers of at least 3, so a box that counts sides holds a count too.
    for (const std::vector<double>& values :
         {std::vector<double>{3, 4, 6, 5}, std::vector<double>{12.5, 0.75, 7, 1000}}) {
        // wanted is the answer the full set of values gives. The solved box is then set to 0, the
        // form Solve takes for its target.
        const double wanted = Compute(c.formula, values, c.pi);
        std::vector<double> others = values;
        others[c.box] = 0;
        const TSolution solution = Solve(c.formula, others, c.box, wanted, c.pi, ".");
        ASSERT_EQ(solution.problem, TSolveProblem::None) << solution.working;
        // The tolerance is relative, 1e-12 of the expected value; for 1000 that allows 1e-9. All
        // the test values are positive, so the bound is never negative.
        EXPECT_NEAR(solution.value, values[c.box], 1e-12 * values[c.box]) << solution.working;
        others[c.box] = solution.value;
        // Putting the solved value back must reproduce the answer, which also checks the working's
        // own arithmetic.
        EXPECT_NEAR(Compute(c.formula, others, c.pi), wanted, 1e-12 * wanted);
        // The working begins with the solved letter, e.g. "C = " for box 2.
        EXPECT_TRUE(
            solution.working.starts_with(std::string(1, static_cast<char>('A' + c.box)) + " = "))
            << solution.working;
    }
}

// There is one case per formula, per box up to LettersUsed and per pi value, so a three-letter
// formula yields six cases. The value vectors hold four entries, enough for the four-letter
// formulas.
std::vector<TSolveBox> EveryBox()
{
    std::vector<TSolveBox> boxes;
    for (const TFormulaInfo& formula : kFormulas) {
        for (int box = 0; box < LettersUsed(formula.id); ++box) {
            for (const double pi : {kPi314, kPiFull}) {
                boxes.push_back({formula.id, static_cast<std::size_t>(box), pi});
            }
        }
    }
    return boxes;
}

INSTANTIATE_TEST_SUITE_P(Formulas, SolveEveryBoxTest, testing::ValuesIn(EveryBox()),
                         [](const testing::TestParamInfo<TSolveBox>& paramInfo) {
                             const TSolveBox& c = paramInfo.param;
                             // The name is built from the formula's enum value, the box letter and
                             // the pi choice. For example, box 1 of the formula whose enum value
                             // is 3 under kPiFull becomes "Formula3_B_PiFull".
                             return "Formula" + std::to_string(static_cast<int>(c.formula)) + "_" +
                                    std::string(1, static_cast<char>('A' + c.box)) +
                                    (c.pi == kPi314 ? "_Pi314" : "_PiFull");
                         });

struct TSolveCase
{
    const char* name;
    TFormula formula;
    std::vector<double> values; // the box solved for holds 0
    std::size_t box;
    double wanted;
    TSolveProblem problem;
    const char* working; // the rearranged formula, then its value
};

class SolveTest : public testing::TestWithParam<TSolveCase>
{
};

TEST_P(SolveTest, RearrangesOrRefuses)
{
    const TSolveCase& c = GetParam();
    // The separator is ",", so the working shows "3,14" and "62,8".
    const TSolution solution = Solve(c.formula, c.values, c.box, c.wanted, kPi314, ",");
    EXPECT_EQ(solution.problem, c.problem);
    if (c.problem == TSolveProblem::None) {
        // The working and the formatted value, joined by " = ", must equal the table text in full.
        EXPECT_EQ(solution.working + " = " + FormatGeneral15(solution.value, ","), c.working);
    }
}

// Worked examples: 3.14 × 2² = 12.56 and 62.8 / 12.56 = 5. For the triangle prism, 4 × 3 = 12, so
// D = (72 - 12) / 12 = 5. For the cylinder surface, 2πA² + 2πAB = 87.92 is quadratic in A: with B
// = 5, 2 × 3.14 × 5 = 31.4 and 2 × 3.14 = 6.28, and the positive root is 2.
const TSolveCase kSolveCases[] = {
    {"CircleRadiusFromArea",
     TFormula::AreaCircle,
     {0},
     0,
     314,
     TSolveProblem::None,
     "A = √(314 / 3,14) = 10"},
    {"CylinderHeightFromVolume",
     TFormula::VolumeCylinder,
     {2, 0},
     1,
     62.8,
     TSolveProblem::None,
     "B = 62,8 / 12,56 = 5"},
    {"SideFromPerimeter",
     TFormula::PerimeterPolygon,
     {0, 6},
     0,
     30,
     TSolveProblem::None,
     "A = 30 / 6 = 5"},
    {"LastSideOfATrapezoid",
     TFormula::PerimeterTrapezoid,
     {1, 2, 0, 4},
     2,
     10,
     TSolveProblem::None,
     "C = 10 - 7 = 3"},
    {"PrismHeightPastTheBases",
     TFormula::SurfacePrismTriangle,
     {4, 3, 12, 0},
     3,
     72,
     TSolveProblem::None,
     "D = (72 - 12) / 12 = 5"},
    {"CylinderRadiusFromSurfaceIsQuadratic",
     TFormula::SurfaceCylinder,
     {0, 5},
     0,
     87.92,
     TSolveProblem::None,
     "A = (√(31,4² + 4 × 6,28 × 87,92) - 31,4) / (2 × 6,28) = 2"},
    {"SphereRadiusFromVolumeIsACubeRoot",
     TFormula::VolumeSphere,
     {0},
     0,
     4.0 / 3.0 * 3.14 * 27,
     TSolveProblem::None,
     "A = ∛(113,04 / 4,18666666666667) = 3"},
    {"AnswerBelowWhatTheOtherBoxesGive",
     TFormula::PerimeterTriangle,
     {5, 6, 0},
     2,
     10,
     TSolveProblem::BelowTheRest,
     nullptr},
    {"AnotherBoxZeroLeavesNoSingleValue",
     TFormula::AreaParallelogram,
     {0, 0},
     1,
     10,
     TSolveProblem::NoSingleValue,
     nullptr},
    {"ValueBeyondADoubleIsOutOfRange",
     TFormula::AreaParallelogram,
     {1e-300, 0},
     1,
     1e300,
     TSolveProblem::OutOfRange,
     nullptr},
    {"HugeOtherBoxKeepsTheQuadraticRoot",
     TFormula::SurfaceCylinder,
     {0, 1e200},
     0,
     6.28e200,
     TSolveProblem::None,
     "A = (√((6,28E+200)² + 4 × 6,28 × (6,28E+200)) - (6,28E+200)) / (2 × 6,28) = 1"},
};

// In the refusal rows, sides 5 + 6 already exceed 10, so BelowTheRest. A = 0 makes every B give 0,
// so NoSingleValue. 1e300 / 1e-300 = 1e600 exceeds a double, so OutOfRange. In the last row,
// values in exponent form are bracketed before squaring, and the root stays 1 even with B = 1e200.
INSTANTIATE_TEST_SUITE_P(Solve, SolveTest, testing::ValuesIn(kSolveCases),
                         [](const testing::TestParamInfo<TSolveCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

TEST(SolveTest, BelowTheRestTellsTheLeastAnswer)
{
    // least is the smallest answer the other boxes allow: 5 + 6 = 11.
    EXPECT_EQ(
        Solve(TFormula::PerimeterTriangle, std::vector<double>{5, 6, 0}, 2, 10, kPi314, ".").least,
        11);
}
