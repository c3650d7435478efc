// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// The loan schedule as a table: period, payment, interest, principal and balance, shown in
// cents in the user's locale and exported at the engine's full precision.
#include "LoanSchedule.h"

#include <QAbstractTableModel>

namespace tallybox::plot {

class TLoanModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void SetSchedule(const LoanSchedule* schedule);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The table as CSV: a header line, one line per period and a line of totals, each figure
    // the engine's text.
    QString ToCsv(char decimalSeparator) const;
    // An amount rounded to cents, in the user's locale.
    static QString Money(double cents);

private:
    const LoanSchedule* schedule_ = nullptr;
};

} // namespace tallybox::plot
