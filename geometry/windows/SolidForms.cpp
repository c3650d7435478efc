// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The SurfaceArea and Volume windows: one layout, two tables of solids and bases.
#include "Formulas.h"
#include "ShapeForm.h"

namespace geometry {

namespace {

// The five solid buttons, the same for both windows. Prism and Pyramid carry kPrismBases and
// kPyramidBases, which are negative, so they open a row of base buttons instead of choosing.
// Cylinder, Cone and Sphere name choices 3, 7 and 8 directly. Both choice tables must therefore
// keep the cylinder at 3, the cone at 7 and the sphere at 8.
constexpr std::array<TShapeButtonDesign, 5> kSolids{
    {{QT_TRANSLATE_NOOP("geometry::TShapeForm", "Prism"), kPrismBases},
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "Cylinder"), 3},
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "Pyramid"), kPyramidBases},
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "Cone"), 7},
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "Sphere"), 8}}};
// One caption and place for each base button, in the order triangular, rectangular, polygonal. The
// same three serve the prism row and the pyramid row. Which solid a press means is settled by its
// row in kBaseChoices, not by anything here.
constexpr std::array<TButtonRowDesign, 3> kBaseButtons{
    {{QT_TRANSLATE_NOOP("geometry::TShapeForm", "Triangular base"), {480, 600, 1455, 375}},
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "Rectangular base"), {1920, 600, 1575, 375}},
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "Polygonal base"), {3480, 600, 1455, 375}}}};
// Row 0 is the prism row and row 1 the pyramid row, in the same order as baseRowCaptions. Column k
// is the choice made by base button k. Example: Pyramid then Polygonal base gives row 1, column 2,
// which is choice 6. In the volume table that is VolumePyramidPolygon.
constexpr std::array<std::array<int, 3>, 2> kBaseChoices{{{0, 1, 2}, {4, 5, 6}}};

// The two windows share every place but the window's own size.
constexpr TShapeFormDesign SolidDesign(const char* name, const char* caption, TTwips window,
                                       std::span<const TChoiceDesign> choices, int unitPower,
                                       std::array<const char*, 2> baseRowCaptions)
{
    // Designated initializers must follow the member order of TShapeFormDesign, so new fields have
    // to be placed here in that order too. rows {4, 240, 2160} asks for four input rows. Their
    // labels start at 240 and reach to just before the boxes at 2160. hasBases is set so the base
    // buttons and kBaseChoices come into use.
    return {
        .name = name,
        .caption = caption,
        .window = window,
        .border = TBorder::FixedSingle,
        .shapes = kSolids,
        .picture = {960, 1440, 3495, 2175},
        .frame = {480, 3840, 4455, 1815},
        .rows = {4, 240, 2160},
        .go = {480, 5880, 735, 495},
        .label3 = {1680, 6000, 735, 255},
        .answer = {2520, 5880, 2415, 495},
        .ok = {960, 7035, 1335, 495},
        .clear = {3120, 7035, 1335, 495},
        .choices = choices,
        .unitPower = unitPower,
        .hasBases = true,
        .baseButtons = kBaseButtons,
        .baseChoices = kBaseChoices,
        .baseRowCaptions = baseRowCaptions,
    };
}

// The index of each entry is both its choice number and its GO button. The order is: triangular,
// rectangular and polygonal prisms at 0 to 2, cylinder at 3, pyramids at 4 to 6, cone at 7 and
// sphere at 8. This must agree with kSolids and kBaseChoices. A nullptr label hides that row, so
// the sphere shows only row A and the cylinder and cone show A and B. Only the two polygonal
// solids use all four rows, with D as the number of sides.
constexpr std::array<TChoiceDesign, 9> kVolumeChoices{{
    {TPicture::VolPrismTriangle,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (length of base):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "B (width of base):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "C (height):"), nullptr},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Volume of Prism"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Volume"),
     TFormula::VolumePrismTriangle},
    {TPicture::SaPrismRectangle,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (length of base):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "B (width of base):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "C (height):"), nullptr},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Volume of Prism"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Volume"),
     TFormula::VolumePrismRectangle},
    {TPicture::VolPrismPolygon,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (apothem):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "B (height):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "C (length of a side):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "D (# of sides):")},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Volume of Prism"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Volume"),
     TFormula::VolumePrismPolygon},
    {TPicture::SaCylinder,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (radius):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "B (height):"), nullptr, nullptr},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Volume of Cylinder"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Volume"),
     TFormula::VolumeCylinder},
    {TPicture::VolPdTriangle,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (width of base):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "B (length of base):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "C (height):"), nullptr},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Volume of Pyramid"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Volume"),
     TFormula::VolumePyramidTriangle},
    {TPicture::VolPdRectangle,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (length of base):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "B (width of base):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "C (height):"), nullptr},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Volume of Pyramid"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Volume"),
     TFormula::VolumePyramidRectangle},
    {TPicture::VolPdPolygon,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (apothem):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "B (length of a side):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "C (height):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "D (# of sides):")},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Volume of Pyramid"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Volume"),
     TFormula::VolumePyramidPolygon},
    {TPicture::VolCone,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (radius):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "B (height):"), nullptr, nullptr},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Volume of Cone"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Volume"),
     TFormula::VolumeCone},
    {TPicture::SaSphere,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (radius):"), nullptr, nullptr, nullptr},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Volume of Sphere"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Volume"),
     TFormula::VolumeSphere},
}};

// This table keeps the same index layout as kVolumeChoices, so the shared kSolids and kBaseChoices
// reach the matching solid in either window. The row counts differ from the volume table. The
// polygonal prism here uses three rows with D hidden, while the triangular and rectangular prisms
// and pyramids use all four.
constexpr std::array<TChoiceDesign, 9> kSurfaceAreaChoices{{
    {TPicture::SaPrismTriangle,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (height of base):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "B (length of base):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "C (perimeter of base):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "D (height):")},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Surface Area of Prism"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Surface area"),
     TFormula::SurfacePrismTriangle},
    {TPicture::SaPrismRect,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (height of base):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "B (length of base):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "C (perimeter of base):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "D (height):")},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Surface Area of Prism"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Surface area"),
     TFormula::SurfacePrismRectangle},
    {TPicture::SaPrismPolygon,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (length of apothem):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "B (height of prism):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "C (perimeter of base):"), nullptr},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Surface Area of Prism"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Surface area"),
     TFormula::SurfacePrismPolygon},
    {TPicture::SaCylinder,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (radius):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "B (height):"), nullptr, nullptr},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Surface Area of Cylinder"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Surface area"),
     TFormula::SurfaceCylinder},
    {TPicture::SaPdTriangle,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (height of base):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "B (length of base):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "C (slant height):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "D (perimeter of base):")},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Surface Area of Pyramid"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Surface area"),
     TFormula::SurfacePyramidTriangle},
    {TPicture::SaPdRectangle,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (length of base):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "B (width of base):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "C (slant height):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "D (perimeter of base):")},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Surface Area of Pyramid"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Surface area"),
     TFormula::SurfacePyramidRectangle},
    {TPicture::SaPdPolygon,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (apothem):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "B (length of a side):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "C (slant height):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "D (# of sides):")},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Surface Area of Pyramid"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Surface area"),
     TFormula::SurfacePyramidPolygon},
    {TPicture::SaCone,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (radius):"),
      QT_TRANSLATE_NOOP("geometry::TShapeForm", "B (slant height):"), nullptr, nullptr},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Surface Area of Cone"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Surface area"),
     TFormula::SurfaceCone},
    {TPicture::SaSphere,
     {QT_TRANSLATE_NOOP("geometry::TShapeForm", "A (radius):"), nullptr, nullptr, nullptr},
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Surface Area of Sphere"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Surface area"),
     TFormula::SurfaceSphere},
}};

// unitPower 2 marks the answer as a square unit. The two row captions are the same strings as the
// prism and pyramid captions in kSurfaceAreaChoices, so the caption shown after pressing Prism or
// Pyramid is already the one a base choice will set. SolidDesign is constexpr and every argument
// is a constant, so this object can be constant-initialized. That means it is filled before any
// dynamic initialization that might build a window.
const TShapeFormDesign kSurfaceAreaDesign = SolidDesign(
    "SurfaceArea", QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Surface Area"),
    {1605, 1560, 5430, 7725}, kSurfaceAreaChoices, 2,
    {QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Surface Area of Prism"),
     QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Surface Area of Pyramid")});

// Built like kSurfaceAreaDesign, but unitPower 3 marks a cubic unit and the window rectangle
// differs slightly. Every other place in the layout comes from SolidDesign and is shared.
const TShapeFormDesign kVolumeDesign =
    SolidDesign("Volume", QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Volume"),
                {1605, 1560, 5400, 7740}, kVolumeChoices, 3,
                {QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Volume of Prism"),
                 QT_TRANSLATE_NOOP("geometry::TShapeForm", "Shapewright - Volume of Pyramid")});

} // namespace

// The reference points at a namespace-scope object with static storage duration. It therefore
// stays valid for the whole run, which TShapeForm relies on because it keeps only a reference in
// design_.
const TShapeFormDesign& SurfaceAreaDesign()
{
    return kSurfaceAreaDesign;
}

// Same as SurfaceAreaDesign: the returned reference stays valid for the life of the program, and
// each call yields the same object.
const TShapeFormDesign& VolumeDesign()
{
    return kVolumeDesign;
}

} // namespace geometry
