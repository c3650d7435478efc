// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Main: the menu, and the lifecycle of the windows it opens.
#include "ProjectVersion.h"
#include "TestSupport.h"

#include <vector>

#include <QMenu>

namespace geometry::test {
namespace {

using MainTest = ShapewrightTest;

TEST_F(MainTest, StartShowsOnlyMain)
{
    // At start only the main window is shown, and none of the six windows exists yet.
    EXPECT_EQ(Str(main_->windowTitle()), "Shapewright v2.00");
    EXPECT_TRUE(main_->isVisible());
    for (const char* name :
         {"Area", "Perimeter", "SurfaceArea", "Volume", "TrigBasic", "TrigIsComing"}) {
        EXPECT_EQ(TopLevel(name), nullptr) << name;
    }
}

struct TMenuItemCase
{
    const char* name;
    const char* caption;
};

class MenuCaptionTest : public ShapewrightTest, public testing::WithParamInterface<TMenuItemCase>
{
};

TEST_P(MenuCaptionTest, Caption)
{
    // The caption keeps its ampersand, so the letter after & is the Alt letter, e.g. "E&xit" gives
    // Alt+X.
    auto* action = main_->findChild<QAction*>(QString::fromLatin1(GetParam().name));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(Str(action->text()), GetParam().caption);
}

const TMenuItemCase kMenuItemCases[] = {
    {"FileMnu", "&File"},
    {"FileExitMnu", "E&xit"},
    {"ToolsMnu", "&Tools"},
    {"AreaMnu", "&Area"},
    {"PerimeterMnu", "&Perimeter"},
    {"SurfaceAreaMnu", "&Surface Area"},
    {"VolumeMnu", "&Volume"},
    {"TrigonometryMnu", "T&rigonometry"},
    {"TrigBasicMnu", "&Basic functions"},
    {"TrigMnu", "The &Works (coming soon)"},
    {"HelpMnu", "&Help"},
    {"AboutMnu", "&About Shapewright"},
};

INSTANTIATE_TEST_SUITE_P(Menu, MenuCaptionTest, testing::ValuesIn(kMenuItemCases),
                         [](const testing::TestParamInfo<TMenuItemCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

// item is the menu action to pick, window the object name found, caption the expected title and
// size the exact size.
struct TWindowCase
{
    const char* item;
    const char* window;
    const char* caption;
    QSize size; // client area in pixels, 15 twips to a pixel
};

class MenuWindowTest : public ShapewrightTest, public testing::WithParamInterface<TWindowCase>
{
};

TEST_P(MenuWindowTest, ShowsItsWindow)
{
    const TWindowCase& c = GetParam();
    QWidget* window = Open(c.item, c.window);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Str(window->windowTitle()), c.caption);
    EXPECT_EQ(window->size(), c.size);
}

const TWindowCase kWindowCases[] = {
    {"AreaMnu", "Area", "Shapewright - Area", {362, 457}},
    {"PerimeterMnu", "Perimeter", "Shapewright - Perimeter", {362, 482}},
    {"SurfaceAreaMnu", "SurfaceArea", "Shapewright - Surface Area", {362, 515}},
    {"VolumeMnu", "Volume", "Shapewright - Volume", {360, 516}},
    {"TrigBasicMnu", "TrigBasic", "Shapewright - Trigonometry (Basic functions)", {425, 322}},
    {"TrigMnu", "TrigIsComing", "Trigonometry (The Works)", {436, 179}},
};

INSTANTIATE_TEST_SUITE_P(Menu, MenuWindowTest, testing::ValuesIn(kWindowCases),
                         [](const testing::TestParamInfo<TWindowCase>& paramInfo) {
                             return std::string(paramInfo.param.window);
                         });

TEST_F(MainTest, OnlyAreaIsSizable)
{
    // Main is fixed in size: equal minimum and maximum, and no minimize or maximize button.
    EXPECT_EQ(main_->minimumSize(), main_->maximumSize());
    EXPECT_FALSE(main_->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(main_->windowFlags() & Qt::WindowMaximizeButtonHint);
    QWidget* area = Open("AreaMnu", "Area");
    // Area's minimum and maximum differ, so it can be resized; Perimeter is fixed.
    EXPECT_NE(area->minimumSize(), area->maximumSize());
    QWidget* perimeter = Open("PerimeterMnu", "Perimeter");
    EXPECT_EQ(perimeter->minimumSize(), perimeter->maximumSize());
}

TEST_F(MainTest, PickingAnOpenWindowAgainKeepsItsValues)
{
    // A circle with A = 10 gives 314; picking Area again must return the same window with its box,
    // answer and shape title unchanged.
    QWidget* area = Open("AreaMnu", "Area");
    Click(area, "Command5");
    Type(area, "A", "10");
    Click(area, "GoCmd5");
    EXPECT_EQ(Open("AreaMnu", "Area"), area);
    EXPECT_EQ(BoxText(area, "A"), "10");
    EXPECT_EQ(AnswerText(area), "314");
    EXPECT_EQ(Str(area->windowTitle()), "Shapewright - Area of Circle");
}

TEST_F(MainTest, OkHidesAndTheMenuShowsTheSameWindow)
{
    QWidget* area = Open("AreaMnu", "Area");
    // Command7 is the OK button, which hides the window rather than destroying it.
    Click(area, "Command7");
    EXPECT_FALSE(area->isVisible());
    EXPECT_EQ(Open("AreaMnu", "Area"), area);
    EXPECT_TRUE(area->isVisible());
}

TEST_F(MainTest, CloseBoxDiscardsAndTheMenuCreatesAnew)
{
    // The QPointer turns null once the window is deleted, which is how the test sees that the
    // close box destroyed it.
    QPointer<QWidget> area = Open("AreaMnu", "Area");
    Click(area, "Command5");
    Type(area, "A", "3");
    area->close();
    FlushDeletes();
    EXPECT_TRUE(area.isNull());
    QWidget* fresh = Open("AreaMnu", "Area");
    EXPECT_EQ(Str(fresh->windowTitle()), "Shapewright - Area");
    EXPECT_EQ(BoxText(fresh, "A"), "");
    EXPECT_FALSE(Enabled(fresh, "ClearCmd"));
}

TEST_F(MainTest, MenuPickRightAfterTheCloseBoxCreatesAnew)
{
    QWidget* trig = Open("TrigBasicMnu", "TrigBasic");
    Type(trig, "DegreeTxt", "30");
    trig->close();
    // The pick comes before FlushDeletes, while the closed window may still be awaiting deletion;
    // the menu must still give a new, visible window with an empty box.
    Pick("TrigBasicMnu");
    FlushDeletes();
    QWidget* fresh = TopLevel("TrigBasic");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->isVisible());
    EXPECT_EQ(BoxText(fresh, "DegreeTxt"), "");
}

TEST_F(MainTest, ExitWithNoOtherWindowEnds)
{
    // With no other window open, Exit hides main.
    Pick("FileExitMnu");
    EXPECT_FALSE(main_->isVisible());
}

TEST_F(MainTest, ExitUnloadsEveryWindowInOrder)
{
    // unloaded records each window's destroyed signal in the order it fires.
    std::vector<std::string> unloaded;
    for (const char* item :
         {"VolumeMnu", "TrigMnu", "AreaMnu", "SurfaceAreaMnu", "TrigBasicMnu", "PerimeterMnu"}) {
        // The windows are opened in an order other than the one expected on exit, so the check
        // cannot pass on opening order alone.
        Pick(item);
    }
    Click(TopLevel("Volume"), "Command7"); // hidden windows are unloaded too
    // Command1 hides the notice.
    Click(TopLevel("TrigIsComing"), "Command1");
    for (const char* name :
         {"Area", "Perimeter", "SurfaceArea", "Volume", "TrigBasic", "TrigIsComing"}) {
        // The lambda holds unloaded by reference, which is fine because every window is destroyed
        // within the later Pick, before the vector goes out of scope.
        QObject::connect(TopLevel(name), &QObject::destroyed, main_,
                         [&unloaded, name] { unloaded.push_back(name); });
    }
    Pick("FileExitMnu");
    EXPECT_FALSE(main_->isVisible());
    // Windows go in this fixed order whatever order they were opened in.
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Area", "Perimeter", "TrigBasic", "SurfaceArea",
                                                  "Volume", "TrigIsComing"}));
}

TEST_F(MainTest, CloseBoxOfMainUnloadsToo)
{
    QPointer<QWidget> area = Open("AreaMnu", "Area");
    // No FlushDeletes here: area must already be gone once main's close returns.
    main_->close();
    EXPECT_TRUE(area.isNull());
}

TEST_F(MainTest, AboutGivesTheVersion)
{
    Pick("AboutMnu");
    auto* about = main_->findChild<QMessageBox*>(QStringLiteral("AboutBox"));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(Str(about->windowTitle()), "About Shapewright");
    // The about text must contain the project's version string.
    EXPECT_NE(Str(about->text()).find(PROJECT_VERSION_STRING), std::string::npos);
    about->close();
}

TEST_F(MainTest, AltLetterOpensItsMenu)
{
    // Main is made active first so the Alt+T key reaches its menu bar.
    QApplication::setActiveWindow(main_);
    auto* tools = main_->findChild<QMenu*>(QStringLiteral("ToolsMnu"));
    ASSERT_NE(tools, nullptr);
    QTest::keyClick(main_, Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(tools->isVisible());
    tools->close();
}

TEST_F(MainTest, TrigIsComingOkHidesTheSameNotice)
{
    QWidget* notice = Open("TrigMnu", "TrigIsComing");
    // The notice says the feature is not available yet; Command1 hides it, and picking the menu
    // again shows the same notice.
    EXPECT_NE(LabelText(notice, "Label1").find("not available yet"), std::string::npos);
    Click(notice, "Command1");
    EXPECT_FALSE(notice->isVisible());
    EXPECT_EQ(Open("TrigMnu", "TrigIsComing"), notice);
    EXPECT_TRUE(notice->isVisible());
}

} // namespace
} // namespace geometry::test
