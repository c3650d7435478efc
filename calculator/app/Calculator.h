// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// TCalculatorDlg: Tallybox's main window. One calculator panel, a menu to copy and paste
// the expression, to switch the keypad layout and to reach the help and the about box.
#include "calculator/EvalVCLs.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QMenu;
#include <QTextBrowser>

namespace tallybox {

class TCalculatorDlg : public QMainWindow
{
    Q_OBJECT
public:
    explicit TCalculatorDlg(QWidget* parent = nullptr);
    ~TCalculatorDlg() override;

    TCalcPanel* CalcPanel1 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* Paste1 = nullptr;
    QAction* Extended = nullptr;
    QAction* Financial = nullptr;
    QAction* Scientific = nullptr;
    QAction* Standard = nullptr;
    QAction* Statistical = nullptr;
    QAction* Helptopics1 = nullptr;
    QAction* N1 = nullptr;
    QAction* AboutCalculator1 = nullptr;

    const QString& CopyBuffer() const { return copyBuffer_; }
    const QString& HelpFile() const { return helpFile_; }
    // Tests and hosts may point the help elsewhere.
    void SetHelpFile(const QString& path) { helpFile_ = path; }
    // The open help window, if any.
    QTextBrowser* HelpWindow() const { return helpWindow_; }
    // The top margin above the panel (a quarter of the frame's height).
    int TopMargin() const { return topMargin_; }

public slots:
    void Copy1Click();
    void Paste1Click();
    void StatisticalClick();
    void Helptopics1Click();
    void AboutCalculator1Click();
    void FitToPanel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    QAction* AddViewItem(QMenu* menu, const char* caption, const char* name, TCalcStyles tag);

    QWidget* client_ = nullptr;
    QString copyBuffer_;
    QString helpFile_;
    QPointer<QTextBrowser> helpWindow_;
    int topMargin_ = -1;
};

} // namespace tallybox
