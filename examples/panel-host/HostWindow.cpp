// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "HostWindow.h"

#include "engine/AsciiText.h"

#include <cmath>

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using tallybox::EqualsIgnoreCase;
using tallybox::TCalcPanel;
using tallybox::TccEvalObject;
using tallybox::Variant;

HostWindow::HostWindow(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Two calculator panels"));
    Left = new TCalcPanel(this);
    Left->setObjectName(QStringLiteral("Left"));
    Left->SetCalcStyle(tallybox::ccScientific);
    Right = new TCalcPanel(this);
    Right->setObjectName(QStringLiteral("Right"));
    Right->SetCalcStyle(tallybox::ccStatistical);
    Right->SetAngleUnit(tallybox::Radians);

    Messages = new QPlainTextEdit(this);
    Messages->setObjectName(QStringLiteral("Messages"));
    Messages->setReadOnly(true);
    Messages->setMaximumBlockCount(100);
    Messages->setAccessibleName(QStringLiteral("Error messages"));

    auto* panels = new QHBoxLayout;
    panels->addWidget(Left, 0, Qt::AlignTop);
    panels->addWidget(Right, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout(this);
    column->addLayout(panels);
    column->addWidget(new QLabel(QStringLiteral("Try cube(3) in either panel. Errors:"), this));
    column->addWidget(Messages);

    Connect(Left, QStringLiteral("Left"));
    Connect(Right, QStringLiteral("Right"));
    Left->setFocus();
}

void HostWindow::Connect(TCalcPanel* panel, const QString& name)
{
    // The host's own function. Names arrive with their "(", in the case the user typed.
    panel->SetOnUserFunction([](TccEvalObject*, const std::string& function,
                                const Variant& parameters, Variant& returnValue) {
        if (!EqualsIgnoreCase(function, "cube(") || !parameters.IsFloat())
            return; // Null: the engine reports it
        const double x = parameters.AsDouble();
        const double result = x * x * x;
        if (std::isfinite(result))
            returnValue = Variant::FromDouble(result);
        else
            returnValue = Variant::FromText("cube: result out of range");
    });
    // With a handler errors come here; the panel's display is left empty.
    panel->SetOnErrorDetect([this, name](TccEvalObject*, const std::string& message) {
        Messages->appendPlainText(name + QStringLiteral(": ") + tallybox::FromEngineText(message));
    });
}
