// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "PictureExport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace tallybox::plot {

// Calls `draw` once on a white image exactly `size` pixels large, with a target rectangle that
// starts at the origin and has the same size, so pixel and painter coordinates agree.
QImage RenderImage(QSize size, const DrawFunction& draw)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // QImage starts with uninitialised pixels, so the white fill decides what any spot that `draw`
    // leaves untouched looks like.
    image.fill(Qt::white);
    QPainter p(&image);
    draw(p, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

bool ExportPicture(const QString& path, QSize size, const DrawFunction& draw, QString& error)
{
    // Only the suffix picks the format, compared case-insensitively: "Plot.SVG" gives SVG, while
    // "plot" or "plot.jpg" fails here before any file is touched.
    const QString suffix = QFileInfo(path).suffix().toLower();
    QByteArray bytes;
    if (suffix == QStringLiteral("png")) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        RenderImage(size, draw).save(&buffer, "PNG");
    } else if (suffix == QStringLiteral("svg")) {
        QBuffer buffer(&bytes);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QCoreApplication::translate("tallybox::plot::PictureExport", "Tallybox plot"));
        QPainter p(&svg);
        draw(p, QRectF(QPointF(0, 0), QSizeF(size)));
        // Ending the painter lets the generator finish its output into `bytes` before they are
        // written out.
        p.end();
    } else {
        error = QCoreApplication::translate("tallybox::plot::PictureExport",
                                            "%1: the file name must end in .png or .svg")
                    .arg(path);
        return false;
    }
    // Written whole or not at all.
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces `path` only on commit, so a failed open,
    // short write or commit leaves any earlier file there and `errorString` tells why.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace tallybox::plot
