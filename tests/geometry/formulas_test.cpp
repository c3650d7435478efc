// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The geometry formulas against worked values, shown as the windows show them.
#include "Formulas.h"
#include "NumberText.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace geometry;

struct TFormulaCase
{
    const char* name;
    std::function<double()> compute;
    const char* shown; // the answer text, general format, '.' separator
};

std::string Shown(double value)
{
    return FormatGeneral15(value, ".");
}

class FormulaTest : public testing::TestWithParam<TFormulaCase>
{
};

TEST_P(FormulaTest, ShowsWorkedValue)
{
    EXPECT_EQ(Shown(GetParam().compute()), GetParam().shown);
}

// Hand calculations, pi taken as 3.14.
const TFormulaCase kFormulaCases[] = {
    {"TrapezoidMeanOfBasesTimesHeight", [] { return AreaTrapezoid(2, 3, 5); }, "8"},
    {"TrapezoidOneBaseEmpty", [] { return AreaTrapezoid(2, 3, 0); }, "3"},
    {"Parallelogram", [] { return AreaParallelogram(2, 3); }, "6"},
    {"Triangle", [] { return AreaTriangle(3, 5); }, "7.5"},
    {"TriangleNegativeHeight", [] { return AreaTriangle(-2, 3); }, "-3"},
    {"Polygon", [] { return AreaPolygon(2, 3, 6); }, "18"},
    {"PolygonFractionalSides", [] { return AreaPolygon(2, 3, 2.5); }, "7.5"},
    {"CircleRadius1", [] { return AreaCircle(1); }, "3.14"},
    {"CircleRadius2", [] { return AreaCircle(2); }, "12.56"},
    {"CircleRadius10", [] { return AreaCircle(10); }, "314"},
    {"CircleRadiusTenthHidesExcess", [] { return AreaCircle(0.1); }, "0.0314"},
    {"CircleNegativeRadius", [] { return AreaCircle(-2); }, "12.56"},
    {"PerimeterTrapezoid", [] { return PerimeterTrapezoid(1, 2, 3, 4); }, "10"},
    {"PerimeterTrapezoidNegativeSide", [] { return PerimeterTrapezoid(-2, 3, 4, 5); }, "10"},
    {"PerimeterParallelogram", [] { return PerimeterParallelogram(2.5, 4); }, "13"},
    {"PerimeterTriangleHidesExcess", [] { return PerimeterTriangle(0.1, 0.2, 0); }, "0.3"},
    {"PerimeterPolygon", [] { return PerimeterPolygon(5, 6); }, "30"},
    {"CircumferenceRadius1", [] { return Circumference(1); }, "6.28"},
    {"CircumferenceRadiusHalf", [] { return Circumference(0.5); }, "3.14"},
    {"VolumePrismTriangle", [] { return VolumePrismTriangle(3, 4, 5); }, "30"},
    {"VolumePrismRectangle", [] { return VolumePrismRectangle(2, 3, 4); }, "24"},
    {"VolumePrismPolygon", [] { return VolumePrismPolygon(2, 10, 3, 6); }, "180"},
    {"VolumeCylinder", [] { return VolumeCylinder(2, 5); }, "62.8"},
    {"VolumePyramidTriangle", [] { return VolumePyramidTriangle(3, 4, 5); }, "10"},
    {"VolumePyramidRectangle", [] { return VolumePyramidRectangle(2, 3, 4); }, "8"},
    {"VolumePyramidPolygon", [] { return VolumePyramidPolygon(2, 3, 10, 6); }, "60"},
    {"VolumeCone", [] { return VolumeCone(3, 2); }, "18.84"},
    {"VolumeSphere", [] { return VolumeSphere(3); }, "113.04"},
    {"VolumeSphereRadius1", [] { return VolumeSphere(1); }, "4.18666666666667"},
    {"SurfacePrismTriangle", [] { return SurfacePrismTriangle(3, 4, 12, 10); }, "132"},
    {"SurfacePrismRectangle", [] { return SurfacePrismRectangle(2, 3, 10, 4); }, "52"},
    {"SurfacePrismPolygon", [] { return SurfacePrismPolygon(2, 10, 18); }, "216"},
    {"SurfaceCylinder", [] { return SurfaceCylinder(1, 2); }, "18.84"},
    {"SurfacePyramidTriangle", [] { return SurfacePyramidTriangle(3, 4, 5, 12); }, "36"},
    {"SurfacePyramidRectangle", [] { return SurfacePyramidRectangle(4, 3, 5, 14); }, "47"},
    {"SurfacePyramidPolygon", [] { return SurfacePyramidPolygon(2, 3, 5, 6); }, "63"},
    {"SurfaceCone", [] { return SurfaceCone(1, 2); }, "9.42"},
    {"SurfaceSphere", [] { return SurfaceSphere(2); }, "50.24"},
};

INSTANTIATE_TEST_SUITE_P(Formulas, FormulaTest, testing::ValuesIn(kFormulaCases),
                         [](const testing::TestParamInfo<TFormulaCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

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
    EXPECT_EQ(*value, GetParam().expected);
}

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
    EXPECT_EQ(Shown(*value), GetParam().shown);
}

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
