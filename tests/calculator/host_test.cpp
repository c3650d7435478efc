// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The example host: two panels side by side, its own function, errors in its message list.
#include "GuiHelpers.h"
#include "HostWindow.h"

#include <QApplication>
#include <QGroupBox>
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
    EXPECT_EQ(left.size(), GrownLayout({385, 249}, left.font()));
    EXPECT_EQ(right.size(), GrownLayout({409, 217}, right.font()));
    EXPECT_LE(left.mapTo(&host, QPoint(left.width(), 0)).x(),
              right.mapTo(&host, QPoint(0, 0)).x()); // side by side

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
    EXPECT_TRUE(Named<QRadioButton>(left, "rDeg")->isChecked());

    // Each panel has a frame; the one that receives typing says so.
    auto* leftFrame = host.findChild<QGroupBox*>("LeftFrame");
    auto* rightFrame = host.findChild<QGroupBox*>("RightFrame");
    ASSERT_NE(leftFrame, nullptr);
    ASSERT_NE(rightFrame, nullptr);
    EXPECT_TRUE(leftFrame->isAncestorOf(&left));
    host.activateWindow();
    QApplication::setActiveWindow(&host);
    Click(right, "1");
    EXPECT_EQ(S(rightFrame->title()), "Right (typing goes here)");
    EXPECT_EQ(S(leftFrame->title()), "Left");

    // Resizing the host leaves the panels at their layouts' sizes.
    host.resize(1400, 900);
    QApplication::processEvents();
    EXPECT_EQ(left.size(), GrownLayout({385, 249}, left.font()));
    EXPECT_EQ(right.size(), GrownLayout({409, 217}, right.font()));
}

struct FaultCase
{
    const char* name;
    const char* expression;
    const char* message;
};

class HostFunctionFault : public ::testing::TestWithParam<FaultCase>
{
};

// The host function's own faults reach the list with what went wrong; the display is empty.
TEST_P(HostFunctionFault, ReachesTheHostsList)
{
    HostWindow host;
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    TCalcPanel& left = *host.Left;
    left.SetCalcText(GetParam().expression);
    Click(left, "=");
    EXPECT_EQ(S(Shown(left)), "");
    EXPECT_EQ(S(host.Messages->toPlainText()), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, HostFunctionFault,
    ::testing::Values(FaultCase{"OutOfRange", "cube(1e200)",
                                "Left: User function cube failed: result out of range"},
                      FaultCase{"TwoArguments", "cube(2,3)",
                                "Left: User function cube failed: cube takes exactly one number"},
                      FaultCase{"Text", "cube(\"a\")",
                                "Left: User function cube failed: cube takes exactly one number"}),
    [](const ::testing::TestParamInfo<FaultCase>& p) { return std::string(p.param.name); });
