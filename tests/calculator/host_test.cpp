// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The example host: two panels side by side, its own function, errors in its message list.
#include "GuiHelpers.h"
#include "HostWindow.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace tallybox;
using namespace guitest;

TEST(PanelHost, TwoPanelsWithTheHostsFunctionAndErrors)
{
    HostWindow host;
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    TCalcPanel& left = *host.Left;
    TCalcPanel& right = *host.Right;
    EXPECT_EQ(left.size(), QSize(385, 249));
    EXPECT_EQ(right.size(), QSize(409, 217));
    EXPECT_LE(left.geometry().right(), right.geometry().left()); // side by side

    // The host's function works in both panels.
    left.SetCalcText("cube(3)");
    Click(left, "=");
    EXPECT_EQ(S(Shown(left)), "27");
    right.SetCalcText("CUBE(2)+1");
    Click(right, "=");
    EXPECT_EQ(S(Shown(right)), "9");
    EXPECT_TRUE(host.Messages->toPlainText().isEmpty());

    // Errors reach the host's list, named by panel; the display is left empty.
    right.SetCalcText("nosuch(1)");
    Click(right, "=");
    EXPECT_EQ(S(Shown(right)), "");
    EXPECT_EQ(S(host.Messages->toPlainText()),
              "Right: User Function Undefined, or else function mistyped. Function: nosuch(");
    Press(left, {"C", "2", "+", "="});
    EXPECT_TRUE(host.Messages->toPlainText().endsWith("Left: Type mismatch for Addition. "));

    // Independent variables and angle units.
    Press(left, {"C", "4", "->X"});
    right.SetCalcText("X");
    Click(right, "=");
    EXPECT_TRUE(host.Messages->toPlainText().endsWith("Right: Variable not defined: X"));
    EXPECT_EQ(left.AngleUnit(), Degrees);
    EXPECT_EQ(right.AngleUnit(), Radians);
    EXPECT_TRUE(left.CalcForm()->rDeg->isChecked());

    // Resizing the host leaves the panels at their layouts' sizes.
    host.resize(1400, 900);
    QApplication::processEvents();
    EXPECT_EQ(left.size(), QSize(385, 249));
    EXPECT_EQ(right.size(), QSize(409, 217));
}
