// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The keypad form's keys, boxes and keyboard handling, driven through a shown panel.
#include "GuiHelpers.h"

#include <memory>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QWidget>

using namespace tallybox;
using namespace guitest;

namespace {

class FormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(500, 400);
        panel = new TCalcPanel(host.get());
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        host->activateWindow();
        QApplication::setActiveWindow(host.get());
    }
    void Use(TCalcStyles style)
    {
        panel->SetCalcStyle(style);
        Click(*panel, "C");
    }
    std::unique_ptr<QWidget> host;
    TCalcPanel* panel = nullptr;
};

struct KeyCase
{
    TCalcStyles style;
    std::vector<const char*> keys;
    const char* display;
};

TEST_F(FormTest, KeySequencesGiveTheirDisplay)
{
    const std::vector<KeyCase> cases = {
        {ccStandard, {"1", "+", "2", "="}, "3"},
        {ccStandard, {"1", "2", "*", "3", "="}, "36"},
        {ccStandard, {"C"}, "0."},
        {ccStandard, {"C", "="}, ""},
        {ccStandard, {"9", "sqrt"}, "3"},
        {ccScientific, {"9", "sqrt"}, "9sqrt("},
        {ccStandard, {"4", "1/x"}, "0.25"},
        {ccStandard, {"0", "1/x"}, "Floating point division by zero"},
        {ccStandard, {"5", "+/-"}, "-5"},
        {ccStandard, {"5", "->X", "C", "X", "*", "2", "="}, "10"},
        {ccStandard, {"2", "+", "="}, "Type mismatch for Addition. "},
        {ccStandard, {"5", "0", "%", "="}, "0.5"},
        {ccStandard, {"1", ".", "5", "*", "2", "="}, "3"},
        {ccStandard, {"1", "2", "Back"}, "1"},
        {ccStandard, {"Back"}, "0."},
        {ccStandard, {"1", "Back"}, ""},
        {ccScientific, {"2", "sin"}, "2sin("},
        {ccScientific, {"x^y"}, "Power("},
        {ccScientific, {"PI"}, "pi()"},
        {ccScientific,
         {"Exp", "ln", "log", "abs", "fact", "trunc", "sign"},
         "Exp(ln(log(abs(fact(trunc(sign("},
        {ccScientific, {"(", "1", ",", "2", ")"}, "(1,2)"},
        {ccFinancial, {"CrCd"}, "creditcardtype("},
        {ccFinancial, {"db", "nper", "rate", "ddb", "pmt", "sln"}, "db(nper(rate(ddb(pmt(sln("},
        {ccFinancial, {"fv", "ppmt", "syd", "ipmt", "pv", "vdb"}, "fv(ppmt(syd(ipmt(pv(vdb("},
        {ccStatistical,
         {"avedev", "median", "stdev", "combin", "min", "stdevp"},
         "avedev(median(stdev(combin(min(stdevp("},
        {ccStatistical,
         {"kurt", "mode", "var", "max", "permut", "varp", "PI"},
         "kurt(mode(var(max(permut(varp(pi()"},
        {ccExtended, {"comb", "perm"}, "combin()Permut()"},
        {ccExtended, {"sqrt", "x^y", "log", "log10", "ln", "exp"}, "sqrt(Power(log(log10(ln(exp("},
        {ccExtended,
         {"sin", "cos", "tan", "sinh", "cosh", "tanh", "fact"},
         "sin(cos(tan(sinh(cosh(tanh(fact("},
        {ccExtended, {"8", "1/X"}, "0.125"},
        {ccExtended, {"2", "->Z", "C", "Z", "*", "3", "="}, "6"},
        {ccExtended, {"7", "->Y", "C", "Y", "-", "1", "="}, "6"},
        {ccExtended, {"6", "/", "4", "="}, "1.5"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "style " << c.style << ", first key " << c.keys.front());
        Use(c.style);
        for (const char* k : c.keys)
            Click(*panel, QString::fromLatin1(k));
        EXPECT_EQ(S(Shown(*panel)), c.display);
        EXPECT_EQ(S(panel->CalcText()), std::string(c.display) == "0." ? "" : c.display);
    }
}

TEST_F(FormTest, ResultsContinueAndVariablesLast)
{
    Use(ccStandard);
    Press(*panel, {"3", "*", "4", "=", "+", "1", "="});
    EXPECT_EQ(S(Shown(*panel)), "13");
    Press(*panel, {"->Y", "C", "Y", "-", "3", "="});
    EXPECT_EQ(S(Shown(*panel)), "10");
    // ->X stores the text shown, an error message too.
    Press(*panel, {"C", "2", "+", "->X"});
    EXPECT_EQ(S(Shown(*panel)), "Type mismatch for Addition. ");
    EXPECT_EQ(panel->Evaluator()->VariableValue("X"), "Type mismatch for Addition. ");
}

TEST_F(FormTest, InvAndHypChangeTheTrigonometricKeys)
{
    Use(ccScientific);
    TCalcForm* f = panel->CalcForm();
    struct Case
    {
        bool inv, hyp;
        const char *sin, *cos, *tan;
    };
    for (const Case& c :
         {Case{true, false, "asin", "acos", "atan"}, Case{true, true, "asinh", "acosh", "atanh"},
          Case{false, true, "sinh", "cosh", "tanh"}, Case{false, false, "sin", "cos", "tan"}}) {
        if (f->cbInv1->isChecked() != c.inv)
            QTest::mouseClick(f->cbInv1, Qt::LeftButton);
        if (f->cbHyp1->isChecked() != c.hyp)
            QTest::mouseClick(f->cbHyp1, Qt::LeftButton);
        Click(*panel, "C");
        Click(*panel, c.sin);
        Click(*panel, c.cos);
        Click(*panel, c.tan);
        EXPECT_EQ(S(Shown(*panel)), std::string(c.sin) + "(" + c.cos + "(" + c.tan + "(");
        EXPECT_FALSE(Key(*panel, c.sin)->toolTip().isEmpty());
    }
    QTest::mouseClick(f->cbInv1, Qt::LeftButton);
    QTest::mouseClick(f->cbHyp1, Qt::LeftButton);
    EXPECT_EQ(S(Key(*panel, "asinh")->accessibleName()), "Inverse hyperbolic sine");

    Use(ccExtended);
    QTest::mouseClick(f->cbInv2, Qt::LeftButton);
    for (const char* name : {"asin", "acos", "atan", "asinh", "acosh", "atanh"})
        Click(*panel, name);
    EXPECT_EQ(S(Shown(*panel)), "asin(acos(atan(asinh(acosh(atanh(");
    QTest::mouseClick(f->cbInv2, Qt::LeftButton);
    EXPECT_NE(Key(*panel, "sinh"), nullptr);
}

TEST_F(FormTest, AngleButtonsSetAndShowTheUnit)
{
    TCalcForm* f = panel->CalcForm();
    EXPECT_EQ(panel->AngleUnit(), Degrees);
    Use(ccScientific);
    EXPECT_TRUE(f->rDeg->isChecked());
    QTest::mouseClick(f->rGrad, Qt::LeftButton);
    EXPECT_EQ(panel->AngleUnit(), Gradians);
    // A layout first shown after the change shows the unit too.
    Use(ccExtended);
    EXPECT_TRUE(f->rgrad2->isChecked());
    QTest::mouseClick(f->rrad2, Qt::LeftButton);
    EXPECT_EQ(panel->AngleUnit(), Radians);
    EXPECT_TRUE(f->rRad->isChecked());
    QTest::mouseClick(f->rdeg2, Qt::LeftButton);
    EXPECT_EQ(panel->AngleUnit(), Degrees);
    EXPECT_TRUE(f->rDeg->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), f->editCalc);

    // A host setting the unit moves the buttons along.
    panel->SetAngleUnit(Gradians);
    EXPECT_TRUE(f->rgrad2->isChecked());
    EXPECT_TRUE(f->rGrad->isChecked());
}

TEST_F(FormTest, KeyboardEntersAndClears)
{
    Use(ccStandard);
    QLineEdit* edit = Edit(*panel);
    QTest::keyClicks(edit, "6*7");
    EXPECT_EQ(S(Shown(*panel)), "6*7");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(S(Shown(*panel)), "42");
    QTest::keyClicks(edit, "+8");
    QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(S(Shown(*panel)), "50");
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(S(Shown(*panel)), "0.");
    EXPECT_EQ(S(edit->text()), "");
    QTest::keyClicks(edit, "12");
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(S(Shown(*panel)), "0.");
    // The keypad's decimal key types the decimal separator.
    QTest::keyClick(edit, Qt::Key_1);
    QTest::keyClick(edit, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(edit, Qt::Key_5);
    EXPECT_EQ(S(edit->text()),
              "1" + std::string(1, panel->Evaluator()->Format.DecimalSeparator) + "5");
    // Arrow keys move the caret; the next key still appends at the end (the focus rule).
    QTest::keyClick(edit, Qt::Key_Left);
    Click(*panel, "2");
    EXPECT_EQ(edit->cursorPosition(), edit->text().size());
    EXPECT_TRUE(edit->text().endsWith("52"));
}

TEST_F(FormTest, KeysNeverTakeTheFocus)
{
    for (int s = ccStandard; s <= ccExtended; ++s) {
        panel->SetCalcStyle(static_cast<TCalcStyles>(s));
        for (auto* w : panel->findChildren<QWidget*>()) {
            if (w == Edit(*panel) || !w->isVisible())
                continue;
            EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << S(w->objectName());
        }
        for (auto* b : panel->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            EXPECT_FALSE(b->toolTip().isEmpty()) << S(b->objectName());
            EXPECT_FALSE(b->accessibleName().isEmpty()) << S(b->objectName());
            EXPECT_TRUE(b->autoRaise());
        }
    }
    panel->SetCalcStyle(ccStandard);
    EXPECT_EQ(S(Key(*panel, "->X")->accessibleName()), "Store the result in X");
    Click(*panel, "7");
    EXPECT_EQ(QApplication::focusWidget(), Edit(*panel));
    // A click on the display only gives the focus back.
    host->setFocus();
    QTest::mouseClick(DisplayOf(*panel), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), Edit(*panel));
    EXPECT_EQ(S(Shown(*panel)), "7");
}

TEST_F(FormTest, DisplaysAreWhiteRightAlignedAndPlain)
{
    TCalcForm* f = panel->CalcForm();
    for (int s = ccStandard; s <= ccExtended; ++s) {
        QLabel* d = f->Display(static_cast<TCalcStyles>(s));
        EXPECT_EQ(d->height(), 25);
        EXPECT_EQ(d->palette().color(QPalette::Window), QColor(Qt::white));
        EXPECT_TRUE(d->alignment() & Qt::AlignRight);
        EXPECT_EQ(d->textFormat(), Qt::PlainText);
    }
    // Every display follows the text, whichever layout shows.
    panel->SetCalcText("<b>1</b>");
    for (int s = ccStandard; s <= ccExtended; ++s)
        EXPECT_EQ(S(f->Display(static_cast<TCalcStyles>(s))->text()), "<b>1</b>");
    const std::vector<std::pair<const char*, const char*>> names = {{"pnlCalcStd", "pnlStdDisp"},
                                                                    {"pnlCalcSci", "pnlSciDisp"},
                                                                    {"pnlCalcFin", "pnlFinDisp"},
                                                                    {"pnlCalcStat", "pnlStatDisp"},
                                                                    {"pnlCalcExt", "pnlExtDisp"}};
    for (int s = ccStandard; s <= ccExtended; ++s) {
        EXPECT_EQ(S(f->LayoutPanel(static_cast<TCalcStyles>(s))->objectName()),
                  names[static_cast<std::size_t>(s)].first);
        EXPECT_EQ(S(f->Display(static_cast<TCalcStyles>(s))->objectName()),
                  names[static_cast<std::size_t>(s)].second);
    }
}

TEST_F(FormTest, LatinOneRoundTrips)
{
    Use(ccStandard);
    for (QChar c : QString::fromUtf8("\"caf\u00e9\"&\"\u00df\""))
        QTest::sendKeyEvent(QTest::Click, Edit(*panel), Qt::Key_A, QString(c), Qt::NoModifier);
    QTest::keyClick(Edit(*panel), Qt::Key_Return);
    EXPECT_EQ(Shown(*panel), QString::fromUtf8("caf\u00e9\u00df"));
}

} // namespace
