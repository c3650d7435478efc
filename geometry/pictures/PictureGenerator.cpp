// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Draws every picture of the list into a folder: the shape with its dimensions marked A to D,
// and a legend naming them as the window's labels do. Run at build time:
//   shapewright_pictures <output folder>
#include "DrawingKit.h"
#include "Drawings.h"
#include "PictureList.h"

#include <cstdio>
#include <string>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

using namespace geometry;
using namespace geometry::pictures;

void DrawLegend(QPainter& p, const char* legend)
{
    p.save();
    p.setPen(QPen(QColor(160, 160, 160), 1));
    p.drawLine(QPointF(128, 6), QPointF(128, kHeight - 6));
    QFont font = p.font();
    font.setPixelSize(9);
    p.setFont(font);
    p.setPen(kShape);
    double y = 14;
    for (const QString& line : QString::fromUtf8(legend).split(QLatin1Char('\n'))) {
        p.drawText(QPointF(132, y), line);
        y += 14;
    }
    p.restore();
}

bool Draw(const TPictureInfo& picture, const QString& folder)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The shapes are drawn on a 135 x 145 grid; shrinking it keeps the marks under the
    // shape inside the picture.
    p.save();
    p.translate(4, 3);
    p.scale(0.9, 0.9);
    DrawShape(p, picture.id);
    p.restore();
    DrawLegend(p, picture.legend);
    p.end();
    return image.save(folder + QLatin1Char('/') + QString::fromLatin1(picture.file), "BMP");
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: shapewright_pictures <folder>\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    int failures = 0;
    for (const TPictureInfo& picture : kPictures) {
        if (!Draw(picture, folder)) {
            std::fputs(("cannot write " + std::string(picture.file) + "\n").c_str(), stderr);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
