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

inline constexpr int kWidth = 233; // the picture box, 3495 x 2175 twips
inline constexpr int kHeight = 145;
inline const QColor kShape(20, 20, 20);
inline const QColor kMark(200, 30, 30);
inline const QColor kFill(225, 235, 250);

// The edges a dimension refers to (a base's perimeter), drawn in the marking colour.
void MarkEdges(QPainter& p, const QPolygonF& edges);

// An image that keeps where the letters go instead of drawing them, so a check can see
// the lines under them.
class TLetterImage : public QImage
{
public:
    using QImage::QImage;
    void AddLetter(const QRectF& box) { letters_.push_back(box); }
    const std::vector<QRectF>& Letters() const { return letters_; }

private:
    std::vector<QRectF> letters_; // in the image's pixels
};

// A dimension's letter centred on the point.
void Letter(QPainter& p, QPointF at, const char* letter);

// A dimension line between two points with arrowheads, its letter set off to one side
// (no letter: the caller places it).
void Dim(QPainter& p, QPointF a, QPointF b, const char* letter, double side = 9);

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
