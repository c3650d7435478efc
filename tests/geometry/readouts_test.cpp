// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// What the windows show of a result: the whole answer in its box, the working line, the unit,
// copying, and no caption cut short. Run at 1x and, through CMake, at 1.5x scaling.
#include "TestSupport.h"

#include <array>

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>

namespace geometry::test {
namespace {

// One window driven to its longest answer: the menu item to open it, the buttons to click, the GO
// button, up to four typed values and the exact answer expected.
struct TLongestCase
{
    const char* name;
    const char* menuItem;
    const char* window;
    std::array<const char*, 3> clicks; // shape, base, format (nullptr: none)
    const char* go;
    // Values go, in order, to box A (or DegreeTxt in TrigBasic), then B, C and d. nullptr leaves
    // that box untouched.
    std::array<const char*, 4> typed;
    const char* answer;
};

// The longest answers: 15 digits, a separator, a three-digit exponent and a unit (and a sign
// where a value can be negative).
const TLongestCase kLongestCases[] = {
    {"Area",
     "AreaMnu",
     "Area",
     {"Command2", nullptr, nullptr},
     "GoCmd2",
     {"1.23456789012346E+300", "1", nullptr, nullptr},
     "1.23456789012346E+300 km²"},
    {"Perimeter",
     "PerimeterMnu",
     "Perimeter",
     {"Command1", nullptr, nullptr},
     "GoCmd1",
     {"1.23456789012346E+300", "0", "0", "0"},
     "1.23456789012346E+300 km"},
    {"SurfaceArea",
     "SurfaceAreaMnu",
     "SurfaceArea",
     {"Command3", "RectBase2", nullptr},
     "GoCmd6",
     {"1.23456789012346E+300", "1", "0", "0"},
     "1.23456789012346E+300 km²"},
    {"Volume",
     "VolumeMnu",
     "Volume",
     {"Command1", "RectBase1", nullptr},
     "GoCmd2",
     {"1.23456789012346E+300", "1", "1", nullptr},
     "1.23456789012346E+300 km³"},
    {"TrigBasic",
     "TrigBasicMnu",
     "TrigBasic",
     {"Option4", "MostExact", nullptr},
     "GoCmd",
     {"-1E-300", nullptr, nullptr, nullptr},
     "-5.72957795130823E+301"},
};

class LongestAnswerTest : public ShapewrightTest, public testing::WithParamInterface<TLongestCase>
{
};

TEST_P(LongestAnswerTest, ShowsWholeInTheBox)
{
    if (QLocale::system().decimalPoint() != QLatin1Char('.')) {
        GTEST_SKIP() << "worked values are written with a decimal point";
    }
    const TLongestCase& c = GetParam();
    QWidget* window = Open(c.menuItem, c.window);
    // Only windows that have a unit chooser get km, which adds the unit suffix and makes the
    // answer as long as possible.
    if (auto* unit = window->findChild<QComboBox*>(QStringLiteral("Unit"))) {
        unit->setCurrentText(QStringLiteral("km"));
    }
    for (const char* click : c.clicks) {
        if (click != nullptr) {
            Click(window, click);
        }
    }
    // boxes[0] is never used, because index 0 always takes firstBox.
    const char* boxes[] = {"A", "B", "C", "d"};
    const char* firstBox = std::string(c.window) == "TrigBasic" ? "DegreeTxt" : "A";
    for (size_t i = 0; i < c.typed.size(); ++i) {
        if (c.typed[i] != nullptr) {
            Type(window, i == 0 ? firstBox : boxes[i], c.typed[i]);
        }
    }
    Click(window, c.go);
    // An empty message from TakeMessage is expected, so the 300-digit-scale inputs must be
    // accepted rather than refused.
    EXPECT_EQ(TakeMessage(window), "");
    auto* answer = Find<QLineEdit>(window, "Answer");
    EXPECT_EQ(Str(answer->text()), c.answer);
    // The measured width of the text plus 8 pixels of margin must fit the box. The answer has to
    // fit by the box's width or by a smaller font, and the next check sets a floor of 7 points for
    // that font.
    const int needed = QFontMetrics(answer->font()).horizontalAdvance(answer->text());
    EXPECT_LE(needed + 8, answer->width()) << "font " << answer->font().pointSizeF() << " pt";
    EXPECT_GE(answer->font().pointSizeF(), 7.0) << "still legible";
}

INSTANTIATE_TEST_SUITE_P(Windows, LongestAnswerTest, testing::ValuesIn(kLongestCases),
                         [](const testing::TestParamInfo<TLongestCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

struct TWindowCase
{
    const char* menuItem;
    const char* window;
};

class NothingCutTest : public ShapewrightTest, public testing::WithParamInterface<TWindowCase>
{
protected:
    // Every caption in view fits its control.
    void ExpectNothingCut(QWidget* window, const std::string& state)
    {
        // Picture1 is skipped. Working wraps its text and is measured by height in LongWorkingTest
        // instead.
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(window) || label->objectName() == QLatin1String("Picture1") ||
                label->objectName() == QLatin1String("Working")) {
                continue;
            }
            // A label whose preferred width is wider than its actual width would show a cut
            // caption.
            EXPECT_LE(label->sizeHint().width(), label->width())
                << state << ": " << Str(label->objectName()) << " \"" << Str(label->text()) << '"';
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(window)) {
                continue;
            }
            // A radio button's sizeHint includes its indicator, so it is used directly. Other
            // buttons are measured as the advance of their text after Shown plus 6 pixels.
            const int needed = qobject_cast<QRadioButton*>(button) != nullptr
                                   ? button->sizeHint().width()
                                   : button->fontMetrics().horizontalAdvance(
                                         QString::fromStdString(Shown(button->text()))) +
                                         6;
            EXPECT_LE(needed, button->width()) << state << ": " << Str(button->objectName());
        }
        for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
            // The group box title needs its text advance plus 16 pixels to fit.
            EXPECT_LE(frame->fontMetrics().horizontalAdvance(frame->title()) + 16, frame->width())
                << state << ": " << Str(frame->objectName());
        }
        // Every item of a chooser fits beside its arrow.
        for (QComboBox* chooser : window->findChildren<QComboBox*>()) {
            EXPECT_LE(chooser->sizeHint().width(), chooser->width())
                << state << ": " << Str(chooser->objectName());
        }
    }
};

// The window is checked as first opened, then again after each choice is clicked. Each recheck is
// labelled with the button's object name so a failure names the state it happened in.
TEST_P(NothingCutTest, InAnyChoice)
{
    QWidget* window = Open(GetParam().menuItem, GetParam().window);
    ExpectNothingCut(window, "created");
    int choices = 0;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QString name = button->objectName();
        // A choice is any button whose name starts with Command or Option, or contains Base.
        const bool isChoice = name.startsWith(QLatin1String("Command")) ||
                              name.contains(QLatin1String("Base")) ||
                              name.startsWith(QLatin1String("Option"));
        // OK and Close hide the window, in whatever language they are written.
        const std::string shown = Shown(button->text());
        const bool hides =
            shown == Str(QCoreApplication::translate("geometry::TShapeForm", "OK")) ||
            shown == Str(QCoreApplication::translate("geometry::TTrigIsComing", "OK")) ||
            shown == Str(QCoreApplication::translate("geometry::TTrigBasic", "Close"));
        if (!isChoice || hides) {
            continue;
        }
        // The list is taken once, but visibility and enabled state are read at each turn. A button
        // that an earlier click revealed is still clicked and checked.
        if (button->isEnabled() && button->isVisibleTo(window)) {
            QTest::mouseClick(button, Qt::LeftButton);
            ExpectNothingCut(window, Str(name));
            ++choices;
        }
    }
    // Every window but the placeholder has choices; none found would test only the first view.
    EXPECT_EQ(choices > 0, GetParam().window != std::string("TrigIsComing"));
}

// Each instance is named after its window.
INSTANTIATE_TEST_SUITE_P(Windows, NothingCutTest,
                         testing::Values(TWindowCase{"AreaMnu", "Area"},
                                         TWindowCase{"PerimeterMnu", "Perimeter"},
                                         TWindowCase{"SurfaceAreaMnu", "SurfaceArea"},
                                         TWindowCase{"VolumeMnu", "Volume"},
                                         TWindowCase{"TrigBasicMnu", "TrigBasic"},
                                         TWindowCase{"TrigMnu", "TrigIsComing"}),
                         [](const testing::TestParamInfo<TWindowCase>& paramInfo) {
                             return std::string(paramInfo.param.window);
                         });

class ReadoutTest : public ShapewrightTest
{
protected:
    // Radius 10 is expected to give 314, which is 10² × 3.14. Radius 1.5 gives 1.5² × 3.14 =
    // 7.065.
    QWidget* Circle(const char* radius)
    {
        QWidget* area = Open("AreaMnu", "Area");
        Click(area, "Command5");
        Type(area, "A", radius);
        Click(area, "GoCmd5");
        // Ctrl+C is the window's shortcut, heard while the window is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(area));
        return area;
    }
};

// After switching to Command1 with A = 4, B = 3 and C = 5, the working line is rebuilt for the new
// formula: (3 + 5) / 2 = 4, and 4 × 4 = 16.
TEST_F(ReadoutTest, WorkingPutsTheNumbersIntoTheFormula)
{
    QWidget* area = Circle("10");
    EXPECT_EQ(WorkingText(area), "A² × 3.14 = 10² × 3.14 = 314");
    EXPECT_EQ(Str(Find<QWidget>(area, "Working")->accessibleName()), "Working");
    Click(area, "Command1");
    TypeAll(area, {{"A", "4"}, {"B", "3"}, {"C", "5"}});
    Click(area, "GoCmd1");
    EXPECT_EQ(WorkingText(area), "((B + C) / 2) × A = ((3 + 5) / 2) × 4 = 16");
}

TEST_F(ReadoutTest, WorkingScreenReaderReadsTheWholeText)
{
    QWidget* area = Circle("10");
    QAccessibleInterface* working =
        QAccessible::queryAccessibleInterface(Find<QWidget>(area, "Working"));
    ASSERT_NE(working, nullptr);
    // A screen reader reads the line as static text named "Working". The text interface, read from
    // 0 to characterCount, must give the whole formula, not a shortened one.
    EXPECT_EQ(working->role(), QAccessible::StaticText);
    EXPECT_EQ(Str(working->text(QAccessible::Name)), "Working");
    ASSERT_NE(working->textInterface(), nullptr);
    EXPECT_EQ(Str(working->textInterface()->text(0, working->textInterface()->characterCount())),
              "A² × 3.14 = 10² × 3.14 = 314");
}

struct TLongWorkingCase
{
    const char* name;
    const char* solid;
    const char* base; // nullptr: a round solid
    const char* go;
    std::array<const char*, 4> typed;
    // When set, the test picks index 1 of the Pi chooser instead of the window's starting choice.
    bool fullPi;
};

class LongWorkingTest : public ReadoutTest, public testing::WithParamInterface<TLongWorkingCase>
{
};

// The working line shows its whole text, wrapped and in a smaller face where it must, and it
// can be selected: the result at its end is never cut off.
TEST_P(LongWorkingTest, ShowsWholeAndSelectable)
{
    const TLongWorkingCase& c = GetParam();
    QWidget* surface = Open("SurfaceAreaMnu", "SurfaceArea");
    if (c.fullPi) {
        Find<QComboBox>(surface, "Pi")->setCurrentIndex(1);
    }
    Find<QComboBox>(surface, "Unit")->setCurrentText(QStringLiteral("cm"));
    Click(surface, c.solid);
    if (c.base != nullptr) {
        Click(surface, c.base);
    }
    for (std::size_t r = 0; r < c.typed.size(); ++r) {
        if (c.typed[r] != nullptr) {
            // The braced list is indexed by r, so the r-th typed value goes to box A, B, C or d.
            Type(surface, std::array{"A", "B", "C", "d"}[r], c.typed[r]);
        }
    }
    Click(surface, c.go);
    auto* working = Find<QLabel>(surface, "Working");
    // The tooltip carries the same full text as the label.
    EXPECT_EQ(Str(working->text()), Str(working->toolTip()));
    // The result must end the line, the part most at risk of being cut.
    EXPECT_TRUE(working->text().endsWith(QString::fromStdString(AnswerText(surface))));
    const QRect room = working->contentsRect();
    // The label is wrapped at its content width inside a rectangle 100000 pixels tall, which in
    // practice never limits height. The height this needs must fit the label's contents rectangle,
    // and the next check keeps the font at 5 points or more.
    const int needed =
        working->fontMetrics()
            .boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, working->text())
            .height();
    EXPECT_LE(needed, room.height()) << Str(working->text());
    EXPECT_GE(working->font().pointSizeF(), 5.0);
    EXPECT_TRUE(working->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    EXPECT_TRUE(working->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LongWorkingTest,
    testing::Values(
        TLongWorkingCase{
            "Cylinder", "Command2", nullptr, "GoCmd4", {"2", "5", nullptr, nullptr}, false},
        TLongWorkingCase{"CylinderFullPi",
                         "Command2",
                         nullptr,
                         "GoCmd4",
                         {"2.123456789", "5.987654321", nullptr, nullptr},
                         true},
        TLongWorkingCase{"PyramidOnPolygon",
                         "Command3",
                         "PolyBase2",
                         "GoCmd7",
                         {"123456.789", "987654.321", "55555.5", "12"},
                         false}),
    [](const testing::TestParamInfo<TLongWorkingCase>& paramInfo) {
        return std::string(paramInfo.param.name);
    });

TEST_F(ReadoutTest, TrigWorkingNamesTheFunction)
{
    QWidget* trig = Open("TrigBasicMnu", "TrigBasic");
    // No Option button is clicked, so the expected "sin" shows that the window's starting choice
    // is the sine.
    Click(trig, "MostExact");
    Type(trig, "DegreeTxt", "30");
    Click(trig, "GoCmd");
    EXPECT_EQ(WorkingText(trig), "sin 30° = 0.5");
}

struct TUnitCase
{
    const char* name;
    const char* menuItem;
    const char* window;
    const char* shape;
    const char* go;
    const char* answer;
};

class UnitTest : public ShapewrightTest, public testing::WithParamInterface<TUnitCase>
{
};

// The answer is first worked out with no unit. Choosing cm must redisplay it with the unit at
// once, without another GO click. The four expected answers trace from A = 10 as 10² × 3.14 = 314,
// 2 × 3.14 × 10 = 62.8, 4 × 3.14 × 10² = 1256 and 4/3 × 3.14 × 10³ = 4186.66666666667.
TEST_P(UnitTest, RaisedToThePowerOfTheQuantity)
{
    const TUnitCase& c = GetParam();
    QWidget* window = Open(c.menuItem, c.window);
    Click(window, c.shape);
    Type(window, "A", "10");
    Click(window, c.go);
    auto* unit = Find<QComboBox>(window, "Unit");
    EXPECT_EQ(Str(unit->accessibleName()), "Unit");
    unit->setCurrentText(QStringLiteral("cm"));
    EXPECT_EQ(AnswerText(window), c.answer) << "a new unit shows the answer again at once";
    // The same text, unit included, must also appear somewhere in the working line.
    EXPECT_NE(WorkingText(window).find(c.answer), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Windows, UnitTest,
                         testing::Values(TUnitCase{"AreaSquare", "AreaMnu", "Area", "Command5",
                                                   "GoCmd5", "314 cm²"},
                                         TUnitCase{"PerimeterPlain", "PerimeterMnu", "Perimeter",
                                                   "Command5", "GoCmd5", "62.8 cm"},
                                         TUnitCase{"SurfaceSquare", "SurfaceAreaMnu", "SurfaceArea",
                                                   "Command5", "GoCmd9", "1256 cm²"},
                                         TUnitCase{"VolumeCube", "VolumeMnu", "Volume", "Command5",
                                                   "GoCmd9", "4186.66666666667 cm³"}),
                         [](const testing::TestParamInfo<TUnitCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

TEST_F(ReadoutTest, UnitIsRememberedForTheNextStart)
{
    QWidget* area = Open("AreaMnu", "Area");
    Find<QComboBox>(area, "Unit")->setCurrentText(QStringLiteral("ft"));
    area->close();
    // Flushing deletions makes the reopened window a new one, so "ft" can only come from what was
    // remembered.
    FlushDeletes();
    QWidget* fresh = Open("AreaMnu", "Area");
    EXPECT_EQ(Str(Find<QComboBox>(fresh, "Unit")->currentText()), "ft");
    // The Volume window still shows "none", so a unit chosen in Area is not carried over to
    // Volume.
    EXPECT_EQ(Str(Find<QComboBox>(Open("VolumeMnu", "Volume"), "Unit")->currentText()), "none");
}

TEST_F(ReadoutTest, UnitNoneAddsNothing)
{
    QWidget* area = Circle("10");
    EXPECT_EQ(AnswerText(area), "314");
}

TEST_F(ReadoutTest, DoubleClickSelectsTheWholeAnswer)
{
    QWidget* area = Circle("1.5");
    auto* answer = Find<QLineEdit>(area, "Answer");
    ASSERT_EQ(Str(answer->text()), "7.065");
    // The double-click at the centre must select the whole number, point included, and not just
    // the digits on one side of it.
    QTest::mouseDClick(answer, Qt::LeftButton, {}, answer->rect().center());
    EXPECT_EQ(Str(answer->selectedText()), "7.065");
}

TEST_F(ReadoutTest, CtrlCInTheAnswerCopiesItWithItsUnit)
{
    QWidget* area = Open("AreaMnu", "Area");
    Find<QComboBox>(area, "Unit")->setCurrentText(QStringLiteral("cm"));
    Click(area, "Command5");
    Type(area, "A", "10");
    Click(area, "GoCmd5");
    // The clipboard is cleared before each copy so that a value left from an earlier step cannot
    // pass the check.
    QApplication::clipboard()->clear();
    QTest::keyClick(Find<QLineEdit>(area, "Answer"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Str(QApplication::clipboard()->text()), "314 cm²");
}

// Ctrl+C in an input box copies the answer only when nothing is selected there. With a selection
// it copies the selection, here the typed radius "10".
TEST_F(ReadoutTest, CtrlCInAnInputBoxWithNothingSelectedCopiesTheAnswer)
{
    QWidget* area = Circle("10");
    QApplication::clipboard()->clear();
    auto* box = Find<QLineEdit>(area, "A");
    box->deselect();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Str(QApplication::clipboard()->text()), "314");
    box->selectAll();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Str(QApplication::clipboard()->text()), "10") << "a selection copies as usual";
}

TEST_F(ReadoutTest, CtrlCOnTheWindowCopiesTheAnswer)
{
    QWidget* area = Circle("10");
    QApplication::clipboard()->clear();
    // The key goes to a button, which has no copy of its own, so the window's shortcut handles it.
    QTest::keyClick(Find<QWidget>(area, "Command1"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Str(QApplication::clipboard()->text()), "314");
}

TEST_F(ReadoutTest, ContextMenuCopyCopiesTheWholeAnswer)
{
    QWidget* area = Circle("10");
    auto* answer = Find<QLineEdit>(area, "Answer");
    QApplication::clipboard()->clear();
    // A synthetic mouse context-menu event at (5, 5) brings up the answer's menu. The menu is then
    // found by its object name, and its first action must be Copy.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            answer->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(answer, &event);
    auto* menu = answer->findChild<QMenu*>(QStringLiteral("AnswerMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->actions().isEmpty());
    QAction* copy = menu->actions().constFirst();
    EXPECT_EQ(Str(copy->text()), "Copy");
    copy->trigger();
    menu->close();
    EXPECT_EQ(Str(QApplication::clipboard()->text()), "314");
}

} // namespace
} // namespace geometry::test
