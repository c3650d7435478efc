// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The pictures: every letter stands clear of the shape's lines.
#include "DrawingKit.h"
#include "Drawings.h"
#include "PictureList.h"

#include <string>

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

using namespace geometry;
using namespace geometry::pictures;

class LetterTest : public testing::TestWithParam<TPictureInfo>
{
};

// The glyph sits in the middle of its 16-pixel box; no outline pixel may lie under it.
TEST_P(LetterTest, ClearOfTheLines)
{
    TLetterImage image(kWidth, kHeight, QImage::Format_RGB32);
    DrawPicture(image, GetParam().id);
    ASSERT_FALSE(image.Letters().empty());
    for (const QRectF& box : image.Letters()) {
        const QRect glyph = QRectF(box.center() - QPointF(4, 5), QSizeF(8, 10)).toRect();
        int dark = 0;
        for (int y = glyph.top(); y <= glyph.bottom(); ++y) {
            for (int x = glyph.left(); x <= glyph.right(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                dark += colour.red() < 120 && colour.green() < 120 && colour.blue() < 120 ? 1 : 0;
            }
        }
        EXPECT_EQ(dark, 0) << "letter at " << box.center().x() << "," << box.center().y();
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, LetterTest, testing::ValuesIn(kPictures),
                         [](const testing::TestParamInfo<TPictureInfo>& paramInfo) {
                             std::string name = paramInfo.param.file;
                             return name.substr(0, name.find('.'));
                         });

} // namespace

int main(int argc, char* argv[])
{
    const QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
