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

// Each test gets its own host widget. The host is 500 by 400 and owns the panel as its Qt child,
// so the panel is deleted with the host when the fixture is destroyed.
class FormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(500, 400);
        panel = new TCalcPanel(host.get());
        host->show();
        // If the window is never exposed, the ASSERT ends the test here, before its body clicks or
        // types into a widget that is not on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        // Making the host the active window lets key clicks reach the expression line. It also
        // lets the focusWidget checks later in this file see that line as focused.
        host->activateWindow();
        QApplication::setActiveWindow(host.get());
    }
    // Switching the layout alone keeps whatever text the line held. The C click afterwards empties
    // it, so a case's keys always start from nothing.
    void Use(TCalcStyles style)
    {
        panel->SetCalcStyle(style);
        Click(*panel, "C");
    }
    std::unique_ptr<QWidget> host;
    TCalcPanel* panel = nullptr;
};

// display is the expected text. When the keys end in a failed evaluation, it is the panel's
// message instead; for example, ReciprocalOfZero expects the division message.
struct KeyCase
{
    const char* name;
    TCalcStyles style;
    std::vector<const char*> keys;
    const char* display;
};

class KeySequence : public FormTest, public ::testing::WithParamInterface<KeyCase>
{
};

// Each case gets a fresh panel and starts from an empty line, because Use presses C. A case whose
// keys end in a failed evaluation is judged by its message alone. Any other case is judged by the
// shown text and the line's text.
TEST_P(KeySequence, GivesItsDisplay)
{
    const KeyCase& c = GetParam();
    Use(c.style);
    for (const char* k : c.keys)
        Click(*panel, QString::fromLatin1(k));
    // A failure leaves the expression in the line and its message on the result line.
    if (!panel->Message().isEmpty()) {
        EXPECT_EQ(S(panel->Message()), c.display);
        return;
    }
    EXPECT_EQ(S(Shown(*panel)), c.display);
    // An empty line shows "0." while its text stays "". In Clear and BackOnNothing, for example,
    // Shown gives "0." but CalcText gives "". EqualsOnNothing shows "" and also holds "".
    EXPECT_EQ(S(panel->CalcText()), std::string(c.display) == "0." ? "" : c.display);
}

// The lambda names each instance after KeyCase::name, such as
// Keys/KeySequence.GivesItsDisplay/Sum. Each name must therefore be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeySequence,
    ::testing::Values(
        KeyCase{"Sum", ccStandard, {"1", "+", "2", "="}, "3"},
        KeyCase{"TwoDigitProduct", ccStandard, {"1", "2", "*", "3", "="}, "36"},
        KeyCase{"Clear", ccStandard, {"C"}, "0."},
        KeyCase{"EqualsOnNothing", ccStandard, {"C", "="}, ""},
        KeyCase{"SqrtActsAtOnce", ccStandard, {"9", "sqrt"}, "3"},
        KeyCase{"ScientificSqrtAppends", ccScientific, {"9", "sqrt"}, "9sqrt("},
        KeyCase{"Reciprocal", ccStandard, {"4", "1/x"}, "0.25"},
        KeyCase{"ReciprocalOfZero", ccStandard, {"0", "1/x"}, "Floating point division by zero"},
        KeyCase{"PlusMinus", ccStandard, {"5", "+/-"}, "-5"},
        KeyCase{"StoreAndRecallX", ccStandard, {"5", "->X", "C", "X", "*", "2", "="}, "10"},
        KeyCase{"MissingOperand", ccStandard, {"2", "+", "="}, "Type mismatch for Addition. "},
        KeyCase{"Percent", ccStandard, {"5", "0", "%", "="}, "0.5"},
        KeyCase{"DecimalKey", ccStandard, {"1", ".", "5", "*", "2", "="}, "3"},
        KeyCase{"BackRemovesOne", ccStandard, {"1", "2", "Back"}, "1"},
        KeyCase{"BackOnNothing", ccStandard, {"Back"}, "0."},
        KeyCase{"BackToNothing", ccStandard, {"1", "Back"}, ""},
        KeyCase{"SineAppends", ccScientific, {"2", "sin"}, "2sin("},
        KeyCase{"PowerKey", ccScientific, {"x^y"}, "Power("},
        KeyCase{"PiKey", ccScientific, {"PI"}, "pi()"},
        KeyCase{"ScientificFunctions",
                ccScientific,
                {"Exp", "ln", "log", "abs", "fact", "trunc", "sign"},
                "Exp(ln(log(abs(fact(trunc(sign("},
        KeyCase{"ParenthesesAndSeparator", ccScientific, {"(", "1", ",", "2", ")"}, "(1,2)"},
        KeyCase{"CreditCardKey", ccFinancial, {"CrCd"}, "creditcardtype("},
        KeyCase{"FinancialFirstRow",
                ccFinancial,
                {"db", "nper", "rate", "ddb", "pmt", "sln"},
                "db(nper(rate(ddb(pmt(sln("},
        KeyCase{"FinancialSecondRow",
                ccFinancial,
                {"fv", "ppmt", "syd", "ipmt", "pv", "vdb"},
                "fv(ppmt(syd(ipmt(pv(vdb("},
        KeyCase{"StatisticalFirstRow",
                ccStatistical,
                {"avedev", "median", "stdev", "combin", "min", "stdevp"},
                "avedev(median(stdev(combin(min(stdevp("},
        KeyCase{"StatisticalSecondRow",
                ccStatistical,
                {"kurt", "mode", "var", "max", "permut", "varp", "PI"},
                "kurt(mode(var(max(permut(varp(pi()"},
        // The caret goes inside the parentheses comb and perm bring.
        KeyCase{"CombinAndPermut", ccExtended, {"comb", "perm"}, "combin(Permut())"},
        KeyCase{"ExtendedPowersAndLogs",
                ccExtended,
                {"sqrt", "x^y", "log", "log10", "ln", "exp"},
                "sqrt(Power(log(log10(ln(exp("},
        KeyCase{"ExtendedTrigonometry",
                ccExtended,
                {"sin", "cos", "tan", "sinh", "cosh", "tanh", "fact"},
                "sin(cos(tan(sinh(cosh(tanh(fact("},
        KeyCase{"ExtendedReciprocal", ccExtended, {"8", "1/X"}, "0.125"},
        KeyCase{"StoreAndRecallZ", ccExtended, {"2", "->Z", "C", "Z", "*", "3", "="}, "6"},
        KeyCase{"StoreAndRecallY", ccExtended, {"7", "->Y", "C", "Y", "-", "1", "="}, "6"},
        KeyCase{"Division", ccExtended, {"6", "/", "4", "="}, "1.5"}),
    [](const ::testing::TestParamInfo<KeyCase>& p) { return std::string(p.param.name); });

// "+" pressed right after "=" goes on from the result: 12 then +1 gives 13. ->Y then keeps 13
// across C, so Y-3 gives 10.
TEST_F(FormTest, ResultsContinueAndVariablesLast)
{
    Use(ccStandard);
    Press(*panel, {"3", "*", "4", "=", "+", "1", "="});
    EXPECT_EQ(S(Shown(*panel)), "13");
    Press(*panel, {"->Y", "C", "Y", "-", "3", "="});
    EXPECT_EQ(S(Shown(*panel)), "10");
    // ->X stores the text shown, an error message too.
    Press(*panel, {"C", "2", "+", "->X"});
    EXPECT_EQ(S(panel->Message()), "Type mismatch for Addition. ");
    EXPECT_EQ(panel->Evaluator()->VariableValue("X"), "Type mismatch for Addition. ");
}

// inv and hyp say which boxes get ticked. sin, cos and tan are the captions the three
// trigonometric keys are expected to carry after that.
struct TrigCase
{
    const char* name;
    bool inv, hyp;
    const char *sin, *cos, *tan;
};

class TrigKeys : public FormTest, public ::testing::WithParamInterface<TrigCase>
{
};

TEST_P(TrigKeys, FollowInvAndHyp)
{
    const TrigCase& c = GetParam();
    Use(ccScientific);
    // Every parameter starts with a new panel whose boxes are unticked, so a single click ticks
    // each box that is wanted.
    if (c.inv)
        QTest::mouseClick(Named<QCheckBox>(*panel, "cbInv1"), Qt::LeftButton);
    if (c.hyp)
        QTest::mouseClick(Named<QCheckBox>(*panel, "cbHyp1"), Qt::LeftButton);
    Click(*panel, "C");
    Click(*panel, c.sin);
    Click(*panel, c.cos);
    Click(*panel, c.tan);
    // The three keys append their names in order without closing a parenthesis. With Inv alone,
    // for example, the line shows "asin(acos(atan(".
    EXPECT_EQ(S(Shown(*panel)), std::string(c.sin) + "(" + c.cos + "(" + c.tan + "(");
    EXPECT_FALSE(Key(*panel, c.sin)->toolTip().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TrigKeys,
    ::testing::Values(TrigCase{"Inv", true, false, "asin", "acos", "atan"},
                      TrigCase{"InvHyp", true, true, "asinh", "acosh", "atanh"},
                      TrigCase{"Hyp", false, true, "sinh", "cosh", "tanh"},
                      TrigCase{"Neither", false, false, "sin", "cos", "tan"}),
    [](const ::testing::TestParamInfo<TrigCase>& p) { return std::string(p.param.name); });

// A second click on each box unticks it, and the keys go back to their plain captions and names.
// On the extended layout, ticking Inv still leaves asinh and its neighbours clickable alongside
// asin.
TEST_F(FormTest, InvAndHypNameTheKeysAndTurnBack)
{
    Use(ccScientific);
    QTest::mouseClick(Named<QCheckBox>(*panel, "cbInv1"), Qt::LeftButton);
    QTest::mouseClick(Named<QCheckBox>(*panel, "cbHyp1"), Qt::LeftButton);
    EXPECT_EQ(S(Key(*panel, "asinh")->accessibleName()), "Inverse hyperbolic sine");
    QTest::mouseClick(Named<QCheckBox>(*panel, "cbInv1"), Qt::LeftButton);
    QTest::mouseClick(Named<QCheckBox>(*panel, "cbHyp1"), Qt::LeftButton);
    EXPECT_EQ(S(Key(*panel, "sin")->accessibleName()), "Sine");

    Use(ccExtended);
    QTest::mouseClick(Named<QCheckBox>(*panel, "cbInv2"), Qt::LeftButton);
    for (const char* name : {"asin", "acos", "atan", "asinh", "acosh", "atanh"})
        Click(*panel, name);
    EXPECT_EQ(S(Shown(*panel)), "asin(acos(atan(asinh(acosh(atanh(");
    QTest::mouseClick(Named<QCheckBox>(*panel, "cbInv2"), Qt::LeftButton);
    EXPECT_NE(Key(*panel, "sinh"), nullptr);
}

// One angle unit is shared by every layout. A grad chosen on the scientific buttons shows as
// checked on the extended ones. A choice on the extended buttons moves the scientific buttons too,
// even though that layout is not shown.
TEST_F(FormTest, AngleButtonsSetAndShowTheUnit)
{
    EXPECT_EQ(panel->AngleUnit(), Degrees);
    Use(ccScientific);
    EXPECT_TRUE(Named<QRadioButton>(*panel, "rDeg")->isChecked());
    QTest::mouseClick(Named<QRadioButton>(*panel, "rGrad"), Qt::LeftButton);
    EXPECT_EQ(panel->AngleUnit(), Gradians);
    // A layout first shown after the change shows the unit too.
    Use(ccExtended);
    EXPECT_TRUE(Named<QRadioButton>(*panel, "rgrad2")->isChecked());
    QTest::mouseClick(Named<QRadioButton>(*panel, "rrad2"), Qt::LeftButton);
    EXPECT_EQ(panel->AngleUnit(), Radians);
    EXPECT_TRUE(Named<QRadioButton>(*panel, "rRad")->isChecked());
    QTest::mouseClick(Named<QRadioButton>(*panel, "rdeg2"), Qt::LeftButton);
    EXPECT_EQ(panel->AngleUnit(), Degrees);
    EXPECT_TRUE(Named<QRadioButton>(*panel, "rDeg")->isChecked());
    // Clicking a radio button leaves the keyboard focus in the expression line.
    EXPECT_EQ(QApplication::focusWidget(), Edit(*panel));

    // A host setting the unit moves the buttons along.
    panel->SetAngleUnit(Gradians);
    EXPECT_TRUE(Named<QRadioButton>(*panel, "rgrad2")->isChecked());
    EXPECT_TRUE(Named<QRadioButton>(*panel, "rGrad")->isChecked());
}

// Return and the keypad's Enter both evaluate, and typing "+8" after 42 goes on from it to give
// 50. Delete empties the whole line and Escape drops the typed "12"; after either, the display
// shows "0." again.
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
    // The expected text is built from the evaluator's DecimalSeparator, so the check holds
    // whichever separator the format uses.
    EXPECT_EQ(S(edit->text()),
              "1" + std::string(1, panel->Evaluator()->Format.DecimalSeparator) + "5");
    // Arrow keys move the caret, and a key writes where the caret is.
    QTest::keyClick(edit, Qt::Key_Left);
    Click(*panel, "2");
    EXPECT_EQ(edit->cursorPosition(), 3);
    EXPECT_TRUE(edit->text().endsWith("25"));
}

class FormLayout : public FormTest, public ::testing::WithParamInterface<TCalcStyles>
{
};

// Only the expression line may take focus, so a click on any key leaves typing where it was. Each
// direct key needs a tooltip and an accessible name and draws flat.
TEST_P(FormLayout, KeysNeverTakeTheFocusAndAreDescribed)
{
    panel->SetCalcStyle(GetParam());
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

// The display follows the text whichever layout shows it, plain (no markup), on the palette's
// face, and keeps its name; the expression line in it is right-aligned.
TEST_P(FormLayout, DisplayFollowsTheTextPlainAndKeepsItsName)
{
    // The table is indexed by the style value. It therefore counts on the styles running from zero
    // in the order standard, scientific, financial, statistical, extended.
    static const std::pair<const char*, const char*> kNames[] = {{"pnlCalcStd", "pnlStdDisp"},
                                                                 {"pnlCalcSci", "pnlSciDisp"},
                                                                 {"pnlCalcFin", "pnlFinDisp"},
                                                                 {"pnlCalcStat", "pnlStatDisp"},
                                                                 {"pnlCalcExt", "pnlExtDisp"}};
    TCalcForm* f = panel->CalcForm();
    panel->SetCalcText("2");
    // Built now, or shown before: it shows the text either way.
    TCalcDisplay* d = f->Display(GetParam());
    EXPECT_EQ(S(d->WholeText()), "2");
    EXPECT_EQ(d->backgroundRole(), QPalette::Base);
    // Markup is stored and shown as literal characters: "<b>1</b>" comes back unchanged.
    panel->SetCalcText("<b>1</b>");
    EXPECT_EQ(S(d->WholeText()), "<b>1</b>");
    EXPECT_EQ(S(f->LayoutPanel(GetParam())->objectName()), kNames[GetParam()].first);
    EXPECT_EQ(S(d->objectName()), kNames[GetParam()].second);
    // Once the layout is current, the expression line sits inside that layout's display and is
    // right-aligned there.
    panel->SetCalcStyle(GetParam());
    EXPECT_TRUE(Edit(*panel)->alignment() & Qt::AlignRight);
    EXPECT_EQ(Edit(*panel)->parentWidget(), d);
}

INSTANTIATE_TEST_SUITE_P(Layouts, FormLayout, EveryLayout(), LayoutName);

TEST_F(FormTest, KeysLeaveTheFocusInTheExpression)
{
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

TEST_F(FormTest, LatinOneRoundTrips)
{
    Use(ccStandard);
    // Each character goes in as one key event whose text carries it; the key code is the same for
    // all of them. "é" and "ß" are non-ASCII Latin-1 characters.
    for (QChar c : QString::fromUtf8("\"caf\u00e9\"&\"\u00df\""))
        QTest::sendKeyEvent(QTest::Click, Edit(*panel), Qt::Key_A, QString(c), Qt::NoModifier);
    QTest::keyClick(Edit(*panel), Qt::Key_Return);
    // Evaluating "café"&"ß" joins the two strings. The result is compared as a QString, so the
    // accented characters must come back exactly.
    EXPECT_EQ(Shown(*panel), QString::fromUtf8("caf\u00e9\u00df"));
}

} // namespace
