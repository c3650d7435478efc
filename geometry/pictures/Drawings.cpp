// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The catalogue of the shape drawings.
#include "Drawings.h"

#include "DrawingKit.h"

#include <numbers>

#include <QFontMetricsF>

namespace geometry::pictures {

namespace {

void AreaTrapezoid(QPainter& p)
{
    // The dashed altitude at x=55 and the dimension beside it at x=62 stay apart so the arrows
    // don't hide the dash. For A from (62,35) to (62,120), Normal gives (1,0). With side 8 the
    // letter lands at (70,77.5), right of the line.
    Outline(p, QPolygonF({QPointF(10, 120), QPointF(120, 120), QPointF(90, 35), QPointF(40, 35)}));
    Dashed(p, QPointF(55, 35), QPointF(55, 120));
    Dim(p, QPointF(62, 35), QPointF(62, 120), "A", TMeasure::Perpendicular, 8);
    Dim(p, QPointF(10, 132), QPointF(120, 132), "B", TMeasure::Edge, -8);
    Dim(p, QPointF(40, 24), QPointF(90, 24), "C", TMeasure::Edge, 8);
}

void AreaParallelogram(QPainter& p)
{
    Outline(p, QPolygonF({QPointF(10, 120), QPointF(95, 120), QPointF(125, 35), QPointF(40, 35)}));
    Dashed(p, QPointF(40, 35), QPointF(40, 120));
    // Side -8 on a downward line flips the normal to (-1,0), which puts A left of the line at
    // x=40.
    Dim(p, QPointF(48, 35), QPointF(48, 120), "A", TMeasure::Perpendicular, -8);
    Dim(p, QPointF(10, 132), QPointF(95, 132), "B", TMeasure::Edge, -8);
}

void AreaTriangle(QPainter& p)
{
    Outline(p, QPolygonF({QPointF(10, 120), QPointF(120, 120), QPointF(80, 25)}));
    Dashed(p, QPointF(80, 25), QPointF(80, 120));
    Dim(p, QPointF(88, 25), QPointF(88, 120), "A", TMeasure::Perpendicular, -8);
    Dim(p, QPointF(10, 132), QPointF(120, 132), "B", TMeasure::Edge, -8);
}

void AreaPolygon(QPainter& p)
{
    const QPointF centre(65, 72);
    // Turning by π/6 with y down puts vertex 0 at (112.6,99.5) and vertex 1 straight below the
    // centre at (65,127). A vertex therefore points down, and edge 0–1 is the lower-right edge
    // that the apothem reaches.
    const QPolygonF hexagon = Regular(centre, 55, 6, 1, std::numbers::pi / 6);
    Outline(p, hexagon);
    Dim(p, centre, (hexagon[0] + hexagon[1]) / 2, "A", TMeasure::Apothem, 8);
    Dim(p, hexagon[1], hexagon[2], "B", TMeasure::Edge, -10);
    // C is moved up and to the left of the centre, away from the apothem, which runs down and to
    // the right.
    Letter(p, centre + QPointF(-22, -10), "C", TMeasure::Count);
}

void AreaCircle(QPainter& p)
{
    const QPointF centre(65, 72);
    p.save();
    p.setPen(QPen(kShape, 1.5));
    p.setBrush(kFill);
    // The pen and brush match Ellipse.
    p.drawEllipse(centre, 60, 60);
    p.restore();
    // A left-to-right radius with side -8 puts A below the line at (95,80).
    Dim(p, centre, centre + QPointF(60, 0), "A", TMeasure::Radius, -8);
}

void PeriTrapezoid(QPainter& p)
{
    const QPolygonF shape({QPointF(15, 115), QPointF(120, 115), QPointF(90, 30), QPointF(40, 30)});
    Outline(p, shape);
    // The perimeter pictures label edges with letters only, with no dimension lines. Each letter
    // goes at an edge's midpoint, pushed outwards: left, up, right and down for edges 3–0, 2–3,
    // 1–2 and 0–1.
    Letter(p, (shape[3] + shape[0]) / 2 + QPointF(-10, 0), "A", TMeasure::Edge);
    Letter(p, (shape[2] + shape[3]) / 2 + QPointF(0, -10), "B", TMeasure::Edge);
    Letter(p, (shape[1] + shape[2]) / 2 + QPointF(10, 0), "C", TMeasure::Edge);
    Letter(p, (shape[0] + shape[1]) / 2 + QPointF(0, 12), "D", TMeasure::Edge);
}

void PeriParallelogram(QPainter& p)
{
    const QPolygonF shape({QPointF(10, 115), QPointF(95, 115), QPointF(125, 35), QPointF(40, 35)});
    Outline(p, shape);
    Letter(p, (shape[3] + shape[0]) / 2 + QPointF(-10, 0), "A", TMeasure::Edge);
    Letter(p, (shape[0] + shape[1]) / 2 + QPointF(0, 12), "B", TMeasure::Edge);
}

void PeriTriangle(QPainter& p)
{
    const QPolygonF shape({QPointF(10, 115), QPointF(120, 115), QPointF(80, 25)});
    Outline(p, shape);
    Letter(p, (shape[2] + shape[0]) / 2 + QPointF(-10, -4), "A", TMeasure::Edge);
    Letter(p, (shape[0] + shape[1]) / 2 + QPointF(0, 12), "B", TMeasure::Edge);
    Letter(p, (shape[1] + shape[2]) / 2 + QPointF(10, -2), "C", TMeasure::Edge);
}

void PeriPolygon(QPainter& p)
{
    const QPointF centre(65, 72);
    const QPolygonF hexagon = Regular(centre, 55, 6, 1, std::numbers::pi / 6);
    Outline(p, hexagon);
    Dim(p, hexagon[1], hexagon[2], "A", TMeasure::Edge, -10);
    // No apothem line is drawn here, so the count can sit at the centre itself.
    Letter(p, centre, "B", TMeasure::Count);
}

void VolPrismTriangle(QPainter& p)
{
    const QPolygonF base = TriangleBase();
    Prism(p, base, 75);
    Dim(p, base[0] + QPointF(0, 10), base[1] + QPointF(0, 10), "A", TMeasure::Edge, -8);
    // This drops from the apex of the triangular base, (70,100), to the height of base[0],
    // (70,125), which marks the triangle's own height.
    Dashed(p, base[2], QPointF(base[2].x(), base[0].y()));
    Letter(p, QPointF(base[2].x() - 8, 116), "B", TMeasure::Perpendicular);
    // The height line is 75 long, matching the 75 passed to Prism, and is set 12 units right of
    // base[1].
    Dim(p, base[1] + QPointF(12, 0), base[1] + QPointF(12, -75), "C", TMeasure::Height, -8);
}

void SaPrismRectangle(QPainter& p)
{
    const QPolygonF base = RectangleBase();
    Prism(p, base, 70);
    Dim(p, base[0] + QPointF(0, 9), base[1] + QPointF(0, 9), "A", TMeasure::Edge, -8);
    // B runs along the receding edge base[1]→base[2]. It is shifted by (6,4) so it clears the
    // outline.
    Dim(p, base[1] + QPointF(6, 4), base[2] + QPointF(6, 4), "B", TMeasure::Edge, -8);
    Dim(p, base[2] + QPointF(10, 0), base[2] + QPointF(10, -70), "C", TMeasure::Height, -8);
}

void VolPrismPolygon(QPainter& p)
{
    const QPolygonF base = HexagonBase();
    Prism(p, base, 70);
    const QPolygonF top = base.translated(QPointF(0, -70));
    // This is HexagonBase's default centre (62,112) lifted by the prism height 70. The apothem is
    // drawn on the top face because the top covers the base.
    const QPointF centre(62, 42);
    Dim(p, centre, (top[0] + top[1]) / 2, "A", TMeasure::Apothem, 8);
    Dim(p, base[0] + QPointF(10, 0), base[0] + QPointF(10, -70), "B", TMeasure::Height, -8);
    Dim(p, base[1], base[2], "C", TMeasure::Edge, -10);
    Letter(p, centre + QPointF(-22, 0), "D", TMeasure::Count);
}

void VolPdTriangle(QPainter& p)
{
    const QPolygonF base = TriangleBase();
    const QPointF apex(60, 20);
    Pyramid(p, base, apex);
    Dashed(p, apex, QPointF(60, 116));
    Dim(p, base[0] + QPointF(0, 10), base[1] + QPointF(0, 10), "B", TMeasure::Edge, -8);
    // The base's width is the triangle's height, square to B, as the formula takes it.
    Dashed(p, base[2], QPointF(base[2].x(), base[0].y()));
    Letter(p, QPointF(base[2].x() - 5, 114), "A", TMeasure::Perpendicular);
    // The height line at x=112 spans from the apex's y of 20 to y 116, the foot of the dashed
    // axis.
    Dim(p, QPointF(112, 20), QPointF(112, 116), "C", TMeasure::Height, -8);
}

void VolPdRectangle(QPainter& p)
{
    const QPolygonF base = RectangleBase();
    const QPointF apex(62, 22);
    Pyramid(p, base, apex);
    Dashed(p, apex, QPointF(62, 117));
    Dim(p, base[0] + QPointF(0, 9), base[1] + QPointF(0, 9), "A", TMeasure::Edge, -8);
    Dim(p, base[1] + QPointF(6, 4), base[2] + QPointF(6, 4), "B", TMeasure::Edge, -8);
    // Only a letter marks the height here. It is placed beside the dashed axis at x=62.
    Letter(p, QPointF(70, 70), "C", TMeasure::Height);
}

void VolPdPolygon(QPainter& p)
{
    const QPointF centre(62, 112);
    const QPolygonF base = HexagonBase(centre);
    const QPointF apex(62, 18);
    Pyramid(p, base, apex);
    Dashed(p, apex, centre);
    // Every letter stands outside the pyramid's edges: A beyond the apothem's end, B under
    // the base, C beside a height line of its own, D left of the base.
    Dim(p, centre, (base[0] + base[1]) / 2);
    Letter(p, QPointF(113, 122), "A", TMeasure::Apothem);
    Dim(p, base[1] + QPointF(0, 6), base[2] + QPointF(0, 6), "B", TMeasure::Edge, 8);
    Dim(p, QPointF(118, 18), QPointF(118, 112), "C", TMeasure::Height, -8);
    Letter(p, QPointF(7, 104), "D", TMeasure::Count);
}

void Cone(QPainter& p, bool slant)
{
    const QPointF centre(62, 115);
    const QPointF apex(62, 18);
    Ellipse(p, centre, 42, 13);
    p.save();
    p.setPen(QPen(kShape, 1.5));
    p.setBrush(kFill);
    // The triangle from the ends of the base ellipse's horizontal axis to the apex covers the
    // ellipse's upper half. That leaves only the front rim below the axis showing.
    p.drawPolygon(QPolygonF({centre + QPointF(-42, 0), centre + QPointF(42, 0), apex}));
    p.restore();
    Dim(p, centre, centre + QPointF(42, 0), "A", TMeasure::Radius, 8);
    if (slant) {
        // In the surface-area picture B is the slant height, from the apex to the rim's right end,
        // and no axis is drawn.
        Dim(p, apex, centre + QPointF(42, 0), "B", TMeasure::Slant, 10);
        return;
    }
    Dashed(p, apex, centre);
    Dim(p, apex + QPointF(-50, 0), centre + QPointF(-50, 0), "B", TMeasure::Height, 8);
}

void SaCylinder(QPainter& p)
{
    const QPointF bottom(62, 120);
    const QPointF top(62, 30);
    p.save();
    p.setPen(QPen(kShape, 1.5));
    p.setBrush(kFill);
    // The body is drawn as a rectangle, then the bottom ellipse.
    p.drawRect(QRectF(22, 30, 80, 90));
    p.drawEllipse(bottom, 40, 12);
    p.setPen(Qt::NoPen);
    // A strokeless rectangle inset by one unit repaints the fill over everything inside y 30–119.
    // This hides the bottom ellipse's upper arc, so only its front half shows.
    p.drawRect(QRectF(23, 30, 78, 89));
    p.setPen(QPen(kShape, 1.5));
    // The two sides are stroked again after that fill pass.
    p.drawLine(QPointF(22, 30), QPointF(22, 120));
    p.drawLine(QPointF(102, 30), QPointF(102, 120));
    p.restore();
    // The top ellipse comes last so its whole rim shows.
    Ellipse(p, top, 40, 12);
    Dim(p, top, top + QPointF(40, 0));
    // The radius runs right from the top centre, so its letter is placed on the left at (42,30).
    Letter(p, QPointF(42, 30), "A", TMeasure::Radius);
    Dim(p, QPointF(112, 30), QPointF(112, 120), "B", TMeasure::Height, 8);
}

void SaSphere(QPainter& p)
{
    const QPointF centre(62, 72);
    p.save();
    p.setPen(QPen(kShape, 1.5));
    p.setBrush(kFill);
    p.drawEllipse(centre, 52, 52);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kShape, 1, Qt::DashLine));
    p.drawEllipse(centre, 52, 14);
    p.restore();
    // 36.8 is about 52/√2, so the radius ends on the circle at 45°.
    Dim(p, centre, centre + QPointF(36.8, -36.8), "A", TMeasure::Radius, 8);
}

void SaPrismTriangle(QPainter& p)
{
    const QPolygonF base = TriangleBase();
    Prism(p, base, 75);
    // This is drawn after Prism so the marked perimeter lies over the base's edges.
    MarkEdges(p, base);
    Dim(p, base[0] + QPointF(0, 10), base[1] + QPointF(0, 10), "B", TMeasure::Edge, -8);
    Dashed(p, base[2], QPointF(base[2].x(), base[0].y()));
    Letter(p, QPointF(base[2].x() - 8, 116), "A", TMeasure::Perpendicular);
    Letter(p, QPointF(30, 112), "C", TMeasure::Perimeter);
    Dim(p, base[1] + QPointF(12, 0), base[1] + QPointF(12, -75), "D", TMeasure::Height, -8);
}

void SaPrismRect(QPainter& p)
{
    const QPolygonF base = RectangleBase();
    Prism(p, base, 70);
    MarkEdges(p, base);
    Dim(p, base[1] + QPointF(6, 4), base[2] + QPointF(6, 4), "A", TMeasure::Edge, -8);
    Dim(p, base[0] + QPointF(0, 9), base[1] + QPointF(0, 9), "B", TMeasure::Edge, -8);
    Letter(p, QPointF(30, 113), "C", TMeasure::Perimeter);
    Dim(p, base[2] + QPointF(10, 0), base[2] + QPointF(10, -70), "D", TMeasure::Height, -8);
}

void SaPrismPolygon(QPainter& p)
{
    const QPolygonF base = HexagonBase();
    Prism(p, base, 70);
    MarkEdges(p, base);
    const QPolygonF top = base.translated(QPointF(0, -70));
    Dim(p, QPointF(62, 42), (top[0] + top[1]) / 2, "A", TMeasure::Apothem, 8);
    Dim(p, base[0] + QPointF(10, 0), base[0] + QPointF(10, -70), "B", TMeasure::Height, -8);
    Letter(p, QPointF(62, 136), "C", TMeasure::Perimeter);
}

void SaPdTriangle(QPainter& p)
{
    const QPolygonF base = TriangleBase();
    const QPointF apex(60, 20);
    Pyramid(p, base, apex);
    MarkEdges(p, base);
    Dim(p, base[0] + QPointF(0, 10), base[1] + QPointF(0, 10), "B", TMeasure::Edge, -8);
    Dashed(p, base[2], QPointF(base[2].x(), base[0].y()));
    // This letter sits right of the dashed height (+8), where the volume picture puts its letter
    // on the left.
    Letter(p, QPointF(base[2].x() + 8, 116), "A", TMeasure::Perpendicular);
    // The slant runs from the apex to the midpoint of the front edge base[0]–base[1].
    Dim(p, apex, (base[0] + base[1]) / 2, "C", TMeasure::Slant, -8);
    Letter(p, QPointF(7, 114), "D", TMeasure::Perimeter);
}

void SaPdRectangle(QPainter& p)
{
    const QPolygonF base = RectangleBase();
    const QPointF apex(62, 22);
    Pyramid(p, base, apex);
    MarkEdges(p, base);
    Dim(p, base[0] + QPointF(0, 9), base[1] + QPointF(0, 9), "A", TMeasure::Edge, -8);
    Dim(p, base[1] + QPointF(6, 4), base[2] + QPointF(6, 4), "B", TMeasure::Edge, -8);
    Dim(p, apex, (base[0] + base[1]) / 2, "C", TMeasure::Slant, 8);
    Letter(p, QPointF(28, 112), "D", TMeasure::Perimeter);
}

// In this picture the base edges are not marked, and D is a count of sides rather than a
// perimeter.
void SaPdPolygon(QPainter& p)
{
    const QPointF centre(62, 112);
    const QPolygonF base = HexagonBase(centre);
    const QPointF apex(62, 18);
    Pyramid(p, base, apex);
    Dim(p, centre, (base[0] + base[1]) / 2);
    Letter(p, QPointF(113, 122), "A", TMeasure::Apothem);
    Dim(p, base[1] + QPointF(0, 6), base[2] + QPointF(0, 6), "B", TMeasure::Edge, 8);
    Dim(p, apex, (base[1] + base[2]) / 2, "C", TMeasure::Slant, -8);
    Letter(p, QPointF(7, 104), "D", TMeasure::Count);
}

// One line per letter, wrapped within the legend's column.
void DrawLegend(QPainter& p, const QStringList& legend)
{
    p.save();
    p.setPen(QPen(QColor(160, 160, 160), 1));
    // The legend is drawn outside DrawPicture's translate and scale, so this separator at x=128 is
    // in unscaled units.
    p.drawLine(QPointF(128, 6), QPointF(128, kHeight - 6));
    QFont font = p.font();
    font.setPixelSize(9);
    p.setFont(font);
    p.setPen(kShape);
    const QFontMetricsF metrics(font);
    double y = 5;
    for (const QString& line : legend) {
        // Each line gets a column from x=132, kWidth - 134 = 99 wide, reaching down to the bottom.
        const QRectF room(132, y, kWidth - 134, kHeight - y);
        const QRectF used = metrics.boundingRect(room, Qt::TextWordWrap, line);
        p.drawText(room, Qt::TextWordWrap, line);
        // The boundingRect measured with the same wrap flag gives the wrapped height. The next
        // line starts 3 units below it.
        y += used.height() + 3;
    }
    p.restore();
}

} // namespace

void DrawPicture(QImage& image, TPicture picture, const QStringList& legend)
{
    // The image is filled white first, since the painter only draws the marks. The painter ends
    // when p is destroyed at return.
    image.fill(Qt::white);
    QPainter p(&image);
    DrawPicture(p, picture, legend);
}

void DrawPicture(QPainter& p, TPicture picture, const QStringList& legend)
{
    // Antialiasing is set before save(), so it also applies to the legend.
    p.setRenderHint(QPainter::Antialiasing);
    // The shapes are drawn on a 135 x 145 grid; shrinking it keeps the marks under the
    // shape inside the picture.
    p.save();
    p.translate(4, 3);
    // This maps the 135 x 145 grid into 4..125.5 x 3..133.5, left of the legend's separator at
    // 128. A letter box reaching grid y 148 lands at 3 + 0.9 × 148 = 136.2, inside the 145-high
    // picture.
    p.scale(0.9, 0.9);
    DrawShape(p, picture);
    p.restore();
    DrawLegend(p, legend);
}

void DrawShape(QPainter& p, TPicture picture)
{
    // VolCone and SaCone share Cone and differ only in the slant flag. A value outside these cases
    // draws no shape.
    switch (picture) {
    case TPicture::AreaTrapezoid:
        return AreaTrapezoid(p);
    case TPicture::AreaParallelogram:
        return AreaParallelogram(p);
    case TPicture::AreaTriangle:
        return AreaTriangle(p);
    case TPicture::AreaPolygon:
        return AreaPolygon(p);
    case TPicture::AreaCircle:
        return AreaCircle(p);
    case TPicture::PeriTrapezoid:
        return PeriTrapezoid(p);
    case TPicture::PeriParallelogram:
        return PeriParallelogram(p);
    case TPicture::PeriTriangle:
        return PeriTriangle(p);
    case TPicture::PeriPolygon:
        return PeriPolygon(p);
    case TPicture::VolPrismTriangle:
        return VolPrismTriangle(p);
    case TPicture::SaPrismRectangle:
        return SaPrismRectangle(p);
    case TPicture::VolPrismPolygon:
        return VolPrismPolygon(p);
    case TPicture::VolPdTriangle:
        return VolPdTriangle(p);
    case TPicture::VolPdRectangle:
        return VolPdRectangle(p);
    case TPicture::VolPdPolygon:
        return VolPdPolygon(p);
    case TPicture::VolCone:
        return Cone(p, false);
    case TPicture::SaCylinder:
        return SaCylinder(p);
    case TPicture::SaSphere:
        return SaSphere(p);
    case TPicture::SaCone:
        return Cone(p, true);
    case TPicture::SaPrismTriangle:
        return SaPrismTriangle(p);
    case TPicture::SaPrismRect:
        return SaPrismRect(p);
    case TPicture::SaPrismPolygon:
        return SaPrismPolygon(p);
    case TPicture::SaPdTriangle:
        return SaPdTriangle(p);
    case TPicture::SaPdRectangle:
        return SaPdRectangle(p);
    case TPicture::SaPdPolygon:
        return SaPdPolygon(p);
    }
}

} // namespace geometry::pictures
