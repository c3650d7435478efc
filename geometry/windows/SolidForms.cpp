// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The SurfaceArea and Volume windows: one layout, two tables of solids and bases.
#include "Formulas.h"
#include "ShapeForm.h"

namespace geometry {

namespace {

constexpr std::array<TShapeButtonDesign, 5> kSolids{{{"Prism", kPrismBases},
                                                     {"Cylinder", 3},
                                                     {"Pyramid", kPyramidBases},
                                                     {"Cone", 7},
                                                     {"Sphere", 8}}};
constexpr std::array<TButtonRowDesign, 3> kBaseButtons{
    {{"Triangular base", {480, 600, 1455, 375}},
     {"Rectangular base", {1920, 600, 1575, 375}},
     {"Polygonal base", {3480, 600, 1455, 375}}}};
constexpr std::array<std::array<int, 3>, 2> kBaseChoices{{{0, 1, 2}, {4, 5, 6}}};

// The two windows share every place but the window's own size.
constexpr TShapeFormDesign SolidDesign(const char* name, const char* caption, TTwips window,
                                       std::span<const TChoiceDesign> choices, int unitPower,
                                       std::array<const char*, 2> baseRowCaptions)
{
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
        .ok = {960, 6780, 1335, 495},
        .clear = {3120, 6780, 1335, 495},
        .choices = choices,
        .unitPower = unitPower,
        .hasBases = true,
        .baseButtons = kBaseButtons,
        .baseChoices = kBaseChoices,
        .baseRowCaptions = baseRowCaptions,
    };
}

constexpr std::array<TChoiceDesign, 9> kVolumeChoices{{
    {TPicture::VolPrismTriangle,
     {"A (length of base):", "B (width of base):", "C (height):", nullptr},
     "Shapewright - Volume of Prism",
     "Volume = (A × B / 2) × C",
     [](const TInputs& v) { return VolumePrismTriangle(v[0], v[1], v[2]); }},
    {TPicture::SaPrismRectangle,
     {"A (length of base):", "B (width of base):", "C (height):", nullptr},
     "Shapewright - Volume of Prism",
     "Volume = A × B × C",
     [](const TInputs& v) { return VolumePrismRectangle(v[0], v[1], v[2]); }},
    {TPicture::VolPrismPolygon,
     {"A (apothem):", "B (height):", "C (length of a side):", "D (# of sides):"},
     "Shapewright - Volume of Prism",
     "Volume = (A × C × D / 2) × B",
     [](const TInputs& v) { return VolumePrismPolygon(v[0], v[1], v[2], v[3]); }},
    {TPicture::SaCylinder,
     {"A (radius):", "B (height):", nullptr, nullptr},
     "Shapewright - Volume of Cylinder",
     "Volume = 3.14 × A² × B",
     [](const TInputs& v) { return VolumeCylinder(v[0], v[1]); }},
    {TPicture::VolPdTriangle,
     {"A (width of base):", "B (length of base):", "C (height):", nullptr},
     "Shapewright - Volume of Pyramid",
     "Volume = (A × B / 2) × C / 3",
     [](const TInputs& v) { return VolumePyramidTriangle(v[0], v[1], v[2]); }},
    {TPicture::VolPdRectangle,
     {"A (length of base):", "B (width of base):", "C (height):", nullptr},
     "Shapewright - Volume of Pyramid",
     "Volume = A × B × C / 3",
     [](const TInputs& v) { return VolumePyramidRectangle(v[0], v[1], v[2]); }},
    {TPicture::VolPdPolygon,
     {"A (apothem):", "B (length of a side):", "C (height):", "D (# of sides):"},
     "Shapewright - Volume of Pyramid",
     "Volume = (A × B × D / 2) × C / 3",
     [](const TInputs& v) { return VolumePyramidPolygon(v[0], v[1], v[2], v[3]); }},
    {TPicture::VolCone,
     {"A (radius):", "B (height):", nullptr, nullptr},
     "Shapewright - Volume of Cone",
     "Volume = 3.14 × A² × B / 3",
     [](const TInputs& v) { return VolumeCone(v[0], v[1]); }},
    {TPicture::SaSphere,
     {"A (radius):", nullptr, nullptr, nullptr},
     "Shapewright - Volume of Sphere",
     "Volume = 4 / 3 × 3.14 × A³",
     [](const TInputs& v) { return VolumeSphere(v[0]); }},
}};

constexpr std::array<TChoiceDesign, 9> kSurfaceAreaChoices{{
    {TPicture::SaPrismTriangle,
     {"A (height of base):", "B (length of base):", "C (perimeter of base):", "D (height):"},
     "Shapewright - Surface Area of Prism",
     "Surface area = A × B + C × D",
     [](const TInputs& v) { return SurfacePrismTriangle(v[0], v[1], v[2], v[3]); }},
    {TPicture::SaPrismRect,
     {"A (height of base):", "B (length of base):", "C (perimeter of base):", "D (height):"},
     "Shapewright - Surface Area of Prism",
     "Surface area = 2 × A × B + C × D",
     [](const TInputs& v) { return SurfacePrismRectangle(v[0], v[1], v[2], v[3]); }},
    {TPicture::SaPrismPolygon,
     {"A (length of apothem):", "B (height of prism):", "C (perimeter of base):", nullptr},
     "Shapewright - Surface Area of Prism",
     "Surface area = A × C + B × C",
     [](const TInputs& v) { return SurfacePrismPolygon(v[0], v[1], v[2]); }},
    {TPicture::SaCylinder,
     {"A (radius):", "B (height):", nullptr, nullptr},
     "Shapewright - Surface Area of Cylinder",
     "Surface area = 2 × 3.14 × A² + 2 × 3.14 × A × B",
     [](const TInputs& v) { return SurfaceCylinder(v[0], v[1]); }},
    {TPicture::SaPdTriangle,
     {"A (height of base):", "B (length of base):", "C (slant height):", "D (perimeter of base):"},
     "Shapewright - Surface Area of Pyramid",
     "Surface area = A × B / 2 + D × C / 2",
     [](const TInputs& v) { return SurfacePyramidTriangle(v[0], v[1], v[2], v[3]); }},
    {TPicture::SaPdRectangle,
     {"A (length of base):", "B (width of base):", "C (slant height):", "D (perimeter of base):"},
     "Shapewright - Surface Area of Pyramid",
     "Surface area = A × B + D × C / 2",
     [](const TInputs& v) { return SurfacePyramidRectangle(v[0], v[1], v[2], v[3]); }},
    {TPicture::SaPdPolygon,
     {"A (apothem):", "B (length of a side):", "C (slant height):", "D (# of sides):"},
     "Shapewright - Surface Area of Pyramid",
     "Surface area = A × B × D / 2 + B × D × C / 2",
     [](const TInputs& v) { return SurfacePyramidPolygon(v[0], v[1], v[2], v[3]); }},
    {TPicture::SaCone,
     {"A (radius):", "B (slant height):", nullptr, nullptr},
     "Shapewright - Surface Area of Cone",
     "Surface area = 3.14 × A² + 3.14 × A × B",
     [](const TInputs& v) { return SurfaceCone(v[0], v[1]); }},
    {TPicture::SaSphere,
     {"A (radius):", nullptr, nullptr, nullptr},
     "Shapewright - Surface Area of Sphere",
     "Surface area = 4 × 3.14 × A²",
     [](const TInputs& v) { return SurfaceSphere(v[0]); }},
}};

const TShapeFormDesign kSurfaceAreaDesign = SolidDesign(
    "SurfaceArea", "Shapewright - Surface Area", {1605, 1560, 5430, 7470}, kSurfaceAreaChoices, 2,
    {"Shapewright - Surface Area of Prism", "Shapewright - Surface Area of Pyramid"});

const TShapeFormDesign kVolumeDesign =
    SolidDesign("Volume", "Shapewright - Volume", {1605, 1560, 5400, 7485}, kVolumeChoices, 3,
                {"Shapewright - Volume of Prism", "Shapewright - Volume of Pyramid"});

} // namespace

const TShapeFormDesign& SurfaceAreaDesign()
{
    return kSurfaceAreaDesign;
}

const TShapeFormDesign& VolumeDesign()
{
    return kVolumeDesign;
}

} // namespace geometry
