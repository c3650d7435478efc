// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Area and Perimeter: creation, choosing a shape, GO, OK, Clear, bad input, pictures.
#include "FormParts.h"
#include "TestSupport.h"

#include <array>

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>

namespace geometry::test {
namespace {

// One row of the shape-choice table: the menu item that opens a window, the shape button clicked
// there, and the caption, row labels and single visible GO button the window must show afterwards.
struct TShapeCase
{
    const char* name;
    const char* menuItem;
    const char* window;
    const char* button;
    const char* caption;
    // Indexed by row like kLabels and kBoxes; a null entry means both the label and the box of
    // that row must be hidden after the choice.
    std::array<const char*, 4> labels; // nullptr: row hidden
    const char* go;
};

// Ten cases, one for each of Command1 to Command5 on the Area and the Perimeter window; in both
// windows the five buttons keep the same shape order and each shape has its own GO button.
const TShapeCase kShapeCases[] = {
    {"AreaTrapezoid",
     "AreaMnu",
     "Area",
     "Command1",
     "Shapewright - Area of Trapezoid",
     {"A (height):", "B (base 1):", "C (base 2):", nullptr},
     "GoCmd1"},
    {"AreaParallelogram",
     "AreaMnu",
     "Area",
     "Command2",
     "Shapewright - Area of Parallelogram",
     {"A (height):", "B (base):", nullptr, nullptr},
     "GoCmd2"},
    {"AreaTriangle",
     "AreaMnu",
     "Area",
     "Command3",
     "Shapewright - Area of Triangle",
     {"A (height):", "B (base):", nullptr, nullptr},
     "GoCmd3"},
    {"AreaPolygon",
     "AreaMnu",
     "Area",
     "Command4",
     "Shapewright - Area of Polygon",
     {"A (apothem):", "B (side):", "C (# of sides):", nullptr},
     "GoCmd4"},
    {"AreaCircle",
     "AreaMnu",
     "Area",
     "Command5",
     "Shapewright - Area of Circle",
     {"A (radius):", nullptr, nullptr, nullptr},
     "GoCmd5"},
    {"PerimeterTrapezoid",
     "PerimeterMnu",
     "Perimeter",
     "Command1",
     "Shapewright - Perimeter of Trapezoid",
     {"A (side 1):", "B (side 2):", "C (side 3):", "D (side 4):"},
     "GoCmd1"},
    {"PerimeterParallelogram",
     "PerimeterMnu",
     "Perimeter",
     "Command2",
     "Shapewright - Perimeter of Parallelogram",
     {"A (side 1):", "B (side 2):", nullptr, nullptr},
     "GoCmd2"},
    {"PerimeterTriangle",
     "PerimeterMnu",
     "Perimeter",
     "Command3",
     "Shapewright - Perimeter of Triangle",
     {"A (side 1):", "B (side 2):", "C (side 3):", nullptr},
     "GoCmd3"},
    {"PerimeterPolygon",
     "PerimeterMnu",
     "Perimeter",
     "Command4",
     "Shapewright - Perimeter of Polygon",
     {"A (side):", "B (# of sides):", nullptr, nullptr},
     "GoCmd4"},
    {"PerimeterCircle",
     "PerimeterMnu",
     "Perimeter",
     "Command5",
     "Shapewright - Circumference of circle",
     {"A (radius):", nullptr, nullptr, nullptr},
     "GoCmd5"},
};

// Object names of the four input rows, paired by index: kLabels[r] is the label and kBoxes[r] the
// box of row r, used exactly as they stand, lower-case fourth row included.
constexpr std::array<const char*, 4> kLabels{"Labela", "Labelb", "Labelc", "labeld"};
constexpr std::array<const char*, 4> kBoxes{"A", "B", "C", "d"};
// Checks on GO visibility walk this whole list, so a second GO button left in view is caught as
// well as a missing one.
constexpr std::array<const char*, 5> kGoButtons{"GoCmd1", "GoCmd2", "GoCmd3", "GoCmd4", "GoCmd5"};
constexpr std::array<const char*, 5> kShapeButtons{"Command1", "Command2", "Command3", "Command4",
                                                   "Command5"};

// The Area window has three input rows and no fourth box at all, so row loops stop at this count
// instead of looking up a "d" box that does not exist there; any other window gets four.
int RowCount(QWidget* window)
{
    return window->objectName() == QLatin1String("Area") ? 3 : 4;
}

class ShapeChoiceTest : public ShapewrightTest, public testing::WithParamInterface<TShapeCase>
{
};

// Typing "7" into every row before the shape is chosen is what lets the loop below show that
// choosing empties each box, hidden or shown.
TEST_P(ShapeChoiceTest, ChoosingSetsPictureLabelsRowsGoAndCaption)
{
    const TShapeCase& c = GetParam();
    QWidget* window = Open(c.menuItem, c.window);
    // 3 on Area and 4 on Perimeter, so the last row visited is box "C" or box "d".
    const auto rows = static_cast<std::size_t>(RowCount(window));
    for (std::size_t r = 0; r < rows; ++r) {
        Type(window, kBoxes[r], "7");
    }
    Click(window, c.button);

    EXPECT_EQ(Str(window->windowTitle()), c.caption);
    EXPECT_FALSE(Find<QLabel>(window, "Picture1")->pixmap().isNull());
    for (std::size_t r = 0; r < rows; ++r) {
        const bool shown = c.labels[r] != nullptr;
        EXPECT_EQ(Visible(window, kLabels[r]), shown) << kLabels[r];
        EXPECT_EQ(Visible(window, kBoxes[r]), shown) << kBoxes[r];
        if (shown) {
            EXPECT_EQ(LabelText(window, kLabels[r]), c.labels[r]);
            // A number of sides is read as words.
            const std::string label = c.labels[r];
            // For "C (# of sides):" the expected spoken name becomes "C, number of sides"; a label
            // without '#' must be spoken exactly as written, colon included.
            const std::string spoken = label.find('#') == std::string::npos
                                           ? label
                                           : label.substr(0, 1) + ", number of sides";
            EXPECT_EQ(Str(Find<QWidget>(window, kBoxes[r])->accessibleName()), spoken);
        }
        // Checked for hidden rows too, so a value left behind in a hidden box also fails.
        EXPECT_EQ(BoxText(window, kBoxes[r]), "") << "choosing empties every box";
    }
    for (const char* go : kGoButtons) {
        EXPECT_EQ(Visible(window, go), std::string(go) == c.go) << go;
    }
    // Only the matching GO is in view and enabled, and it must carry a non-empty tooltip.
    EXPECT_TRUE(Enabled(window, c.go));
    EXPECT_FALSE(Find<QWidget>(window, c.go)->toolTip().isEmpty());
    // The chosen shape's button is disabled while the other four stay enabled.
    for (const char* shape : kShapeButtons) {
        EXPECT_EQ(Enabled(window, shape), std::string(shape) != c.button) << shape;
    }
    EXPECT_TRUE(Enabled(window, "ClearCmd"));
}

// The lambda turns each case's name field into the test name, so names in the table must be unique
// and made only of letters, digits and underscores, as gtest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(Shapes, ShapeChoiceTest, testing::ValuesIn(kShapeCases),
                         [](const testing::TestParamInfo<TShapeCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

// One GO run: the boxes typed after choosing the shape, the answer text GO must produce, and the
// text every row must hold afterwards.
struct TGoCase
{
    const char* name;
    const char* menuItem;
    const char* window;
    const char* button;
    const char* go;
    std::array<const char*, 4> typed; // nullptr: left as it is (empty after the choice)
    // Exact answer text; e.g. " 1,000 " × "1E3" is read as 1000 × 1000 and must show "1000000",
    // 1e10 × 1e10 must show "1E+20", and 0.1 + 0.2 + 0 must show "0.3" with no binary rounding
    // tail.
    const char* answer;
    // Compared only for the first RowCount rows, so the fourth entry of an Area case is never
    // read; hidden rows must still read "", while a shown box left empty reads back as "0".
    std::array<const char*, 4> boxesAfter;
};

// Worked values with pi taken as 3.14: trapezoid ((3 + 5) / 2) × 2 = 8, triangle 3 × 5 / 2 = 7.5,
// circle 10² × 3.14 = 314 and 0.1² × 3.14 = 0.0314, parallelogram perimeter 2 × (2.5 + 4) = 13,
// circumference 2 × 3.14 × 0.5 = 3.14; whole results show no decimal part.
const TGoCase kGoCases[] = {
    {"TrapezoidUsesBothBases",
     "AreaMnu",
     "Area",
     "Command1",
     "GoCmd1",
     {"2", "3", "5", nullptr},
     "8",
     {"2", "3", "5", nullptr}},
    {"ParallelogramPlainProduct",
     "AreaMnu",
     "Area",
     "Command2",
     "GoCmd2",
     {"2", "3", nullptr, nullptr},
     "6",
     {"2", "3", "", nullptr}},
    {"TriangleHalfProduct",
     "AreaMnu",
     "Area",
     "Command3",
     "GoCmd3",
     {"3", "5", nullptr, nullptr},
     "7.5",
     {"3", "5", "", nullptr}},
    {"CircleWholeNumber",
     "AreaMnu",
     "Area",
     "Command5",
     "GoCmd5",
     {"10", nullptr, nullptr, nullptr},
     "314",
     {"10", "", "", nullptr}},
    {"CircleTenth",
     "AreaMnu",
     "Area",
     "Command5",
     "GoCmd5",
     {"0.1", nullptr, nullptr, nullptr},
     "0.0314",
     {"0.1", "", "", nullptr}},
    {"CircleEmptyBecomesZero",
     "AreaMnu",
     "Area",
     "Command5",
     "GoCmd5",
     {nullptr, nullptr, nullptr, nullptr},
     "0",
     {"0", "", "", nullptr}},
    {"BlanksGroupingExponent",
     "AreaMnu",
     "Area",
     "Command2",
     "GoCmd2",
     {" 1,000 ", "1E3", nullptr, nullptr},
     "1000000",
     {" 1,000 ", "1E3", "", nullptr}},
    {"HugeAnswerInExponentForm",
     "AreaMnu",
     "Area",
     "Command2",
     "GoCmd2",
     {"1e10", "1e10", nullptr, nullptr},
     "1E+20",
     {"1e10", "1e10", "", nullptr}},
    {"PerimeterTrapezoid",
     "PerimeterMnu",
     "Perimeter",
     "Command1",
     "GoCmd1",
     {"1", "2", "3", "4"},
     "10",
     {"1", "2", "3", "4"}},
    {"PerimeterParallelogram",
     "PerimeterMnu",
     "Perimeter",
     "Command2",
     "GoCmd2",
     {"2.5", "4", nullptr, nullptr},
     "13",
     {"2.5", "4", "", ""}},
    {"PerimeterTriangleNoExcess",
     "PerimeterMnu",
     "Perimeter",
     "Command3",
     "GoCmd3",
     {"0.1", "0.2", "0", nullptr},
     "0.3",
     {"0.1", "0.2", "0", ""}},
    {"PerimeterTriangleEmptyBoxesBecomeZero",
     "PerimeterMnu",
     "Perimeter",
     "Command3",
     "GoCmd3",
     {"3", nullptr, nullptr, nullptr},
     "3",
     {"3", "0", "0", ""}},
    {"PerimeterPolygon",
     "PerimeterMnu",
     "Perimeter",
     "Command4",
     "GoCmd4",
     {"5", "6", nullptr, nullptr},
     "30",
     {"5", "6", "", ""}},
    {"Circumference",
     "PerimeterMnu",
     "Perimeter",
     "Command5",
     "GoCmd5",
     {"0.5", nullptr, nullptr, nullptr},
     "3.14",
     {"0.5", "", "", ""}},
};

class ShapeGoTest : public ShapewrightTest, public testing::WithParamInterface<TGoCase>
{
};

TEST_P(ShapeGoTest, AnswerAndBoxes)
{
    // Every expected answer is written with '.', so under a comma locale the whole table is
    // skipped rather than failing.
    if (QLocale::system().decimalPoint() != QLatin1Char('.')) {
        GTEST_SKIP() << "worked values are written with a decimal point";
    }
    const TGoCase& c = GetParam();
    QWidget* window = Open(c.menuItem, c.window);
    // The shape is chosen before typing because choosing empties every box and would wipe anything
    // typed earlier.
    Click(window, c.button);
    const auto rows = static_cast<std::size_t>(RowCount(window));
    for (std::size_t r = 0; r < rows; ++r) {
        // A null entry leaves the box as the choice left it, empty, which is how the cases check
        // that an empty shown box is read as zero and written back as "0".
        if (c.typed[r] != nullptr) {
            Type(window, kBoxes[r], c.typed[r]);
        }
    }
    Click(window, c.go);
    // An empty message is what an accepted GO must leave; checking it before the answer makes a
    // refused input fail with its message text.
    EXPECT_EQ(TakeMessage(window), "");
    EXPECT_EQ(AnswerText(window), c.answer);
    for (std::size_t r = 0; r < rows; ++r) {
        EXPECT_EQ(BoxText(window, kBoxes[r]), c.boxesAfter[r]) << kBoxes[r];
    }
}

INSTANTIATE_TEST_SUITE_P(Go, ShapeGoTest, testing::ValuesIn(kGoCases),
                         [](const testing::TestParamInfo<TGoCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

// One refused GO: the inputs typed after the shape is chosen and the exact message expected, with
// no answer shown.
struct TRefusedCase
{
    const char* name;
    const char* menuItem;
    const char* window;
    const char* button;
    const char* go;
    // Unlike TGoCase, all four entries are walked, so Area cases must keep the fourth entry null
    // because the Area window has no "d" box.
    std::array<const char*, 4> typed;
    const char* message;
};

// Dimensions no shape can have give a message naming the box and no answer.
const TRefusedCase kRefusedCases[] = {
    {"NegativeHeight",
     "AreaMnu",
     "Area",
     "Command1",
     "GoCmd1",
     {"-4", "3", "5", nullptr},
     "A (height): must not be negative"},
    {"NegativeRadius",
     "AreaMnu",
     "Area",
     "Command5",
     "GoCmd5",
     {"-5", nullptr, nullptr, nullptr},
     "A (radius): must not be negative"},
    {"NegativeSide",
     "PerimeterMnu",
     "Perimeter",
     "Command1",
     "GoCmd1",
     {"1", "2", "3", "-4"},
     "D (side 4): must not be negative"},
    {"FractionalSides",
     "AreaMnu",
     "Area",
     "Command4",
     "GoCmd4",
     {"2", "3", "2.5", nullptr},
     "C (# of sides): must be a whole number of at least 3"},
    {"ZeroSides",
     "AreaMnu",
     "Area",
     "Command4",
     "GoCmd4",
     {"2", "3", "0", nullptr},
     "C (# of sides): must be a whole number of at least 3"},
    {"TwoSides",
     "PerimeterMnu",
     "Perimeter",
     "Command4",
     "GoCmd4",
     {"5", "2", nullptr, nullptr},
     "B (# of sides): must be a whole number of at least 3"},
    {"EmptySidesCountAsZero",
     "PerimeterMnu",
     "Perimeter",
     "Command4",
     "GoCmd4",
     {"5", nullptr, nullptr, nullptr},
     "B (# of sides): must be a whole number of at least 3"},
    {"UnderflowToZero",
     "AreaMnu",
     "Area",
     "Command5",
     "GoCmd5",
     {"1e-200", nullptr, nullptr, nullptr},
     "The result is out of range."},
    {"UnderflowOfAProduct",
     "AreaMnu",
     "Area",
     "Command2",
     "GoCmd2",
     {"1e-300", "1e-300", nullptr, nullptr},
     "The result is out of range."},
};

class RefusedTest : public ShapewrightTest, public testing::WithParamInterface<TRefusedCase>
{
};

// Besides negative sizes and side counts that are not whole numbers of at least 3 (2.5, 0, 2, or
// an empty box read as 0), the last two cases have no bad input: 3.14 × (1e-200)² and 1e-300 ×
// 1e-300 fall below the smallest double and are reported as out of range instead of shown as 0.
TEST_P(RefusedTest, MessageAndNoAnswer)
{
    const TRefusedCase& c = GetParam();
    QWidget* window = Open(c.menuItem, c.window);
    Click(window, c.button);
    // Walks all four entries rather than RowCount rows; see the typed field.
    for (std::size_t r = 0; r < c.typed.size(); ++r) {
        if (c.typed[r] != nullptr) {
            Type(window, kBoxes[r], c.typed[r]);
        }
    }
    Click(window, c.go);
    EXPECT_EQ(TakeMessage(window), c.message);
    // A refused GO leaves the answer box empty.
    EXPECT_EQ(AnswerText(window), "");
}

INSTANTIATE_TEST_SUITE_P(Go, RefusedTest, testing::ValuesIn(kRefusedCases),
                         [](const testing::TestParamInfo<TRefusedCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

// Contrasts with the underflow cases: a zero height gives a true zero, ((3 + 5) / 2) × 0 = 0,
// which is shown as "0" with no message.
TEST_F(ShapewrightTest, ZeroLengthsStayAllowed)
{
    QWidget* area = Open("AreaMnu", "Area");
    Click(area, "Command1");
    TypeAll(area, {{"A", "0"}, {"B", "3"}, {"C", "5"}});
    Click(area, "GoCmd1");
    EXPECT_EQ(TakeMessage(area), "");
    EXPECT_EQ(AnswerText(area), "0");
}

// Tests on a single Area window, opened afresh through its menu item before each test.
class AreaTest : public ShapewrightTest
{
protected:
    void SetUp() override
    {
        ShapewrightTest::SetUp();
        area_ = Open("AreaMnu", "Area");
    }

    // A trapezoid with a first answer in place.
    void Solve()
    {
        Click(area_, "Command1");
        TypeAll(area_, {{"A", "2"}, {"B", "3"}, {"C", "5"}});
        Click(area_, "GoCmd1");
        // ASSERT_EQ inside this void helper returns from Solve only, not from the calling test, so
        // the caller's own checks still run after a failed first answer.
        ASSERT_EQ(AnswerText(area_), "8");
    }

    // Set in SetUp; null before it.
    QWidget* area_ = nullptr;
};

// The window as first opened: plain caption, no picture, empty row labels, three shown boxes, no
// fourth box, every GO hidden and Clear disabled.
TEST_F(AreaTest, CreationState)
{
    EXPECT_EQ(Str(area_->windowTitle()), "Shapewright - Area");
    EXPECT_TRUE(Find<QLabel>(area_, "Picture1")->pixmap().isNull());
    for (const char* label : {"Labela", "Labelb", "Labelc"}) {
        EXPECT_EQ(LabelText(area_, label), "");
    }
    for (const char* box : {"A", "B", "C"}) {
        EXPECT_TRUE(Visible(area_, box));
    }
    // findChild gives null when no child has that object name, which is how the absence of the
    // fourth box is checked.
    EXPECT_EQ(area_->findChild<QWidget*>(QStringLiteral("d")), nullptr);
    for (const char* go : kGoButtons) {
        EXPECT_FALSE(Visible(area_, go));
    }
    EXPECT_FALSE(Enabled(area_, "ClearCmd"));
    EXPECT_EQ(AnswerText(area_), "");
    EXPECT_EQ(LabelText(area_, "Label3"), "Answer:");
}

// After a good answer, a box of spaces only is refused by name and kept as typed, while a truly
// empty box is turned into "0"; either change clears the earlier answer.
TEST_F(AreaTest, BlankBoxIsNeitherFilledNorANumber)
{
    Solve();
    Type(area_, "A", "   ");
    Type(area_, "C", "");
    Click(area_, "GoCmd1");
    // The message quotes the box text exactly, spaces included, on a second line.
    EXPECT_EQ(TakeMessage(area_), "Box A (height) does not hold a number:\n\"   \"");
    EXPECT_EQ(BoxText(area_, "A"), "   ");
    EXPECT_EQ(BoxText(area_, "C"), "0") << "empty boxes are filled before reading";
    EXPECT_EQ(AnswerText(area_), "") << "the inputs changed";
}

TEST_F(AreaTest, TextThatIsNotANumberNamesItsBox)
{
    Solve();
    Type(area_, "C", "12abc");
    Click(area_, "GoCmd1");
    // Trailing letters make the whole box unreadable; the leading 12 is not taken on its own, and
    // the text is left as typed.
    EXPECT_EQ(TakeMessage(area_), "Box C (base 2) does not hold a number:\n\"12abc\"");
    EXPECT_EQ(BoxText(area_, "C"), "12abc");
    EXPECT_EQ(AnswerText(area_), "");
}

// Spellings of infinity and NaN are refused like any other text that is not a number.
TEST_F(AreaTest, InfinityAndNanAreNotNumbers)
{
    Solve();
    Type(area_, "B", "inf");
    Click(area_, "GoCmd1");
    EXPECT_EQ(TakeMessage(area_), "Box B (base 1) does not hold a number:\n\"inf\"");
    Type(area_, "B", "nan");
    Click(area_, "GoCmd1");
    EXPECT_EQ(TakeMessage(area_), "Box B (base 1) does not hold a number:\n\"nan\"");
    EXPECT_EQ(AnswerText(area_), "");
}

// 1e400 is beyond the largest double, so it is refused by box; three boxes of 1e300 are each in
// range, but ((1e300 + 1e300) / 2) × 1e300 = 1e600 overflows and gives the result message, with
// the boxes keeping what was typed.
TEST_F(AreaTest, OutOfRangeInputAndResult)
{
    Solve();
    Type(area_, "A", "1e400");
    Click(area_, "GoCmd1");
    EXPECT_EQ(TakeMessage(area_), "The number in box A (height) is out of range.");
    TypeAll(area_, {{"A", "1e300"}, {"B", "1e300"}, {"C", "1e300"}});
    Click(area_, "GoCmd1");
    EXPECT_EQ(TakeMessage(area_), "The result is out of range.");
    EXPECT_EQ(AnswerText(area_), "");
    EXPECT_EQ(BoxText(area_, "B"), "1e300");
}

// Clear empties the boxes and the answer but keeps the shape: labels, picture, caption, the
// disabled Command1 and the shown GoCmd1 all stay as the trapezoid set them.
TEST_F(AreaTest, ClearEmptiesInputsOnly)
{
    Solve();
    Click(area_, "ClearCmd");
    for (const char* box : {"A", "B", "C"}) {
        EXPECT_EQ(BoxText(area_, box), "");
    }
    EXPECT_EQ(AnswerText(area_), "");
    EXPECT_EQ(LabelText(area_, "Labelb"), "B (base 1):");
    EXPECT_FALSE(Find<QLabel>(area_, "Picture1")->pixmap().isNull());
    EXPECT_EQ(Str(area_->windowTitle()), "Shapewright - Area of Trapezoid");
    EXPECT_FALSE(Enabled(area_, "Command1"));
    EXPECT_TRUE(Visible(area_, "GoCmd1"));
}

// Clicking Command7 hides the window; opening it again from the menu resets caption, picture,
// labels, boxes and answer, but row visibility and the circle's GO stay, that GO now disabled,
// with Clear disabled and every shape button enabled.
TEST_F(AreaTest, OkResetsAndHidesKeepingRowsAndLastGoInView)
{
    Click(area_, "Command5");
    Type(area_, "A", "2");
    Click(area_, "GoCmd5");
    Click(area_, "Command7");
    EXPECT_FALSE(area_->isVisible());

    Pick("AreaMnu");
    EXPECT_EQ(Str(area_->windowTitle()), "Shapewright - Area");
    EXPECT_TRUE(Find<QLabel>(area_, "Picture1")->pixmap().isNull());
    EXPECT_EQ(LabelText(area_, "Labela"), "");
    EXPECT_EQ(BoxText(area_, "A"), "");
    EXPECT_EQ(AnswerText(area_), "");
    EXPECT_TRUE(Visible(area_, "A"));
    EXPECT_FALSE(Visible(area_, "B")) << "rows stay as the circle left them";
    EXPECT_FALSE(Visible(area_, "C"));
    EXPECT_TRUE(Visible(area_, "GoCmd5"));
    EXPECT_FALSE(Enabled(area_, "GoCmd5"));
    EXPECT_FALSE(Enabled(area_, "ClearCmd"));
    for (const char* shape : kShapeButtons) {
        EXPECT_TRUE(Enabled(area_, shape));
    }

    // Choosing another shape rebuilds the rows and swaps the shown GO, so the leftover state lasts
    // only until the next choice.
    Click(area_, "Command4");
    EXPECT_TRUE(Visible(area_, "C"));
    EXPECT_TRUE(Enabled(area_, "GoCmd4"));
    EXPECT_FALSE(Visible(area_, "GoCmd5"));
}

// Names are read through Qt's accessibility layer: box C carries its label's text, and the answer
// box exposes "8" through its text interface.
TEST_F(AreaTest, ScreenReaderNamesBoxesByLabelAndReadsTheAnswer)
{
    Solve();
    const auto name = [this](const char* control) {
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(Find<QWidget>(area_, control));
        // A null interface gives an empty name, so the comparison fails instead of dereferencing
        // null.
        return accessible == nullptr ? std::string() : Str(accessible->text(QAccessible::Name));
    };
    EXPECT_EQ(name("C"), "C (base 2):");
    EXPECT_EQ(name("Labelc"), "C (base 2):");
    EXPECT_EQ(name("Answer"), "Answer");
    QAccessibleInterface* answer =
        QAccessible::queryAccessibleInterface(Find<QWidget>(area_, "Answer"));
    // ASSERT ends the test before a null text interface would be used on the next line.
    ASSERT_NE(answer->textInterface(), nullptr);
    EXPECT_EQ(Str(answer->textInterface()->text(0, answer->textInterface()->characterCount())),
              "8");
}

TEST_F(AreaTest, GoTooltipGivesTheFormula)
{
    // The tooltip is already set while no shape is chosen and GoCmd1 is still hidden.
    EXPECT_EQ(Str(Find<QWidget>(area_, "GoCmd1")->toolTip()), "Area = ((B + C) / 2) × A");
}

// With no bitmap of its name, a picture is drawn sharp at the screen's pixel ratio (the run at
// 1.5x checks that too) with the legend of the window's labels.
TEST_F(AreaTest, PictureIsDrawnAtThePixelRatio)
{
    Click(area_, "Command5");
    auto* picture = Find<QLabel>(area_, "Picture1");
    const QPixmap shown = picture->pixmap();
    ASSERT_FALSE(shown.isNull());
    // The pixmap must carry the label's own device pixel ratio rather than a fixed one.
    const qreal ratio = picture->devicePixelRatioF();
    EXPECT_EQ(shown.devicePixelRatio(), ratio);
    // Pixel size is the 233 × 145 logical size times the ratio; at 1.5 QSize rounds 349.5 × 217.5
    // to 350 × 218.
    EXPECT_EQ(shown.size(), QSize(233, 145) * ratio);
    // The accessible description holds the picture's legend, matching the A row label.
    EXPECT_EQ(Str(picture->accessibleDescription()), "A: radius");
    EXPECT_EQ(LabelText(area_, "Labela"), "A (radius):");
    Type(area_, "A", "1");
    Click(area_, "GoCmd5");
    // Drawing the picture does not disturb the sum: 1² × 3.14 = 3.14.
    EXPECT_EQ(AnswerText(area_), "3.14");
}

// A file with the bitmap's name but unreadable contents in the current folder is passed over,
// leaving the drawn picture at its usual size.
TEST_F(AreaTest, UnreadableBitmapGivesWayToTheDrawing)
{
    QTemporaryDir folder;
    QFile broken(folder.filePath(QStringLiteral("areatriangle.bmp")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a bitmap");
    broken.close();
    const QString before = QDir::currentPath();
    // The current folder is changed only around the click and put back before any check, so no
    // failing check can leave the process inside a folder deleted when the test ends.
    QDir::setCurrent(folder.path());
    Click(area_, "Command3");
    QDir::setCurrent(before);
    auto* picture = Find<QLabel>(area_, "Picture1");
    EXPECT_EQ(picture->pixmap().size(), QSize(233, 145) * picture->devicePixelRatioF());
}

// A readable bitmap in the current folder wins over the drawing; its 10 × 10 size, unscaled by the
// pixel ratio, shows which one was used.
TEST_F(AreaTest, PictureInTheCurrentFolderComesFirst)
{
    QTemporaryDir folder;
    QImage marker(10, 10, QImage::Format_RGB32);
    marker.fill(Qt::red);
    ASSERT_TRUE(marker.save(folder.filePath(QStringLiteral("areacircle.bmp")), "BMP"));
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    Click(area_, "Command5");
    QDir::setCurrent(before);
    EXPECT_EQ(Find<QLabel>(area_, "Picture1")->pixmap().size(), QSize(10, 10));
}

// An installed tree: the program in <prefix>/bin, its pictures in <prefix>/share/shapewright.
TEST(PictureFoldersTest, AnInstalledProgramLooksUnderItsPrefixsShare)
{
    // The picture file is left empty; only its existence is checked below.
    QTemporaryDir prefix;
    const QDir root(prefix.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("share/shapewright")));
    const QString installed = root.filePath(QStringLiteral("share/shapewright"));
    QFile picture(installed + QStringLiteral("/areacircle.bmp"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    // Moving to an unrelated folder keeps the current folder from matching, since the loop below
    // takes the first listed folder that holds the file.
    QDir::setCurrent(elsewhere.path());
    // The fake tree's bin folder is passed as the program's folder.
    const QStringList folders = PictureFolders(QDir(root.filePath(QStringLiteral("bin"))));
    QDir::setCurrent(before);
    QString found;
    for (const QString& folder : folders) {
        if (QFileInfo::exists(QDir(folder).filePath(QStringLiteral("areacircle.bmp")))) {
            found = folder;
            break;
        }
    }
    EXPECT_EQ(Str(found), Str(installed));
}

// A broken bitmap in the current folder must not end the search; the 12 × 7 bitmap beside the
// program is used next.
TEST_F(AreaTest, AGoodPictureBesideTheProgramIsNotHiddenByABrokenOne)
{
    const QString name = QStringLiteral("areatriangle.bmp");
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    QImage marker(12, 7, QImage::Format_RGB32);
    marker.fill(Qt::blue);
    ASSERT_TRUE(marker.save(besideProgram, "BMP"));
    QTemporaryDir folder;
    QFile broken(folder.filePath(name));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a bitmap");
    broken.close();
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    Click(area_, "Command3");
    QDir::setCurrent(before);
    // The bitmap beside the program is removed before the check so it does not outlive the test.
    QFile::remove(besideProgram);
    EXPECT_EQ(Find<QLabel>(area_, "Picture1")->pixmap().size(), QSize(12, 7));
}

TEST_F(AreaTest, ChoosingAShapePutsTheFocusInBoxA)
{
    // Focus lands in box A both on a first choice and when switching to another shape.
    Click(area_, "Command4");
    EXPECT_EQ(area_->focusWidget(), Find<QWidget>(area_, "A"));
    Click(area_, "Command2");
    EXPECT_EQ(area_->focusWidget(), Find<QWidget>(area_, "A"));
}

// One key press that must act like GO: the key, its modifiers and the box it is sent to.
struct TEnterCase
{
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* box;
};

class AreaEnterTest : public ShapewrightTest, public testing::WithParamInterface<TEnterCase>
{
};

TEST_P(AreaEnterTest, DoesWhatGoDoes)
{
    QWidget* area = Open("AreaMnu", "Area");
    Click(area, "Command3");
    TypeAll(area, {{"A", "3"}, {"B", "5"}});
    // Both cases give the triangle 3 × 5 / 2 = 7.5; keypad Enter is sent with KeypadModifier, as a
    // real keypad press carries it.
    QTest::keyClick(Find<QWidget>(area, GetParam().box), GetParam().key, GetParam().modifiers);
    EXPECT_EQ(AnswerText(area), "7.5");
}

INSTANTIATE_TEST_SUITE_P(Keys, AreaEnterTest,
                         testing::Values(TEnterCase{"ReturnInA", Qt::Key_Return, {}, "A"},
                                         TEnterCase{"KeypadEnterInB", Qt::Key_Enter,
                                                    Qt::KeypadModifier, "B"}),
                         [](const testing::TestParamInfo<TEnterCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

// A single keystroke in a box clears both the answer and the working line, so a shown answer
// always matches the boxes as they read.
TEST_F(AreaTest, ChangingAnInputClearsTheAnswer)
{
    Solve();
    QTest::keyClick(Find<QWidget>(area_, "B"), Qt::Key_1);
    EXPECT_EQ(AnswerText(area_), "");
    EXPECT_EQ(WorkingText(area_), "");
}

TEST_F(AreaTest, ResizedSmallEverythingStaysInReach)
{
    // 250 × 300 is below the window's minimum, so the checks expect it to stay at least 362 × 440
    // with GO, the answer, OK, Clear and the working line all inside its rect.
    area_->resize(250, 300);
    const QRect inside = area_->rect();
    for (const char* name : {"GoCmd1", "Answer", "Command7", "ClearCmd", "Working"}) {
        EXPECT_TRUE(inside.contains(Find<QWidget>(area_, name)->geometry())) << name;
    }
    EXPECT_GE(area_->width(), 362);
    EXPECT_GE(area_->height(), 440);
}

// 3000 characters are set straight on the line edit; the message quotes only the first 40 followed
// by an ellipsis.
TEST_F(AreaTest, VeryLongInputIsQuotedByItsStart)
{
    Click(area_, "Command5");
    Find<QLineEdit>(area_, "A")->setText(QString(3000, QLatin1Char('x')));
    Click(area_, "GoCmd5");
    EXPECT_EQ(TakeMessage(area_),
              "Box A (radius) does not hold a number:\n\"" + std::string(40, 'x') + "…\"");
}

// Before any shape is chosen the window has the Window role and label B is already named "B"; once
// the circle is chosen the picture is named "Picture" and described by its legend.
TEST_F(AreaTest, ScreenReaderMeetsAWindowNamedRowsAndADescribedPicture)
{
    const auto accessible = [this](const char* control) {
        QWidget* widget = control == nullptr ? area_ : Find<QWidget>(area_, control);
        return QAccessible::queryAccessibleInterface(widget);
    };
    EXPECT_EQ(accessible(nullptr)->role(), QAccessible::Window);
    EXPECT_EQ(Str(accessible("Labelb")->text(QAccessible::Name)), "B");
    EXPECT_EQ(Str(accessible("Answer")->text(QAccessible::Name)), "Answer");
    Click(area_, "Command5");
    EXPECT_EQ(Str(accessible("Picture1")->text(QAccessible::Name)), "Picture");
    EXPECT_EQ(Str(accessible("Picture1")->text(QAccessible::Description)), "A: radius");
}

// Run with a comma locale (see CMakeLists.txt); skipped elsewhere.
TEST_F(AreaTest, LocaleCommaReadsAndWritesTheUsersSeparator)
{
    // Runs only where the system decimal separator is a comma; under a point locale it skips
    // instead of failing.
    if (QLocale::system().decimalPoint() != QLatin1Char(',')) {
        GTEST_SKIP() << "needs a locale whose decimal separator is a comma";
    }
    Click(area_, "Command3");
    // In a comma locale "1.000" is grouping for 1000, so 2.5 × 1000 / 2 = 1250; with B = 3 it is
    // 2.5 × 3 / 2 = 3.75, written "3,75".
    TypeAll(area_, {{"A", "2,5"}, {"B", "1.000"}});
    Click(area_, "GoCmd3");
    EXPECT_EQ(AnswerText(area_), "1250");
    Type(area_, "B", "3");
    Click(area_, "GoCmd3");
    EXPECT_EQ(AnswerText(area_), "3,75");
    // "2.5" is refused here: '.' is the group separator, and a single digit after it is not a
    // group of three.
    Type(area_, "A", "2.5");
    Click(area_, "GoCmd3");
    EXPECT_EQ(TakeMessage(area_), "Box A (height) does not hold a number:\n\"2.5\"");
}

// Every number the window writes is in the user's locale, pi too.
TEST_F(AreaTest, LocaleCommaWorkingAndTooltipWritePiWithTheComma)
{
    if (QLocale::system().decimalPoint() != QLatin1Char(',')) {
        GTEST_SKIP() << "needs a locale whose decimal separator is a comma";
    }
    Click(area_, "Command5");
    EXPECT_EQ(Str(Find<QPushButton>(area_, "GoCmd5")->toolTip()), "Area = A² × 3,14");
    // 2.5² × 3.14 = 6.25 × 3.14 = 19.625, written with the comma in the answer and in each step of
    // the working line.
    Type(area_, "A", "2,5");
    Click(area_, "GoCmd5");
    EXPECT_EQ(AnswerText(area_), "19,625");
    EXPECT_EQ(WorkingText(area_), "A² × 3,14 = 2,5² × 3,14 = 19,625");
}

// One radius for the grouping test, tied to one decimal separator.
struct TGroupingCase
{
    const char* name;
    char decimal; // the locale the case belongs to
    const char* typed;
    const char* answer; // nullptr: refused with a message quoting the input
};

class GroupingLocaleTest : public ShapewrightTest, public testing::WithParamInterface<TGroupingCase>
{
};

// A circle's radius: a group separator that does not stand between groups of three is
// refused, never read as grouping.
TEST_P(GroupingLocaleTest, CircleRadius)
{
    // Cases for the other separator are skipped, so one run executes only half the table.
    if (QLocale::system().decimalPoint() != QLatin1Char(GetParam().decimal)) {
        GTEST_SKIP() << "belongs to the other locale";
    }
    QWidget* area = Open("AreaMnu", "Area");
    Click(area, "Command5");
    Type(area, "A", GetParam().typed);
    Click(area, "GoCmd5");
    // An accepted case returns after its answer check; a refused one falls through to check the
    // quoted message and that the box still holds the text as typed.
    if (GetParam().answer != nullptr) {
        EXPECT_EQ(TakeMessage(area), "");
        EXPECT_EQ(AnswerText(area), GetParam().answer);
        return;
    }
    EXPECT_EQ(TakeMessage(area),
              std::string("Box A (radius) does not hold a number:\n\"") + GetParam().typed + "\"");
    EXPECT_EQ(AnswerText(area), "");
    EXPECT_EQ(BoxText(area, "A"), GetParam().typed);
}

// Worked values: 0.125² × 3.14 = 0.0490625 and 1250² × 3.14 = 1562500 × 3.14 = 4906250. Refused
// are a group after a lone 0, a separator with nothing before it, one-digit groups and a two-digit
// group.
INSTANTIATE_TEST_SUITE_P(Numbers, GroupingLocaleTest,
                         testing::Values(TGroupingCase{"PointDecimal", '.', "0.125", "0.0490625"},
                                         TGroupingCase{"PointGrouped", '.', "1,250", "4906250"},
                                         TGroupingCase{"PointZeroGroup", '.', "0,125", nullptr},
                                         TGroupingCase{"PointLeadingGroup", '.', ",5", nullptr},
                                         TGroupingCase{"PointShortGroups", '.', "1,2,3", nullptr},
                                         TGroupingCase{"PointTwoDigitGroup", '.', "12,34", nullptr},
                                         TGroupingCase{"CommaDecimal", ',', "0,125", "0,0490625"},
                                         TGroupingCase{"CommaGrouped", ',', "1.250", "4906250"},
                                         TGroupingCase{"CommaZeroGroup", ',', "0.125", nullptr},
                                         TGroupingCase{"CommaLeadingGroup", ',', ".5", nullptr},
                                         TGroupingCase{"CommaShortGroups", ',', "1.2.3", nullptr},
                                         TGroupingCase{"CommaTwoDigitGroup", ',', "12.34",
                                                       nullptr}),
                         [](const testing::TestParamInfo<TGroupingCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

} // namespace
} // namespace geometry::test
