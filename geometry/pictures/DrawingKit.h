// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The drawing toolkit of the shape pictures: outlines, solids, dimension lines and letters
// on a 135 x 145 grid.
#pragma once

#include <vector>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

namespace geometry::pictures {

inline constexpr int kWidth = 233; // the picture box, 3495 x 2175 twips, in pixels at 1x
inline constexpr int kHeight = 145;
inline const QColor kShape(20, 20, 20);
inline const QColor kMark(200, 30, 30);
inline const QColor kFill(225, 235, 250);

// The edges a dimension refers to (a base's perimeter), drawn in the marking colour.
void MarkEdges(QPainter& p, const QPolygonF& edges);

// What a letter in a picture measures, so a check can hold it against the formula.
enum class TMeasure
{
    Edge,          // along a side or edge of the shape
    Perpendicular, // a plane shape's height, square to the edge it stands on
    Height,        // a solid's height, square to its base
    Slant,         // a slant height, up a face
    Radius,
    Apothem,
    Perimeter, // the base's edges all round, drawn in the marking colour
    Count,     // a number of sides, written inside the shape
};

// An image that keeps where the letters go, and what each measures, instead of drawing them,
// so a check can see the lines under them.
class TLetterImage : public QImage
{
public:
    struct TLetter
    {
        QRectF box; // in the image's pixels
        char letter;
        TMeasure measure;
    };

    using QImage::QImage;
    void AddLetter(const TLetter& letter) { letters_.push_back(letter); }
    const std::vector<TLetter>& Letters() const { return letters_; }

private:
    std::vector<TLetter> letters_;
};

// A dimension's letter centred on the point.
void Letter(QPainter& p, QPointF at, const char* letter, TMeasure measure);

// A dimension line between two points with arrowheads, its letter set off to one side
// (no letter: the caller places it with Letter).
void Dim(QPainter& p, QPointF a, QPointF b, const char* letter, TMeasure measure, double side = 9);
void Dim(QPainter& p, QPointF a, QPointF b);

void Dashed(QPainter& p, QPointF a, QPointF b);
void Outline(QPainter& p, const QPolygonF& polygon);
void Ellipse(QPainter& p, QPointF centre, double rx, double ry);

// A regular polygon around the centre; squash flattens it into a base seen at an angle.
[[nodiscard]] QPolygonF Regular(QPointF centre, double radius, int sides, double squash = 1,
                                double turn = 0);

// A prism: the base polygon (as seen) and its copy lifted by height, joined edge to edge.
void Prism(QPainter& p, const QPolygonF& base, double height);
void Pyramid(QPainter& p, const QPolygonF& base, QPointF apex);

// Flattened bases for the solids, seen from above and in front.
[[nodiscard]] QPolygonF TriangleBase();
[[nodiscard]] QPolygonF RectangleBase();
[[nodiscard]] QPolygonF HexagonBase(QPointF centre = QPointF(62, 112));

} // namespace geometry::pictures
