// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// Pictures of the charts as PNG or SVG files, chosen by the file's suffix, and as images.
#include <functional>

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace tallybox::plot {

using DrawFunction = std::function<void(QPainter&, const QRectF&)>;

QImage RenderImage(QSize size, const DrawFunction& draw);

// Writes a .png or .svg file; false with a message in `error` otherwise.
bool ExportPicture(const QString& path, QSize size, const DrawFunction& draw, QString& error);

} // namespace tallybox::plot
