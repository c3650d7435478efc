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
// Room around the plot area at the least, for the ticks' labels.
constexpr double kMinLeft = 64, kMinRight = 14, kMinTop = 10, kMinBottom = 26;
// Pixels between two x labels at the least.
constexpr double kLabelGap = 12;

double Widest(const QStringList& labels, const QFontMetricsF& fm)
{
    double w = 0;
    for (const QString& l : labels)
        w = std::max(w, fm.horizontalAdvance(l));
    return w;
}

void DrawGrid(QPainter& p, const AxesLayout& axes)
{
    const Frame& f = axes.Plot;
    const QRectF& a = f.Pixels();
    const QRectF bounds = axes.Bounds;
    const QFontMetricsF fm(p.font());
    p.setPen(QPen(QColor(225, 225, 225), 0));
    for (const double x : axes.Xs)
        p.drawLine(QPointF(f.ToPixelX(x), a.top()), QPointF(f.ToPixelX(x), a.bottom()));
    for (const double y : axes.Ys)
        p.drawLine(QPointF(a.left(), f.ToPixelY(y)), QPointF(a.right(), f.ToPixelY(y)));
    // The axes through zero where zero is in view.
    p.setPen(QPen(QColor(90, 90, 90), 0));
    if (f.X().Min <= 0 && f.X().Max >= 0)
        p.drawLine(QPointF(f.ToPixelX(0), a.top()), QPointF(f.ToPixelX(0), a.bottom()));
    if (f.Y().Min <= 0 && f.Y().Max >= 0)
        p.drawLine(QPointF(a.left(), f.ToPixelY(0)), QPointF(a.right(), f.ToPixelY(0)));
    p.setPen(QPen(Qt::black, 0));
    p.drawRect(a);
    // Labels at the edges are moved inwards rather than cut.
    for (std::size_t i = 0; i < axes.Xs.size(); ++i) {
        const QString& t = axes.XLabels[static_cast<qsizetype>(i)];
        const double w = fm.horizontalAdvance(t);
        const double x = std::clamp(f.ToPixelX(axes.Xs[i]) - w / 2, bounds.left() + 1,
                                    std::max(bounds.left() + 1, bounds.right() - w - 1));
        p.drawText(QPointF(x, a.bottom() + fm.ascent() + 4), t);
    }
    for (std::size_t i = 0; i < axes.Ys.size(); ++i) {
        const QString& t = axes.YLabels[static_cast<qsizetype>(i)];
        const double w = fm.horizontalAdvance(t);
        const double y = std::clamp(f.ToPixelY(axes.Ys[i]) + fm.ascent() / 2 - 1,
                                    bounds.top() + fm.ascent(), bounds.bottom() - fm.descent());
        p.drawText(QPointF(a.left() - w - 5, y), t);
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

// The part of the segment a-b inside r (Liang-Barsky); false when none is.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& r)
{
    double t0 = 0, t1 = 1;
    const QPointF d = b - a;
    const double p[4] = {-d.x(), d.x(), -d.y(), d.y()};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const QPointF from = a + d * t0;
    b = a + d * t1;
    a = from;
    return true;
}

// One unbroken polyline, drawn in short flat pieces.
void DrawRun(QPainter& p, const std::vector<QPointF>& run)
{
    if (run.size() == 1) {
        p.drawPoint(run.front());
        return;
    }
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
}

// The run cut to the plot area by hand: an SVG file keeps no clip of the painter's.
void DrawClippedRun(QPainter& p, const std::vector<QPointF>& run, const QRectF& area)
{
    if (run.size() == 1) {
        if (area.contains(run.front()))
            p.drawPoint(run.front());
        return;
    }
    std::vector<QPointF> piece;
    for (std::size_t i = 1; i < run.size(); ++i) {
        QPointF a = run[i - 1], b = run[i];
        if (!ClipSegment(a, b, area)) {
            continue;
        }
        if (!piece.empty() && piece.back() != a) {
            DrawRun(p, piece);
            piece.clear();
        }
        if (piece.empty())
            piece.push_back(a);
        piece.push_back(b);
    }
    if (!piece.empty())
        DrawRun(p, piece);
}

// One polyline per unbroken run of good points.
void DrawCurve(QPainter& p, const Frame& f, const CurveSamples& c, const QColor& color)
{
    p.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    std::vector<QPointF> run;
    auto flush = [&] {
        if (!run.empty())
            DrawClippedRun(p, run, f.Pixels());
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
        // A long expression is cut short with an ellipsis inside the frame.
        const double room = f.Pixels().right() - (x + 22) - 4;
        p.drawText(QPointF(x + 22, y), fm.elidedText(e, Qt::ElideRight, std::max(0.0, room)));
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
    return rect.adjusted(kMinLeft, kMinTop, -kMinRight, -kMinBottom);
}

AxesLayout LayOutAxes(const QRectF& rect, Range x, Range y, const QFontMetricsF& fm)
{
    const QLocale locale;
    const double top = std::max(kMinTop, fm.height() / 2 + 2);
    const double bottom = std::max(kMinBottom, fm.height() + 10);
    const double height = std::max(0.0, rect.height() - top - bottom);
    std::vector<double> ys = NiceTicks(y, std::max(2, static_cast<int>(height / 50)));
    QStringList yLabels = TickLabels(ys, locale);
    double left = std::max(kMinLeft, Widest(yLabels, fm) + 10);
    double right = kMinRight;
    double width = std::max(0.0, rect.width() - left - right);
    // As many x ticks as leave a gap between their labels.
    std::vector<double> xs;
    QStringList xLabels;
    for (int wanted = std::max(2, static_cast<int>(width / 90)); wanted >= 1; --wanted) {
        xs = NiceTicks(x, wanted);
        xLabels = TickLabels(xs, locale);
        const double spacing = xs.size() > 1 ? (xs[1] - xs[0]) / x.Span() * width : width;
        if (spacing >= Widest(xLabels, fm) + kLabelGap)
            break;
    }
    // Room for the halves of the outermost x labels that reach past the frame.
    if (!xs.empty() && width > 0) {
        const double firstOut = fm.horizontalAdvance(xLabels.front()) / 2 -
                                (xs.front() - x.Min) / x.Span() * width - left + 2;
        const double lastOut = fm.horizontalAdvance(xLabels.back()) / 2 -
                               (x.Max - xs.back()) / x.Span() * width - right + 2;
        left += std::max(0.0, firstOut);
        right += std::max(0.0, lastOut);
        width = std::max(0.0, rect.width() - left - right);
    }
    const QRectF area(rect.left() + left, rect.top() + top, width, height);
    return AxesLayout{Frame(x, y, area), rect, std::move(xs), std::move(ys), std::move(xLabels),
                      std::move(yLabels)};
}

void DrawPlot(QPainter& painter, const QRectF& rect, const PlotPicture& picture)
{
    painter.save();
    painter.fillRect(rect, Qt::white);
    if (!(picture.X.Span() > 0)) {
        painter.restore();
        return;
    }
    const AxesLayout axes =
        LayOutAxes(rect, picture.X, picture.ShownY(), QFontMetricsF(painter.font()));
    const QRectF& area = axes.Plot.Pixels();
    if (area.width() < 2 || area.height() < 2) {
        painter.restore();
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawGrid(painter, axes);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipRect(area);
    for (int i = 0; i < kCurveCount; ++i)
        DrawCurve(painter, axes.Plot, picture.Curves[static_cast<std::size_t>(i)], CurveColor(i));
    DrawLegend(painter, axes.Plot, picture);
    painter.restore();
}

} // namespace tallybox::plot
