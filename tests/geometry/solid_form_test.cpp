// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// SurfaceArea and Volume: solids, bases, GO, OK and Clear.
#include "TestSupport.h"

#include <array>

namespace geometry::test {
namespace {

// Same row naming as in the shape tests, but every solid window has a "d" box, so loops here cover
// all four rows.
constexpr std::array<const char*, 4> kLabels{"Labela", "Labelb", "Labelc", "labeld"};
constexpr std::array<const char*, 4> kBoxes{"A", "B", "C", "d"};
// The ...1 base buttons belong to the prism and the ...2 ones to the pyramid, in the order the
// table uses them.
constexpr std::array<const char*, 3> kPrismBases{"TriBase1", "RectBase1", "PolyBase1"};
constexpr std::array<const char*, 3> kPyramidBases{"TriBase2", "RectBase2", "PolyBase2"};
// Nine GO buttons, one for each solid-and-base pairing; checks walk all nine so only the expected
// one may be in view.
constexpr std::array<const char*, 9> kGoButtons{"GoCmd1", "GoCmd2", "GoCmd3", "GoCmd4", "GoCmd5",
                                                "GoCmd6", "GoCmd7", "GoCmd8", "GoCmd9"};

// One solid case: the clicks that pick the solid and its base, then the caption, labels and GO
// that must follow, the inputs and the expected answer.
struct TSolidCase
{
    const char* name;
    const char* menuItem;
    const char* window;
    std::array<const char*, 2> clicks; // solid, then base (nullptr for none)
    const char* caption;
    std::array<const char*, 4> labels; // nullptr: row hidden
    const char* go;
    // Shorter initializers leave the remaining entries null, and a null entry is not typed.
    std::array<const char*, 4> typed;
    // Worked examples: polygon prism ½ × 2 × (6 × 3) × 10 = 180, cone 3.14 × 3² × 2 / 3 = 18.84,
    // sphere 4 / 3 × 3.14 × 3³ = 113.04, rectangle pyramid surface 4 × 3 + ½ × 14 × 5 = 47.
    const char* answer;
};

// Answers by hand, pi taken as 3.14.
const TSolidCase kSolidCases[] = {
    {"VolumePrismTriangle",
     "VolumeMnu",
     "Volume",
     {"Command1", "TriBase1"},
     "Shapewright - Volume of Prism",
     {"A (length of base):", "B (width of base):", "C (height):", nullptr},
     "GoCmd1",
     {"3", "4", "5"},
     "30"},
    {"VolumePrismRectangle",
     "VolumeMnu",
     "Volume",
     {"Command1", "RectBase1"},
     "Shapewright - Volume of Prism",
     {"A (length of base):", "B (width of base):", "C (height):", nullptr},
     "GoCmd2",
     {"2", "3", "4"},
     "24"},
    {"VolumePrismPolygon",
     "VolumeMnu",
     "Volume",
     {"Command1", "PolyBase1"},
     "Shapewright - Volume of Prism",
     {"A (apothem):", "B (height):", "C (length of a side):", "D (# of sides):"},
     "GoCmd3",
     {"2", "10", "3", "6"},
     "180"},
    {"VolumeCylinder",
     "VolumeMnu",
     "Volume",
     {"Command2", nullptr},
     "Shapewright - Volume of Cylinder",
     {"A (radius):", "B (height):", nullptr, nullptr},
     "GoCmd4",
     {"2", "5"},
     "62.8"},
    {"VolumePyramidTriangle",
     "VolumeMnu",
     "Volume",
     {"Command3", "TriBase2"},
     "Shapewright - Volume of Pyramid",
     {"A (width of base):", "B (length of base):", "C (height):", nullptr},
     "GoCmd5",
     {"3", "4", "5"},
     "10"},
    {"VolumePyramidRectangle",
     "VolumeMnu",
     "Volume",
     {"Command3", "RectBase2"},
     "Shapewright - Volume of Pyramid",
     {"A (length of base):", "B (width of base):", "C (height):", nullptr},
     "GoCmd6",
     {"2", "3", "4"},
     "8"},
    {"VolumePyramidPolygon",
     "VolumeMnu",
     "Volume",
     {"Command3", "PolyBase2"},
     "Shapewright - Volume of Pyramid",
     {"A (apothem):", "B (length of a side):", "C (height):", "D (# of sides):"},
     "GoCmd7",
     {"2", "3", "10", "6"},
     "60"},
    {"VolumeCone",
     "VolumeMnu",
     "Volume",
     {"Command4", nullptr},
     "Shapewright - Volume of Cone",
     {"A (radius):", "B (height):", nullptr, nullptr},
     "GoCmd8",
     {"3", "2"},
     "18.84"},
    {"VolumeSphere",
     "VolumeMnu",
     "Volume",
     {"Command5", nullptr},
     "Shapewright - Volume of Sphere",
     {"A (radius):", nullptr, nullptr, nullptr},
     "GoCmd9",
     {"3"},
     "113.04"},
    {"SurfacePrismTriangle",
     "SurfaceAreaMnu",
     "SurfaceArea",
     {"Command1", "TriBase1"},
     "Shapewright - Surface Area of Prism",
     {"A (height of base):", "B (length of base):", "C (perimeter of base):", "D (height):"},
     "GoCmd1",
     {"3", "4", "12", "10"},
     "132"},
    {"SurfacePrismRectangle",
     "SurfaceAreaMnu",
     "SurfaceArea",
     {"Command1", "RectBase1"},
     "Shapewright - Surface Area of Prism",
     {"A (height of base):", "B (length of base):", "C (perimeter of base):", "D (height):"},
     "GoCmd2",
     {"2", "3", "10", "4"},
     "52"},
    {"SurfacePrismPolygon",
     "SurfaceAreaMnu",
     "SurfaceArea",
     {"Command1", "PolyBase1"},
     "Shapewright - Surface Area of Prism",
     {"A (length of apothem):", "B (height of prism):", "C (perimeter of base):", nullptr},
     "GoCmd3",
     {"2", "10", "18"},
     "216"},
    {"SurfaceCylinder",
     "SurfaceAreaMnu",
     "SurfaceArea",
     {"Command2", nullptr},
     "Shapewright - Surface Area of Cylinder",
     {"A (radius):", "B (height):", nullptr, nullptr},
     "GoCmd4",
     {"1", "2"},
     "18.84"},
    {"SurfacePyramidTriangle",
     "SurfaceAreaMnu",
     "SurfaceArea",
     {"Command3", "TriBase2"},
     "Shapewright - Surface Area of Pyramid",
     {"A (height of base):", "B (length of base):", "C (slant height):", "D (perimeter of base):"},
     "GoCmd5",
     {"3", "4", "5", "12"},
     "36"},
    {"SurfacePyramidRectangle",
     "SurfaceAreaMnu",
     "SurfaceArea",
     {"Command3", "RectBase2"},
     "Shapewright - Surface Area of Pyramid",
     {"A (length of base):", "B (width of base):", "C (slant height):", "D (perimeter of base):"},
     "GoCmd6",
     {"4", "3", "5", "14"},
     "47"},
    {"SurfacePyramidPolygon",
     "SurfaceAreaMnu",
     "SurfaceArea",
     {"Command3", "PolyBase2"},
     "Shapewright - Surface Area of Pyramid",
     {"A (apothem):", "B (length of a side):", "C (slant height):", "D (# of sides):"},
     "GoCmd7",
     {"2", "3", "5", "6"},
     "63"},
    {"SurfaceCone",
     "SurfaceAreaMnu",
     "SurfaceArea",
     {"Command4", nullptr},
     "Shapewright - Surface Area of Cone",
     {"A (radius):", "B (slant height):", nullptr, nullptr},
     "GoCmd8",
     {"1", "2"},
     "9.42"},
    {"SurfaceSphere",
     "SurfaceAreaMnu",
     "SurfaceArea",
     {"Command5", nullptr},
     "Shapewright - Surface Area of Sphere",
     {"A (radius):", nullptr, nullptr, nullptr},
     "GoCmd9",
     {"2"},
     "50.24"},
};

class SolidChoiceTest : public ShapewrightTest, public testing::WithParamInterface<TSolidCase>
{
};

TEST_P(SolidChoiceTest, ChoiceSetsWindowAndGoComputes)
{
    // Answers such as "62.8" are written with a point, so the table is skipped under a comma
    // locale.
    if (QLocale::system().decimalPoint() != QLatin1Char('.')) {
        GTEST_SKIP() << "worked values are written with a decimal point";
    }
    const TSolidCase& c = GetParam();
    QWidget* window = Open(c.menuItem, c.window);
    // The base click is skipped for round solids, whose second click is null.
    for (const char* button : c.clicks) {
        if (button != nullptr) {
            Click(window, button);
        }
    }
    EXPECT_EQ(Str(window->windowTitle()), c.caption);
    EXPECT_FALSE(Find<QLabel>(window, "Picture1")->pixmap().isNull());
    // All four rows are checked because each solid window has a "d" box.
    for (size_t r = 0; r < kLabels.size(); ++r) {
        const bool shown = c.labels[r] != nullptr;
        EXPECT_EQ(Visible(window, kBoxes[r]), shown) << kBoxes[r];
        EXPECT_EQ(Visible(window, kLabels[r]), shown) << kLabels[r];
        if (shown) {
            EXPECT_EQ(LabelText(window, kLabels[r]), c.labels[r]);
        }
    }
    for (const char* go : kGoButtons) {
        EXPECT_EQ(Visible(window, go), std::string(go) == c.go) << go;
    }
    // Typing comes after the visibility checks so they see exactly the state the clicks left.
    for (size_t r = 0; r < c.typed.size(); ++r) {
        if (c.typed[r] != nullptr) {
            Type(window, kBoxes[r], c.typed[r]);
        }
    }
    Click(window, c.go);
    EXPECT_EQ(TakeMessage(window), "");
    EXPECT_EQ(AnswerText(window), c.answer);
}

INSTANTIATE_TEST_SUITE_P(Solids, SolidChoiceTest, testing::ValuesIn(kSolidCases),
                         [](const testing::TestParamInfo<TSolidCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

// Opens a Volume window before each test; ExpectBases checks a whole base row at once.
class VolumeTest : public ShapewrightTest
{
protected:
    void SetUp() override
    {
        ShapewrightTest::SetUp();
        window_ = Open("VolumeMnu", "Volume");
    }

    // Each of the three buttons is checked for both visibility and enabled state.
    void ExpectBases(const std::array<const char*, 3>& row, bool shown, bool enabled)
    {
        for (const char* base : row) {
            EXPECT_EQ(Visible(window_, base), shown) << base;
            EXPECT_EQ(Enabled(window_, base), enabled) << base;
        }
    }

    QWidget* window_ = nullptr;
};

// At creation both base rows are in view but disabled, all nine GO buttons are hidden and
// disabled, all four boxes show with empty labels, and Clear is already enabled.
TEST_F(VolumeTest, CreationState)
{
    EXPECT_EQ(Str(window_->windowTitle()), "Shapewright - Volume");
    ExpectBases(kPrismBases, true, false);
    ExpectBases(kPyramidBases, true, false);
    for (const char* go : kGoButtons) {
        EXPECT_FALSE(Visible(window_, go));
        EXPECT_FALSE(Enabled(window_, go));
    }
    for (size_t r = 0; r < kBoxes.size(); ++r) {
        EXPECT_TRUE(Visible(window_, kBoxes[r]));
        EXPECT_EQ(LabelText(window_, kLabels[r]), "");
    }
    EXPECT_TRUE(Enabled(window_, "ClearCmd"));
}

// Choosing the prism enables its base row and hides the pyramid row; choosing the pyramid then
// shows its own row, while the now hidden prism row remains enabled.
TEST_F(VolumeTest, PrismAndPyramidSwapTheBaseRows)
{
    Click(window_, "Command1");
    ExpectBases(kPrismBases, true, true);
    ExpectBases(kPyramidBases, false, false);
    EXPECT_EQ(Str(window_->windowTitle()), "Shapewright - Volume of Prism");
    EXPECT_FALSE(Enabled(window_, "Command1"));
    Click(window_, "Command3");
    ExpectBases(kPrismBases, false, true);
    ExpectBases(kPyramidBases, true, true);
    EXPECT_EQ(Str(window_->windowTitle()), "Shapewright - Volume of Pyramid");
    EXPECT_TRUE(Enabled(window_, "Command1"));
    EXPECT_FALSE(Enabled(window_, "Command3"));
}

// After a cylinder answer, choosing the prism empties box, answer, label and picture, but the
// cylinder's GO stays in view, disabled, and box C stays hidden until a base is chosen.
TEST_F(VolumeTest, PrismEmptiesEverythingButLeavesGoAndRows)
{
    Click(window_, "Command2");
    TypeAll(window_, {{"A", "2"}, {"B", "5"}});
    Click(window_, "GoCmd4");
    Click(window_, "Command1");
    EXPECT_EQ(BoxText(window_, "A"), "");
    EXPECT_EQ(AnswerText(window_), "");
    EXPECT_EQ(LabelText(window_, "Labela"), "");
    EXPECT_TRUE(Find<QLabel>(window_, "Picture1")->pixmap().isNull());
    EXPECT_TRUE(Visible(window_, "GoCmd4"));
    EXPECT_FALSE(Enabled(window_, "GoCmd4")) << "no base chosen yet";
    EXPECT_FALSE(Visible(window_, "C")) << "rows stay as the cylinder left them";
}

// With the pyramid chosen and no base, the leftover cylinder GO cannot compute: it is not both
// shown and enabled, its tooltip asks for a base, and neither a click nor Return in box B gives an
// answer.
TEST_F(VolumeTest, PyramidBeforeItsBaseComputesNothing)
{
    Click(window_, "Command2");
    TypeAll(window_, {{"A", "2"}, {"B", "5"}});
    Click(window_, "GoCmd4");
    Click(window_, "Command3");
    TypeAll(window_, {{"A", "2"}, {"B", "3"}});
    auto* go = Find<QWidget>(window_, "GoCmd4");
    EXPECT_FALSE(go->isVisibleTo(window_) && go->isEnabled()) << "no enabled GO in view";
    EXPECT_EQ(Str(go->toolTip()), "Choose a base first");
    Click(window_, "GoCmd4");
    QTest::keyClick(Find<QWidget>(window_, "B"), Qt::Key_Return);
    EXPECT_EQ(AnswerText(window_), "");
    // Choosing a base puts the pyramid formula on its own GO; with the table's inputs, 2 × 3 × 4 /
    // 3 = 8.
    Click(window_, "RectBase2");
    EXPECT_EQ(Str(Find<QWidget>(window_, "GoCmd6")->toolTip()), "Volume = A × B × C / 3");
}

// A round solid disables every base button; the pyramid row chosen before stays in view and the
// prism row stays hidden.
TEST_F(VolumeTest, RoundSolidDisablesEveryBaseButLeavesTheRowInView)
{
    Click(window_, "Command3");
    Click(window_, "RectBase2");
    // The chosen base is disabled like a chosen solid, and the other bases stay enabled.
    EXPECT_FALSE(Enabled(window_, "RectBase2"));
    EXPECT_TRUE(Enabled(window_, "TriBase2"));
    Click(window_, "Command4");
    ExpectBases(kPyramidBases, true, false);
    ExpectBases(kPrismBases, false, false);
}

// OK and reopening reset the caption, box d and its label, but keep the prism base row enabled
// apart from the polygon base last chosen, so a base can be clicked straight away; the polygon's
// GO stays shown but disabled.
TEST_F(VolumeTest, OkKeepsBaseRowSoABaseCanBeChosenDirectly)
{
    Click(window_, "Command1");
    Click(window_, "PolyBase1");
    TypeAll(window_, {{"A", "1"}, {"d", "6"}});
    Click(window_, "Command7");
    EXPECT_FALSE(window_->isVisible());
    Pick("VolumeMnu");
    EXPECT_EQ(Str(window_->windowTitle()), "Shapewright - Volume");
    EXPECT_EQ(BoxText(window_, "d"), "");
    EXPECT_EQ(LabelText(window_, "labeld"), "");
    EXPECT_TRUE(Visible(window_, "d"));
    EXPECT_TRUE(Visible(window_, "GoCmd3"));
    EXPECT_FALSE(Enabled(window_, "GoCmd3"));
    EXPECT_TRUE(Enabled(window_, "ClearCmd"));
    ExpectBases(kPyramidBases, false, false);
    EXPECT_FALSE(Enabled(window_, "PolyBase1"));
    EXPECT_TRUE(Enabled(window_, "TriBase1"));

    // Clicking a base alone rebuilds the rows, enables its GO and restores the prism caption.
    Click(window_, "TriBase1");
    EXPECT_EQ(LabelText(window_, "Labela"), "A (length of base):");
    EXPECT_FALSE(Visible(window_, "d"));
    EXPECT_TRUE(Enabled(window_, "GoCmd1"));
    EXPECT_EQ(Str(window_->windowTitle()), "Shapewright - Volume of Prism");
}

// Clear empties the box and the answer but keeps the sphere's label and caption.
TEST_F(VolumeTest, ClearEmptiesBoxesAndAnswerOnly)
{
    Click(window_, "Command5");
    Type(window_, "A", "1");
    Click(window_, "GoCmd9");
    Click(window_, "ClearCmd");
    EXPECT_EQ(BoxText(window_, "A"), "");
    EXPECT_EQ(AnswerText(window_), "");
    EXPECT_EQ(LabelText(window_, "Labela"), "A (radius):");
    EXPECT_EQ(Str(window_->windowTitle()), "Shapewright - Volume of Sphere");
}

// First a good answer, ½ × 2 × (6 × 3) × 10 = 180; then text in box d is refused by its label and
// the old answer is cleared.
TEST_F(VolumeTest, BadBoxIsNamedAndAnswerCleared)
{
    Click(window_, "Command1");
    Click(window_, "PolyBase1");
    TypeAll(window_, {{"A", "2"}, {"B", "10"}, {"C", "3"}, {"d", "6"}});
    Click(window_, "GoCmd3");
    ASSERT_EQ(AnswerText(window_), "180");
    Type(window_, "d", "six");
    Click(window_, "GoCmd3");
    EXPECT_EQ(TakeMessage(window_), "Box D (# of sides) does not hold a number:\n\"six\"");
    EXPECT_EQ(AnswerText(window_), "");
}

// Builds the main window itself instead of using the fixture and opens the surface-area window
// through ShowWindow; Command7 then restores the plain caption.
TEST(SurfaceAreaCaptionTest, PrismTriangleCaptionAndOkRestores)
{
    TMain main;
    main.show();
    QWidget* window = main.ShowWindow(TWindow::SurfaceArea);
    Click(window, "Command1");
    Click(window, "TriBase1");
    EXPECT_EQ(Str(window->windowTitle()), "Shapewright - Surface Area of Prism");
    Click(window, "Command7");
    EXPECT_EQ(Str(window->windowTitle()), "Shapewright - Surface Area");
}

} // namespace
} // namespace geometry::test
