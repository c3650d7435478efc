// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// What the display and the keys show: long texts, the frame, captions apart, names for a
// screen reader, the angle unit set through the accessibility interface, undo.
#include "GuiHelpers.h"
#include "calculator/app/HelpWindow.h"
#include "calculator/app/History.h"
#include "calculator/panel/Contrast.h"

#include <cstdio>
#include <map>
#include <memory>
#include <set>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QRadioButton>
#include <QRegularExpression>

using namespace tallybox;
using namespace guitest;

namespace {

class DisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(500, 400);
        panel = new TCalcPanel(host.get());
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    }
    std::unique_ptr<QWidget> host;
    TCalcPanel* panel = nullptr;
};

// A long message on the result line reads from its start, whole in its tooltip.
TEST_F(DisplayTest, LongErrorReadsFromItsStart)
{
    panel->SetCalcText("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");
    Click(*panel, "=");
    const std::string message = S(panel->Message());
    ASSERT_GT(message.size(), 40u);
    auto* line = DisplayOf(*panel)->findChild<QLabel*>("ResultLine");
    ASSERT_NE(line, nullptr);
    const QString visible = line->text();
    EXPECT_TRUE(message.starts_with(S(visible.chopped(1)))) << S(visible);
    EXPECT_TRUE(visible.endsWith(QChar(0x2026))) << S(visible);
    EXPECT_EQ(S(line->toolTip()), message);
}

// A long expression scrolls in its line so that the caret, at its end, stays in sight.
TEST_F(DisplayTest, LongExpressionKeepsTheCaretInSight)
{
    const QString expression = QStringLiteral("1+").repeated(40) + QStringLiteral("99");
    panel->SetCalcText(expression);
    QLineEdit* edit = Edit(*panel);
    edit->end(false);
    edit->repaint(); // the line scrolls when it paints
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(a, nullptr);
    const QRect last = a->textInterface()->characterRect(static_cast<int>(expression.size()) - 1);
    const QRect shown(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    EXPECT_TRUE(shown.contains(last.center()))
        << last.x() << "," << last.y() << " not in " << shown.x() << "," << shown.y() << " "
        << shown.width() << "x" << shown.height();
    EXPECT_EQ(S(Shown(*panel)), S(expression));
}

class DisplayLayout : public DisplayTest, public ::testing::WithParamInterface<TCalcStyles>
{
};

// The right and bottom edges of the display's frame must stand out from its white face.
TEST_P(DisplayLayout, HasAVisibleFrame)
{
    panel->SetCalcStyle(GetParam());
    TCalcDisplay* d = DisplayOf(*panel);
    const QImage image = d->grab().toImage();
    const int w = image.width(), h = image.height();
    for (QPoint p : {QPoint(w - 1, h / 2), QPoint(w / 2, h - 1), QPoint(0, h / 2)})
        EXPECT_LT(qGray(image.pixel(p)), 160) << "at " << p.x() << "," << p.y();
}

// Neighbouring captions keep apart: each fits its key with a margin on both sides.
TEST_P(DisplayLayout, CaptionsFitTheirKeysWithAMargin)
{
    panel->SetCalcStyle(GetParam());
    for (auto* key : panel->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_LE(key->fontMetrics().horizontalAdvance(key->text()) + 8, key->width())
            << S(key->objectName());
}

// A row of keys shares one caption size: the largest at which each of its captions fits.
TEST_P(DisplayLayout, EachRowOfKeysHasOneCaptionSize)
{
    panel->SetCalcStyle(GetParam());
    std::map<int, std::set<int>> sizes; // by the keys' top edge
    for (auto* key : panel->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
        sizes[key->y()].insert(key->font().pointSize());
    ASSERT_GE(sizes.size(), 4u);
    for (const auto& [y, row] : sizes)
        EXPECT_EQ(row.size(), 1u) << "row at " << y;
}

// Every caption stays readable (4.5:1) on a light and on a dark palette.
TEST_P(DisplayLayout, CaptionsKeepTheirContrastInLightAndDarkPalettes)
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    QPalette light;
    light.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    panel->SetCalcStyle(GetParam());
    for (const auto& [name, palette] : {std::pair{"light", light}, std::pair{"dark", dark}}) {
        host->setPalette(palette);
        double lowest = 21;
        for (auto* key : panel->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            const double ratio = ContrastRatio(key->palette().color(QPalette::ButtonText),
                                               key->palette().color(QPalette::Window));
            lowest = std::min(lowest, ratio);
            EXPECT_GE(ratio, 4.5) << S(key->objectName());
        }
        std::printf("lowest caption contrast on the %s palette: %.2f:1\n", name, lowest);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, DisplayLayout, EveryLayout(), LayoutName);

// The history's error colour and the help's colours read at 4.5:1 on a light and a dark palette.
TEST(Palettes, HistoryAndHelpColoursKeepTheirContrast)
{
    QPalette light;
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::AlternateBase, QColor(0xf2, 0xf2, 0xf2));
    light.setColor(QPalette::Button, QColor(0xe4, 0xe8, 0xee));
    light.setColor(QPalette::Text, Qt::black);
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    const QString html = QStringLiteral(
        "<style>h2 { color: #003366; } h3 { color: #336699; } pre { background-color: #f2f2f2; }"
        " th { background-color: #e4e8ee; }</style>");
    for (const auto& [name, palette] : {std::pair{"light", light}, std::pair{"dark", dark}}) {
        SCOPED_TRACE(name);
        const QColor base = palette.color(QPalette::Base);
        const double error = ContrastRatio(HistoryErrorColour(palette), base);
        EXPECT_GE(error, 4.5);
        const QString themed = ThemedHelp(html, palette);
        const QRegularExpression colour(QStringLiteral("(color|background-color): (#[0-9a-f]{6})"));
        double lowest = 21;
        for (auto it = colour.globalMatch(themed); it.hasNext();) {
            const auto m = it.next();
            const QColor c(m.captured(2));
            // A heading against the page; a shaded background against the text on it.
            const double ratio = m.captured(1) == QLatin1String("color")
                                     ? ContrastRatio(c, base)
                                     : ContrastRatio(c, palette.color(QPalette::Text));
            lowest = std::min(lowest, ratio);
            EXPECT_GE(ratio, 4.5) << S(m.captured(0));
        }
        std::printf("%s palette: history error %.2f:1, help lowest %.2f:1\n", name, error, lowest);
    }
}

TEST_F(DisplayTest, ScreenReaderNames)
{
    EXPECT_EQ(S(panel->accessibleName()), "Calculator");
    panel->SetCalcStyle(ccScientific);
    EXPECT_EQ(S(Named<QCheckBox>(*panel, "cbInv1")->parentWidget()->accessibleName()),
              "Function modifiers");
    EXPECT_EQ(S(Named<QRadioButton>(*panel, "rDeg")->parentWidget()->accessibleName()),
              "Angle unit");
    panel->SetCalcStyle(ccExtended);
    EXPECT_EQ(S(Named<QCheckBox>(*panel, "cbInv2")->parentWidget()->accessibleName()),
              "Function modifiers");
    EXPECT_EQ(S(Named<QRadioButton>(*panel, "rdeg2")->parentWidget()->accessibleName()),
              "Angle unit");
    Click(*panel, "=");
    QAccessibleInterface* display = QAccessible::queryAccessibleInterface(DisplayOf(*panel));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(S(display->text(QAccessible::Name)), "Display");
    Press(*panel, {"7", "*", "6", "="});
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(Edit(*panel));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(S(line->text(QAccessible::Value)), "42");
}

// A screen reader finds the display as a group named "Display" that describes what it shows,
// and in it the expression line, whose value is the whole text, however long.
TEST_F(DisplayTest, ScreenReaderReadsTheWholeDisplay)
{
    QAccessibleInterface* display = QAccessible::queryAccessibleInterface(DisplayOf(*panel));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->role(), QAccessible::Grouping);
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(Edit(*panel));
    ASSERT_NE(line, nullptr);
    Press(*panel, {"7", "*", "6", "="});
    EXPECT_EQ(S(display->text(QAccessible::Name)), "Display");
    EXPECT_EQ(S(line->text(QAccessible::Value)), "42");
    QAccessibleTextInterface* text = line->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(S(text->text(0, text->characterCount())), "42");

    const QString expression = QStringLiteral("1+").repeated(40) + QStringLiteral("99");
    panel->SetCalcText(expression);
    EXPECT_EQ(S(line->text(QAccessible::Value)), S(expression));
    EXPECT_EQ(text->characterCount(), expression.size());
    EXPECT_EQ(S(text->text(78, 82)), "1+99");

    Press(*panel, {"C", "="});
    EXPECT_EQ(S(line->text(QAccessible::Value)), "");
    EXPECT_EQ(text->characterCount(), 0);
}

// A screen reader or a switch device toggles the button; the evaluator must follow.
TEST_F(DisplayTest, AngleUnitFollowsTheAccessibleToggleAction)
{
    panel->SetAngleUnit(Degrees);
    panel->SetCalcStyle(ccExtended);
    panel->SetCalcStyle(ccScientific);
    QAccessibleInterface* rad =
        QAccessible::queryAccessibleInterface(Named<QRadioButton>(*panel, "rRad"));
    ASSERT_NE(rad, nullptr);
    ASSERT_NE(rad->actionInterface(), nullptr);
    rad->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(Named<QRadioButton>(*panel, "rRad")->isChecked());
    EXPECT_EQ(panel->AngleUnit(), Radians);
    EXPECT_TRUE(Named<QRadioButton>(*panel, "rrad2")->isChecked());
    panel->SetCalcText("sin(90)");
    Click(*panel, "=");
    EXPECT_EQ(S(Shown(*panel)), "0.893996663600558");
}

TEST_F(DisplayTest, UndoBringsBackWhatEqualsOrClearReplaced)
{
    QLineEdit* edit = Edit(*panel);
    Press(*panel, {"1", "+", "2", "="});
    EXPECT_EQ(S(panel->CalcText()), "3");
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(S(panel->CalcText()), "1+2");
    Click(*panel, "C");
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(S(panel->CalcText()), "1+2");
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(S(panel->CalcText()), "");
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(S(panel->CalcText()), "1+2");
}

TEST_F(DisplayTest, EachEvaluationIsAnnounced)
{
    struct Seen
    {
        std::string expression, result;
        bool error;
    };
    std::vector<Seen> seen;
    panel->SetOnEvaluated([&](TCalcPanel* sender, const QString& e, const QString& r, bool error) {
        EXPECT_EQ(sender, panel);
        seen.push_back({S(e), S(r), error});
    });
    Press(*panel, {"1", "+", "2", "="});
    QTest::keyClick(Edit(*panel), Qt::Key_Slash);
    Press(*panel, {"0"});
    QTest::keyClick(Edit(*panel), Qt::Key_Return);
    Press(*panel, {"4", "sqrt"}); // acts at once, but is no "=": not announced
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].expression, "1+2");
    EXPECT_EQ(seen[0].result, "3");
    EXPECT_FALSE(seen[0].error);
    EXPECT_EQ(seen[1].expression, "3/0");
    EXPECT_EQ(seen[1].result, "Floating point division by zero");
    EXPECT_TRUE(seen[1].error);
}

} // namespace
