// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "PlotAxes.h"

#include <algorithm>
#include <cmath>

#include <QLocale>

namespace tallybox::plot {

// The step is the first of 1, 2, 5 or 10 times a power of ten not below span/wanted; ticks are its
// multiples from Min up to Max, with a billionth of a step of slack. Example: Range{-10, 10},
// wanted 4 gives raw 5, magnitude 1, step 5, ticks -10, -5, 0, 5, 10.
std::vector<double> NiceTicks(Range r, int wanted)
{
    std::vector<double> ticks;
    const double span = r.Span();
    // `!(span > 0)` also rejects a NaN span; an empty result is the answer for every bad input.
    if (!(span > 0) || !std::isfinite(span) || wanted < 1)
        return ticks;
    const double raw = span / wanted;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = magnitude;
    for (const double m : {1.0, 2.0, 5.0, 10.0}) {
        step = m * magnitude;
        if (step >= raw)
            break;
    }
    const double first = std::ceil(r.Min / step);
    for (double k = first; k * step <= r.Max + step * 1e-9; k += 1) {
        const double t = std::fabs(k * step) < step * 1e-9 ? 0.0 : k * step; // no "-0" label
        // Far from zero, k + 1 or the next multiple may be the same double again.
        if (k + 1 == k || (!ticks.empty() && !(t > ticks.back())))
            break;
        ticks.push_back(t);
        // Caps the list at 101 ticks whatever the range and wanted count.
        if (ticks.size() > 100)
            break;
    }
    return ticks;
}

namespace {

// Compares only neighbouring labels.
bool AllDifferent(const QStringList& labels)
{
    for (qsizetype i = 1; i < labels.size(); ++i)
        if (labels[i] == labels[i - 1])
            return false;
    return true;
}

qsizetype Longest(const QStringList& labels)
{
    qsizetype n = 0;
    for (const QString& l : labels)
        n = std::max(n, l.size());
    return n;
}

// The labels with `places` digits after the point, plain ('f') or scientific ('E'); zero is
// "0" in both.
QStringList Labels(const std::vector<double>& ticks, const QLocale& locale, char notation,
                   int places)
{
    QStringList out;
    for (const double t : ticks)
        out << (t == 0 ? locale.toString(0) : locale.toString(t, notation, places));
    return out;
}

// The fewest places (from `from`, at most 17) that tell every label apart.
QStringList DistinctLabels(const std::vector<double>& ticks, const QLocale& locale, char notation,
                           int from)
{
    QStringList out;
    // A negative `from` starts at 0 places; if labels still collide at 17 places, the 17-place
    // labels are returned anyway.
    for (int places = std::max(0, from); places <= 17; ++places) {
        out = Labels(ticks, locale, notation, places);
        if (AllDifferent(out))
            break;
    }
    return out;
}

} // namespace

QStringList TickLabels(const std::vector<double>& ticks, const QLocale& locale)
{
    if (ticks.empty())
        return {};
    double largest = 0;
    for (const double t : ticks)
        largest = std::max(largest, std::fabs(t));
    // With a single tick there is no difference to measure, so the step falls back to the largest
    // magnitude, or to 1 for a lone zero.
    const double step = ticks.size() > 1 ? ticks[1] - ticks[0] : std::max(largest, 1.0);
    // The 1e-9 keeps a log10 such as 2.9999999 for 1000 from flooring to 2.
    const int stepExponent = static_cast<int>(std::floor(std::log10(step) + 1e-9));
    const int largestExponent =
        largest > 0 ? static_cast<int>(std::floor(std::log10(largest) + 1e-9)) : 0;
    const QStringList plain = DistinctLabels(ticks, locale, 'f', -stepExponent);
    const QStringList scientific =
        DistinctLabels(ticks, locale, 'E', largestExponent - stepExponent);
    // Ties keep plain decimals; scientific wins only when its longest label is strictly shorter.
    return Longest(scientific) < Longest(plain) ? scientific : plain;
}

// Each end moves to about + (end − about) · factor, so `about` keeps its place. Example: {-10, 10}
// about 2 with factor 0.5 gives {-4, 6}.
Range ZoomAbout(Range r, double about, double factor)
{
    return Range{about + (r.Min - about) * factor, about + (r.Max - about) * factor};
}

} // namespace tallybox::plot
