// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The one list of the shape pictures and the file name a user's own bitmap of each may have.
// The windows refer to them by id and draw them; the legend follows the window's labels.
#pragma once

#include <array>
#include <cstddef>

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
};

inline constexpr std::array<TPictureInfo, 25> kPictures{{
    {TPicture::AreaTrapezoid, "areatrapezoid.bmp"},
    {TPicture::AreaParallelogram, "areaparallelogram.bmp"},
    {TPicture::AreaTriangle, "areatriangle.bmp"},
    {TPicture::AreaPolygon, "areapolygon.bmp"},
    {TPicture::AreaCircle, "areacircle.bmp"},
    {TPicture::PeriTrapezoid, "peritrapezoid.bmp"},
    {TPicture::PeriParallelogram, "periparallelogram.bmp"},
    {TPicture::PeriTriangle, "peritriangle.bmp"},
    {TPicture::PeriPolygon, "peripolygon.bmp"},
    {TPicture::VolPrismTriangle, "volprismtriangle.bmp"},
    {TPicture::SaPrismRectangle, "saprismrectangle.bmp"},
    {TPicture::VolPrismPolygon, "volprismpolygon.bmp"},
    {TPicture::VolPdTriangle, "volpdtriangle.bmp"},
    {TPicture::VolPdRectangle, "volpdrectangle.bmp"},
    {TPicture::VolPdPolygon, "volpdpolygon.bmp"},
    {TPicture::VolCone, "volcone.bmp"},
    {TPicture::SaCylinder, "sacylinder.bmp"},
    {TPicture::SaSphere, "sasphere.bmp"},
    {TPicture::SaCone, "sacone.bmp"},
    {TPicture::SaPrismTriangle, "saprismtriangle.bmp"},
    {TPicture::SaPrismRect, "saprismrect.bmp"},
    {TPicture::SaPrismPolygon, "saprismpolygon.bmp"},
    {TPicture::SaPdTriangle, "sapdtriangle.bmp"},
    {TPicture::SaPdRectangle, "sapdrectangle.bmp"},
    {TPicture::SaPdPolygon, "sapdpolygon.bmp"},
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

} // namespace geometry
