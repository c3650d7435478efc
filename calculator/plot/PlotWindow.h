// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// TPlotWindow: the window "Plot" beside the calculator, with two tabs: up to three functions
// of X, and a loan's schedule with its table and chart. Its fields are remembered with the
// other settings.
#include "LoanSchedule.h"
#include "PlotSampler.h"

#include <array>
#include <functional>

#include <QMainWindow>

class QAbstractTableModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;
class QTimer;

namespace tallybox::plot {

class TLoanChart;
class TLoanModel;
class TPlotView;

class TPlotWindow : public QMainWindow
{
    Q_OBJECT
public:
    // `context` gives the calculator's angle unit, number format and variables Y and Z at
    // the moment of each plot.
    explicit TPlotWindow(std::function<EvalContext()> context, QWidget* parent = nullptr);
    ~TPlotWindow() override;

    TPlotView* View() const { return view_; }
    const LoanSchedule& Schedule() const { return schedule_; }
    // Reads the fields and plots again (also after the calculator's settings changed).
    void Apply();
    // The picture of the current tab into a .png or .svg file; the table into a .csv file.
    bool ExportPicture(const QString& path, QString& error);
    bool ExportTable(const QString& path, QString& error);
    void CopyPicture();
    void SaveSettings() const;
    // The calculator's angle unit (or another of its settings) changed: an open plot follows.
    void CalculatorChanged();
    // The words for an angle unit, as the window shows them.
    static QString AngleUnitText(TAngleTypes unit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* BuildFunctionTab();
    QWidget* BuildLoanTab();
    void BuildMenu();
    void RestoreSettings();
    void ApplyLoan();
    void ShowAutomaticRange();
    void ExportPictureClick();
    void ExportTableClick();
    void ShowContextMenu(QWidget* on, QPoint pos);
    bool OnLoanTab() const;
    static QString LoanMessage(const LoanSchedule& s);

    std::function<EvalContext()> context_;
    QTabWidget* tabs_ = nullptr;
    std::array<QLineEdit*, 3> functions_{};
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QCheckBox* autoY_ = nullptr;
    QLineEdit* yFrom_ = nullptr;
    QLineEdit* yTo_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* hover_ = nullptr;
    QLabel* angleUnit_ = nullptr;
    TPlotView* view_ = nullptr;
    QTimer* applyTimer_ = nullptr;

    QLineEdit* rate_ = nullptr;
    QLineEdit* periods_ = nullptr;
    QLineEdit* presentValue_ = nullptr;
    QLineEdit* futureValue_ = nullptr;
    QComboBox* type_ = nullptr;
    QLabel* payment_ = nullptr;
    QLabel* totals_ = nullptr;
    QLabel* loanMessage_ = nullptr;
    QTableView* table_ = nullptr;
    TLoanModel* model_ = nullptr;
    TLoanChart* chart_ = nullptr;
    QTimer* loanTimer_ = nullptr;
    LoanSchedule schedule_;
    QAction* exportPicture_ = nullptr;
    QAction* exportTable_ = nullptr;
};

} // namespace tallybox::plot
