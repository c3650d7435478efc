// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The windows without a mouse and with a screen reader: Alt letters, Enter, Escape, Tab,
// Ctrl+C from anywhere, and what a screen reader is told.
#include "TestSupport.h"

#include <map>
#include <set>
#include <vector>

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

namespace geometry::test {
namespace {

// One window under test, opened by its menu item and found by object name; each entry of states is
// a list of clicks, and the window is checked once those clicks are done.
struct TWindowCase
{
    const char* menuItem;
    const char* window;
    std::vector<std::vector<const char*>> states; // clicks that lead to each state looked at
};

// The window is not reopened between states, so clicks build on the earlier ones: e.g. Area is
// checked as it opens, then after Command1, then after Command4 as well; an empty list checks the
// window as it first appears.
const TWindowCase kWindowCases[] = {
    {"AreaMnu", "Area", {{}, {"Command1"}, {"Command4"}, {"Command5"}}},
    {"PerimeterMnu", "Perimeter", {{"Command1"}, {"Command4"}}},
    {"SurfaceAreaMnu", "SurfaceArea", {{}, {"Command1", "TriBase1"}, {"Command3", "PolyBase2"}}},
    {"VolumeMnu", "Volume", {{"Command1", "PolyBase1"}, {"Command3", "TriBase2"}, {"Command5"}}},
    {"TrigBasicMnu", "TrigBasic", {{}}},
    {"TrigMnu", "TrigIsComing", {{}}},
};

class MnemonicTest : public ShapewrightTest, public testing::WithParamInterface<TWindowCase>
{
};

// Every button, box label and frame in view has an Alt letter, and no two share one.
TEST_P(MnemonicTest, EveryCaptionInViewHasItsOwnAltLetter)
{
    // The window is opened once for all of its states, so each state starts from whatever the
    // previous one left.
    QWidget* window = Open(GetParam().menuItem, GetParam().window);
    for (const auto& clicks : GetParam().states) {
        for (const char* click : clicks) {
            Click(window, click);
        }
        // seen maps each Alt letter to the first control that used it, and it is rebuilt for every
        // state, so only captions shown together are compared.
        std::map<QChar, const QWidget*> seen;
        int captions = 0;
        // Controls hidden within the window and empty captions are skipped, so only what can be
        // reached in this state counts toward captions.
        const auto check = [&](const QWidget* control, const QString& caption) {
            if (!control->isVisibleTo(window) || caption.isEmpty()) {
                return;
            }
            ++captions;
            // A caption without an Alt letter fails; that control is then left out of the clash
            // check, since it has no letter to compare.
            const QChar letter = Mnemonic(caption);
            EXPECT_FALSE(letter.isNull()) << Str(control->objectName()) << " " << Str(caption);
            if (letter.isNull()) {
                return;
            }
            // emplace keeps the first control for a letter; when the letter was already taken, at
            // points to that earlier control.
            const auto [at, isNew] = seen.emplace(letter, control);
            // The two base rows lie on one spot: only one of two buttons there is seen.
            const bool sameSpot = at->second->geometry() == control->geometry();
            EXPECT_TRUE(isNew || sameSpot)
                << Str(control->objectName()) << " and " << Str(at->second->objectName())
                << " share Alt+" << Str(QString(letter));
        };
        // QAbstractButton covers push buttons and radio buttons alike.
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            check(button, button->text());
        }
        // Only labels with a buddy pass focus on through their Alt letter, so labels without one
        // are not checked.
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->buddy() != nullptr) {
                check(label, label->text());
            }
        }
        // Frame1's title is checked only in TrigBasic; in the other windows it is skipped.
        for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
            if (frame->objectName() != QLatin1String("Frame1") ||
                GetParam().window == std::string("TrigBasic")) {
                check(frame, frame->title());
            }
        }
        // A window whose captions were all missed would pass unseen.
        EXPECT_GT(captions, 0) << GetParam().window;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, MnemonicTest, testing::ValuesIn(kWindowCases),
                         [](const testing::TestParamInfo<TWindowCase>& paramInfo) {
                             return std::string(paramInfo.param.window);
                         });

// One way of pressing Enter: the main Return key, or the keypad's Enter, which Qt reports as
// Key_Enter with KeypadModifier.
struct TEnterCase
{
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class EnterOnButtonTest : public ShapewrightTest, public testing::WithParamInterface<TEnterCase>
{
protected:
    // Focuses the named control first, so the key lands on it as it would after tabbing there; the
    // key and modifiers come from the current case.
    void Press(QWidget* window, const char* button)
    {
        QWidget* control = Find<QWidget>(window, button);
        control->setFocus();
        QTest::keyClick(control, GetParam().key, GetParam().modifiers);
    }
};

// Enter on a focused shape, base, GO, OK or Clear button presses it.
TEST_P(EnterOnButtonTest, PressesTheFocusedButton)
{
    QWidget* volume = Open("VolumeMnu", "Volume");
    // Each press is judged by its effect: a chosen shape or base button turns disabled, GO fills
    // the answer, Clear empties the boxes and Command7 hides the window.
    Press(volume, "Command1");
    EXPECT_FALSE(Enabled(volume, "Command1")) << "Prism chosen";
    Press(volume, "RectBase1");
    EXPECT_FALSE(Enabled(volume, "RectBase1")) << "base chosen";
    TypeAll(volume, {{"A", "2"}, {"B", "3"}, {"C", "4"}});
    Press(volume, "GoCmd2");
    // With the sides 2, 3 and 4 typed in, the answer must be 2 × 3 × 4 = 24.
    EXPECT_EQ(AnswerText(volume), "24");
    Press(volume, "ClearCmd");
    EXPECT_EQ(BoxText(volume, "A"), "");
    Press(volume, "Command7");
    EXPECT_FALSE(volume->isVisible());

    QWidget* trig = Open("TrigBasicMnu", "TrigBasic");
    Type(trig, "DegreeTxt", "30");
    Press(trig, "GoCmd");
    // The answer for 30 degrees is expected with four decimal places, 0.5000.
    EXPECT_EQ(AnswerText(trig), "0.5000");
    Press(trig, "Command2");
    EXPECT_FALSE(trig->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, EnterOnButtonTest,
                         testing::Values(TEnterCase{"Return", Qt::Key_Return, {}},
                                         TEnterCase{"KeypadEnter", Qt::Key_Enter,
                                                    Qt::KeypadModifier}),
                         [](const testing::TestParamInfo<TEnterCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

TEST_F(ShapewrightTest, EscapeLeavesAShapeWindowAsOkDoes)
{
    // Escape is pressed in a box, and the window must be both hidden and reset: the box empty,
    // Command5 enabled again and the title back to the plain one.
    QWidget* area = Open("AreaMnu", "Area");
    Click(area, "Command5");
    Type(area, "A", "10");
    QTest::keyClick(Find<QWidget>(area, "A"), Qt::Key_Escape);
    EXPECT_FALSE(area->isVisible());
    EXPECT_EQ(BoxText(area, "A"), "");
    EXPECT_TRUE(Enabled(area, "Command5")) << "reset as OK resets";
    EXPECT_EQ(Str(area->windowTitle()), "Shapewright - Area");
}

TEST_F(ShapewrightTest, EscapeLeavesTheTrigWindowAsCloseDoes)
{
    // Unlike the shape windows, Escape here only hides, so the angle typed in is still there when
    // the window comes back.
    QWidget* trig = Open("TrigBasicMnu", "TrigBasic");
    Type(trig, "DegreeTxt", "30");
    QTest::keyClick(Find<QWidget>(trig, "Option2"), Qt::Key_Escape);
    EXPECT_FALSE(trig->isVisible());
    EXPECT_EQ(BoxText(trig, "DegreeTxt"), "30") << "Close keeps the values";
}

TEST_F(ShapewrightTest, TrigWindowOpensWithTheFocusInItsAngleBox)
{
    QWidget* trig = Open("TrigBasicMnu", "TrigBasic");
    // Waits until the window is active, since focusWidget gives the focus of the active window
    // only.
    ASSERT_TRUE(QTest::qWaitForWindowActive(trig));
    EXPECT_EQ(Str(QApplication::focusWidget()->objectName()), "DegreeTxt");
}

// clicks choose what the window shows; order lists the control holding focus before each Tab
// press, starting from Command1.
struct TTabCase
{
    const char* menuItem;
    const char* window;
    std::vector<const char*> clicks;
    std::vector<const char*> order; // from the first shape button round to it again
};

// The chosen shape's button is absent from order, e.g. Command3 in Area and also RectBase2 in
// Volume, since a chosen button is disabled and Tab passes over it.
const TTabCase kTabCases[] = {
    {"AreaMnu",
     "Area",
     {"Command3"},
     {"Command1", "Command2", "Command4", "Command5", "A", "B", "GoCmd3", "Unit", "Pi", "Answer",
      "Working", "Command7", "ClearCmd"}},
    {"VolumeMnu",
     "Volume",
     {"Command3", "RectBase2"},
     {"Command1", "Command2", "Command4", "Command5", "TriBase2", "PolyBase2", "A", "B", "C",
      "GoCmd6", "Unit", "Pi", "Answer", "Working", "Command7", "ClearCmd"}},
};

class TabOrderTest : public ShapewrightTest, public testing::WithParamInterface<TTabCase>
{
};

// Tab follows the layout: shapes, bases, boxes, GO, the choices, the answer, OK, Clear.
TEST_P(TabOrderTest, FollowsTheLayout)
{
    QWidget* window = Open(GetParam().menuItem, GetParam().window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (const char* click : GetParam().clicks) {
        Click(window, click);
    }
    // Focus starts at Command1 and each round records focus and then tabs once, so after
    // order.size() presses focus must have come back round to Command1.
    Find<QWidget>(window, "Command1")->setFocus();
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < GetParam().order.size(); ++i) {
        seen.push_back(Str(QApplication::focusWidget()->objectName()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(seen, std::vector<std::string>(GetParam().order.begin(), GetParam().order.end()));
    EXPECT_EQ(Str(QApplication::focusWidget()->objectName()), "Command1") << "round again";
}

INSTANTIATE_TEST_SUITE_P(Windows, TabOrderTest, testing::ValuesIn(kTabCases),
                         [](const testing::TestParamInfo<TTabCase>& paramInfo) {
                             return std::string(paramInfo.param.window);
                         });

// name gives the case its test name.
struct TCopyCase
{
    const char* name;
    const char* menuItem;
    const char* window;
    const char* focus; // where Ctrl+C is pressed
};

class CopyFromAnywhereTest : public ShapewrightTest, public testing::WithParamInterface<TCopyCase>
{
};

// Ctrl+C copies the answer with its unit from any control but an input box with a selection.
TEST_P(CopyFromAnywhereTest, CopiesTheAnswer)
{
    const TCopyCase& c = GetParam();
    QWidget* window = Open(c.menuItem, c.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The trig answer is the default; the shape-window branch replaces it.
    std::string expected = "0.5000";
    if (std::string(c.window) == "TrigBasic") {
        Type(window, "DegreeTxt", "30");
        Click(window, "GoCmd");
    } else {
        // A circle with A = 10 in centimetres must copy as 314 cm², the answer followed by its
        // squared unit.
        Find<QComboBox>(window, "Unit")->setCurrentText(QStringLiteral("cm"));
        Click(window, "Command5");
        Type(window, "A", "10");
        Click(window, "GoCmd5");
        expected = "314 cm²";
    }
    // A known text is put on the clipboard first, so a press that copies nothing fails instead of
    // passing on an earlier answer.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QWidget* control = Find<QWidget>(window, c.focus);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Str(QApplication::clipboard()->text()), expected);
}

// The InputBox and TrigAngle cases press Ctrl+C in an input box with no selection, where the
// answer must still be what is copied.
INSTANTIATE_TEST_SUITE_P(
    Windows, CopyFromAnywhereTest,
    testing::Values(TCopyCase{"UnitChooser", "AreaMnu", "Area", "Unit"},
                    TCopyCase{"PiChooser", "AreaMnu", "Area", "Pi"},
                    TCopyCase{"ShapeButton", "AreaMnu", "Area", "Command1"},
                    TCopyCase{"InputBox", "AreaMnu", "Area", "A"},
                    TCopyCase{"TrigOption", "TrigBasicMnu", "TrigBasic", "Option1"},
                    TCopyCase{"TrigFormat", "TrigBasicMnu", "TrigBasic", "MostExact"},
                    TCopyCase{"TrigAngle", "TrigBasicMnu", "TrigBasic", "DegreeTxt"},
                    TCopyCase{"TrigButton", "TrigBasicMnu", "TrigBasic", "ClearCmd"}),
    [](const testing::TestParamInfo<TCopyCase>& paramInfo) {
        return std::string(paramInfo.param.name);
    });

TEST_F(ShapewrightTest, CtrlCInABoxWithASelectionCopiesTheSelection)
{
    QWidget* trig = Open("TrigBasicMnu", "TrigBasic");
    ASSERT_TRUE(QTest::qWaitForWindowActive(trig));
    Type(trig, "DegreeTxt", "30");
    Click(trig, "GoCmd");
    auto* box = Find<QLineEdit>(trig, "DegreeTxt");
    box->setFocus();
    // With the whole box selected, Ctrl+C copies the box's own text, 30, rather than the answer.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Str(QApplication::clipboard()->text()), "30");
}

// Returns the accessibility interface of the named control, from which the tests read its name,
// description and label relations.
QAccessibleInterface* Accessible(QWidget* window, const char* name)
{
    return QAccessible::queryAccessibleInterface(Find<QWidget>(window, name));
}

// The chosen shape and base are told as chosen, not merely as unavailable.
TEST_F(ShapewrightTest, ScreenReaderHearsTheChosenShapeAndBase)
{
    QWidget* volume = Open("VolumeMnu", "Volume");
    Click(volume, "Command3");
    Click(volume, "TriBase2");
    // A chosen button reports "chosen" as its accessible description; any button not chosen
    // reports an empty one.
    EXPECT_EQ(Str(Accessible(volume, "Command3")->text(QAccessible::Description)), "chosen");
    EXPECT_EQ(Str(Accessible(volume, "TriBase2")->text(QAccessible::Description)), "chosen");
    EXPECT_EQ(Str(Accessible(volume, "Command1")->text(QAccessible::Description)), "");
    EXPECT_EQ(Str(Accessible(volume, "RectBase2")->text(QAccessible::Description)), "");
    // Choosing another shape must clear the marks left on the earlier shape and its base.
    Click(volume, "Command5");
    EXPECT_EQ(Str(Accessible(volume, "Command5")->text(QAccessible::Description)), "chosen");
    EXPECT_EQ(Str(Accessible(volume, "Command3")->text(QAccessible::Description)), "");
    EXPECT_EQ(Str(Accessible(volume, "TriBase2")->text(QAccessible::Description)), "")
        << "no base is chosen for a sphere";
}

// click is null when the control is checked as the window first opens; name is the exact
// accessible name expected.
struct TSpokenCase
{
    const char* menuItem;
    const char* window;
    const char* click;
    const char* control;
    const char* name;
};

class SpokenNameTest : public ShapewrightTest, public testing::WithParamInterface<TSpokenCase>
{
};

// Names read as words, not as symbols.
TEST_P(SpokenNameTest, ReadsAsWords)
{
    QWidget* window = Open(GetParam().menuItem, GetParam().window);
    if (GetParam().click != nullptr) {
        Click(window, GetParam().click);
    }
    EXPECT_EQ(Str(Accessible(window, GetParam().control)->text(QAccessible::Name)),
              GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SpokenNameTest,
    testing::Values(TSpokenCase{"TrigBasicMnu", "TrigBasic", nullptr, "Option1",
                                "sine of the angle in degrees"},
                    TSpokenCase{"TrigBasicMnu", "TrigBasic", nullptr, "Option6",
                                "cotangent of the angle in degrees"},
                    TSpokenCase{"AreaMnu", "Area", "Command4", "C", "C, number of sides"},
                    TSpokenCase{"PerimeterMnu", "Perimeter", "Command4", "B", "B, number of sides"},
                    TSpokenCase{"AreaMnu", "Area", "Command4", "A", "A (apothem):"}),
    [](const testing::TestParamInfo<TSpokenCase>& paramInfo) {
        // Window and control names are joined so that each case gets its own name, e.g.
        // TrigBasicOption1; the two Area cases differ only in control.
        return Str(QString::fromLatin1(paramInfo.param.window) +
                   QString::fromLatin1(paramInfo.param.control));
    });

TEST_F(ShapewrightTest, UnitChooserKeepsItsLabel)
{
    QWidget* area = Open("AreaMnu", "Area");
    QAccessibleInterface* unit = Accessible(area, "Unit");
    // Exactly one label relation is allowed, and it must point to the UnitLabel control.
    const auto relations = unit->relations(QAccessible::Label);
    ASSERT_EQ(relations.size(), 1);
    EXPECT_EQ(relations.front().first->object(), Find<QObject>(area, "UnitLabel"));
}

} // namespace
} // namespace geometry::test
