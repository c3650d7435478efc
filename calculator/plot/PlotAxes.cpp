// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "PlotAxes.h"

#include <cmath>

namespace tallybox::plot {

std::vector<double> NiceTicks(Range r, int wanted)
{
    std::vector<double> ticks;
    const double span = r.Span();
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
        const double t = k * step;
        ticks.push_back(std::fabs(t) < step * 1e-9 ? 0.0 : t); // no "-0" label
        if (ticks.size() > 100)
            break;
    }
    return ticks;
}

Range ZoomAbout(Range r, double about, double factor)
{
    return Range{about + (r.Min - about) * factor, about + (r.Max - about) * factor};
}

} // namespace tallybox::plot
