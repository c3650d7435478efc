// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// The arithmetic of a chart's frame: data to pixels and back, and ticks at round numbers with
// their labels.
#include <vector>

#include <QRectF>
#include <QStringList>

class QLocale;

namespace tallybox::plot {

struct Range
{
    double Min = -10;
    double Max = 10;
    double Span() const { return Max - Min; }
    bool operator==(const Range&) const = default;
};

// Maps a data window (x and y ranges) onto a pixel rectangle, y growing upwards.
class Frame
{
public:
    Frame(Range x, Range y, QRectF pixels)
        : x_(x)
        , y_(y)
        , px_(pixels)
    {}
    double ToPixelX(double x) const { return px_.left() + (x - x_.Min) / x_.Span() * px_.width(); }
    double ToPixelY(double y) const
    {
        return px_.bottom() - (y - y_.Min) / y_.Span() * px_.height();
    }
    double ToDataX(double px) const { return x_.Min + (px - px_.left()) / px_.width() * x_.Span(); }
    double ToDataY(double py) const
    {
        return y_.Min + (px_.bottom() - py) / px_.height() * y_.Span();
    }
    const QRectF& Pixels() const { return px_; }
    const Range& X() const { return x_; }
    const Range& Y() const { return y_; }

private:
    Range x_, y_;
    QRectF px_;
};

// Round tick values (1, 2 or 5 times a power of ten) inside the range, about `wanted` of them,
// each different from the one before (none where the range is below the doubles' resolution).
std::vector<double> NiceTicks(Range r, int wanted);

// The ticks' labels in the locale, in one notation for the whole axis: plain decimals with the
// places the step needs, or scientific notation where that is shorter; no two labels alike.
QStringList TickLabels(const std::vector<double>& ticks, const QLocale& locale);

// The range zoomed by `factor` (below 1 zooms in) about the value `about`.
Range ZoomAbout(Range r, double about, double factor);

} // namespace tallybox::plot
