// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The Perimeter window: its shapes, pictures, labels and formulas.
#include "Formulas.h"
#include "ShapeForm.h"

namespace geometry {

namespace {

constexpr std::array<TChoiceDesign, 5> kPerimeterChoices{{
    {TPicture::PeriTrapezoid,
     {"A (side 1):", "B (side 2):", "C (side 3):", "D (side 4):"},
     "Shapewright - Perimeter of Trapezoid",
     "Perimeter = A + B + C + D",
     [](const TInputs& v) { return PerimeterTrapezoid(v[0], v[1], v[2], v[3]); }},
    {TPicture::PeriParallelogram,
     {"A (side 1):", "B (side 2):", nullptr, nullptr},
     "Shapewright - Perimeter of Parallelogram",
     "Perimeter = (A × 2) + (B × 2)",
     [](const TInputs& v) { return PerimeterParallelogram(v[0], v[1]); }},
    {TPicture::PeriTriangle,
     {"A (side 1):", "B (side 2):", "C (side 3):", nullptr},
     "Shapewright - Perimeter of Triangle",
     "Perimeter = A + B + C",
     [](const TInputs& v) { return PerimeterTriangle(v[0], v[1], v[2]); }},
    {TPicture::PeriPolygon,
     {"A (side):", "B (# of sides):", nullptr, nullptr},
     "Shapewright - Perimeter of Polygon",
     "Perimeter = A × B",
     [](const TInputs& v) { return PerimeterPolygon(v[0], v[1]); }},
    {TPicture::AreaCircle,
     {"A (Radius):", nullptr, nullptr, nullptr},
     "Shapewright - Circumference of circle",
     "Circumference = (A × 2) × 3.14",
     [](const TInputs& v) { return Circumference(v[0]); }},
}};

const TShapeFormDesign kPerimeterDesign{
    .name = "Perimeter",
    .caption = "Shapewright - Perimeter",
    .window = {1605, 1560, 5430, 6975},
    .border = TBorder::FixedSingle,
    .shapes =
        {{{"Trapezoid", 0}, {"Parallelogram", 1}, {"Triangle", 2}, {"Polygon", 3}, {"Circle", 4}}},
    .picture = {960, 960, 3495, 2175},
    .frame = {840, 3360, 3735, 1815},
    .rows = {4, 240, 1440},
    .go = {480, 5400, 735, 495},
    .label3 = {1680, 5520, 735, 255},
    .answer = {2520, 5400, 2415, 495},
    .ok = {960, 6300, 1335, 495},
    .clear = {3120, 6300, 1335, 495},
    .choices = kPerimeterChoices,
    .unitPower = 1,
};

} // namespace

const TShapeFormDesign& PerimeterDesign()
{
    return kPerimeterDesign;
}

} // namespace geometry
