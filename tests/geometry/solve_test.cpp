// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Finding a box from the answer, and the answer in another unit, in the real windows.
#include "TestSupport.h"

#include <vector>

#include <QComboBox>
#include <QLocale>

namespace geometry::test {
namespace {

// Drives the geometry windows through the fixture's helpers to check solving backwards: the user
// types a wanted Answer and leaves one box empty, and GO or Enter fills that box and writes the
// working. Table-driven suites feed case structs through GoogleTest parameters, each test named by
// the case's name field, covering successful solves, refusals and conversion of the answer into
// another unit. Each test opens a window from its menu item, clicks shape (and base) buttons,
// types into boxes, then compares the message, box, Answer and working text. Tests whose expected
// strings use a decimal point skip under other locales, and one test runs only under a comma
// locale.
struct TSolveCase
{
    const char* name;
    // menuItem and window go to Open together, so the window name must be the one that menu item
    // opens.
    const char* menuItem;
    const char* window;
    std::vector<const char*> choose; // shape (and base) buttons, in order
    // GO button clicked for the second, forward calculation; its number need not match the shape
    // button's, as the cylinder case pairs Command2 with GoCmd4.
    const char* go;
    std::vector<std::pair<const char*, const char*>> boxes; // the box to find is left out
    const char* found;                                      // that box's name
    const char* answer;                                     // typed into Answer
    const char* value;                                      // what the box gets
    // Expected working text in full, written with a decimal point.
    const char* working;
};

// Adds nothing to the fixture; it only carries TSolveCase as the test parameter.
class SolveWindowTest : public ShapewrightTest, public testing::WithParamInterface<TSolveCase>
{
};

// Enter in the Answer box does what GO does.
TEST_P(SolveWindowTest, FillsTheEmptyBox)
{
    // Expected values and working use '.', so under a comma locale the comparisons would fail on
    // formatting alone.
    if (QLocale::system().decimalPoint() != QLatin1Char('.')) {
        GTEST_SKIP() << "worked values are written with a decimal point";
    }
    const TSolveCase& c = GetParam();
    QWidget* window = Open(c.menuItem, c.window);
    for (const char* button : c.choose) {
        Click(window, button);
    }
    for (const auto& [box, text] : c.boxes) {
        Type(window, box, text);
    }
    Type(window, "Answer", c.answer);
    // Return in Answer starts the solve, so GO is not clicked before these checks.
    QTest::keyClick(Find<QLineEdit>(window, "Answer"), Qt::Key_Return);
    EXPECT_EQ(TakeMessage(window), "");
    // c.found is looked up exactly as written, so the trapezoid case asks for box "d" while its
    // working names D.
    EXPECT_EQ(BoxText(window, c.found), c.value);
    EXPECT_EQ(AnswerText(window), c.answer);
    EXPECT_EQ(WorkingText(window), c.working);
    for (const auto& [box, text] : c.boxes) {
        EXPECT_EQ(BoxText(window, box), text) << "what the user typed stays";
    }
    // GO again works the answer out of the boxes as they now are.
    Click(window, c.go);
    // With every box now filled, the forward calculation must give back the typed answer, so the
    // solved value has to round-trip.
    EXPECT_EQ(AnswerText(window), c.answer);
}

// Each working line can be checked by hand: for the triangle 3 × 5 / 2 = 7.5; for the trapezoid 1
// + 2 + 3 = 6 and 10 - 6 = 4; for the cylinder 12.56 × 5 = 62.8; for the cone √(39.4384 + 591.576)
// = 25.12 and (25.12 - 6.28) / 6.28 = 3. The pyramid case clicks two buttons, shape then base.
const TSolveCase kSolveCases[] = {
    {"CircleRadiusFromArea",
     "AreaMnu",
     "Area",
     {"Command5"},
     "GoCmd5",
     {},
     "A",
     "314",
     "10",
     "A = √(314 / 3.14) = 10"},
    {"TriangleBaseFromArea",
     "AreaMnu",
     "Area",
     {"Command3"},
     "GoCmd3",
     {{"A", "3"}},
     "B",
     "7.5",
     "5",
     "B = 7.5 / 1.5 = 5"},
    {"SidesOfAPolygonFromItsPerimeter",
     "PerimeterMnu",
     "Perimeter",
     {"Command4"},
     "GoCmd4",
     {{"A", "5"}},
     "B",
     "30",
     "6",
     "B = 30 / 5 = 6"},
    {"FourthSideOfATrapezoid",
     "PerimeterMnu",
     "Perimeter",
     {"Command1"},
     "GoCmd1",
     {{"A", "1"}, {"B", "2"}, {"C", "3"}},
     "d",
     "10",
     "4",
     "D = 10 - 6 = 4"},
    {"CylinderHeightFromVolume",
     "VolumeMnu",
     "Volume",
     {"Command2"},
     "GoCmd4",
     {{"A", "2"}},
     "B",
     "62.8",
     "5",
     "B = 62.8 / 12.56 = 5"},
    {"PyramidBaseFromSurface",
     "SurfaceAreaMnu",
     "SurfaceArea",
     {"Command3", "RectBase2"},
     "GoCmd6",
     {{"B", "3"}, {"C", "5"}, {"d", "14"}},
     "A",
     "47",
     "4",
     "A = (47 - 35) / 3 = 4"},
    {"ConeRadiusFromSurfaceIsQuadratic",
     "SurfaceAreaMnu",
     "SurfaceArea",
     {"Command4"},
     "GoCmd8",
     {{"B", "2"}},
     "A",
     "47.1",
     "3",
     "A = (√(6.28² + 4 × 3.14 × 47.1) - 6.28) / (2 × 3.14) = 3"},
};

// The lambda makes each case's name the test name, so names must be unique and use only letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Windows, SolveWindowTest, testing::ValuesIn(kSolveCases),
                         [](const testing::TestParamInfo<TSolveCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

// One solve that must be refused: a single shape button, the boxes to type, the Answer and the
// exact message expected.
struct TRefusedCase
{
    const char* name;
    const char* menuItem;
    const char* window;
    const char* shape;
    const char* go;
    std::vector<std::pair<const char*, const char*>> boxes;
    const char* answer;
    const char* message;
};

class SolveRefusedTest : public ShapewrightTest, public testing::WithParamInterface<TRefusedCase>
{
};

// A refusal names the box and changes nothing the user typed.
TEST_P(SolveRefusedTest, NamesTheBoxAndKeepsEverything)
{
    const TRefusedCase& c = GetParam();
    QWidget* window = Open(c.menuItem, c.window);
    Click(window, c.shape);
    for (const auto& [box, text] : c.boxes) {
        Type(window, box, text);
    }
    Type(window, "Answer", c.answer);
    // Here GO is clicked rather than Enter pressed, so refusals are checked on the button path.
    Click(window, c.go);
    EXPECT_EQ(TakeMessage(window), c.message);
    EXPECT_EQ(AnswerText(window), c.answer);
    // A refusal leaves no working behind.
    EXPECT_EQ(WorkingText(window), "");
    for (const auto& [box, text] : c.boxes) {
        EXPECT_EQ(BoxText(window, box), text);
    }
}

// The numbers in the messages follow from the boxes: 5 + 6 = 11 exceeds 10, 31 / 5 = 6.2 is not
// whole, and 10 / 5 = 2 is under three sides. On Perimeter's Command3 shape, typing only A leaves
// B and C empty, hence "2 are empty".
const TRefusedCase kRefusedCases[] = {
    {"NegativeAnswer",
     "AreaMnu",
     "Area",
     "Command5",
     "GoCmd5",
     {},
     "-5",
     "Answer: must not be negative"},
    {"TextForAnAnswer",
     "AreaMnu",
     "Area",
     "Command5",
     "GoCmd5",
     {},
     "lots",
     "Box Answer does not hold a number:\n\"lots\""},
    {"TwoBoxesEmpty",
     "PerimeterMnu",
     "Perimeter",
     "Command3",
     "GoCmd3",
     {{"A", "2"}},
     "9",
     "To find a box from the answer, leave that one box empty (2 are empty now). To work out "
     "the answer, empty the Answer box."},
    {"NoBoxEmpty",
     "AreaMnu",
     "Area",
     "Command2",
     "GoCmd2",
     {{"A", "2"}, {"B", "3"}},
     "9",
     "To find a box from the answer, leave that one box empty (0 are empty now). To work out "
     "the answer, empty the Answer box."},
    {"OtherSidesAlreadyLonger",
     "PerimeterMnu",
     "Perimeter",
     "Command3",
     "GoCmd3",
     {{"A", "5"}, {"B", "6"}},
     "10",
     "C (side 3): the other boxes alone give 11, more than the answer"},
    {"AnotherBoxZero",
     "AreaMnu",
     "Area",
     "Command2",
     "GoCmd2",
     {{"A", "0"}},
     "10",
     "B (base): no single value gives this answer while another box is 0"},
    {"NoWholeNumberOfSides",
     "PerimeterMnu",
     "Perimeter",
     "Command4",
     "GoCmd4",
     {{"A", "5"}},
     "31",
     "B (# of sides): no whole number of sides gives this answer (it would take 6.2)"},
    {"TooFewSides",
     "PerimeterMnu",
     "Perimeter",
     "Command4",
     "GoCmd4",
     {{"A", "5"}},
     "10",
     "B (# of sides): this answer takes 2 sides, and a shape has at least 3"},
    {"NegativeOtherBox",
     "AreaMnu",
     "Area",
     "Command3",
     "GoCmd3",
     {{"A", "-3"}},
     "6",
     "A (height): must not be negative"},
};

INSTANTIATE_TEST_SUITE_P(Windows, SolveRefusedTest, testing::ValuesIn(kRefusedCases),
                         [](const testing::TestParamInfo<TRefusedCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

// A typed answer stays while boxes are typed afterwards. With B = 4 and answer 12 the solve gives
// A = 6, since 6 × 4 / 2 = 12.
TEST_F(ShapewrightTest, ATypedAnswerOutlivesTypingInTheBoxes)
{
    QWidget* area = Open("AreaMnu", "Area");
    Click(area, "Command3");
    Type(area, "Answer", "12");
    Type(area, "B", "4");
    EXPECT_EQ(AnswerText(area), "12");
    Click(area, "GoCmd3");
    EXPECT_EQ(BoxText(area, "A"), "6");
    // An answer worked out, not typed, goes with the inputs it came from.
    Type(area, "B", "5");
    EXPECT_EQ(AnswerText(area), "");
    // After Clear, GO with no box filled gives 0, not a message.
    Click(area, "ClearCmd");
    Click(area, "GoCmd3");
    EXPECT_EQ(AnswerText(area), "0");
}

// A screen reader's edit command sets the text without a keystroke: it is a typed answer too.
TEST_F(ShapewrightTest, AnAnswerSetAsAScreenReaderDoesIsSolvedFor)
{
    QWidget* area = Open("AreaMnu", "Area");
    Click(area, "Command5");
    // setText sends no key events, so the window must treat the text itself as a typed answer.
    Find<QLineEdit>(area, "Answer")->setText(QStringLiteral("314"));
    Click(area, "GoCmd5");
    EXPECT_EQ(BoxText(area, "A"), "10");
}

// Answer stays read-only, with a tooltip naming the missing choice, until the choices allow a
// solve. Volume's Command1 still needs a base, and clicking Command7 afterwards makes the box
// read-only again.
TEST_F(ShapewrightTest, AnswerCanBeTypedOnlyOnceAChoiceIsMade)
{
    QWidget* volume = Open("VolumeMnu", "Volume");
    auto* answer = Find<QLineEdit>(volume, "Answer");
    EXPECT_TRUE(answer->isReadOnly());
    EXPECT_EQ(Str(answer->toolTip()), "Choose a shape first.");
    Click(volume, "Command1");
    EXPECT_TRUE(answer->isReadOnly());
    EXPECT_EQ(Str(answer->toolTip()), "Choose a base first.");
    Click(volume, "TriBase1");
    EXPECT_FALSE(answer->isReadOnly());
    Click(volume, "Command7");
    EXPECT_TRUE(answer->isReadOnly());
}

// Unit and AnswerIn are combo box texts set before the shape is chosen; workingEnd is matched only
// against the tail of the working.
struct TAnswerInCase
{
    const char* name;
    const char* menuItem;
    const char* window;
    const char* shape;
    const char* go;
    const char* unit;
    const char* answerIn;
    const char* answer;
    const char* workingEnd;
};

class AnswerInTest : public ShapewrightTest, public testing::WithParamInterface<TAnswerInCase>
{
};

TEST_P(AnswerInTest, ConvertsTheAnswerAndShowsTheStep)
{
    if (QLocale::system().decimalPoint() != QLatin1Char('.')) {
        GTEST_SKIP() << "worked values are written with a decimal point";
    }
    const TAnswerInCase& c = GetParam();
    QWidget* window = Open(c.menuItem, c.window);
    // setCurrentText on a non-editable combo box only selects an existing item, so each unit text
    // here must be one of the listed items.
    Find<QComboBox>(window, "Unit")->setCurrentText(QString::fromLatin1(c.unit));
    Find<QComboBox>(window, "AnswerIn")->setCurrentText(QString::fromLatin1(c.answerIn));
    Click(window, c.shape);
    // Every case types 10 into A alone and no other box.
    Type(window, "A", "10");
    Click(window, c.go);
    EXPECT_EQ(AnswerText(window), c.answer);
    EXPECT_TRUE(WorkingText(window).ends_with(c.workingEnd)) << WorkingText(window);
}

// The tails can be traced: 314 / 100² = 0.0314, 62.8 × 2.54 = 159.512 and 4186.66666666667 × 3³ =
// 113040. With "same" no conversion step is appended.
const TAnswerInCase kAnswerInCases[] = {
    {"AreaCentimetresInSquareMetres", "AreaMnu", "Area", "Command5", "GoCmd5", "cm", "m",
     "0.0314 m²", "= 314 cm² = 314 / 100² m² = 0.0314 m²"},
    {"CircumferenceInchesInCentimetres", "PerimeterMnu", "Perimeter", "Command5", "GoCmd5", "in",
     "cm", "159.512 cm", "= 62.8 in = 62.8 × 2.54 cm = 159.512 cm"},
    {"SphereYardsInCubicFeet", "VolumeMnu", "Volume", "Command5", "GoCmd9", "yd", "ft",
     "113040 ft³", "= 4186.66666666667 yd³ = 4186.66666666667 × 3³ ft³ = 113040 ft³"},
    {"SameUnitConvertsNothing", "AreaMnu", "Area", "Command5", "GoCmd5", "cm", "same", "314 cm²",
     "= 10² × 3.14 = 314 cm²"},
};

INSTANTIATE_TEST_SUITE_P(Windows, AnswerInTest, testing::ValuesIn(kAnswerInCases),
                         [](const testing::TestParamInfo<TAnswerInCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

// AnswerIn is disabled until a Unit is chosen. Changing it after a result converts at once: 314
// cm² × 10² = 31400 mm². The choice is still there after closing the window and opening it again.
TEST_F(ShapewrightTest, AnswerInIsRememberedAndWaitsForAUnit)
{
    QWidget* area = Open("AreaMnu", "Area");
    auto* answerIn = Find<QComboBox>(area, "AnswerIn");
    EXPECT_FALSE(answerIn->isEnabled()) << "no unit to convert from";
    Find<QComboBox>(area, "Unit")->setCurrentText(QStringLiteral("cm"));
    EXPECT_TRUE(answerIn->isEnabled());
    answerIn->setCurrentText(QStringLiteral("m"));
    Click(area, "Command5");
    Type(area, "A", "10");
    Click(area, "GoCmd5");
    answerIn->setCurrentText(QStringLiteral("mm"));
    EXPECT_EQ(AnswerText(area), "31400 mm²") << "a new unit shows the answer again at once";
    area->close();
    FlushDeletes();
    QWidget* fresh = Open("AreaMnu", "Area");
    EXPECT_EQ(Str(Find<QComboBox>(fresh, "AnswerIn")->currentText()), "mm");
}

// Tab reads the choices beside the picture from the top: Unit, Value of π, Answer in.
TEST_F(ShapewrightTest, TabReachesAnswerInAfterPi)
{
    QWidget* area = Open("AreaMnu", "Area");
    // Keyboard focus goes only to an active window; without the wait focusWidget could be null and
    // the Tab presses would reach nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(area));
    Find<QComboBox>(area, "Unit")->setCurrentText(QStringLiteral("cm"));
    Click(area, "Command5");
    Find<QWidget>(area, "Unit")->setFocus();
    std::vector<std::string> seen;
    // Each pass records the focused widget before pressing Tab, so the four names are the start
    // and the widgets reached by the first three presses.
    for (int i = 0; i < 4; ++i) {
        seen.push_back(Str(QApplication::focusWidget()->objectName()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Unit", "Pi", "AnswerIn", "Answer"}));
}

// A wanted answer in the converted unit goes back to the inputs' unit before the box is found.
TEST_F(ShapewrightTest, SolvingFromAConvertedAnswer)
{
    if (QLocale::system().decimalPoint() != QLatin1Char('.')) {
        GTEST_SKIP() << "worked values are written with a decimal point";
    }
    QWidget* area = Open("AreaMnu", "Area");
    Find<QComboBox>(area, "Unit")->setCurrentText(QStringLiteral("cm"));
    Find<QComboBox>(area, "AnswerIn")->setCurrentText(QStringLiteral("m"));
    Click(area, "Command5");
    // The typed Answer carries its unit, m², and the solve must accept it.
    Type(area, "Answer", "0.0314 m²");
    Click(area, "GoCmd5");
    EXPECT_EQ(TakeMessage(area), "");
    EXPECT_EQ(BoxText(area, "A"), "10");
    EXPECT_EQ(AnswerText(area), "0.0314 m²");
    // 0.0314 × 100² = 314 cm², and √(314 / 3.14) = 10, reported in cm.
    EXPECT_EQ(WorkingText(area),
              "0.0314 m² = 0.0314 × 100² cm² = 314 cm²; A = √(314 / 3.14) = 10 cm");
}

// Run with a comma locale (see CMakeLists.txt); skipped elsewhere.
TEST_F(ShapewrightTest, LocaleCommaSolvesAndWritesTheComma)
{
    if (QLocale::system().decimalPoint() != QLatin1Char(',')) {
        GTEST_SKIP() << "needs a locale whose decimal separator is a comma";
    }
    QWidget* area = Open("AreaMnu", "Area");
    Click(area, "Command5");
    Type(area, "Answer", "314");
    Click(area, "GoCmd5");
    EXPECT_EQ(BoxText(area, "A"), "10");
    EXPECT_EQ(WorkingText(area), "A = √(314 / 3,14) = 10");
    // A is emptied so it is again the one box to find: 0,0314 / 3,14 = 0,01, whose root is 0,1.
    Type(area, "A", "");
    Type(area, "Answer", "0,0314");
    Click(area, "GoCmd5");
    EXPECT_EQ(BoxText(area, "A"), "0,1");
}

} // namespace
} // namespace geometry::test
