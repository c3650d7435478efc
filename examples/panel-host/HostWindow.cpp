// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "HostWindow.h"

#include "engine/AsciiText.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include <QApplication>
#include <QGroupBox>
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

    // Each panel in a frame of its own; the title of the one that receives typing says so.
    auto* panels = new QHBoxLayout;
    for (auto [panel, title] : {std::pair{Left, "Left"}, std::pair{Right, "Right"}}) {
        auto* frame = new QGroupBox(QLatin1String(title), this);
        frame->setObjectName(QLatin1String(title) + QStringLiteral("Frame"));
        auto* inside = new QVBoxLayout(frame);
        inside->addWidget(panel);
        panels->addWidget(frame, 0, Qt::AlignTop);
    }
    connect(qApp, &QApplication::focusChanged, this, &HostWindow::ShowTypingTarget);
    auto* column = new QVBoxLayout(this);
    column->addLayout(panels);
    column->addWidget(new QLabel(QStringLiteral("Try cube(3) in either panel. Errors:"), this));
    column->addWidget(Messages);

    Connect(Left, QStringLiteral("Left"));
    Connect(Right, QStringLiteral("Right"));
    Left->setFocus();
    ShowTypingTarget();
}

void HostWindow::ShowTypingTarget()
{
    for (TCalcPanel* panel : {Left, Right}) {
        auto* frame = qobject_cast<QGroupBox*>(panel->parentWidget());
        const bool typing = panel->isAncestorOf(QApplication::focusWidget()) ||
                            (QApplication::focusWidget() == nullptr && panel == Left);
        const QString name = panel == Left ? QStringLiteral("Left") : QStringLiteral("Right");
        frame->setTitle(typing ? name + QStringLiteral(" (typing goes here)") : name);
    }
}

void HostWindow::Connect(TCalcPanel* panel, const QString& name)
{
    // The host's own function. Names arrive with their "(", in the case the user typed.
    // What it throws reaches the error event as "User function cube failed: ...".
    panel->SetOnUserFunction([](TccEvalObject*, const std::string& function,
                                const Variant& parameters, Variant& returnValue) {
        if (!EqualsIgnoreCase(function, "cube("))
            return; // Null: the engine reports an unknown function
        // Several arguments arrive joined into one text.
        if (!parameters.IsFloat())
            throw std::invalid_argument("cube takes exactly one number");
        const double x = parameters.AsDouble();
        const double result = x * x * x;
        if (!std::isfinite(result))
            throw std::range_error("result out of range");
        returnValue = Variant::FromDouble(result);
    });
    // Named for completion and the Functions view, under "Host".
    panel->SetHostFunctions({{QStringLiteral("cube"), QStringLiteral("cube(x)"),
                              QStringLiteral("x to the third power.")}});
    // With a handler errors come here; the panel's display is left empty.
    panel->SetOnErrorDetect([this, name](TccEvalObject*, const std::string& message) {
        Messages->appendPlainText(name + QStringLiteral(": ") + tallybox::FromEngineText(message));
    });
}
