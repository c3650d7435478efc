// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The catalogue of the shape drawings: each picture of the list, its dimensions marked.
#pragma once

#include "PictureList.h"

#include <QStringList>

class QImage;
class QPainter;

namespace geometry::pictures {

// Draws the whole picture, shape and legend (a line for each letter), on kWidth x kHeight
// of the painter's units: on an image, or on a pixmap of any device pixel ratio.
void DrawPicture(QPainter& p, TPicture picture, const QStringList& legend);
void DrawPicture(QImage& image, TPicture picture, const QStringList& legend);

// Draws the shape of the picture on the 135 x 145 grid (the legend is drawn apart).
void DrawShape(QPainter& p, TPicture picture);

} // namespace geometry::pictures
