// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// A host window with two independent calculator panels side by side. Both know a function
// of the host's own, cube(x), and report their errors to the host's message list.
#include "calculator/panel/EvalVCLs.h"

#include <QWidget>

class QPlainTextEdit;

class HostWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HostWindow(QWidget* parent = nullptr);

    tallybox::TCalcPanel* Left = nullptr;
    tallybox::TCalcPanel* Right = nullptr;
    QPlainTextEdit* Messages = nullptr;

private:
    void ShowTypingTarget();
    void Connect(tallybox::TCalcPanel* panel, const QString& name);
};
