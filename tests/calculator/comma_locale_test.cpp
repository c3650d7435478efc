// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The keypad and the window where the decimal separator is the comma (ctest runs this file
// under LC_ALL=de_DE.UTF-8).
#include "GuiHelpers.h"
#include "calculator/app/Calculator.h"

#include <memory>

#include <QApplication>
#include <QLocale>

using namespace tallybox;
using namespace guitest;

namespace {

QToolButton* KeyNamed(QWidget& parent, const char* name)
{
    auto* key = parent.findChild<QToolButton*>(QLatin1String(name));
    EXPECT_NE(key, nullptr) << name;
    return key;
}

class CommaLocale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QLocale::system().decimalPoint() != QLatin1String(","))
            GTEST_SKIP() << "the system locale is not a comma locale (run it through ctest)";
    }
};

TEST_F(CommaLocale, ApplySystemLocaleTakesTheCommaAndThePoint)
{
    NumberFormat format;
    ApplySystemLocale(format);
    EXPECT_EQ(format.DecimalSeparator, ',');
    EXPECT_EQ(format.ThousandSeparator, ".");
}

TEST_F(CommaLocale, DecimalKeyTypesTheComma)
{
    QWidget host;
    auto* panel = new TCalcPanel(&host);
    host.show();
    QToolButton* decimal = KeyNamed(*panel, "Std_.");
    ASSERT_NE(decimal, nullptr);
    EXPECT_EQ(S(decimal->text()), ",");
    Click(*panel, "2");
    QTest::mouseClick(decimal, Qt::LeftButton);
    Click(*panel, "5");
    EXPECT_EQ(S(Shown(*panel)), "2,5");
    Click(*panel, "=");
    EXPECT_EQ(S(Shown(*panel)), "2,5");
}

TEST_F(CommaLocale, ArgumentKeyShowsTheSemicolon)
{
    QWidget host;
    auto* panel = new TCalcPanel(&host);
    panel->SetCalcStyle(ccStatistical);
    host.show();
    QToolButton* separator = KeyNamed(*panel, "Stat_,");
    ASSERT_NE(separator, nullptr);
    EXPECT_EQ(S(separator->text()), ";");
    Press(*panel, {"max", "1"});
    QTest::mouseClick(KeyNamed(*panel, "Stat_."), Qt::LeftButton);
    Press(*panel, {"5"});
    QTest::mouseClick(separator, Qt::LeftButton);
    Press(*panel, {"2", ")", "="});
    EXPECT_EQ(S(Shown(*panel)), "2");
}

TEST_F(CommaLocale, WindowComputesWithTheComma)
{
    TCalculatorDlg window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TCalcPanel& panel = *window.CalcPanel1;
    Press(panel, {"1"});
    QTest::mouseClick(KeyNamed(panel, "Ext_."), Qt::LeftButton);
    Press(panel, {"5", "*", "3", "="});
    EXPECT_EQ(S(Shown(panel)), "4,5");
}

// The comma is read one way only: a comma that cannot belong to a number is refused at its
// place, never taken as a second separator; ";" separates arguments.
TEST_F(CommaLocale, TheCommaIsOnlyEverADecimalSeparator)
{
    struct Case
    {
        const char* expression;
        const char* result; // empty: refused with a position
    };
    const Case cases[] = {{"sum(1;2;3)", "6"},
                          {"sum(1,5;2)", "3,5"},
                          {"sum(1,2,3)", ""},
                          {"sum(1, 2)", ""},
                          {"if(1<2,1,5,2,5)", ""}};
    QWidget host;
    auto* panel = new TCalcPanel(&host);
    host.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        panel->SetCalcText(QString::fromLatin1(c.expression));
        Click(*panel, "=");
        if (*c.result) {
            EXPECT_EQ(S(panel->CalcText()), c.result);
            EXPECT_TRUE(panel->Message().isEmpty());
        } else {
            EXPECT_EQ(S(panel->CalcText()), c.expression);
            EXPECT_NE(S(panel->Message()).find("position"), std::string::npos)
                << S(panel->Message());
        }
        Click(*panel, "C");
    }
}

// A number typed into a field (the plot's ranges, --from and --to): the locale's form, or a
// decimal point; never a group misread as a decimal or a decimal as a group.
TEST_F(CommaLocale, FieldNumbersAreNeverMisread)
{
    struct Case
    {
        const char* text;
        bool read;
        double value;
    };
    const Case cases[] = {{"1,5", true, 1.5},        {"1.5", true, 1.5},
                          {" -2,25 ", true, -2.25},  {"1.500", true, 1500},
                          {"1.500,5", true, 1500.5}, {"1,2,3", false, 0},
                          {"12.34", true, 12.34},    {"abc", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double value = -1;
        EXPECT_EQ(ReadUserNumber(QString::fromLatin1(c.text), value), c.read);
        if (c.read) {
            EXPECT_DOUBLE_EQ(value, c.value);
        }
    }
}

} // namespace
