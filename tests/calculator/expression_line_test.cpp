// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The expression line: the caret and the selection, the line after "=", errors at their place,
// colours and parentheses, the result while typing, the angle unit, completion, and the keys
// that insert function names.
#include "GuiHelpers.h"
#include "calculator/keypad/KeypadLayouts.h"
#include "calculator/panel/Completion.h"
#include "calculator/panel/ExpressionLine.h"
#include "functions/Builtins.h"

#include <memory>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>

using namespace tallybox;
using namespace guitest;

namespace {

class LineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(500, 420);
        panel = new TCalcPanel(host.get());
        panel->SetCalcStyle(ccExtended);
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        host->activateWindow();
        QApplication::setActiveWindow(host.get());
        panel->FocusExpression();
    }
    QLineEdit* line() { return Edit(*panel); }
    void Type(const char* text) { QTest::keyClicks(line(), QString::fromLatin1(text)); }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(line(), key, mods);
    }
    std::unique_ptr<QWidget> host;
    TCalcPanel* panel = nullptr;
};

// Typed characters go where the caret is, and a screen reader hears where that is.
TEST_F(LineTest, TypingGoesToTheCaretWhichAScreenReaderFollows)
{
    Type("12+3");
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    Type("9");
    EXPECT_EQ(S(panel->CalcText()), "129+3");
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(line());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::EditableText);
    EXPECT_EQ(S(a->text(QAccessible::Name)), "Expression");
    ASSERT_NE(a->textInterface(), nullptr);
    EXPECT_EQ(a->textInterface()->cursorPosition(), 3);
    // The focused line lies inside the window, where a magnifier looks for it.
    const QRect inWindow(line()->mapTo(host.get(), QPoint(0, 0)), line()->size());
    EXPECT_TRUE(host->rect().contains(inWindow)) << inWindow.y();
    EXPECT_TRUE(line()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), line());
    const QRect c = a->textInterface()->characterRect(3);
    EXPECT_GT(c.width(), 0);
}

// The expression evaluated stays in sight above its result, and what is typed next decides
// whether the result goes on or a new expression starts.
TEST_F(LineTest, AfterEqualsTheExpressionStaysAboveItsResult)
{
    Type("12+3");
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    Type("9");
    Key(Qt::Key_End);
    Key(Qt::Key_Return);
    EXPECT_EQ(S(panel->CalcText()), "132");
    EXPECT_EQ(S(panel->Tape()), "129+3 =");
    Type("7");
    EXPECT_EQ(S(panel->CalcText()), "7");
}

struct AfterEquals
{
    const char* name;
    std::function<void(TCalcPanel&, QLineEdit*)> next;
    const char* expression;
};

class NextAfterEquals : public LineTest, public ::testing::WithParamInterface<AfterEquals>
{
};

TEST_P(NextAfterEquals, StartsAnewOrContinues)
{
    Type("1+1");
    Key(Qt::Key_Return);
    ASSERT_EQ(S(panel->CalcText()), "2");
    GetParam().next(*panel, line());
    EXPECT_EQ(S(panel->CalcText()), GetParam().expression);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, NextAfterEquals,
    ::testing::Values(
        AfterEquals{"TypedDigit", [](TCalcPanel&, QLineEdit* l) { QTest::keyClicks(l, "2+2"); },
                    "2+2"},
        AfterEquals{"TypedOperator", [](TCalcPanel&, QLineEdit* l) { QTest::keyClicks(l, "*3"); },
                    "2*3"},
        AfterEquals{"TypedLetter", [](TCalcPanel&, QLineEdit* l) { QTest::keyClicks(l, "X"); },
                    "X"},
        AfterEquals{"TypedParenthesis",
                    [](TCalcPanel&, QLineEdit* l) { QTest::keyClicks(l, "(1"); }, "(1"},
        AfterEquals{"KeypadDigit", [](TCalcPanel& p, QLineEdit*) { Press(p, {"7"}); }, "7"},
        AfterEquals{"KeypadOperator",
                    [](TCalcPanel& p, QLineEdit*) {
                        Press(p, {"+", "1"});
                    },
                    "2+1"},
        AfterEquals{"FunctionKey", [](TCalcPanel& p, QLineEdit*) { Press(p, {"sqrt"}); }, "sqrt("},
        AfterEquals{"CaretMovedFirst",
                    [](TCalcPanel&, QLineEdit* l) {
                        QTest::keyClick(l, Qt::Key_Home);
                        QTest::keyClicks(l, "1");
                    },
                    "12"},
        AfterEquals{"Paste", [](TCalcPanel& p, QLineEdit*) { p.InsertText(QStringLiteral("5")); },
                    "5"}),
    [](const ::testing::TestParamInfo<AfterEquals>& p) { return std::string(p.param.name); });

// A failed "=" leaves the expression to mend, with the place the engine names selected and its
// message on the result line; Back removes the marked character.
TEST_F(LineTest, AnErrorPointsAtItsPlace)
{
    std::vector<bool> errors;
    panel->SetOnEvaluated(
        [&](TCalcPanel*, const QString&, const QString&, bool error) { errors.push_back(error); });
    Type("2+*3");
    Key(Qt::Key_Return);
    EXPECT_EQ(S(panel->CalcText()), "2+*3");
    const std::string message = S(panel->ResultLine());
    ASSERT_NE(message.find("At position : 3"), std::string::npos) << message;
    EXPECT_EQ(S(panel->SelectedText()), "*");
    EXPECT_EQ(line()->cursorPosition(), 3);
    ASSERT_EQ(errors, std::vector<bool>{true});
    Click(*panel, "Back");
    EXPECT_EQ(S(panel->CalcText()), "2+3");
    EXPECT_TRUE(panel->ResultLine().isEmpty());
    Key(Qt::Key_Return);
    EXPECT_EQ(S(panel->CalcText()), "5");
}

TEST_F(LineTest, ErrorWithoutAPlaceLeavesTheCaretAtTheEnd)
{
    Type("2+");
    Key(Qt::Key_Return);
    EXPECT_EQ(S(panel->CalcText()), "2+");
    EXPECT_EQ(S(panel->ResultLine()), "Type mismatch for Addition. ");
    EXPECT_EQ(line()->cursorPosition(), 2);
}

// The line's parts, as the colours see them.
TEST(ScanExpression, NamesEachPart)
{
    const QString text = QStringLiteral("sin(X)+12.5e3*\"a\"\"b\"&foo");
    const auto spans = ScanExpression(text, u'.', [](const QString& n) { return n == "X"; });
    std::vector<std::pair<std::string, TSpanKind>> got;
    for (const TSpan& s : spans)
        got.emplace_back(S(text.mid(s.start, s.length)), s.kind);
    const std::vector<std::pair<std::string, TSpanKind>> want = {
        {"sin", TSpanKind::Builtin}, {"(", TSpanKind::Parenthesis},
        {"X", TSpanKind::Variable},  {")", TSpanKind::Parenthesis},
        {"+", TSpanKind::Operator},  {"12.5e3", TSpanKind::Number},
        {"*", TSpanKind::Operator},  {"\"a\"\"b\"", TSpanKind::Text},
        {"&", TSpanKind::Operator},  {"foo", TSpanKind::Name}};
    EXPECT_EQ(got, want);
    // A comma is a number's decimal separator where it is the locale's.
    const auto comma = ScanExpression(QStringLiteral("1,5;2"), u',', {});
    ASSERT_EQ(comma.size(), 3u);
    EXPECT_EQ(comma[0].length, 3);
}

TEST(Parentheses, PartnersAndStrays)
{
    const QString text = QStringLiteral("(1+(2)*\")\")+)");
    EXPECT_EQ(MatchingParenthesis(text, 0), 10);
    EXPECT_EQ(MatchingParenthesis(text, 3), 5);
    EXPECT_EQ(MatchingParenthesis(text, 5), 3);
    EXPECT_EQ(UnmatchedParentheses(text), std::vector<int>{12});
    EXPECT_EQ(UnmatchedParentheses(QStringLiteral("((1)")), std::vector<int>{0});
}

// The result shows while typing, off the interface thread, and goes when turned off.
TEST_F(LineTest, ResultShowsWhileTyping)
{
    Type("6*7");
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->ResultLine() == "= 42"; }, 3000))
        << S(panel->ResultLine());
    Type("+");
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->ResultLine().isEmpty(); }, 3000));
    Type("1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->ResultLine() == "= 43"; }, 3000));
    panel->SetPreviewEnabled(false);
    EXPECT_TRUE(panel->ResultLine().isEmpty());
    Type("0");
    QTest::qWait(400);
    EXPECT_TRUE(panel->ResultLine().isEmpty());
}

// A heavy expression typed key by key: each key cancels the evaluation under way, so the keys
// are taken at once and the line holds every one of them.
TEST_F(LineTest, AHeavyPreviewNeverHoldsTheKeys)
{
    const char* heavy = "len(rept(\"ab\",50000000))";
    for (const char* c = heavy; *c; ++c) {
        QTest::keyClick(line(), *c);
        QTest::qWait(20);
    }
    EXPECT_EQ(S(panel->CalcText()), heavy);
    Key(Qt::Key_Return);
    EXPECT_EQ(S(panel->CalcText()), "100000000");
}

class UnitShown : public LineTest, public ::testing::WithParamInterface<TCalcStyles>
{
};

// Every layout says which angle unit the trigonometric functions use.
TEST_P(UnitShown, OnEveryLayout)
{
    panel->SetCalcStyle(GetParam());
    const TCalcDisplay* d = panel->CalcForm()->Display(GetParam());
    panel->SetAngleUnit(Degrees);
    EXPECT_EQ(S(d->UnitText()), "Deg");
    panel->SetAngleUnit(Gradians);
    EXPECT_EQ(S(d->UnitText()), "Grad");
    panel->SetAngleUnit(Radians);
    EXPECT_EQ(S(d->UnitText()), "Rad");
}

INSTANTIATE_TEST_SUITE_P(Layouts, UnitShown, EveryLayout(), LayoutName);

QListWidget* CompletionList(TCalcPanel& panel)
{
    auto* c = panel.findChild<TCompletion*>();
    return c ? c->List() : nullptr;
}

TEST_F(LineTest, TwoLettersOfferTheBuiltinsAndTabTakesOne)
{
    Type("p");
    EXPECT_TRUE(!CompletionList(*panel) || !CompletionList(*panel)->isVisible());
    Type("m");
    QListWidget* list = CompletionList(*panel);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(S(list->accessibleName()), "Completions");
    EXPECT_TRUE(list->item(0)->text().startsWith("pmt(rate, nper, pv, fv, type)"))
        << S(list->item(0)->text());
    // The list never takes the keys: typing goes on in the line.
    EXPECT_EQ(QApplication::focusWidget(), line());
    Key(Qt::Key_Tab);
    EXPECT_EQ(S(panel->CalcText()), "pmt(");
    EXPECT_FALSE(list->isVisible());
}

TEST_F(LineTest, CompletionClosesWithEscapeAndOpensWithCtrlSpace)
{
    Type("2*co");
    QListWidget* list = CompletionList(*panel);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(S(panel->CalcText()), "2*co"); // Escape closed the list, it cleared nothing
    Key(Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(list->isVisible());
    ASSERT_GT(list->count(), 1);
    // Down moves the highlight; Enter takes the highlighted name, not the first.
    const QString second = list->item(1)->text().section(u'(', 0, 0);
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    EXPECT_EQ(S(panel->CalcText()), "2*" + S(second) + "(");
}

TEST_F(LineTest, HostFunctionsAreOffered)
{
    panel->SetHostFunctions({{QStringLiteral("cube"), QStringLiteral("cube(x)"),
                              QStringLiteral("x to the third power")}});
    Type("cu");
    QListWidget* list = CompletionList(*panel);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(S(list->item(0)->text()), "cube(x): x to the third power");
}

// comb and perm bring both parentheses: the caret goes between them, so the arguments typed
// next go inside.
TEST_F(LineTest, CombinationKeysPutTheCaretInside)
{
    Press(*panel, {"comb", "5", ",", "2"});
    EXPECT_EQ(S(panel->CalcText()), "combin(5,2)");
    Click(*panel, "=");
    EXPECT_EQ(S(panel->CalcText()), "10");
    Press(*panel, {"C", "perm", "5", ",", "2", "="});
    EXPECT_EQ(S(panel->CalcText()), "20");
}

// Every key that writes a function's name writes one the engine knows, in every layout.
TEST(KeypadNames, EveryFunctionKeyNamesABuiltin)
{
    int checked = 0;
    for (const keypad::Layout& layout : keypad::Layouts()) {
        for (const keypad::Row& row : layout.rows) {
            for (const keypad::Key& k : row.keys) {
                std::string name;
                if (k.action == keypad::Action::Function)
                    name = std::string(k.caption);
                else if (k.action == keypad::Action::Append &&
                         k.text.find('(') != std::string_view::npos)
                    name = std::string(k.text.substr(0, k.text.find('(')));
                if (name.empty())
                    continue; // not a function key (a digit, "(" itself)
                EXPECT_NE(FindBuiltin(name + "("), nullptr)
                    << name << " on the " << layout.name << " keypad";
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 50);
}

TEST_F(LineTest, FunctionAtTheCaret)
{
    Type("2*pmt(");
    EXPECT_EQ(S(panel->FunctionAtCaret()), "pmt");
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    EXPECT_EQ(S(panel->FunctionAtCaret()), "pmt");
    Key(Qt::Key_Home);
    EXPECT_EQ(S(panel->FunctionAtCaret()), "");
}

} // namespace
