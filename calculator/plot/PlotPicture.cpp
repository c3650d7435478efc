// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "PlotPicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

namespace tallybox::plot {

namespace {

// Far outside any picture, still safe for the painter's arithmetic.
constexpr double kPixelLimit = 1e6;

QString TickLabel(double v)
{
    return QLocale().toString(v, 'g', 6);
}

void DrawGrid(QPainter& p, const Frame& f)
{
    const QRectF& a = f.Pixels();
    const QFontMetricsF fm(p.font());
    p.setPen(QPen(QColor(225, 225, 225), 0));
    const auto xs = NiceTicks(f.X(), std::max(2, static_cast<int>(a.width() / 90)));
    const auto ys = NiceTicks(f.Y(), std::max(2, static_cast<int>(a.height() / 50)));
    for (const double x : xs)
        p.drawLine(QPointF(f.ToPixelX(x), a.top()), QPointF(f.ToPixelX(x), a.bottom()));
    for (const double y : ys)
        p.drawLine(QPointF(a.left(), f.ToPixelY(y)), QPointF(a.right(), f.ToPixelY(y)));
    // The axes through zero where zero is in view.
    p.setPen(QPen(QColor(90, 90, 90), 0));
    if (f.X().Min <= 0 && f.X().Max >= 0)
        p.drawLine(QPointF(f.ToPixelX(0), a.top()), QPointF(f.ToPixelX(0), a.bottom()));
    if (f.Y().Min <= 0 && f.Y().Max >= 0)
        p.drawLine(QPointF(a.left(), f.ToPixelY(0)), QPointF(a.right(), f.ToPixelY(0)));
    p.setPen(QPen(Qt::black, 0));
    p.drawRect(a);
    for (const double x : xs) {
        const QString t = TickLabel(x);
        const double w = fm.horizontalAdvance(t);
        p.drawText(QPointF(f.ToPixelX(x) - w / 2, a.bottom() + fm.ascent() + 4), t);
    }
    for (const double y : ys) {
        const QString t = TickLabel(y);
        const double w = fm.horizontalAdvance(t);
        p.drawText(QPointF(a.left() - w - 5, f.ToPixelY(y) + fm.ascent() / 2 - 1), t);
    }
}

// Points closer than this to the line through the points kept are left out: at one point per
// pixel column a smooth curve needs few of them, and the wide antialiased pen costs per point.
constexpr double kFlatness = 0.25;
// The painter rasterizes a wide polyline as one shape, at a cost that grows with its bounding
// box times its length: a run goes out in short, flat pieces that share their end points.
constexpr std::size_t kPiecePoints = 32;
constexpr double kPieceHeight = 32;

double DistanceToLine(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    if (len == 0)
        return std::hypot(p.x() - a.x(), p.y() - a.y());
    return std::fabs(d.x() * (a.y() - p.y()) - d.y() * (a.x() - p.x())) / len;
}

// The run with the points that make no visible difference left out (Douglas-Peucker).
std::vector<QPointF> Simplified(const std::vector<QPointF>& run)
{
    if (run.size() < 3)
        return run;
    std::vector<char> keep(run.size(), 0);
    keep.front() = keep.back() = 1;
    std::vector<std::pair<std::size_t, std::size_t>> todo{{0, run.size() - 1}};
    while (!todo.empty()) {
        const auto [first, last] = todo.back();
        todo.pop_back();
        double farthest = 0;
        std::size_t at = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double d = DistanceToLine(run[i], run[first], run[last]);
            if (d > farthest) {
                farthest = d;
                at = i;
            }
        }
        if (farthest > kFlatness) {
            keep[at] = 1;
            todo.emplace_back(first, at);
            todo.emplace_back(at, last);
        }
    }
    std::vector<QPointF> out;
    for (std::size_t i = 0; i < run.size(); ++i)
        if (keep[i])
            out.push_back(run[i]);
    return out;
}

// One polyline per unbroken run of good points.
void DrawCurve(QPainter& p, const Frame& f, const CurveSamples& c, const QColor& color)
{
    p.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    std::vector<QPointF> run;
    auto flush = [&] {
        if (run.empty())
            return;
        if (run.size() == 1)
            p.drawPoint(run.front());
        const std::vector<QPointF> points = Simplified(run);
        std::size_t from = 0;
        double low = points.front().y(), high = low;
        for (std::size_t i = 1; i < points.size(); ++i) {
            low = std::min(low, points[i].y());
            high = std::max(high, points[i].y());
            if (i - from >= kPiecePoints || high - low > kPieceHeight || i + 1 == points.size()) {
                p.drawPolyline(points.data() + from, static_cast<int>(i - from + 1));
                from = i;
                low = high = points[i].y();
            }
        }
        run.clear();
    };
    for (const Sample& s : c.Samples) {
        if (!s.Ok) {
            flush();
            continue;
        }
        const double y = std::clamp(f.ToPixelY(s.Y), -kPixelLimit, kPixelLimit);
        run.emplace_back(f.ToPixelX(s.X), y);
    }
    flush();
}

void DrawLegend(QPainter& p, const Frame& f, const PlotPicture& pic)
{
    const QFontMetricsF fm(p.font());
    double y = f.Pixels().top() + fm.ascent() + 4;
    for (int i = 0; i < kCurveCount; ++i) {
        const QString& e = pic.Expressions[static_cast<std::size_t>(i)];
        if (e.trimmed().isEmpty())
            continue;
        const double x = f.Pixels().left() + 8;
        p.setPen(QPen(CurveColor(i), 2));
        p.drawLine(QPointF(x, y - fm.ascent() / 3), QPointF(x + 16, y - fm.ascent() / 3));
        p.setPen(Qt::black);
        p.drawText(QPointF(x + 22, y), e);
        y += fm.height() + 2;
    }
}

} // namespace

QColor CurveColor(int index)
{
    static const QColor colors[kCurveCount] = {QColor(0, 90, 200), QColor(210, 40, 30),
                                               QColor(20, 150, 60)};
    return colors[std::clamp(index, 0, kCurveCount - 1)];
}

Range PlotPicture::ShownY() const
{
    if (Y)
        return *Y;
    std::vector<double> ys;
    for (const CurveSamples& c : Curves)
        for (const Sample& s : c.Samples)
            if (s.Ok)
                ys.push_back(s.Y);
    if (ys.empty())
        return Range{-1, 1};
    std::sort(ys.begin(), ys.end());
    // The middle 96 % of the values when there are outliers; all of them otherwise.
    const std::size_t cut = ys.size() >= 50 ? ys.size() / 50 : 0;
    double lo = ys[cut], hi = ys[ys.size() - 1 - cut];
    if (!(hi - lo > std::fabs(hi) * 1e-12)) {
        const double pad = std::max(1.0, std::fabs(hi) * 0.1);
        return Range{lo - pad, hi + pad};
    }
    const double pad = (hi - lo) * 0.05;
    return Range{lo - pad, hi + pad};
}

QRectF PlotArea(const QRectF& rect)
{
    constexpr double left = 64, right = 14, top = 10, bottom = 26;
    return rect.adjusted(left, top, -right, -bottom);
}

void DrawPlot(QPainter& painter, const QRectF& rect, const PlotPicture& picture)
{
    painter.save();
    painter.fillRect(rect, Qt::white);
    const QRectF area = PlotArea(rect);
    if (area.width() < 2 || area.height() < 2 || !(picture.X.Span() > 0)) {
        painter.restore();
        return;
    }
    const Frame frame(picture.X, picture.ShownY(), area);
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawGrid(painter, frame);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipRect(area);
    for (int i = 0; i < kCurveCount; ++i)
        DrawCurve(painter, frame, picture.Curves[static_cast<std::size_t>(i)], CurveColor(i));
    DrawLegend(painter, frame, picture);
    painter.restore();
}

} // namespace tallybox::plot
