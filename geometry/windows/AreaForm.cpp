// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The Area window: its shapes, pictures, labels and formulas.
#include "Formulas.h"
#include "ShapeForm.h"

namespace geometry {

namespace {

// The trapezoid takes both bases: its area is their mean times the height.
constexpr std::array<TChoiceDesign, 5> kAreaChoices{{
    {TPicture::AreaTrapezoid,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (height):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "B (base 1):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "C (base 2):"), nullptr},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Area of Trapezoid"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Area"),
     TFormula::AreaTrapezoid},
    {TPicture::AreaParallelogram,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (height):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "B (base):"), nullptr, nullptr},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Area of Parallelogram"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Area"),
     TFormula::AreaParallelogram},
    {TPicture::AreaTriangle,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (height):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "B (base):"), nullptr, nullptr},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Area of Triangle"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Area"),
     TFormula::AreaTriangle},
    {TPicture::AreaPolygon,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (apothem):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "B (side):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "C (# of sides):"), nullptr},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Area of Polygon"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Area"),
     TFormula::AreaPolygon},
    {TPicture::AreaCircle,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (radius):"), nullptr, nullptr, nullptr},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Area of Circle"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Area"),
     TFormula::AreaCircle},
}};

// The shapes pair each label with an index 0–4, in the same order as kAreaChoices. Each choice
// gives its picture, up to four input labels (nullptr where a slot is unused), a caption, an
// answer label and the formula. The picture box 3495 x 2175 twips is 233 x 145 pixels at 15 twips
// per pixel, which is kWidth x kHeight. The other rectangles are given in the same units.
// unitPower is 2 for these answers, which are areas.
const TShapeFormDesign kAreaDesign{
    .name = "Area",
    .caption = QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Area"),
    .window = {1605, 1560, 5430, 6855},
    .border = TBorder::Sizable,
    .shapes = {{{QT_TRANSLATE_NOOP("geometry::TShapeForm", "Trapezoid"), 0},
                {QT_TRANSLATE_NOOP("geometry::TShapeForm", "Parallelogram"), 1},
                {QT_TRANSLATE_NOOP("geometry::TShapeForm", "Triangle"), 2},
                {QT_TRANSLATE_NOOP("geometry::TShapeForm", "Polygon"), 3},
                {QT_TRANSLATE_NOOP("geometry::TShapeForm", "Circle"), 4}}},
    .picture = {960, 960, 3495, 2175},
    .frame = {960, 3360, 3615, 1455},
    .rows = {3, 240, 1440},
    .go = {480, 5040, 735, 495},
    .label3 = {1680, 5160, 735, 255},
    .answer = {2520, 5040, 2415, 495},
    .ok = {960, 6195, 1335, 495},
    .clear = {3120, 6195, 1335, 495},
    .choices = kAreaChoices,
    .unitPower = 2,
};

} // namespace

// This returns a reference to a namespace-scope constant, which stays valid for the whole run.
const TShapeFormDesign& AreaDesign()
{
    return kAreaDesign;
}

} // namespace geometry
