// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// Colours that stay readable on any palette: a designed hue keeps its hue and saturation and
// only moves in lightness, away from the background, until its contrast is enough.
#include <algorithm>
#include <cmath>

#include <QColor>

namespace tallybox {

// Relative luminance of an sRGB colour (0 black, 1 white).
inline double Luminance(const QColor& c)
{
    auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Contrast ratio of two colours, from 1 (none) to 21 (black on white).
inline double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The designed hue where it reaches the ratio against background; else the same hue made
// darker on a light background or lighter on a dark one, in small steps, until it does.
inline QColor Readable(const QColor& hue, const QColor& background, double ratio = 4.5)
{
    QColor c = hue.toHsl();
    const bool lighten = Luminance(background) < 0.18;
    float h = 0, s = 0, l = 0, a = 1;
    c.getHslF(&h, &s, &l, &a);
    for (int step = 0; step < 100 && ContrastRatio(c, background) < ratio; ++step) {
        l = std::clamp(l + (lighten ? 0.02f : -0.02f), 0.0f, 1.0f);
        c.setHslF(h, s, l, a);
    }
    return c.toRgb();
}

} // namespace tallybox
