// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "LoanModel.h"

#include "calculator/panel/EngineText.h"

#include <cmath>

#include <QLocale>
#include <QStringList>

namespace tallybox::plot {

namespace {

const char* const kHeaders[] = {QT_TRANSLATE_NOOP("tallybox::plot::TLoanModel", "Period"),
                                QT_TRANSLATE_NOOP("tallybox::plot::TLoanModel", "Payment"),
                                QT_TRANSLATE_NOOP("tallybox::plot::TLoanModel", "Interest"),
                                QT_TRANSLATE_NOOP("tallybox::plot::TLoanModel", "Principal"),
                                //: what is still owed after the period
                                QT_TRANSLATE_NOOP("tallybox::plot::TLoanModel", "Balance")};

// A cell of the CSV file: the engine's text at full precision.
QString FullCell(const LoanRow& r, int column)
{
    switch (column) {
    case 0:
        return QString::number(r.Period);
    case 1:
        return FromEngineText(r.Payment);
    case 2:
        return FromEngineText(r.Interest);
    case 3:
        return FromEngineText(r.Principal);
    default:
        return FromEngineText(r.Balance);
    }
}

// A cell of the table on screen: money in cents, in the user's locale.
QString ShownCell(const LoanRow& r, int column)
{
    switch (column) {
    case 0:
        return QLocale().toString(r.Period);
    case 1:
        return TLoanModel::Money(r.Cents.Payment);
    case 2:
        return TLoanModel::Money(r.Cents.Interest);
    case 3:
        return TLoanModel::Money(r.Cents.Principal);
    default:
        return TLoanModel::Money(r.Cents.Balance);
    }
}

} // namespace

QString TLoanModel::Money(double cents)
{
    // A sum of cents may carry a trace of binary arithmetic; "-0.00" reads as a debt.
    const QString text = QLocale().toString(cents, 'f', 2);
    return std::fabs(cents) < 0.005 ? QLocale().toString(0.0, 'f', 2) : text;
}

void TLoanModel::SetSchedule(const LoanSchedule* schedule)
{
    beginResetModel();
    schedule_ = schedule;
    endResetModel();
}

int TLoanModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !schedule_ ? 0 : static_cast<int>(schedule_->Rows.size());
}

int TLoanModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 5;
}

QVariant TLoanModel::data(const QModelIndex& index, int role) const
{
    if (!schedule_ || !index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    return ShownCell(schedule_->Rows[static_cast<std::size_t>(index.row())], index.column());
}

QVariant TLoanModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section > 4)
        return QAbstractTableModel::headerData(section, orientation, role);
    return tr(kHeaders[section]);
}

QString TLoanModel::ToCsv(char decimalSeparator) const
{
    // Where the comma is the decimal separator, fields are separated by semicolons. The
    // headers read as in the table.
    const QString sep = decimalSeparator == ',' ? QStringLiteral(";") : QStringLiteral(",");
    QStringList lines;
    QStringList head;
    for (const char* h : kHeaders)
        head << tr(h);
    lines << head.join(sep);
    if (schedule_) {
        for (const LoanRow& r : schedule_->Rows) {
            QStringList cells;
            for (int c = 0; c < 5; ++c)
                cells << FullCell(r, c);
            lines << cells.join(sep);
        }
        lines << QStringList{tr("Total"), FromEngineText(schedule_->TotalPayment),
                             FromEngineText(schedule_->TotalInterest),
                             FromEngineText(schedule_->TotalPrincipal), QString()}
                     .join(sep);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace tallybox::plot
