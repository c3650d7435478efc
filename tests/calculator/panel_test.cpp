// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The calculator panel: properties, events, layout switching, sizing, independence.
#include "GuiHelpers.h"

#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QHBoxLayout>
#include <QVariant>
#include <QWidget>

using namespace tallybox;
using namespace guitest;

namespace {

// Indexed directly by the style's integer value in LayoutSize, so the five entries must keep the
// order of the styles from ccStandard to ccExtended, and every style passed to LayoutSize must
// fall within them.
const QSize kDesignedSizes[] = {{285, 217}, {385, 249}, {385, 217}, {409, 217}, {225, 312}};
// The designed sizes, taller by the display's two small lines; the keys keep their sizes.
QSize LayoutSize(int style)
{
    const QSize grown = GrownLayout(kDesignedSizes[style]);
    // The expected size must be strictly taller than the designed one, and by no more than two
    // lines of the application font. This keeps every size comparison below inside that band.
    EXPECT_GT(grown.height(), kDesignedSizes[style].height());
    EXPECT_LE(grown.height() - kDesignedSizes[style].height(),
              2 * QFontMetrics(QApplication::font()).height());
    return grown;
}

// Each test gets a fresh, exposed 900x500 host with one panel as its child. The host owns the
// panel through Qt parenting, so destroying host through the unique_ptr also deletes panel, and no
// test deletes panel itself.
class PanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        // Larger than any designed size, so neither the panel nor a second one moved to x = 400 is
        // cut off by the host.
        host->resize(900, 500);
        panel = new TCalcPanel(host.get());
        host->show();
        // Waits until the window is actually shown. Visibility and geometry checks made before
        // that could see a window that is not yet on screen. ASSERT in SetUp stops the test body
        // from running when this fails.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    }
    std::unique_ptr<QWidget> host;
    // Non-owning: the host deletes it.
    TCalcPanel* panel = nullptr;
};

TEST_F(PanelTest, StartsStandardWithItsDefaults)
{
    EXPECT_EQ(panel->CalcStyle(), ccStandard);
    EXPECT_EQ(panel->size(), LayoutSize(ccStandard));
    EXPECT_EQ(panel->HelpContext(), 32);
    // The panel's flag and its evaluator's flag start false together. SetErrorException later sets
    // both.
    EXPECT_FALSE(panel->ErrorException());
    EXPECT_FALSE(panel->Evaluator()->ErrorException);
    // No handlers are assigned by default, so both event accessors test false.
    EXPECT_FALSE(panel->OnUserFunction());
    EXPECT_FALSE(panel->OnErrorDetect());
    EXPECT_EQ(S(Shown(*panel)), "0.");
    // editCalc is the display's main line, in sight.
    QLineEdit* edit = Edit(*panel);
    EXPECT_EQ(edit->parentWidget(), DisplayOf(*panel));
    // The edit's rectangle, mapped into panel coordinates, must lie wholly inside the panel, so no
    // part of the main line is cut off.
    EXPECT_TRUE(panel->rect().contains(QRect(edit->mapTo(panel, QPoint(0, 0)), edit->size())));
    EXPECT_TRUE(edit->isVisible());
}

TEST_F(PanelTest, StylesSwapTheLayoutsAndSizes)
{
    // Fetched once, so the loop also checks that one form serves every style.
    TCalcForm* f = panel->CalcForm();
    // Two rounds, so each style is entered both fresh and after it has already given its controls
    // back once; a layout left empty by the first swap would fail in the second round.
    for (int round = 0; round < 2; ++round) {
        for (int s = ccStandard; s <= ccExtended; ++s) {
            const auto style = static_cast<TCalcStyles>(s);
            panel->SetCalcStyle(style);
            EXPECT_EQ(panel->CalcStyle(), style);
            EXPECT_EQ(panel->size(), LayoutSize(s));
            EXPECT_EQ(f->LayoutPanel(style)->size(), LayoutSize(s));
            // The layout's controls are in the panel now; the other layouts keep theirs.
            EXPECT_TRUE(f->LayoutPanel(style)->findChildren<QWidget*>().isEmpty());
            EXPECT_EQ(f->Display(style)->parentWidget(), panel);
            EXPECT_TRUE(f->Display(style)->isVisible());
            // Every other style's display stays parented to its own layout panel, so at most one
            // display sits in the panel at a time.
            for (int o = ccStandard; o <= ccExtended; ++o)
                if (o != s) {
                    EXPECT_EQ(f->Display(static_cast<TCalcStyles>(o))->parentWidget(),
                              f->LayoutPanel(static_cast<TCalcStyles>(o)));
                }
        }
    }
    // The same style again gives back and takes again with no visible change.
    panel->SetCalcStyle(ccScientific);
    panel->SetCalcText("1+1");
    const QPoint keyPos = Key(*panel, "sqrt")->pos();
    // Reselecting the current style must neither add nor lose widgets, move a key, or clear the
    // typed expression.
    const auto count = panel->children().size();
    panel->SetCalcStyle(ccScientific);
    EXPECT_EQ(panel->children().size(), count);
    EXPECT_EQ(Key(*panel, "sqrt")->pos(), keyPos);
    EXPECT_EQ(S(Shown(*panel)), "1+1");
    EXPECT_EQ(panel->size(), LayoutSize(ccScientific));
}

TEST_F(PanelTest, HostsCannotResizeIt)
{
    // Both a larger and a smaller size are refused; the panel keeps its designed size either way.
    panel->resize(600, 600);
    EXPECT_EQ(panel->size(), LayoutSize(ccStandard));
    panel->setGeometry(0, 0, 100, 50);
    EXPECT_EQ(panel->size(), LayoutSize(ccStandard));
    // In a stretching layout as well.
    auto* box = new QHBoxLayout(host.get());
    box->addWidget(panel);
    host->resize(1000, 800);
    QApplication::processEvents();
    EXPECT_EQ(panel->size(), LayoutSize(ccStandard));
    // Under the stretching layout, a style change still sizes the panel to the new style's layout.
    panel->SetCalcStyle(ccExtended);
    QApplication::processEvents();
    EXPECT_EQ(panel->size(), LayoutSize(ccExtended));
}

TEST_F(PanelTest, CalcTextWritesTheDisplayAndReadsTheResult)
{
    // The display shows the expression as typed; only after "=" does CalcText read back the
    // result, 2*21 = 42.
    panel->SetCalcText("2*21");
    EXPECT_EQ(S(Shown(*panel)), "2*21");
    Click(*panel, "=");
    EXPECT_EQ(S(panel->CalcText()), "42");
    // Through the property system as well.
    EXPECT_TRUE(panel->setProperty("CalcText", QString("7-1")));
    EXPECT_EQ(S(panel->property("CalcText").toString()), "7-1");
    EXPECT_TRUE(panel->setProperty("CalcStyle", QVariant::fromValue(ccFinancial)));
    EXPECT_EQ(panel->property("CalcStyle").value<TCalcStyles>(), ccFinancial);
    EXPECT_EQ(panel->size(), LayoutSize(ccFinancial));
    // Setting the angle unit on the panel reaches its evaluator.
    EXPECT_TRUE(panel->setProperty("AngleUnit", QVariant::fromValue(Radians)));
    EXPECT_EQ(panel->Evaluator()->AngleUnit, Radians);
    EXPECT_EQ(panel->property("HelpContext").toInt(), 32);
}

// name becomes the test's name suffix; shown is the expected display text after evaluating a true
// comparison.
struct BoolCase
{
    const char* name;
    TBoolStyles style;
    const char* shown;
};

class BoolStyle : public PanelTest, public ::testing::WithParamInterface<BoolCase>
{
};

TEST_P(BoolStyle, ShapesComparisons)
{
    // The same true comparison "1<2" is shown as -1, 1 or True, depending on the style.
    panel->SetBoolStyle(GetParam().style);
    EXPECT_EQ(panel->BoolStyle(), GetParam().style);
    panel->SetCalcText("1<2");
    Click(*panel, "=");
    EXPECT_EQ(S(Shown(*panel)), GetParam().shown);
}

// Each instance is named after its case's name, so the names must be unique and valid in a test
// name.
INSTANTIATE_TEST_SUITE_P(Styles, BoolStyle,
                         ::testing::Values(BoolCase{"Boolean", ccBoolean, "-1"},
                                           BoolCase{"Numerical", ccNumerical, "1"},
                                           BoolCase{"String", ccString, "True"}),
                         [](const ::testing::TestParamInfo<BoolCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(PanelTest, UserFunctionSenderIsTheEvaluator)
{
    TccEvalObject* sender = nullptr;
    std::string name;
    panel->SetOnUserFunction(
        [&](TccEvalObject* s, const std::string& fn, const Variant& params, Variant& ret) {
            sender = s;
            name = fn;
            // The handler returns three times its argument: triple(14) gives 14 * 3 = 42.
            ret = Variant::FromDouble(params.AsDouble() * 3);
        });
    EXPECT_TRUE(panel->OnUserFunction());
    EXPECT_TRUE(panel->Evaluator()->OnUserFunction);
    panel->SetCalcText("triple(14)");
    Click(*panel, "=");
    EXPECT_EQ(S(Shown(*panel)), "42");
    EXPECT_EQ(sender, panel->Evaluator());
    // Compared as void* because the panel and the evaluator have different types; the event's
    // sender is the evaluator, not the widget.
    EXPECT_NE(static_cast<void*>(sender), static_cast<void*>(panel));
    // The function name reaches the handler with its opening parenthesis.
    EXPECT_EQ(name, "triple(");
}

TEST_F(PanelTest, ErrorEventsAndErrorException)
{
    std::vector<std::string> reported;
    TccEvalObject* sender = nullptr;
    panel->SetOnErrorDetect([&](TccEvalObject* s, const std::string& msg) {
        sender = s;
        reported.push_back(msg);
    });
    // With a handler the error goes to it and the result is empty.
    panel->SetCalcText("2+");
    Click(*panel, "=");
    // ASSERT stops the test before reported[0] is read when nothing was reported.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], "Type mismatch for Addition. ");
    EXPECT_EQ(sender, panel->Evaluator());
    // With a handler, exactly one report arrives, its sender is the evaluator, and the display is
    // left empty.
    EXPECT_EQ(S(Shown(*panel)), "");

    // With ErrorException the handler is passed over and the display shows the message (on
    // its result line, the expression staying to be mended).
    panel->SetErrorException(true);
    EXPECT_TRUE(panel->Evaluator()->ErrorException);
    panel->SetCalcText("2+");
    Click(*panel, "=");
    // Still one report: with ErrorException set, the handler is not called again.
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_EQ(S(panel->Message()), "Type mismatch for Addition. ");
    EXPECT_EQ(S(Shown(*panel)), "2+");

    // Without a handler the message of the error itself is shown.
    panel->SetErrorException(false);
    // Passing nullptr removes the handler, so the evaluator's own message reaches Message.
    panel->SetOnErrorDetect(nullptr);
    panel->SetCalcText("1/0");
    Click(*panel, "=");
    EXPECT_EQ(S(panel->Message()), "Floating point division by zero");
}

TEST_F(PanelTest, TwoPanelsAreIndependent)
{
    // Parented to the host like panel, so the fixture's teardown also deletes it.
    auto* other = new TCalcPanel(host.get());
    // Moved clear of the first panel so the two do not overlap.
    other->move(400, 0);
    other->show();
    EXPECT_NE(other->CalcForm(), panel->CalcForm());
    EXPECT_NE(other->Evaluator(), panel->Evaluator());
    panel->SetCalcText("5");
    // Stores 5 into X through the first panel's key. The second panel then reports X as undefined,
    // so variables live in each evaluator separately.
    Click(*panel, "->X");
    other->SetCalcText("X");
    Click(*other, "=");
    EXPECT_EQ(S(other->Message()), "Variable not defined: X");
    EXPECT_EQ(S(Shown(*panel)), "5");
    // Angle unit and style changes on one panel leave the other panel's settings and standard
    // layout as they were.
    other->SetAngleUnit(Gradians);
    EXPECT_EQ(panel->AngleUnit(), Degrees);
    other->SetCalcStyle(ccExtended);
    EXPECT_EQ(panel->CalcStyle(), ccStandard);
    EXPECT_TRUE(Key(*panel, "sqrt") != nullptr);
}

TEST_F(PanelTest, DestroyedPanelsLeaveNoWidgetOrEvaluator)
{
    // After 100 create-and-delete cycles, the widget count must be back to this value, so deleting
    // a panel frees every widget it made, whatever style it was in.
    const qsizetype widgetsBefore = QApplication::allWidgets().size();
    // The evaluator holds its own copy of the event: that copy dies with it.
    auto token = std::make_shared<int>(0);
    // Each copy of the handler lambda holds token. After the test drops its own reference, watch
    // expires only if no copy outlived its panel.
    const std::weak_ptr<int> watch = token;
    for (int i = 0; i < 100; ++i) {
        auto* other = new TCalcPanel(host.get());
        other->SetOnUserFunction(
            [token](TccEvalObject*, const std::string&, const Variant&, Variant&) {});
        // i % CalcStyleCount cycles through the styles, so panels are deleted from each style's
        // layout.
        other->SetCalcStyle(static_cast<TCalcStyles>(i % CalcStyleCount));
        delete other;
    }
    token.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore);
}

} // namespace
