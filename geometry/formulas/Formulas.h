// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The geometry formulas: no Qt, doubles in, a double out.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace geometry {

// pi as the windows take it by default, and in full.
inline constexpr double kPi314 = 3.14;
inline constexpr double kPiFull = 3.141592653589793;

// Every shape's formula. Its text is the one definition: the computation follows the text in
// the order it is written (x and / before + and -, left to right, parentheses first), the
// letters A to D are the input boxes, and the working line puts the numbers into the same
// text. Only whole numbers and the letter π stand in a text, so it reads alike in every
// locale once π is written out.
enum class TFormula
{
    AreaTrapezoid,
    AreaParallelogram,
    AreaTriangle,
    AreaPolygon,
    AreaCircle,
    PerimeterTrapezoid,
    PerimeterParallelogram,
    PerimeterTriangle,
    PerimeterPolygon,
    Circumference,
    VolumePrismTriangle,
    VolumePrismRectangle,
    VolumePrismPolygon,
    VolumeCylinder,
    VolumePyramidTriangle,
    VolumePyramidRectangle,
    VolumePyramidPolygon,
    VolumeCone,
    VolumeSphere,
    SurfacePrismTriangle,
    SurfacePrismRectangle,
    SurfacePrismPolygon,
    SurfaceCylinder,
    SurfacePyramidTriangle,
    SurfacePyramidRectangle,
    SurfacePyramidPolygon,
    SurfaceCone,
    SurfaceSphere,
};

struct TFormulaInfo
{
    TFormula id;
    const char* text;
};

// The letters name the boxes as the window's labels do.
inline constexpr std::array<TFormulaInfo, 28> kFormulas{{
    {TFormula::AreaTrapezoid, "((B + C) / 2) × A"},
    {TFormula::AreaParallelogram, "A × B"},
    {TFormula::AreaTriangle, "(A × B) / 2"},
    {TFormula::AreaPolygon, "((A × B) / 2) × C"},
    {TFormula::AreaCircle, "A² × π"},
    {TFormula::PerimeterTrapezoid, "A + B + C + D"},
    {TFormula::PerimeterParallelogram, "(A × 2) + (B × 2)"},
    {TFormula::PerimeterTriangle, "A + B + C"},
    {TFormula::PerimeterPolygon, "A × B"},
    {TFormula::Circumference, "(A × 2) × π"},
    {TFormula::VolumePrismTriangle, "(A × B / 2) × C"},
    {TFormula::VolumePrismRectangle, "A × B × C"},
    {TFormula::VolumePrismPolygon, "(A × C × D / 2) × B"},
    {TFormula::VolumeCylinder, "π × A² × B"},
    {TFormula::VolumePyramidTriangle, "(A × B / 2) × C / 3"},
    {TFormula::VolumePyramidRectangle, "A × B × C / 3"},
    {TFormula::VolumePyramidPolygon, "(A × B × D / 2) × C / 3"},
    {TFormula::VolumeCone, "π × A² × B / 3"},
    {TFormula::VolumeSphere, "4 / 3 × π × A³"},
    {TFormula::SurfacePrismTriangle, "A × B + C × D"},
    {TFormula::SurfacePrismRectangle, "2 × A × B + C × D"},
    {TFormula::SurfacePrismPolygon, "A × C + B × C"},
    {TFormula::SurfaceCylinder, "2 × π × A² + 2 × π × A × B"},
    {TFormula::SurfacePyramidTriangle, "A × B / 2 + D × C / 2"},
    {TFormula::SurfacePyramidRectangle, "A × B + D × C / 2"},
    {TFormula::SurfacePyramidPolygon, "A × B × D / 2 + B × D × C / 2"},
    {TFormula::SurfaceCone, "π × A² + π × A × B"},
    {TFormula::SurfaceSphere, "4 × π × A²"},
}};

[[nodiscard]] constexpr const char* FormulaText(TFormula id)
{
    return kFormulas[static_cast<std::size_t>(id)].text;
}

// The value of the formula for the values of A, B, C, D (missing ones count as 0).
[[nodiscard]] double Compute(TFormula id, std::span<const double> values, double pi);

// The text with π written as given ("3.14", "3,14" or "π" itself).
[[nodiscard]] std::string FormulaShown(TFormula id, std::string_view pi);

// How many boxes the formula reads: the highest letter it names.
[[nodiscard]] int LettersUsed(TFormula id);

// Why a box cannot be solved for.
enum class TSolveProblem
{
    None,
    BelowTheRest,  // the other boxes alone already give more than the wanted answer
    NoSingleValue, // the box does not change the answer (another box is 0)
    OutOfRange,
};

struct TSolution
{
    double value = 0;
    TSolveProblem problem = TSolveProblem::None;
    double least = 0;    // with BelowTheRest: the answer the other boxes give alone
    std::string working; // the rearranged formula with the numbers: "A = √(314 / 3.14)"
};

// The value of the box (0 for A ... 3 for D) that makes the formula give the wanted answer,
// the other boxes as given (at least 0). A formula of the box's square or cube has its closed
// form, anything else the box's one non-negative root, found by halving: with no negative
// input every formula grows with each box. Numbers in the working are written with the
// decimal separator.
[[nodiscard]] TSolution Solve(TFormula id, std::span<const double> values, std::size_t box,
                              double wanted, double pi, std::string_view decimalSeparator);

// Trigonometry in degrees
enum class TTrigFunction
{
    Sine,
    Cosine,
    Tangent,
    Cosecant,
    Secant,
    Cotangent
};

// The value of the function at the angle, or nothing where the function has no value
// (tan 90, csc 0 ...). Multiples of 30 and 45 degrees give the exact table values.
[[nodiscard]] std::optional<double> TrigValue(TTrigFunction function, double degrees);

} // namespace geometry
