// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The windows in German (the run sets SHAPEWRIGHT_TEST_LANGUAGE=de): menus, captions, the
// texts a choice brings, messages and Qt's own buttons.
#include "TestSupport.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>

namespace geometry::test {
namespace {

// Runs the real windows in German and compares menu titles, window captions, the texts a choice
// brings, a message and the About box with German text. Every test skips itself unless
// SHAPEWRIGHT_TEST_LANGUAGE is "de". The check comes before ShapewrightTest::SetUp, so a skipped
// test never clears the settings or shows the main window. The ShapewrightTest helpers give each
// test that does run a fresh main window and cleared settings.
class GermanTest : public ShapewrightTest
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariable("SHAPEWRIGHT_TEST_LANGUAGE") != QLatin1String("de")) {
            GTEST_SKIP() << "runs with SHAPEWRIGHT_TEST_LANGUAGE=de";
        }
        ShapewrightTest::SetUp();
    }

    // The title keeps its & marker, so expected titles include it, as in "&Datei".
    std::string MenuTitle(const char* name) { return Str(Find<QMenu>(main_, name)->title()); }
};

TEST_F(GermanTest, MenusAreGerman)
{
    EXPECT_EQ(MenuTitle("FileMnu"), "&Datei");
    EXPECT_EQ(MenuTitle("ToolsMnu"), "&Extras");
    EXPECT_EQ(MenuTitle("TrigonometryMnu"), "&Trigonometrie");
    EXPECT_EQ(MenuTitle("HelpMnu"), "&Hilfe");
    // Surface area is a menu item rather than a submenu, so it is read through its QAction text.
    EXPECT_EQ(Str(main_->findChild<QAction*>(QStringLiteral("SurfaceAreaMnu"))->text()),
              "&Oberfläche");
}

struct TCaptionCase
{
    const char* menuItem;
    const char* window;
    const char* caption;
};

class GermanCaptionTest : public GermanTest, public testing::WithParamInterface<TCaptionCase>
{
};

TEST_P(GermanCaptionTest, WindowCaption)
{
    // Open triggers the menu item and finds the shown window by its object name among the
    // top-level windows.
    QWidget* window = Open(GetParam().menuItem, GetParam().window);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Str(window->windowTitle()), GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, GermanCaptionTest,
    testing::Values(TCaptionCase{"AreaMnu", "Area", "Shapewright - Fläche"},
                    TCaptionCase{"PerimeterMnu", "Perimeter", "Shapewright - Umfang"},
                    TCaptionCase{"SurfaceAreaMnu", "SurfaceArea", "Shapewright - Oberfläche"},
                    TCaptionCase{"VolumeMnu", "Volume", "Shapewright - Rauminhalt"},
                    TCaptionCase{"TrigBasicMnu", "TrigBasic",
                                 "Shapewright - Trigonometrie (Grundfunktionen)"},
                    TCaptionCase{"TrigMnu", "TrigIsComing", "Trigonometrie (Komplett)"}),
    [](const testing::TestParamInfo<TCaptionCase>& paramInfo) {
        // Each test is named after the window's object name.
        return std::string(paramInfo.param.window);
    });

TEST_F(GermanTest, AChoiceBringsGermanLabelsAndCaption)
{
    QWidget* area = Open("AreaMnu", "Area");
    // Command5 picks the circle. The GO tooltip then still shows pi as "3.14", with a point, in
    // German.
    Click(area, "Command5");
    EXPECT_EQ(Str(area->windowTitle()), "Shapewright - Fläche des Kreises");
    EXPECT_EQ(LabelText(area, "Labela"), "A (Radius):");
    EXPECT_EQ(Str(Find<QGroupBox>(area, "Frame1")->title()), "Siehe Bild oben");
    EXPECT_EQ(Str(Find<QPushButton>(area, "GoCmd5")->toolTip()), "Fläche = A² × 3.14");
    EXPECT_EQ(Str(Find<QComboBox>(area, "Unit")->itemText(0)), "keine");
}

TEST_F(GermanTest, MessagesNameTheGermanBox)
{
    QWidget* area = Open("AreaMnu", "Area");
    Click(area, "Command3");
    Type(area, "A", "x");
    Click(area, "GoCmd3");
    // Typing "x" into box A of choice 3 and pressing GO must bring a message naming the box by its
    // German label and quoting the text in German quotation marks.
    EXPECT_EQ(TakeMessage(area), "Feld A (Höhe) enthält keine Zahl:\n„x“");
}

TEST_F(GermanTest, RememberedUnitDoesNotDependOnTheLanguage)
{
    // The unit is stored under its English value "none", yet the box shows "keine". SetUp has
    // already cleared the settings, so this is the only stored value when Open reads it.
    QSettings().setValue(QStringLiteral("Area/Unit"), QStringLiteral("none"));
    QWidget* area = Open("AreaMnu", "Area");
    EXPECT_EQ(Str(Find<QComboBox>(area, "Unit")->currentText()), "keine");
}

// Qt's own texts come from Qt's German translation.
TEST_F(GermanTest, AboutBoxIsGerman)
{
    Pick("AboutMnu");
    // The About box is looked up among the main window's children by its object name.
    auto* box = main_->findChild<QMessageBox*>(QStringLiteral("AboutBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Str(box->windowTitle()), "Über Shapewright");
    EXPECT_NE(Str(box->text()).find("Grundfunktionen der Trigonometrie"), std::string::npos);
    // The box is closed and deferred deletes are run here, before TearDown deletes the main
    // window.
    box->close();
    FlushDeletes();
}

} // namespace
} // namespace geometry::test
