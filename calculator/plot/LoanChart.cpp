// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "LoanChart.h"

#include "PlotAxes.h"
#include "PlotPicture.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

namespace tallybox::plot {

namespace {

const QColor kInterestColor(210, 110, 30);
const QColor kPrincipalColor(0, 90, 200);

// Draws a 12 by 10 swatch whose bottom is one pixel below the baseline at at, then the text 16
// pixels right of at, which leaves 4 pixels after the swatch.
void DrawLegendEntry(QPainter& p, QPointF at, const QColor& color, const QString& text)
{
    p.fillRect(QRectF(at.x(), at.y() - 9, 12, 10), color);
    p.setPen(Qt::black);
    p.drawText(QPointF(at.x() + 16, at.y()), text);
}

} // namespace

void DrawLoanChart(QPainter& p, const QRectF& rect, const LoanSchedule& s)
{
    p.save();
    p.fillRect(rect, Qt::white);
    // The area gives up 18 pixels at its top. With no rows, or an area under 2 pixels either way,
    // only the white background is drawn.
    QRectF area = PlotArea(rect).adjusted(0, 18, 0, 0);
    if (s.Rows.empty() || area.width() < 2 || area.height() < 2) {
        p.restore();
        return;
    }
    // Sizes of the shares: payments are negative by the cash-flow convention.
    double top = 0;
    for (const LoanRow& r : s.Rows)
        top = std::max(top, std::fabs(r.InterestValue) + std::fabs(r.PrincipalValue));
    // A top that is zero or not a number becomes 1, so the y range is never empty. The range then
    // adds 5% above the tallest bar.
    if (!(top > 0))
        top = 1;
    const auto n = static_cast<double>(s.Rows.size());
    const Range yRange{0, top * 1.05};
    const QFontMetricsF fm(p.font());
    const QLocale locale;
    // Asks for about one y tick per 50 pixels, at least 2, so a 300-pixel area asks for 6.
    const auto ys = NiceTicks(yRange, std::max(2, static_cast<int>(area.height() / 50)));
    const QStringList yLabels = TickLabels(ys, locale);
    // Room for the widest label left of the frame.
    double widest = 0;
    for (const QString& t : yLabels)
        widest = std::max(widest, fm.horizontalAdvance(t));
    area.setLeft(std::max(area.left(), rect.left() + widest + 10));
    if (area.width() < 2) {
        p.restore();
        return;
    }
    // The x range runs from 0.5 to n + 0.5, which puts period k in the middle of its slot. With
    // 600 pixels and 12 periods, each slot is 50 pixels and each bar 40.
    const Frame f(Range{0.5, n + 0.5}, yRange, area);
    p.setPen(QPen(QColor(225, 225, 225), 0));
    for (const double y : ys)
        p.drawLine(QPointF(area.left(), f.ToPixelY(y)), QPointF(area.right(), f.ToPixelY(y)));
    const double slot = area.width() / n;
    const double bar = std::max(1.0, slot * 0.8);
    for (const LoanRow& r : s.Rows) {
        const double x = f.ToPixelX(r.Period) - bar / 2;
        const double i = std::fabs(r.InterestValue), c = std::fabs(r.PrincipalValue);
        // Principal is stacked from zero up to c and interest from c up to c + i, both as absolute
        // amounts.
        const double base = f.ToPixelY(0), mid = f.ToPixelY(c), high = f.ToPixelY(c + i);
        p.fillRect(QRectF(x, mid, bar, base - mid), kPrincipalColor);
        p.fillRect(QRectF(x, high, bar, mid - high), kInterestColor);
    }
    p.setPen(QPen(Qt::black, 0));
    p.drawRect(area);
    for (std::size_t k = 0; k < ys.size(); ++k) {
        const QString& t = yLabels[static_cast<qsizetype>(k)];
        p.drawText(QPointF(area.left() - fm.horizontalAdvance(t) - 5, f.ToPixelY(ys[k]) + 4), t);
    }
    for (const double x :
         NiceTicks(Range{1, n}, std::max(2, static_cast<int>(area.width() / 60)))) {
        // X ticks are asked for at about one per 60 pixels. A tick that falls between periods is
        // skipped, because periods are whole numbers.
        if (x != std::floor(x))
            continue;
        const QString t = locale.toString(static_cast<int>(x));
        p.drawText(
            QPointF(f.ToPixelX(x) - fm.horizontalAdvance(t) / 2, area.bottom() + fm.ascent() + 4),
            t);
    }
    const QString principal = TLoanChart::tr("Principal");
    const double legendY = rect.top() + fm.ascent() + 6;
    DrawLegendEntry(p, QPointF(area.left(), legendY), kPrincipalColor, principal);
    // The second entry starts 40 pixels plus the first caption's width to the right, which leaves
    // 24 pixels after that caption.
    DrawLegendEntry(p, QPointF(area.left() + 40 + fm.horizontalAdvance(principal), legendY),
                    kInterestColor, TLoanChart::tr("Interest"));
    p.restore();
}

TLoanChart::TLoanChart(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LoanChart"));
    setAccessibleName(tr("Interest and principal per period"));
    setMinimumSize(240, 160);
}

void TLoanChart::SetSchedule(const LoanSchedule* schedule)
{
    // Only the pointer is kept, so the schedule must outlive the chart or be replaced before it
    // goes.
    schedule_ = schedule;
    update();
}

void TLoanChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (schedule_)
        DrawLoanChart(p, QRectF(rect()), *schedule_);
    else
        p.fillRect(rect(), Qt::white);
}

} // namespace tallybox::plot
