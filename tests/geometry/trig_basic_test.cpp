// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// TrigBasic: functions, formats, undefined values, bad input, Clear and Close.
#include "TestSupport.h"

#include <QAccessible>
#include <QFrame>
#include <QRadioButton>

namespace geometry::test {
namespace {

// Checks the basic trig window through the shared fixture: a table of function, format and angle
// cases, then single tests of its start state, empty and bad angles, overflow, Return, option
// changes, accessibility, Clear and Close. Each test opens the window from its menu item, clicks
// radio buttons by object name, types the angle into DegreeTxt and compares Answer, working and
// message text. Table cases open the window inside the test body, the others in the fixture's
// SetUp. Close only hides the window, so opening it again returns the same widget with its values.
struct TTrigCase
{
    const char* name;
    const char* function;
    const char* format;
    const char* degrees;
    const char* answer;
};

// Formats differ in digits: Exact gives four decimals, MoreExact eight, and MostExact drops
// trailing zeros, giving 0.5, 1 and 2. Angles past a full turn reduce (750 is 720 + 30, 405 is 360
// + 45), " 3E1 " reads as 30, and a tiny negative sine shows as 0.0000 with no minus sign.
const TTrigCase kTrigCases[] = {
    {"SinExact", "Option1", "Exact", "30", "0.5000"},
    {"SinMoreExact", "Option1", "MoreExact", "60", "0.86602540"},
    {"SinMostExact", "Option1", "MostExact", "60", "0.866025403784439"},
    {"SinMostExactHalf", "Option1", "MostExact", "30", "0.5"},
    {"SinMostExactWithTurns", "Option1", "MostExact", "750", "0.5"},
    {"CosNinetyIsZero", "Option2", "MostExact", "90", "0"},
    {"CosNegative", "Option2", "Exact", "-60", "0.5000"},
    {"TanFortyFive", "Option3", "MostExact", "45", "1"},
    {"TanNinetyUndefined", "Option3", "Exact", "90", "Undefined"},
    {"CscZeroUndefined", "Option4", "Exact", "0", "Undefined"},
    {"CscThirty", "Option4", "MoreExact", "30", "2.00000000"},
    {"SecTwoSeventyUndefined", "Option5", "Exact", "270", "Undefined"},
    {"SecSixty", "Option5", "MostExact", "60", "2"},
    {"CotOneEightyUndefined", "Option6", "Exact", "180", "Undefined"},
    {"CotFortyFive", "Option6", "Exact", "405", "1.0000"},
    {"BlanksAndExponent", "Option1", "MostExact", " 3E1 ", "0.5"},
    {"FractionalDegrees", "Option1", "MoreExact", "0.5", "0.00872654"},
    {"TinyNegativeHasNoSign", "Option1", "Exact", "-0.000001", "0.0000"},
};

class TrigCaseTest : public ShapewrightTest, public testing::WithParamInterface<TTrigCase>
{
};

TEST_P(TrigCaseTest, Answer)
{
    if (QLocale::system().decimalPoint() != QLatin1Char('.')) {
        GTEST_SKIP() << "worked values are written with a decimal point";
    }
    const TTrigCase& c = GetParam();
    QWidget* trig = Open("TrigBasicMnu", "TrigBasic");
    Click(trig, c.function);
    Click(trig, c.format);
    Type(trig, "DegreeTxt", c.degrees);
    Click(trig, "GoCmd");
    EXPECT_EQ(TakeMessage(trig), "");
    EXPECT_EQ(AnswerText(trig), c.answer);
}

INSTANTIATE_TEST_SUITE_P(Trig, TrigCaseTest, testing::ValuesIn(kTrigCases),
                         [](const testing::TestParamInfo<TTrigCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

class TrigBasicTest : public ShapewrightTest
{
protected:
    // The base SetUp runs first so the fixture is ready before Open.
    void SetUp() override
    {
        ShapewrightTest::SetUp();
        trig_ = Open("TrigBasicMnu", "TrigBasic");
    }

    // Looks up the radio button by object name in the window SetUp opened.
    bool Checked(const char* name) { return Find<QRadioButton>(trig_, name)->isChecked(); }

    // Window under test, reopened in each SetUp.
    QWidget* trig_ = nullptr;
};

TEST_F(TrigBasicTest, StartState)
{
    EXPECT_TRUE(Checked("Option1"));
    EXPECT_TRUE(Checked("Exact"));
    EXPECT_EQ(BoxText(trig_, "DegreeTxt"), "");
    EXPECT_EQ(AnswerText(trig_), "");
    EXPECT_EQ(Shown(Find<QWidget>(trig_, "GoCmd")->property("text").toString()), "Calculate!");
}

// An empty angle is written back as 0 and computed, so with Option2 the answer is 1.0000 rather
// than a message.
TEST_F(TrigBasicTest, EmptyAngleBecomesZero)
{
    Click(trig_, "Option2");
    Click(trig_, "GoCmd");
    EXPECT_EQ(BoxText(trig_, "DegreeTxt"), "0");
    EXPECT_EQ(AnswerText(trig_), "1.0000");
}

// A bad angle clears the previous answer but keeps the typed text for correcting.
TEST_F(TrigBasicTest, NotANumberKeepsTheTextAndClearsTheAnswer)
{
    Type(trig_, "DegreeTxt", "30");
    Click(trig_, "GoCmd");
    Type(trig_, "DegreeTxt", "thirty");
    Click(trig_, "GoCmd");
    EXPECT_EQ(TakeMessage(trig_), "Box Degree does not hold a number:\n\"thirty\"");
    EXPECT_EQ(BoxText(trig_, "DegreeTxt"), "thirty");
    EXPECT_EQ(AnswerText(trig_), "") << "the angle changed";
}

// 1e-310 degrees is so small that its cosecant exceeds the largest double, so a message replaces
// the answer.
TEST_F(TrigBasicTest, ResultBeyondADoubleIsReported)
{
    Click(trig_, "Option4");
    Type(trig_, "DegreeTxt", "1e-310");
    Click(trig_, "GoCmd");
    EXPECT_EQ(TakeMessage(trig_), "The result is out of range.");
    EXPECT_EQ(AnswerText(trig_), "");
}

TEST_F(TrigBasicTest, ReturnCalculates)
{
    Type(trig_, "DegreeTxt", "30");
    QTest::keyClick(Find<QWidget>(trig_, "DegreeTxt"), Qt::Key_Return);
    EXPECT_EQ(AnswerText(trig_), "0.5000");
}

TEST_F(TrigBasicTest, AnotherFunctionClearsTheAnswer)
{
    Type(trig_, "DegreeTxt", "30");
    Click(trig_, "GoCmd");
    Click(trig_, "Option2");
    EXPECT_EQ(AnswerText(trig_), "");
    EXPECT_EQ(WorkingText(trig_), "");
}

// Switching format reformats the last result without GO, and the working shows the new digits too.
TEST_F(TrigBasicTest, AnotherFormatShowsTheAnswerAgainAtOnce)
{
    Type(trig_, "DegreeTxt", "60");
    Click(trig_, "GoCmd");
    ASSERT_EQ(AnswerText(trig_), "0.8660");
    Click(trig_, "MoreExact");
    EXPECT_EQ(AnswerText(trig_), "0.86602540");
    EXPECT_EQ(WorkingText(trig_), "sin 60° = 0.86602540");
}

// No child frame may be drawn as a horizontal or vertical line, and the window itself must report
// the Window role.
TEST_F(TrigBasicTest, DividerLinesAreNotInTheAccessibilityTree)
{
    for (QFrame* frame : trig_->findChildren<QFrame*>()) {
        const bool isLine =
            frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine;
        EXPECT_FALSE(isLine) << Str(frame->objectName());
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(trig_)->role(), QAccessible::Window);
}

TEST_F(TrigBasicTest, OptionGroupsAreIndependent)
{
    Click(trig_, "Option3");
    Click(trig_, "MostExact");
    EXPECT_FALSE(Checked("Option1"));
    EXPECT_TRUE(Checked("Option3"));
    EXPECT_FALSE(Checked("Exact"));
    EXPECT_TRUE(Checked("MostExact"));
}

// Clear empties the angle and the answer but leaves both radio groups as they were.
TEST_F(TrigBasicTest, ClearKeepsTheOptions)
{
    Click(trig_, "Option5");
    Click(trig_, "MoreExact");
    Type(trig_, "DegreeTxt", "60");
    Click(trig_, "GoCmd");
    Click(trig_, "ClearCmd");
    EXPECT_EQ(BoxText(trig_, "DegreeTxt"), "");
    EXPECT_EQ(AnswerText(trig_), "");
    EXPECT_TRUE(Checked("Option5"));
    EXPECT_TRUE(Checked("MoreExact"));
}

// Command2 hides the window rather than destroying it, so Open returns the same pointer with its
// angle, answer and function choice intact.
TEST_F(TrigBasicTest, CloseHidesAndTheMenuShowsTheSameValues)
{
    Click(trig_, "Option2");
    Type(trig_, "DegreeTxt", "60");
    Click(trig_, "GoCmd");
    Click(trig_, "Command2");
    EXPECT_FALSE(trig_->isVisible());
    EXPECT_EQ(Open("TrigBasicMnu", "TrigBasic"), trig_);
    EXPECT_EQ(BoxText(trig_, "DegreeTxt"), "60");
    EXPECT_EQ(AnswerText(trig_), "0.5000");
    EXPECT_TRUE(Checked("Option2"));
}

} // namespace
} // namespace geometry::test
