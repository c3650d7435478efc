// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The drawing toolkit of the shape pictures.
#include "DrawingKit.h"

#include <cmath>
#include <numbers>

namespace geometry::pictures {

namespace {

// Returns the unit normal (dy, -dx) / length of the line from a to b. With Qt's y axis pointing
// down, a line drawn left to right gets the normal (0, -1), which points up. For example,
// a=(10,132) and b=(120,132) give d=(110,0) and the normal (0,-1). A zero-length line also gets
// (0,-1), so a letter still has somewhere to go.
QPointF Normal(QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    return length == 0 ? QPointF(0, -1) : QPointF(d.y() / length, -d.x() / length);
}

// Fills a triangle with its point at tip, 5 units long and 5 wide (±2.5 across the direction),
// pointing away from `from`. It fills with the painter's current brush, so the caller sets that
// brush first. If tip equals from, the direction is undefined and nothing is drawn.
void Arrowhead(QPainter& p, QPointF tip, QPointF from)
{
    const QPointF d = tip - from;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0) {
        return;
    }
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    const QPointF base = tip - u * 5;
    p.drawPolygon(QPolygonF({tip, base + n * 2.5, base - n * 2.5}));
}

} // namespace

void MarkEdges(QPainter& p, const QPolygonF& edges)
{
    p.save();
    p.setPen(QPen(kMark, 2));
    p.drawPolygon(edges);
    p.restore();
}

void Letter(QPainter& p, QPointF at, const char* letter, TMeasure measure)
{
    const QRectF box(at.x() - 8, at.y() - 8, 16, 16);
    // On a TLetterImage the letter is recorded instead of drawn. Its 16 x 16 box is mapped through
    // the current transform, so it ends up in image pixels after DrawPicture's translate and
    // scale. Only the first character is kept.
    if (auto* image = dynamic_cast<TLetterImage*>(p.device())) {
        image->AddLetter({p.transform().mapRect(box), letter[0], measure});
        return;
    }
    p.save();
    p.setPen(kMark);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(12);
    p.setFont(font);
    p.drawText(box, Qt::AlignCenter, QString::fromLatin1(letter));
    p.restore();
}

void Dim(QPainter& p, QPointF a, QPointF b)
{
    p.save();
    p.setPen(QPen(kMark, 1));
    // The brush must be set before the arrowheads, because Arrowhead fills with it.
    p.setBrush(kMark);
    p.drawLine(a, b);
    Arrowhead(p, a, b);
    Arrowhead(p, b, a);
    p.restore();
}

void Dim(QPainter& p, QPointF a, QPointF b, const char* letter, TMeasure measure, double side)
{
    Dim(p, a, b);
    // The letter sits side units from the line's midpoint, along Normal. Positive values put it
    // above a left-to-right line and negative values below. For example, side -8 on a horizontal
    // line at y=132 puts the letter's centre at y=140.
    Letter(p, (a + b) / 2 + Normal(a, b) * side, letter, measure);
}

void Dashed(QPainter& p, QPointF a, QPointF b)
{
    p.save();
    p.setPen(QPen(kShape, 1, Qt::DashLine));
    p.drawLine(a, b);
    p.restore();
}

void Outline(QPainter& p, const QPolygonF& polygon)
{
    p.save();
    p.setPen(QPen(kShape, 1.5));
    p.setBrush(kFill);
    p.drawPolygon(polygon);
    p.restore();
}

void Ellipse(QPainter& p, QPointF centre, double rx, double ry)
{
    p.save();
    p.setPen(QPen(kShape, 1.5));
    p.setBrush(kFill);
    p.drawEllipse(centre, rx, ry);
    p.restore();
}

QPolygonF Regular(QPointF centre, double radius, int sides, double squash, double turn)
{
    QPolygonF polygon;
    for (int i = 0; i < sides; ++i) {
        // Vertex i sits at angle turn + 2πi/sides. Only y is scaled by squash. A sides value of 0
        // or less gives an empty polygon because the loop never runs.
        const double angle = turn + 2 * std::numbers::pi * i / sides;
        polygon << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle) * squash);
    }
    return polygon;
}

void Prism(QPainter& p, const QPolygonF& base, double height)
{
    // The top face is the base moved up, since y decreases upwards.
    const QPolygonF top = base.translated(QPointF(0, -height));
    p.save();
    p.setPen(QPen(kShape, 1.5));
    p.setBrush(kFill);
    for (qsizetype i = 0; i < base.size(); ++i) {
        const qsizetype j = (i + 1) % base.size();
        // Each side face joins edge i→j of the base to the same edge of the top. The top is drawn
        // last so it covers them, and the base has no face of its own.
        p.drawPolygon(QPolygonF({base[i], base[j], top[j], top[i]}));
    }
    p.drawPolygon(top);
    p.restore();
}

void Pyramid(QPainter& p, const QPolygonF& base, QPointF apex)
{
    Outline(p, base);
    p.save();
    p.setPen(QPen(kShape, 1.5));
    // The faces use a translucent fill (alpha 160), so the base outline drawn first still shows
    // through them.
    p.setBrush(QColor(225, 235, 250, 160));
    for (qsizetype i = 0; i < base.size(); ++i) {
        p.drawPolygon(QPolygonF({base[i], base[(i + 1) % base.size()], apex}));
    }
    p.restore();
}

QPolygonF TriangleBase()
{
    return QPolygonF({QPointF(15, 125), QPointF(95, 125), QPointF(70, 100)});
}

QPolygonF RectangleBase()
{
    return QPolygonF({QPointF(12, 128), QPointF(82, 128), QPointF(112, 106), QPointF(42, 106)});
}

QPolygonF HexagonBase(QPointF centre)
{
    // A squash of 0.3 turns the radius 44 into a vertical half-extent of 13.2. The default centre
    // (62,112) therefore spans y 98.8 to 125.2.
    return Regular(centre, 44, 6, 0.3);
}

} // namespace geometry::pictures
