// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The Perimeter window: its shapes, pictures, labels and formulas.
#include "Formulas.h"
#include "ShapeForm.h"

namespace geometry {

namespace {

// The five choices are indexed by the numbers in the design's shapes list, 0 to 4. A nullptr label
// hides its row and its box. Labels must come first and nulls last, because ChoiceRows counts up
// to the last non-null label. The untranslated text "# of sides" in the polygon's B label is what
// marks that row as a count, which must be whole and at least 3. QT_TRANSLATE_NOOP only marks a
// string; TShapeForm's tr translates it at run time under the context "geometry::TShapeForm", so
// the context named here must match.
constexpr std::array<TChoiceDesign, 5> kPerimeterChoices{{
    {TPicture::PeriTrapezoid,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (side 1):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "B (side 2):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "C (side 3):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "D (side 4):")},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Perimeter of Trapezoid"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Perimeter"),
     TFormula::PerimeterTrapezoid},
    {TPicture::PeriParallelogram,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (side 1):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "B (side 2):"), nullptr, nullptr},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Perimeter of Parallelogram"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Perimeter"),
     TFormula::PerimeterParallelogram},
    {TPicture::PeriTriangle,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (side 1):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "B (side 2):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "C (side 3):"), nullptr},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Perimeter of Triangle"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Perimeter"),
     TFormula::PerimeterTriangle},
    {TPicture::PeriPolygon,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (side):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "B (# of sides):"), nullptr, nullptr},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Perimeter of Polygon"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Perimeter"),
     TFormula::PerimeterPolygon},
    {TPicture::AreaCircle,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (radius):"), nullptr, nullptr, nullptr},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Circumference of circle"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Circumference"),
     TFormula::Circumference},
}};

// The second number of each shape entry is its index into kPerimeterChoices, so Circle opens
// choice 4, the circumference. With unitPower 1, the answer is a length: unit conversions and unit
// suffixes are applied once, not squared or cubed. The designated initializers must follow the
// order in which the fields are declared.
const TShapeFormDesign kPerimeterDesign{
    .name = "Perimeter",
    .caption = QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Perimeter"),
    .window = {1605, 1560, 5430, 7230},
    .border = TBorder::FixedSingle,
    .shapes = {{{QT_TRANSLATE_NOOP("geometry::TShapeForm", "Trapezoid"), 0},
                {QT_TRANSLATE_NOOP("geometry::TShapeForm", "Parallelogram"), 1},
                {QT_TRANSLATE_NOOP("geometry::TShapeForm", "Triangle"), 2},
                {QT_TRANSLATE_NOOP("geometry::TShapeForm", "Polygon"), 3},
                {QT_TRANSLATE_NOOP("geometry::TShapeForm", "Circle"), 4}}},
    .picture = {960, 960, 3495, 2175},
    .frame = {840, 3360, 3735, 1815},
    .rows = {4, 240, 1440},
    .go = {480, 5400, 735, 495},
    .label3 = {1680, 5520, 735, 255},
    .answer = {2520, 5400, 2415, 495},
    .ok = {960, 6555, 1335, 495},
    .clear = {3120, 6555, 1335, 495},
    .choices = kPerimeterChoices,
    .unitPower = 1,
};

} // namespace

// Returns a reference to a namespace-scope object, so it stays valid for the whole run.
const TShapeFormDesign& PerimeterDesign()
{
    return kPerimeterDesign;
}

} // namespace geometry
