// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Draws the shape pictures that the windows load: each shape with its dimensions marked
// A to D, and a legend naming them as the window's labels do. Run at build time:
//   shapewright_pictures <output folder> <file name>...
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kWidth = 233; // the picture box, 3495 x 2175 twips
constexpr int kHeight = 145;
// kShape is used for outlines, dashed helper lines and legend text. kMark is used for every
// dimension line, arrowhead, letter and marked edge, which sets the labels apart from the solid.
const QColor kShape(20, 20, 20);
const QColor kMark(200, 30, 30);

using TDraw = std::function<void(QPainter&)>;

// One picture: the legend lines, printed top to bottom by DrawLegend, and the callback that draws
// the shape on the unscaled 135 x 145 grid. A legend entry that starts with spaces continues the
// line above it, so the letters in the legend must match the letters the callback draws.
struct TPicture
{
    std::vector<const char*> legend; // "A: height" ...
    TDraw draw;
};

// Returns the unit vector at a right angle to a→b, (dy, -dx) / length. With y growing downward, a
// left-to-right segment gives (0, -1), which points up the screen. For example, Dim from (10,132)
// to (120,132) with side -8 places its letter at (65,132) + (0,-1)·-8 = (65,140), below the line.
// A zero-length segment would divide by zero, so it returns (0,-1) instead.
QPointF Normal(QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    return length == 0 ? QPointF(0, -1) : QPointF(d.y() / length, -d.x() / length);
}

// The edges a dimension refers to (a base's perimeter), drawn in the marking colour.
void MarkEdges(QPainter& p, const QPolygonF& edges)
{
    // No brush is set here, so the polygon is filled with whatever brush the painter holds when
    // this is called. save/restore keeps the red pen from reaching later drawing.
    p.save();
    p.setPen(QPen(kMark, 2));
    p.drawPolygon(edges);
    p.restore();
}

void Letter(QPainter& p, QPointF at, const char* letter)
{
    // The letter is centred in a 16 x 16 box around at, so at is the letter's middle, not its
    // corner. restore matters here: DrawLegend starts from p.font(), which would otherwise still
    // be bold at 12 px.
    p.save();
    p.setPen(kMark);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(12);
    p.setFont(font);
    p.drawText(QRectF(at.x() - 8, at.y() - 8, 16, 16), Qt::AlignCenter,
               QString::fromLatin1(letter));
    p.restore();
}

void Arrowhead(QPainter& p, QPointF tip, QPointF from)
{
    // A triangle with its point at tip, pointing away from from: 5 px long along the line and 5 px
    // wide at its base (2.5 on each side). Two equal points give no direction, so nothing is
    // drawn. It is filled with the caller's brush.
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

// A dimension line between two points with arrowheads, its letter set off to one side.
void Dim(QPainter& p, QPointF a, QPointF b, const char* letter, double side = 9)
{
    // The brush is set so that both arrowheads come out filled. The letter goes on the side chosen
    // by the sign of side (see Normal), drawn after restore with Letter's own pen and font.
    p.save();
    p.setPen(QPen(kMark, 1));
    p.setBrush(kMark);
    p.drawLine(a, b);
    Arrowhead(p, a, b);
    Arrowhead(p, b, a);
    p.restore();
    Letter(p, (a + b) / 2 + Normal(a, b) * side, letter);
}

void Dashed(QPainter& p, QPointF a, QPointF b)
{
    // A thin dashed line in the shape colour, used for heights and other lines that are not edges.
    p.save();
    p.setPen(QPen(kShape, 1, Qt::DashLine));
    p.drawLine(a, b);
    p.restore();
}

void Outline(QPainter& p, const QPolygonF& polygon)
{
    // Fills with the shared light blue and draws a 1.5 px border. Prism, Ellipse, Cylinder and the
    // circle pictures use the same pen and fill, so all solids look alike.
    p.save();
    p.setPen(QPen(kShape, 1.5));
    p.setBrush(QColor(225, 235, 250));
    p.drawPolygon(polygon);
    p.restore();
}

// A regular polygon around the centre; squash flattens it into a base seen at an angle.
QPolygonF Regular(QPointF centre, double radius, int sides, double squash = 1, double turn = 0)
{
    // Vertex i lies at angle turn + 2πi/sides, starting at angle turn. squash scales only y, so
    // the vertices lie on an ellipse. For example, HexagonBase (radius 44, squash 0.3, centre
    // (62,112)) puts vertex 0 at (106,112) and vertex 1 at about (84,123.4). Because y grows
    // downward, the low indices after 0 are the front edges.
    QPolygonF polygon;
    for (int i = 0; i < sides; ++i) {
        const double angle = turn + 2 * std::numbers::pi * i / sides;
        polygon << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle) * squash);
    }
    return polygon;
}

QPolygonF Shifted(const QPolygonF& polygon, QPointF by)
{
    return polygon.translated(by);
}

// A prism: the base polygon (as seen) and its copy lifted by height, joined edge to edge.
void Prism(QPainter& p, const QPolygonF& base, double height)
{
    // The top is the base moved up the screen by height. Each side face is the quad from edge i→j,
    // with j wrapping from the last vertex to 0. Faces are painted in vertex order, with later
    // ones over earlier ones. The top is painted last so it lies over the upper edges of every
    // face.
    const QPolygonF top = Shifted(base, QPointF(0, -height));
    p.save();
    p.setPen(QPen(kShape, 1.5));
    p.setBrush(QColor(225, 235, 250));
    for (qsizetype i = 0; i < base.size(); ++i) {
        const qsizetype j = (i + 1) % base.size();
        p.drawPolygon(QPolygonF({base[i], base[j], top[j], top[i]}));
    }
    p.drawPolygon(top);
    p.restore();
}

void Pyramid(QPainter& p, const QPolygonF& base, QPointF apex)
{
    // The base is outlined first. The faces use a fill with alpha 160, so the base edges and the
    // faces behind still show through the front faces.
    Outline(p, base);
    p.save();
    p.setPen(QPen(kShape, 1.5));
    p.setBrush(QColor(225, 235, 250, 160));
    for (int i = 0; i < base.size(); ++i) {
        p.drawPolygon(QPolygonF({base[i], base[(i + 1) % base.size()], apex}));
    }
    p.restore();
}

void Ellipse(QPainter& p, QPointF centre, double rx, double ry)
{
    p.save();
    p.setPen(QPen(kShape, 1.5));
    p.setBrush(QColor(225, 235, 250));
    p.drawEllipse(centre, rx, ry);
    p.restore();
}

void Cylinder(QPainter& p)
{
    // The body is a 80 x 90 rectangle from (22,30) to (102,120), then the bottom ellipse. A
    // borderless rectangle one pixel inside (23..101, 30..119) then covers the upper half of that
    // ellipse and the body's lower border, so only the ellipse's front arc remains as the bottom
    // edge. The two sides are drawn again on top of both fills, and the top ellipse is drawn whole
    // as the lid.
    const QPointF bottom(62, 120);
    const QPointF top(62, 30);
    p.save();
    p.setPen(QPen(kShape, 1.5));
    p.setBrush(QColor(225, 235, 250));
    p.drawRect(QRectF(22, 30, 80, 90));
    p.drawEllipse(bottom, 40, 12);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(23, 30, 78, 89));
    p.setPen(QPen(kShape, 1.5));
    p.drawLine(QPointF(22, 30), QPointF(22, 120));
    p.drawLine(QPointF(102, 30), QPointF(102, 120));
    p.restore();
    Ellipse(p, top, 40, 12);
    Dim(p, top, top + QPointF(40, 0), "A", -8);
    Dim(p, QPointF(112, 30), QPointF(112, 120), "B", -8);
}

void Cone(QPainter& p, bool slant)
{
    // The base ellipse is drawn first. The triangle from its two ends (20,115) and (104,115) to
    // the apex then covers the back half of the ellipse. With slant, B runs along the right side
    // from the apex. Without it, a dashed axis shows the height and B is drawn 50 px to its left,
    // at x 12.
    const QPointF centre(62, 115);
    const QPointF apex(62, 18);
    Ellipse(p, centre, 42, 13);
    p.save();
    p.setPen(QPen(kShape, 1.5));
    p.setBrush(QColor(225, 235, 250));
    p.drawPolygon(QPolygonF({centre + QPointF(-42, 0), centre + QPointF(42, 0), apex}));
    p.restore();
    Dim(p, centre, centre + QPointF(42, 0), "A", -8);
    if (slant) {
        Dim(p, apex, centre + QPointF(42, 0), "B", 10);
        return;
    }
    Dashed(p, apex, centre);
    Dim(p, apex + QPointF(-50, 0), centre + QPointF(-50, 0), "B", 8);
}

void Sphere(QPainter& p)
{
    // The dashed flat ellipse across the middle gives the circle depth. A is the radius from the
    // centre to the right edge.
    const QPointF centre(62, 72);
    p.save();
    p.setPen(QPen(kShape, 1.5));
    p.setBrush(QColor(225, 235, 250));
    p.drawEllipse(centre, 52, 52);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kShape, 1, Qt::DashLine));
    p.drawEllipse(centre, 52, 14);
    p.restore();
    Dim(p, centre, centre + QPointF(52, 0), "A", -8);
}

// Flattened bases for the solids, seen from above and in front.
QPolygonF TriangleBase()
{
    // A triangle seen at an angle: edge 0→1 is the front edge and vertex 2 lies behind it. The
    // pictures use that front edge for the base length.
    return QPolygonF({QPointF(15, 125), QPointF(95, 125), QPointF(70, 100)});
}

QPolygonF RectangleBase()
{
    // A rectangle seen at an angle, drawn as a parallelogram: 0→1 is the front edge and 1→2 runs
    // back to the right.
    return QPolygonF({QPointF(12, 128), QPointF(82, 128), QPointF(112, 106), QPointF(42, 106)});
}

QPolygonF HexagonBase(QPointF centre = QPointF(62, 112))
{
    // The pyramids pass the centre explicitly so the same point can start their apothem and height
    // lines.
    return Regular(centre, 44, 6, 0.3);
}

const std::map<std::string, TPicture>& Pictures()
{
    // Built once on the first call, as a function-local static, and keyed by output file name.
    // main finds each name given on the command line here, so a name without an entry counts as a
    // failure.
    static const std::map<std::string, TPicture> pictures{
        {"areatrapezoid.bmp",
         {{"A: height", "B: base 1", "C: base 2"},
          [](QPainter& p) {
              Outline(p, QPolygonF({QPointF(10, 120), QPointF(120, 120), QPointF(90, 35),
                                    QPointF(40, 35)}));
              Dashed(p, QPointF(55, 35), QPointF(55, 120));
              Dim(p, QPointF(62, 35), QPointF(62, 120), "A", -8);
              Dim(p, QPointF(10, 132), QPointF(120, 132), "B", -8);
              Dim(p, QPointF(40, 24), QPointF(90, 24), "C", 8);
          }}},
        {"areaparallelogram.bmp",
         {{"A: height", "B: base"},
          [](QPainter& p) {
              Outline(p, QPolygonF({QPointF(10, 120), QPointF(95, 120), QPointF(125, 35),
                                    QPointF(40, 35)}));
              Dashed(p, QPointF(40, 35), QPointF(40, 120));
              Dim(p, QPointF(48, 35), QPointF(48, 120), "A", -8);
              Dim(p, QPointF(10, 132), QPointF(95, 132), "B", -8);
          }}},
        {"areatriangle.bmp",
         {{"A: height", "B: base"},
          [](QPainter& p) {
              Outline(p, QPolygonF({QPointF(10, 120), QPointF(120, 120), QPointF(80, 25)}));
              Dashed(p, QPointF(80, 25), QPointF(80, 120));
              Dim(p, QPointF(88, 25), QPointF(88, 120), "A", -8);
              Dim(p, QPointF(10, 132), QPointF(120, 132), "B", -8);
          }}},
        {"areapolygon.bmp",
         {{"A: apothem", "B: side", "C: number of", "    sides (6 here)"},
          [](QPainter& p) {
              const QPointF centre(65, 72);
              // Turning by π/6 puts vertex 1 straight below the centre. Edge 0→1 is then the lower
              // right edge, and A to its midpoint is the apothem.
              const QPolygonF hexagon = Regular(centre, 55, 6, 1, std::numbers::pi / 6);
              Outline(p, hexagon);
              Dim(p, centre, (hexagon[0] + hexagon[1]) / 2, "A", 8);
              Dim(p, hexagon[1], hexagon[2], "B", -10);
              // The side count has no dimension line, so only the letter is placed inside the
              // hexagon.
              Letter(p, centre + QPointF(-22, -10), "C");
          }}},
        {"areacircle.bmp",
         {{"A: radius"},
          [](QPainter& p) {
              const QPointF centre(65, 72);
              p.save();
              p.setPen(QPen(kShape, 1.5));
              p.setBrush(QColor(225, 235, 250));
              p.drawEllipse(centre, 60, 60);
              p.restore();
              Dim(p, centre, centre + QPointF(60, 0), "A", -8);
          }}},
        {"peritrapezoid.bmp",
         {{"A: side 1", "B: side 2", "C: side 3", "D: side 4"},
          [](QPainter& p) {
              const QPolygonF shape(
                  {QPointF(15, 115), QPointF(120, 115), QPointF(90, 30), QPointF(40, 30)});
              Outline(p, shape);
              Letter(p, (shape[3] + shape[0]) / 2 + QPointF(-10, 0), "A");
              Letter(p, (shape[2] + shape[3]) / 2 + QPointF(0, -10), "B");
              Letter(p, (shape[1] + shape[2]) / 2 + QPointF(10, 0), "C");
              Letter(p, (shape[0] + shape[1]) / 2 + QPointF(0, 12), "D");
          }}},
        {"periparallelogram.bmp",
         {{"A: side 1", "B: side 2"},
          [](QPainter& p) {
              const QPolygonF shape(
                  {QPointF(10, 115), QPointF(95, 115), QPointF(125, 35), QPointF(40, 35)});
              Outline(p, shape);
              Letter(p, (shape[3] + shape[0]) / 2 + QPointF(-10, 0), "A");
              Letter(p, (shape[0] + shape[1]) / 2 + QPointF(0, 12), "B");
          }}},
        {"peritriangle.bmp",
         {{"A: side 1", "B: side 2", "C: side 3"},
          [](QPainter& p) {
              const QPolygonF shape({QPointF(10, 115), QPointF(120, 115), QPointF(80, 25)});
              Outline(p, shape);
              Letter(p, (shape[2] + shape[0]) / 2 + QPointF(-10, -4), "A");
              Letter(p, (shape[0] + shape[1]) / 2 + QPointF(0, 12), "B");
              Letter(p, (shape[1] + shape[2]) / 2 + QPointF(10, -2), "C");
          }}},
        {"peripolygon.bmp",
         {{"A: side", "B: number of", "    sides (6 here)"},
          [](QPainter& p) {
              const QPointF centre(65, 72);
              const QPolygonF hexagon = Regular(centre, 55, 6, 1, std::numbers::pi / 6);
              Outline(p, hexagon);
              Dim(p, hexagon[1], hexagon[2], "A", -10);
              Letter(p, centre, "B");
          }}},
        {"volprismtriangle.bmp",
         {{"A: length of base", "B: width of base", "C: height"},
          [](QPainter& p) {
              const QPolygonF base = TriangleBase();
              // B has no dimension line. Its letter sits beside the dashed line dropped from the
              // back vertex to the front edge.
              Prism(p, base, 75);
              Dim(p, base[0] + QPointF(0, 10), base[1] + QPointF(0, 10), "A", -8);
              Dashed(p, base[2], QPointF(base[2].x(), base[0].y()));
              Letter(p, QPointF(base[2].x() - 8, 116), "B");
              Dim(p, base[1] + QPointF(12, 0), base[1] + QPointF(12, -75), "C", -8);
          }}},
        {"saprismrectangle.bmp",
         {{"A: length of base", "B: width of base", "C: height"},
          [](QPainter& p) {
              const QPolygonF base = RectangleBase();
              Prism(p, base, 70);
              Dim(p, base[0] + QPointF(0, 9), base[1] + QPointF(0, 9), "A", -8);
              Dim(p, base[1] + QPointF(6, 4), base[2] + QPointF(6, 4), "B", -8);
              Dim(p, base[2] + QPointF(10, 0), base[2] + QPointF(10, -70), "C", -8);
          }}},
        {"volprismpolygon.bmp",
         {{"A: apothem", "B: height", "C: length of a side", "D: number of", "    sides (6 here)"},
          [](QPainter& p) {
              const QPolygonF base = HexagonBase();
              Prism(p, base, 70);
              // The top is computed the same way Prism does, so the apothem can be drawn on the
              // visible top face. centre (62,42) is HexagonBase's default centre (62,112) lifted
              // by 70.
              const QPolygonF top = Shifted(base, QPointF(0, -70));
              const QPointF centre(62, 42);
              Dim(p, centre, (top[0] + top[1]) / 2, "A", 8);
              Dim(p, base[0] + QPointF(10, 0), base[0] + QPointF(10, -70), "B", -8);
              Dim(p, base[1], base[2], "C", -10);
              Letter(p, centre + QPointF(-22, 0), "D");
          }}},
        {"volpdtriangle.bmp",
         {{"A: width of base", "B: length of base", "C: height"},
          [](QPainter& p) {
              const QPolygonF base = TriangleBase();
              const QPointF apex(60, 20);
              Pyramid(p, base, apex);
              Dashed(p, apex, QPointF(60, 116));
              Dim(p, base[0] + QPointF(0, 10), base[1] + QPointF(0, 10), "B", -8);
              Dim(p, base[1] + QPointF(6, 0), base[2] + QPointF(6, 0), "A", -8);
              Dim(p, QPointF(112, 20), QPointF(112, 116), "C", -8);
          }}},
        {"volpdrectangle.bmp",
         {{"A: length of base", "B: width of base", "C: height"},
          [](QPainter& p) {
              const QPolygonF base = RectangleBase();
              const QPointF apex(62, 22);
              Pyramid(p, base, apex);
              Dashed(p, apex, QPointF(62, 117));
              Dim(p, base[0] + QPointF(0, 9), base[1] + QPointF(0, 9), "A", -8);
              Dim(p, base[1] + QPointF(6, 4), base[2] + QPointF(6, 4), "B", -8);
              // The dashed line from the apex already shows the height, so C is only a letter
              // beside it.
              Letter(p, QPointF(70, 70), "C");
          }}},
        {"volpdpolygon.bmp",
         {{"A: apothem", "B: length of a side", "C: height", "D: number of", "    sides (6 here)"},
          [](QPainter& p) {
              const QPointF centre(62, 112);
              const QPolygonF base = HexagonBase(centre);
              const QPointF apex(62, 18);
              Pyramid(p, base, apex);
              Dashed(p, apex, centre);
              Dim(p, centre, (base[0] + base[1]) / 2, "A", 8);
              Dim(p, base[1] + QPointF(0, 6), base[2] + QPointF(0, 6), "B", -8);
              Letter(p, QPointF(70, 70), "C");
              Letter(p, QPointF(38, 104), "D");
          }}},
        {"volcone.bmp", {{"A: radius", "B: height"}, [](QPainter& p) { Cone(p, false); }}},
        {"sacone.bmp", {{"A: radius", "B: slant height"}, [](QPainter& p) { Cone(p, true); }}},
        {"sacylinder.bmp", {{"A: radius", "B: height"}, [](QPainter& p) { Cylinder(p); }}},
        {"sasphere.bmp", {{"A: radius"}, [](QPainter& p) { Sphere(p); }}},
        {"saprismtriangle.bmp",
         {{"A: height of base", "B: length of base", "C: perimeter of", "    base (red edge)",
           "D: height"},
          [](QPainter& p) {
              const QPolygonF base = TriangleBase();
              Prism(p, base, 75);
              // MarkEdges comes after Prism so that the red base edges are painted over the faces.
              MarkEdges(p, base);
              Dim(p, base[0] + QPointF(0, 10), base[1] + QPointF(0, 10), "B", -8);
              Dashed(p, base[2], QPointF(base[2].x(), base[0].y()));
              Letter(p, QPointF(base[2].x() - 8, 116), "A");
              Letter(p, QPointF(30, 112), "C");
              Dim(p, base[1] + QPointF(12, 0), base[1] + QPointF(12, -75), "D", -8);
          }}},
        {"saprismrect.bmp",
         {{"A: height of base", "B: length of base", "C: perimeter of", "    base (red edge)",
           "D: height"},
          [](QPainter& p) {
              const QPolygonF base = RectangleBase();
              Prism(p, base, 70);
              MarkEdges(p, base);
              Dim(p, base[1] + QPointF(6, 4), base[2] + QPointF(6, 4), "A", -8);
              Dim(p, base[0] + QPointF(0, 9), base[1] + QPointF(0, 9), "B", -8);
              Letter(p, QPointF(30, 113), "C");
              Dim(p, base[2] + QPointF(10, 0), base[2] + QPointF(10, -70), "D", -8);
          }}},
        {"saprismpolygon.bmp",
         {{"A: length of apothem", "B: height of prism", "C: perimeter of", "    base (red edge)"},
          [](QPainter& p) {
              const QPolygonF base = HexagonBase();
              Prism(p, base, 70);
              MarkEdges(p, base);
              const QPolygonF top = Shifted(base, QPointF(0, -70));
              // (62,42) is the centre of the top face, as in volprismpolygon. C is set under the
              // base because the red edges carry the meaning.
              Dim(p, QPointF(62, 42), (top[0] + top[1]) / 2, "A", 8);
              Dim(p, base[0] + QPointF(10, 0), base[0] + QPointF(10, -70), "B", -8);
              Letter(p, QPointF(62, 136), "C");
          }}},
        {"sapdtriangle.bmp",
         {{"A: height of base", "B: length of base", "C: slant height", "D: perimeter of",
           "    base (red edge)"},
          [](QPainter& p) {
              const QPolygonF base = TriangleBase();
              const QPointF apex(60, 20);
              Pyramid(p, base, apex);
              MarkEdges(p, base);
              Dim(p, base[0] + QPointF(0, 10), base[1] + QPointF(0, 10), "B", -8);
              Dashed(p, base[2], QPointF(base[2].x(), base[0].y()));
              Letter(p, QPointF(base[2].x() + 8, 116), "A");
              Dim(p, apex, (base[0] + base[1]) / 2, "C", 8);
              Letter(p, QPointF(25, 112), "D");
          }}},
        {"sapdrectangle.bmp",
         {{"A: length of base", "B: width of base", "C: slant height", "D: perimeter of",
           "    base (red edge)"},
          [](QPainter& p) {
              const QPolygonF base = RectangleBase();
              const QPointF apex(62, 22);
              Pyramid(p, base, apex);
              MarkEdges(p, base);
              Dim(p, base[0] + QPointF(0, 9), base[1] + QPointF(0, 9), "A", -8);
              Dim(p, base[1] + QPointF(6, 4), base[2] + QPointF(6, 4), "B", -8);
              Dim(p, apex, (base[0] + base[1]) / 2, "C", 8);
              Letter(p, QPointF(28, 112), "D");
          }}},
        {"sapdpolygon.bmp",
         {{"A: apothem", "B: length of a side", "C: slant height", "D: number of",
           "    sides (6 here)"},
          [](QPainter& p) {
              const QPointF centre(62, 112);
              const QPolygonF base = HexagonBase(centre);
              const QPointF apex(62, 18);
              Pyramid(p, base, apex);
              Dim(p, centre, (base[0] + base[1]) / 2, "A", 8);
              Dim(p, base[1] + QPointF(0, 6), base[2] + QPointF(0, 6), "B", -8);
              Dim(p, apex, (base[1] + base[2]) / 2, "C", -8);
              Letter(p, QPointF(38, 104), "D");
          }}},
    };
    return pictures;
}

void DrawLegend(QPainter& p, const std::vector<const char*>& legend)
{
    // The legend is drawn without Draw's scale, so these are raw pixel coordinates. Baselines fall
    // at 14, 28, and so on; five entries end at y 70, well inside kHeight.
    p.save();
    p.setPen(QPen(QColor(160, 160, 160), 1));
    p.drawLine(QPointF(128, 6), QPointF(128, kHeight - 6));
    QFont font = p.font();
    font.setPixelSize(9);
    p.setFont(font);
    p.setPen(kShape);
    double y = 14;
    for (const char* line : legend) {
        // Legend text is read as UTF-8, while Letter reads its letters as Latin-1.
        p.drawText(QPointF(132, y), QString::fromUtf8(line));
        y += 14;
    }
    p.restore();
}

bool Draw(const std::string& name, const TPicture& picture, const QString& folder)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // Antialiasing smooths the slanted edges and ellipses, which the BMP stores as blended pixels.
    p.setRenderHint(QPainter::Antialiasing);
    // The shapes are drawn on a 135 x 145 grid; shrinking it keeps the marks under the
    // shape inside the picture.
    p.save();
    // The offset and scale are undone by restore before DrawLegend, so only the shape is shrunk. A
    // mark drawn at y 140 on the grid lands at 3 + 126 = 129.
    p.translate(4, 3);
    p.scale(0.9, 0.9);
    picture.draw(p);
    p.restore();
    DrawLegend(p, picture.legend);
    // end() finishes painting before the image is written. Saving while the painter is still
    // active could write an unfinished picture.
    p.end();
    // The format is named as BMP, so the file is written as BMP whatever extension the name has.
    // The result is false when the file cannot be written.
    return image.save(folder + QLatin1Char('/') + QString::fromStdString(name), "BMP");
}

} // namespace

int main(int argc, char* argv[])
{
    // The application object is created before any drawing, because QPainter needs a GUI
    // application to lay out text with fonts.
    QGuiApplication app(argc, argv);
    // Only the folder is required. With no file names after it, the loop draws nothing and the
    // program exits with 0.
    if (argc < 2) {
        std::fputs("usage: shapewright_pictures <folder> <file name>...\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string name = argv[i];
        // An unknown name is reported and counted, and the loop goes on with the remaining names.
        const auto found = Pictures().find(name);
        if (found == Pictures().end()) {
            std::fputs(("no drawing for " + name + "\n").c_str(), stderr);
            ++failures;
            continue;
        }
        if (!Draw(name, found->second, folder)) {
            std::fputs(("cannot write " + name + "\n").c_str(), stderr);
            ++failures;
        }
    }
    // Each name is still tried after a failure. The exit status is 1 if any name had no drawing or
    // could not be written.
    return failures == 0 ? 0 : 1;
}
