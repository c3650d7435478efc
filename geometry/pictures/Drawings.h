// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The catalogue of the shape drawings: each picture of the list, its dimensions marked.
#pragma once

#include "PictureList.h"

class QImage;
class QPainter;

namespace geometry::pictures {

// Draws the whole picture, shape and legend, on a kWidth x kHeight image.
void DrawPicture(QImage& image, TPicture picture);

// Draws the shape of the picture on the 135 x 145 grid (the legend is drawn apart).
void DrawShape(QPainter& p, TPicture picture);

} // namespace geometry::pictures
