// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Numbers in the French, Spanish, Italian and Brazilian forms (ctest runs this file once per
// locale, under LC_ALL=fr_FR.UTF-8 and the like): the comma is the decimal separator, the
// group separator is the locale's (a narrow no-break space in French), and a grouped number
// is read as that number or refused with a message, never taken for another.
#include "GuiHelpers.h"
#include "calculator/app/Calculator.h"
#include "calculator/panel/EngineText.h"

#include <QClipboard>
#include <QLocale>

using namespace tallybox;
using namespace guitest;

namespace {

struct FieldCase
{
    const char* text; // UTF-8
    bool read;
    double value;
};

class LocaleForms : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QLocale::system().decimalPoint() != QLatin1String(","))
            GTEST_SKIP() << "the system locale is not a comma locale (run it through ctest)";
    }
    static bool French() { return QLocale::system().language() == QLocale::French; }
};

TEST_F(LocaleForms, TheEngineTakesTheLocalesSeparators)
{
    NumberFormat format;
    ApplySystemLocale(format);
    EXPECT_EQ(format.DecimalSeparator, ',');
    // The narrow no-break space has no Latin-1 form: the engine groups with the no-break space.
    EXPECT_EQ(format.ThousandSeparator, French() ? "\xA0" : ".");
    if (French()) {
        EXPECT_EQ(QLocale::system().groupSeparator(), QString(QChar(0x202F)));
    }
}

// Typed into a field: the locale's form (any blank groups in French), or else a decimal
// point; a group separator counts only between groups of three.
TEST_F(LocaleForms, FieldNumbersAreNeverMisread)
{
    const FieldCase common[] = {{"1,5", true, 1.5},  {"1.5", true, 1.5}, {" -2,25 ", true, -2.25},
                                {"1,2,3", false, 0}, {"abc", false, 0},  {"1234,5", true, 1234.5}};
    const FieldCase french[] = {{"1\u202f500", true, 1500},
                                {"1\u00a0500", true, 1500},
                                {"1 500", true, 1500},
                                {"1 500,25", true, 1500.25},
                                {"12\u202f345\u202f678", true, 12345678},
                                {"1 50", false, 0},
                                {"1 5000", false, 0},
                                {"1.500", true, 1.5}};
    const FieldCase dotted[] = {{"1.500", true, 1500},
                                {"1.500,5", true, 1500.5},
                                {"12.345.678", true, 12345678},
                                {"1.5000", true, 1.5},
                                {"1 500", false, 0}};
    std::vector<FieldCase> cases(std::begin(common), std::end(common));
    if (French())
        cases.insert(cases.end(), std::begin(french), std::end(french));
    else
        cases.insert(cases.end(), std::begin(dotted), std::end(dotted));
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.text);
        double value = -1;
        EXPECT_EQ(ReadUserNumber(QString::fromUtf8(c.text), value), c.read);
        if (c.read) {
            EXPECT_DOUBLE_EQ(value, c.value);
        }
    }
}

class LocaleWindow : public LocaleForms
{
protected:
    void SetUp() override
    {
        LocaleForms::SetUp();
        if (IsSkipped())
            return;
        w = std::make_unique<TCalculatorDlg>();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    TCalcPanel& panel() { return *w->CalcPanel1; }
    // What the line gives for a typed expression: the result, or the expression left with a
    // message.
    std::pair<std::string, std::string> Evaluate(const QString& expression)
    {
        panel().SetCalcText(expression);
        Click(panel(), "=");
        std::pair<std::string, std::string> out{S(panel().CalcText()), S(panel().Message())};
        Click(panel(), "C");
        return out;
    }
    std::unique_ptr<TCalculatorDlg> w;
};

TEST_F(LocaleWindow, TheKeypadAndTheResultUseTheComma)
{
    EXPECT_EQ(S(Named<QToolButton>(panel(), "Ext_.")->text()), ",");
    Press(panel(), {"1"});
    QTest::mouseClick(Named<QToolButton>(panel(), "Ext_."), Qt::LeftButton);
    Press(panel(), {"5", "*", "3", "="});
    EXPECT_EQ(S(Shown(panel())), "4,5");
}

// In the expression line the comma is the decimal separator and ";" separates arguments; a
// point, a blank or a group separator inside a number is refused at its place with a message,
// never read as a group or a second decimal separator.
TEST_F(LocaleWindow, AGroupedNumberInTheLineIsNeverReadAsAnotherNumber)
{
    const char* refused[] = {"1.500+1", "1 500+1", "1\u00a0500+1", "1\u202f500+1", "sum(1,2,3)"};
    for (const char* expression : refused) {
        SCOPED_TRACE(expression);
        const auto [text, message] = Evaluate(QString::fromUtf8(expression));
        EXPECT_EQ(text, expression);
        EXPECT_FALSE(message.empty());
    }
    EXPECT_EQ(Evaluate(QStringLiteral("sum(1,5;2)")).first, "3,5");
    EXPECT_EQ(Evaluate(QStringLiteral("1500,5+1")).first, "1501,5");
}

// A number copied from elsewhere in the locale's grouped form is pasted without its groups.
TEST_F(LocaleWindow, PastingAGroupedNumberTakesItWhole)
{
    const QString grouped = French() ? QStringLiteral("1\u202f234,5") : QStringLiteral("1.234,5");
    QApplication::clipboard()->setText(grouped);
    w->Paste1->trigger();
    EXPECT_EQ(S(Edit(panel())->text()), "1234,5");
    Click(panel(), "=");
    EXPECT_EQ(S(Shown(panel())), "1234,5");
    if (French()) {
        // Any blank that groups thousands in French text, the no-break space among them.
        Click(panel(), "C");
        QApplication::clipboard()->setText(QStringLiteral("1\u00a0234,5"));
        w->Paste1->trigger();
        EXPECT_EQ(S(Edit(panel())->text()), "1234,5");
    }
}

} // namespace
