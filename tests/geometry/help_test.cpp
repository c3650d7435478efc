// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The help window: opened from the menu and by F1 at the section of the window, with every
// shape's picture, formula and letters.
#include "HelpWindow.h"
#include "ShapeForm.h"
#include "TestSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace geometry::test {
namespace {

// Looks the help window up through TopLevel on every call instead of keeping a pointer, so it
// returns null once that window has been destroyed; qobject_cast also gives null if the top-level
// found under "Help" is not a THelpWindow.
THelpWindow* Help()
{
    return qobject_cast<THelpWindow*>(TopLevel("Help"));
}

// Returns null while no help window exists, so a test that dereferences the result asserts Help()
// first; the window is looked up a second time for the child search.
QTextBrowser* HelpText()
{
    return Help() == nullptr ? nullptr
                             : Help()->findChild<QTextBrowser*>(QStringLiteral("HelpText"));
}

TEST_F(ShapewrightTest, HelpMenuOpensTheHelpAtItsTop)
{
    Pick("HelpContentsMnu");
    ASSERT_NE(Help(), nullptr);
    EXPECT_TRUE(Help()->isVisible());
    EXPECT_EQ(Str(Help()->windowTitle()), "Shapewright Help");
    // A scroll value of 0 means the page shows from its first line, not from a section.
    EXPECT_EQ(HelpText()->verticalScrollBar()->value(), 0);
    auto* item = main_->findChild<QAction*>(QStringLiteral("HelpContentsMnu"));
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F1));
    // The help check comes after FlushDeletes, so a window still waiting to be deleted is not
    // counted as open.
    main_->close();
    FlushDeletes();
    EXPECT_EQ(Help(), nullptr) << "leaving the program closes the help too";
}

// Pairs the menu item that opens a window with that window's object name, which is also the help
// section F1 must show.
struct THelpCase
{
    const char* menuItem;
    const char* window;
};

class HelpSectionTest : public ShapewrightTest, public testing::WithParamInterface<THelpCase>
{
};

TEST_P(HelpSectionTest, F1OpensTheSectionOfTheWindow)
{
    QWidget* window = Open(GetParam().menuItem, GetParam().window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_F1);
    ASSERT_NE(Help(), nullptr);
    EXPECT_TRUE(Help()->isVisible());
    // The section is named after the window, e.g. F1 in the Area window gives section "Area".
    EXPECT_EQ(Str(Help()->Section()), GetParam().window);
    // The section's heading is in view, wherever in the page it lies.
    EXPECT_TRUE(QTest::qWaitFor([] {
        // qWaitFor runs this check again and again until it returns true or times out, so a scroll
        // that ends after the key press returns is still seen.
        QTextBrowser* text = HelpText();
        const QString anchor = Help()->Section();
        // Walks every block and every text fragment for a character format carrying the section's
        // anchor name; the first block that has it is taken as the heading.
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                if (fragment.fragment().charFormat().anchorNames().contains(anchor)) {
                    // The block's top in document coordinates minus the scroll offset gives its
                    // place in the viewport, e.g. a block at 900 with the bar at 880 sits 20
                    // pixels down.
                    const qreal top =
                        text->document()->documentLayout()->blockBoundingRect(block).top() -
                        text->verticalScrollBar()->value();
                    // The heading must be in the upper half, not merely visible, so a page that
                    // only happens to show it near the bottom fails.
                    return top >= 0 && top < text->viewport()->height() / 2;
                }
            }
        }
        // An anchor found nowhere in the document fails the check as well.
        return false;
    })) << "scrolled to the section";
}

INSTANTIATE_TEST_SUITE_P(Windows, HelpSectionTest,
                         testing::Values(THelpCase{"AreaMnu", "Area"},
                                         THelpCase{"PerimeterMnu", "Perimeter"},
                                         THelpCase{"SurfaceAreaMnu", "SurfaceArea"},
                                         THelpCase{"VolumeMnu", "Volume"},
                                         THelpCase{"TrigBasicMnu", "TrigBasic"}),
                         [](const testing::TestParamInfo<THelpCase>& paramInfo) {
                             // The window name becomes the case suffix, e.g.
                             // Windows/HelpSectionTest.F1OpensTheSectionOfTheWindow/Area.
                             return std::string(paramInfo.param.window);
                         });

// Every choice of every shape window: its formula, each letter's meaning and its picture.
TEST_F(ShapewrightTest, HelpShowsEveryShapesPictureFormulaAndLetters)
{
    Pick("HelpContentsMnu");
    ASSERT_NE(HelpText(), nullptr);
    const QString text = HelpText()->toPlainText();
    QTextDocument* document = HelpText()->document();
    for (const TShapeFormDesign* design :
         {&AreaDesign(), &PerimeterDesign(), &SurfaceAreaDesign(), &VolumeDesign()}) {
        for (const TChoiceDesign& choice : design->choices) {
            // The expected line is the translated quantity, " = " and the formula shown with the π
            // sign; using tr lets the check match in whatever language the run installed.
            const QString formula = TShapeForm::tr(choice.quantity) + QStringLiteral(" = ") +
                                    QString::fromStdString(FormulaShown(choice.formula, "π"));
            EXPECT_TRUE(text.contains(formula)) << Str(formula);
            for (const QString& letter : TShapeForm::Legend(choice)) {
                EXPECT_TRUE(text.contains(letter)) << Str(letter);
            }
            // Each picture is looked up as an image resource named "picture:" plus the choice's
            // picture value as an int; a null QImage means the document holds no image under that
            // name.
            const QVariant picture = document->resource(
                QTextDocument::ImageResource,
                QUrl(QStringLiteral("picture:%1").arg(static_cast<int>(choice.picture))));
            EXPECT_FALSE(picture.value<QImage>().isNull()) << Str(formula);
        }
    }
    // The titles are built from UTF-8 so that the π in the second one compares correctly.
    for (const char* topic : {"Finding a dimension from the answer", "The value of π", "Units"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;
    }
}

} // namespace
} // namespace geometry::test
