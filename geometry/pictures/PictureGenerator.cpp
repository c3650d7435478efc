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

int main(int argc, char* argv[])
{
    const QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: shapewright_pictures <folder>\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    int failures = 0;
    for (const geometry::TPictureInfo& picture : geometry::kPictures) {
        QImage image(geometry::pictures::kWidth, geometry::pictures::kHeight, QImage::Format_RGB32);
        geometry::pictures::DrawPicture(image, picture.id);
        if (!image.save(folder + QLatin1Char('/') + QString::fromLatin1(picture.file), "BMP")) {
            std::fputs(("cannot write " + std::string(picture.file) + "\n").c_str(), stderr);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
