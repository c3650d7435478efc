// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// The function plot as a picture: the curves' samples and the window onto them, drawn with
// QPainter onto the screen, an image, an SVG file or the clipboard alike.
#include "PlotAxes.h"
#include "PlotSampler.h"

#include <array>
#include <optional>

#include <QColor>
#include <QRectF>
#include <QString>

class QFontMetricsF;
class QPainter;

namespace tallybox::plot {

constexpr int kCurveCount = 3;

QColor CurveColor(int index);

struct PlotPicture
{
    Range X;
    std::optional<Range> Y; // empty: fitted to the curves
    std::array<QString, kCurveCount> Expressions;
    std::array<CurveSamples, kCurveCount> Curves;

    // The y range shown: the fixed one, or one that fits the bulk of the points (a pole's
    // huge values do not squash the rest).
    Range ShownY() const;
};

// Where the curves go inside `rect` at the most: the least room is left for the labels.
QRectF PlotArea(const QRectF& rect);

// The frame of a picture drawn in `rect` and its ticks: the margins leave room for every
// label in the font measured.
struct AxesLayout
{
    Frame Plot;
    QRectF Bounds; // the whole picture
    std::vector<double> Xs, Ys;
    QStringList XLabels, YLabels;
};

AxesLayout LayOutAxes(const QRectF& rect, Range x, Range y, const QFontMetricsF& fm);

void DrawPlot(QPainter& painter, const QRectF& rect, const PlotPicture& picture);

} // namespace tallybox::plot
