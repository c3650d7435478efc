// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The pictures: every letter stands clear of the shape's lines, and every letter marks the
// length its formula takes.
#include "DrawingKit.h"
#include "Drawings.h"
#include "PictureList.h"
#include "ShapeForm.h"

#include <map>
#include <string>

#include <QApplication>

#include <gtest/gtest.h>

namespace {

using namespace geometry;
using namespace geometry::pictures;

// Draws each picture into a TLetterImage, which records each letter's box, its character and the
// length it marks, and checks the result two ways. LetterTest runs once per kPictures entry and
// scans a small area around each letter's centre for dark outline pixels. MarkTest runs once per
// kMarkCases row. It draws a choice's picture and compares the letters and measures recorded with
// the table. It then checks that the choice's labels and the letter count of its formula agree.
// main builds a QApplication before any test, since the pictures are painted with Qt text drawing.
class LetterTest : public testing::TestWithParam<TPictureInfo>
{
};

// The glyph sits in the middle of its 16-pixel box; no outline pixel may lie under it.
TEST_P(LetterTest, ClearOfTheLines)
{
    TLetterImage image(kWidth, kHeight, QImage::Format_RGB32);
    // A single caption text is passed here, while MarkTest passes an empty list. Either way, only
    // the letters the drawing records are checked.
    DrawPicture(image, GetParam().id, {QStringLiteral("A: a length")});
    ASSERT_FALSE(image.Letters().empty());
    for (const TLetterImage::TLetter& letter : image.Letters()) {
        const QRectF& box = letter.box;
        // The area is 8×10 pixels, with its top-left corner at the box centre minus (4,5). For a
        // centre at (100,50) it covers x 96..103 and y 45..54.
        const QRect glyph = QRectF(box.center() - QPointF(4, 5), QSizeF(8, 10)).toRect();
        int dark = 0;
        for (int y = glyph.top(); y <= glyph.bottom(); ++y) {
            for (int x = glyph.left(); x <= glyph.right(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                // A pixel counts as dark only when all three channels are below 120. Lighter fills
                // and pale antialiased edges do not count.
                dark += colour.red() < 120 && colour.green() < 120 && colour.blue() < 120 ? 1 : 0;
            }
        }
        // The message gives the letter and its centre so the overlapping spot can be found in the
        // picture.
        EXPECT_EQ(dark, 0) << "letter " << letter.letter << " at " << box.center().x() << ","
                           << box.center().y();
    }
}

// Each test is named after the picture's file name up to its first dot. For example, "x.png" gives
// "x", so the file names must differ before that dot.
INSTANTIATE_TEST_SUITE_P(Pictures, LetterTest, testing::ValuesIn(kPictures),
                         [](const testing::TestParamInfo<TPictureInfo>& paramInfo) {
                             std::string name = paramInfo.param.file;
                             return name.substr(0, name.find('.'));
                         });

using enum TMeasure;

struct TMarkCase
{
    const char* name;
    // design is a function returning the window's design table, so the table is fetched inside the
    // test rather than when kMarkCases is built.
    const TShapeFormDesign& (*design)();
    int go;                            // the choice, as its GO button's index
    std::map<char, TMeasure> measures; // what the formula takes for each letter
};

// What each formula needs each letter to be: a triangle's area takes its height square to the
// base, a pyramid's surface its slant height, a round solid its radius.
const TMarkCase kMarkCases[] = {
    {"AreaTrapezoid", AreaDesign, 0, {{'A', Perpendicular}, {'B', Edge}, {'C', Edge}}},
    {"AreaParallelogram", AreaDesign, 1, {{'A', Perpendicular}, {'B', Edge}}},
    {"AreaTriangle", AreaDesign, 2, {{'A', Perpendicular}, {'B', Edge}}},
    {"AreaPolygon", AreaDesign, 3, {{'A', Apothem}, {'B', Edge}, {'C', Count}}},
    {"AreaCircle", AreaDesign, 4, {{'A', Radius}}},
    {"PerimeterTrapezoid",
     PerimeterDesign,
     0,
     {{'A', Edge}, {'B', Edge}, {'C', Edge}, {'D', Edge}}},
    {"PerimeterParallelogram", PerimeterDesign, 1, {{'A', Edge}, {'B', Edge}}},
    {"PerimeterTriangle", PerimeterDesign, 2, {{'A', Edge}, {'B', Edge}, {'C', Edge}}},
    {"PerimeterPolygon", PerimeterDesign, 3, {{'A', Edge}, {'B', Count}}},
    {"Circumference", PerimeterDesign, 4, {{'A', Radius}}},
    {"VolumePrismTriangle", VolumeDesign, 0, {{'A', Edge}, {'B', Perpendicular}, {'C', Height}}},
    {"VolumePrismRectangle", VolumeDesign, 1, {{'A', Edge}, {'B', Edge}, {'C', Height}}},
    {"VolumePrismPolygon",
     VolumeDesign,
     2,
     {{'A', Apothem}, {'B', Height}, {'C', Edge}, {'D', Count}}},
    {"VolumeCylinder", VolumeDesign, 3, {{'A', Radius}, {'B', Height}}},
    {"VolumePyramidTriangle", VolumeDesign, 4, {{'A', Perpendicular}, {'B', Edge}, {'C', Height}}},
    {"VolumePyramidRectangle", VolumeDesign, 5, {{'A', Edge}, {'B', Edge}, {'C', Height}}},
    {"VolumePyramidPolygon",
     VolumeDesign,
     6,
     {{'A', Apothem}, {'B', Edge}, {'C', Height}, {'D', Count}}},
    {"VolumeCone", VolumeDesign, 7, {{'A', Radius}, {'B', Height}}},
    {"VolumeSphere", VolumeDesign, 8, {{'A', Radius}}},
    {"SurfacePrismTriangle",
     SurfaceAreaDesign,
     0,
     {{'A', Perpendicular}, {'B', Edge}, {'C', Perimeter}, {'D', Height}}},
    {"SurfacePrismRectangle",
     SurfaceAreaDesign,
     1,
     {{'A', Edge}, {'B', Edge}, {'C', Perimeter}, {'D', Height}}},
    {"SurfacePrismPolygon",
     SurfaceAreaDesign,
     2,
     {{'A', Apothem}, {'B', Height}, {'C', Perimeter}}},
    {"SurfaceCylinder", SurfaceAreaDesign, 3, {{'A', Radius}, {'B', Height}}},
    {"SurfacePyramidTriangle",
     SurfaceAreaDesign,
     4,
     {{'A', Perpendicular}, {'B', Edge}, {'C', Slant}, {'D', Perimeter}}},
    {"SurfacePyramidRectangle",
     SurfaceAreaDesign,
     5,
     {{'A', Edge}, {'B', Edge}, {'C', Slant}, {'D', Perimeter}}},
    {"SurfacePyramidPolygon",
     SurfaceAreaDesign,
     6,
     {{'A', Apothem}, {'B', Edge}, {'C', Slant}, {'D', Count}}},
    {"SurfaceCone", SurfaceAreaDesign, 7, {{'A', Radius}, {'B', Slant}}},
    {"SurfaceSphere", SurfaceAreaDesign, 8, {{'A', Radius}}},
};

class MarkTest : public testing::TestWithParam<TMarkCase>
{
};

// The picture of a choice marks each letter its formula reads, once, as the length the
// formula takes, and the window labels exactly those letters.
TEST_P(MarkTest, EachLetterIsTheLengthTheFormulaTakes)
{
    // go selects the choice by position in the design's choices, the same index its GO button
    // carries.
    const TChoiceDesign& choice = GetParam().design().choices[static_cast<size_t>(GetParam().go)];
    TLetterImage image(kWidth, kHeight, QImage::Format_RGB32);
    DrawPicture(image, choice.picture, {});
    std::map<char, TMeasure> drawn;
    for (const TLetterImage::TLetter& letter : image.Letters()) {
        // emplace reports false in .second when the letter is already present, so a second mark of
        // a letter fails here and the first measure is kept.
        EXPECT_TRUE(drawn.emplace(letter.letter, letter.measure).second)
            << letter.letter << " marked twice";
    }
    // Map equality compares keys and measures together, so a missing letter, an extra letter or a
    // wrong measure all fail.
    EXPECT_EQ(drawn, GetParam().measures);
    std::map<char, TMeasure> labelled;
    for (size_t r = 0; r < choice.labels.size(); ++r) {
        if (choice.labels[r] != nullptr) {
            // Label r must begin with letter 'A' + r: row 0 with 'A', row 2 with 'C'. Null entries
            // are rows the choice does not use.
            EXPECT_EQ(choice.labels[r][0], static_cast<char>('A' + r)) << choice.labels[r];
            // Only this map's size is used, in the next comparison, so the measure stored with
            // each letter is never read.
            labelled.emplace(static_cast<char>('A' + r), Edge);
        }
    }
    EXPECT_EQ(labelled.size(), GetParam().measures.size());
    // The formula must read exactly as many letters as the picture draws, tying the formula text
    // to the picture.
    EXPECT_EQ(LettersUsed(choice.formula), static_cast<int>(GetParam().measures.size()));
}

INSTANTIATE_TEST_SUITE_P(Choices, MarkTest, testing::ValuesIn(kMarkCases),
                         [](const testing::TestParamInfo<TMarkCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

} // namespace

// The QApplication lives for the whole run, so every test can paint text.
int main(int argc, char* argv[])
{
    const QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
