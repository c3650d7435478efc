// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The one list of the shape pictures: each file with the legend that names the dimensions it
// marks. The build draws exactly these files, and the windows refer to them by id.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace geometry {

enum class TPicture
{
    AreaTrapezoid,
    AreaParallelogram,
    AreaTriangle,
    AreaPolygon,
    AreaCircle,
    PeriTrapezoid,
    PeriParallelogram,
    PeriTriangle,
    PeriPolygon,
    VolPrismTriangle,
    SaPrismRectangle,
    VolPrismPolygon,
    VolPdTriangle,
    VolPdRectangle,
    VolPdPolygon,
    VolCone,
    SaCylinder,
    SaSphere,
    SaCone,
    SaPrismTriangle,
    SaPrismRect,
    SaPrismPolygon,
    SaPdTriangle,
    SaPdRectangle,
    SaPdPolygon,
};

struct TPictureInfo
{
    TPicture id;
    const char* file;
    // One line per dimension; a line that starts with blanks goes on with the line before.
    const char* legend;
};

inline constexpr std::array<TPictureInfo, 25> kPictures{{
    {TPicture::AreaTrapezoid, "areatrapezoid.bmp", "A: height\nB: base 1\nC: base 2"},
    {TPicture::AreaParallelogram, "areaparallelogram.bmp", "A: height\nB: base"},
    {TPicture::AreaTriangle, "areatriangle.bmp", "A: height\nB: base"},
    {TPicture::AreaPolygon, "areapolygon.bmp",
     "A: apothem\nB: side\nC: number of\n    sides (6 here)"},
    {TPicture::AreaCircle, "areacircle.bmp", "A: radius"},
    {TPicture::PeriTrapezoid, "peritrapezoid.bmp", "A: side 1\nB: side 2\nC: side 3\nD: side 4"},
    {TPicture::PeriParallelogram, "periparallelogram.bmp", "A: side 1\nB: side 2"},
    {TPicture::PeriTriangle, "peritriangle.bmp", "A: side 1\nB: side 2\nC: side 3"},
    {TPicture::PeriPolygon, "peripolygon.bmp", "A: side\nB: number of\n    sides (6 here)"},
    {TPicture::VolPrismTriangle, "volprismtriangle.bmp",
     "A: length of base\nB: width of base\nC: height"},
    {TPicture::SaPrismRectangle, "saprismrectangle.bmp",
     "A: length of base\nB: width of base\nC: height"},
    {TPicture::VolPrismPolygon, "volprismpolygon.bmp",
     "A: apothem\nB: height\nC: length of a side\nD: number of\n    sides (6 here)"},
    {TPicture::VolPdTriangle, "volpdtriangle.bmp",
     "A: width of base\nB: length of base\nC: height"},
    {TPicture::VolPdRectangle, "volpdrectangle.bmp",
     "A: length of base\nB: width of base\nC: height"},
    {TPicture::VolPdPolygon, "volpdpolygon.bmp",
     "A: apothem\nB: length of a side\nC: height\nD: number of\n    sides (6 here)"},
    {TPicture::VolCone, "volcone.bmp", "A: radius\nB: height"},
    {TPicture::SaCylinder, "sacylinder.bmp", "A: radius\nB: height"},
    {TPicture::SaSphere, "sasphere.bmp", "A: radius"},
    {TPicture::SaCone, "sacone.bmp", "A: radius\nB: slant height"},
    {TPicture::SaPrismTriangle, "saprismtriangle.bmp",
     "A: height of base\nB: length of base\nC: perimeter of\n    base (red edge)\nD: height"},
    {TPicture::SaPrismRect, "saprismrect.bmp",
     "A: height of base\nB: length of base\nC: perimeter of\n    base (red edge)\nD: height"},
    {TPicture::SaPrismPolygon, "saprismpolygon.bmp",
     "A: length of apothem\nB: height of prism\nC: perimeter of\n    base (red edge)"},
    {TPicture::SaPdTriangle, "sapdtriangle.bmp",
     "A: height of base\nB: length of base\nC: slant height\nD: perimeter of\n"
     "    base (red edge)"},
    {TPicture::SaPdRectangle, "sapdrectangle.bmp",
     "A: length of base\nB: width of base\nC: slant height\nD: perimeter of\n"
     "    base (red edge)"},
    {TPicture::SaPdPolygon, "sapdpolygon.bmp",
     "A: apothem\nB: length of a side\nC: slant height\nD: number of\n    sides (6 here)"},
}};

// The rows are in the order of the ids, so an id indexes the list.
constexpr bool IsInIdOrder()
{
    for (std::size_t i = 0; i < kPictures.size(); ++i) {
        if (static_cast<std::size_t>(kPictures[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(IsInIdOrder());

[[nodiscard]] constexpr const TPictureInfo& PictureInfo(TPicture id)
{
    return kPictures[static_cast<std::size_t>(id)];
}

// The legend as one line for a screen reader: "A: radius, B: height".
[[nodiscard]] std::string PictureDescription(TPicture id);

} // namespace geometry
