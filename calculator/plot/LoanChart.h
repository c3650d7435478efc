// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// The loan's interest and principal per period as stacked bars.
#include "LoanSchedule.h"

#include <QWidget>

namespace tallybox::plot {

void DrawLoanChart(QPainter& painter, const QRectF& rect, const LoanSchedule& schedule);

class TLoanChart : public QWidget
{
    Q_OBJECT
public:
    explicit TLoanChart(QWidget* parent = nullptr);
    void SetSchedule(const LoanSchedule* schedule);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const LoanSchedule* schedule_ = nullptr;
};

} // namespace tallybox::plot
