// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The main window: menus, captions, layouts and fitting, copy and paste, help, about box.
#include "GuiHelpers.h"
#include "calculator/app/AboutCalculator.h"
#include "calculator/app/Calculator.h"
#include "calculator/app/LazyIconStyle.h"

#include <fstream>
#include <functional>
#include <memory>
#include <utility>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>

using namespace tallybox;
using namespace guitest;

namespace {

class WindowTest : public ::testing::Test
{
protected:
    // Each test gets a new dialog, exposed and made active so that key shortcuts and focus reach
    // it.
    void SetUp() override
    {
        w = std::make_unique<TCalculatorDlg>();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QApplication::setActiveWindow(w.get());
    }
    TCalcPanel& panel() { return *w->CalcPanel1; }
    // The fixture owns the dialog, so each test's dialog is destroyed along with the fixture.
    std::unique_ptr<TCalculatorDlg> w;
};

TEST_F(WindowTest, StartsExtendedInDegrees)
{
    EXPECT_EQ(S(w->windowTitle()), "Tallybox: Extended");
    EXPECT_EQ(panel().CalcStyle(), ccExtended);
    EXPECT_EQ(panel().AngleUnit(), Degrees);
    EXPECT_EQ(panel().BoolStyle(), ccBoolean);
    EXPECT_EQ(panel().HelpContext(), 32);
    EXPECT_TRUE(Named<QRadioButton>(panel(), "rdeg2")->isChecked());
    EXPECT_TRUE(w->Extended->isChecked());
    for (QAction* a : {w->Financial, w->Scientific, w->Standard, w->Statistical})
        EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(w->Copy1->isEnabled());
    EXPECT_FALSE(w->Paste1->isEnabled());
    EXPECT_EQ(w->Copy1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(w->Paste1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    EXPECT_TRUE(w->CopyBuffer().isEmpty());
    EXPECT_TRUE(w->HelpFile().endsWith("/tallybox.hlp"));
    // A quarter of the frame above the panel, nothing below.
    EXPECT_EQ(panel().pos(), QPoint(0, w->TopMargin()));
    // 225 is the Extended width, the same as that layout's size in the View cases below.
    EXPECT_EQ(w->width(), 225);
    // The central widget's height is the top margin plus the Extended size {225, 312} passed
    // through GrownLayout, the same check the View cases make.
    EXPECT_EQ(w->centralWidget()->height(), w->TopMargin() + GrownLayout({225, 312}).height());
}

// The icon is decoded after the first frame, but it comes.
TEST_F(WindowTest, IconFollowsTheFirstFrame)
{
    // qWaitFor's default timeout of five seconds bounds the wait for the icon.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !w->windowIcon().isNull(); }));
    EXPECT_EQ(w->windowIcon().availableSizes().value(0), QSize(256, 256));
}

namespace {

// Counts the standard icons it is asked for.
class CountingStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    // Every call is counted, whatever icon it asks for, and then the base style answers it.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        ++asked;
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    // The counter is mutable because standardIcon is a const method.
    mutable int asked = 0;
};

} // namespace

// A new menu bar's overflow icon is read when it is first drawn, once, and it is the style's.
TEST(LazyIconStyle, MenuBarIconIsReadWhenDrawn)
{
    // The current style's name is kept so the same base style can be rebuilt for the comparison
    // and set back at the end.
    const QString before = QApplication::style()->name();
    auto* counting = new CountingStyle(QStyleFactory::create(before));
    // QApplication takes ownership of the style it is given. TLazyIconStyle wraps the counting
    // style, so the count shows what the lazy style passes through.
    QApplication::setStyle(new TLazyIconStyle(counting));
    {
        QMenuBar bar;
        bar.addMenu(QStringLiteral("&Edit"));
        // Building the menu bar asks for no icon.
        EXPECT_EQ(counting->asked, 0);
        const QIcon icon =
            QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        // Even getting the QIcon asks for nothing; only drawing it does.
        EXPECT_EQ(counting->asked, 0);
        const QImage drawn = icon.pixmap(16).toImage();
        // The first pixmap makes exactly one request.
        EXPECT_EQ(counting->asked, 1);
        ASSERT_FALSE(drawn.isNull());
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(before));
        // The drawn icon matches one from a fresh style of the same name, so the lazy wrapper
        // hands on the style's own icon.
        EXPECT_EQ(
            drawn,
            plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage());
        (void)icon.pixmap(32);
        // A second size comes from the icon already fetched, without a new request.
        EXPECT_EQ(counting->asked, 1);
        // Other icons are made as they are asked for.
        EXPECT_FALSE(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton).isNull());
        EXPECT_EQ(counting->asked, 2);
    }
    // Setting the style by name puts back the style the test began with, in place of the lazy one.
    QApplication::setStyle(before);
}

TEST_F(WindowTest, MenuTexts)
{
    // Each & marks a mnemonic letter. The View items use E, F, S, T and A, so no two of them share
    // one.
    const std::vector<std::pair<QAction*, const char*>> items = {
        {w->Copy1, "&Copy"},
        {w->Paste1, "&Paste"},
        {w->Extended, "&Extended"},
        {w->Financial, "&Financial"},
        {w->Scientific, "&Scientific"},
        {w->Standard, "S&tandard"},
        {w->Statistical, "St&atistical"},
        {w->Helptopics1, "&Help Topics"},
        {w->AboutCalculator1, "&About Tallybox"}};
    for (const auto& [a, text] : items)
        EXPECT_EQ(S(a->text()), text);
    QStringList menus;
    for (QAction* a : w->MainMenu1->actions())
        menus << a->text();
    // The top-level menus in order, joined with |.
    EXPECT_EQ(S(menus.join('|')), "&Edit|&View|&Help");
    EXPECT_TRUE(w->N1->isSeparator());
}

struct ViewCase
{
    const char* name;
    // A pointer to member lets the cases be listed before any dialog exists. Each test applies it
    // to its own dialog with .*.
    QAction* TCalculatorDlg::*item;
    const char* caption;
    TCalcStyles style;
    // The layout size before GrownLayout is applied to it.
    QSize size;
};

class ViewItem : public WindowTest, public ::testing::WithParamInterface<ViewCase>
{
};

// Each View item, chosen once and then again, switches the layout, the caption and the size.
TEST_P(ViewItem, SwitchesLayoutCaptionAndSize)
{
    const ViewCase& c = GetParam();
    QAction* item = (*w).*c.item;
    // The frame height, the window minus its central widget, is taken once before any switch and
    // must stay the same for every layout.
    const int frameH = w->height() - w->centralWidget()->height();
    // Choosing the item a second time, when it is already checked, must leave the same state.
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        item->trigger();
        EXPECT_EQ(S(w->windowTitle()), c.caption);
        EXPECT_EQ(panel().CalcStyle(), c.style);
        // The action's data holds the style value it selects.
        EXPECT_EQ(item->data().toInt(), c.style);
        for (QAction* a : {w->Extended, w->Financial, w->Scientific, w->Standard, w->Statistical})
            EXPECT_EQ(a->isChecked(), a == item) << S(a->objectName());
        // processEvents lets the resize take effect before the sizes are read.
        QApplication::processEvents();
        const QSize size = GrownLayout(c.size);
        EXPECT_EQ(panel().size(), size);
        EXPECT_EQ(w->width(), size.width());
        EXPECT_EQ(w->height(), frameH + w->TopMargin() + size.height());
        EXPECT_EQ(panel().pos(), QPoint(0, w->TopMargin()));
        // Equal minimum and maximum sizes fix the window at each layout's size.
        EXPECT_EQ(w->minimumSize(), w->maximumSize());
    }
}

// The name function turns each case's name into the name of its test, such as Scientific.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ViewItem,
    ::testing::Values(
        ViewCase{
            "Standard", &TCalculatorDlg::Standard, "Tallybox: Standard", ccStandard, {285, 217}},
        ViewCase{"Scientific",
                 &TCalculatorDlg::Scientific,
                 "Tallybox: Scientific",
                 ccScientific,
                 {385, 249}},
        ViewCase{"Financial",
                 &TCalculatorDlg::Financial,
                 "Tallybox: Financial",
                 ccFinancial,
                 {385, 217}},
        ViewCase{"Statistical",
                 &TCalculatorDlg::Statistical,
                 "Tallybox: Statistical",
                 ccStatistical,
                 {409, 217}},
        ViewCase{
            "Extended", &TCalculatorDlg::Extended, "Tallybox: Extended", ccExtended, {225, 312}}),
    [](const ::testing::TestParamInfo<ViewCase>& p) { return std::string(p.param.name); });

TEST_F(WindowTest, CopyFillsTheBufferAndTheSystemClipboard)
{
    // With the clipboard cleared, only Tallybox's own buffer can enable Paste.
    QApplication::clipboard()->clear();
    w->Copy1->trigger();
    // Copy of an empty expression enables Paste; Paste then changes nothing.
    EXPECT_TRUE(w->Paste1->isEnabled());
    w->Paste1->trigger();
    EXPECT_EQ(S(panel().CalcText()), "");

    // Copying 12 puts it on the system clipboard. After C clears the expression, two Pastes add it
    // twice to make 1212.
    Press(panel(), {"1", "2"});
    w->Copy1->trigger();
    EXPECT_EQ(S(QApplication::clipboard()->text()), "12");
    Click(panel(), "C");
    w->Paste1->trigger();
    w->Paste1->trigger();
    EXPECT_EQ(S(panel().CalcText()), "1212");
    EXPECT_EQ(S(Shown(panel())), "1212");
}

TEST_F(WindowTest, PasteTakesTheSystemClipboardWhenTheBufferIsEmpty)
{
    QApplication::clipboard()->clear();
    // An empty clipboard and an empty buffer leave Paste disabled. Text arriving on the clipboard
    // enables it without any copy inside Tallybox.
    EXPECT_FALSE(w->Paste1->isEnabled());
    // The newline becomes a space and the trailing tab is dropped, giving "1+2*(3 +4)", which
    // evaluates to 1 + 2*7 = 15.
    QApplication::clipboard()->setText("2*(3\n+4)\t");
    EXPECT_TRUE(w->Paste1->isEnabled());
    QLineEdit* edit = Edit(panel());
    QTest::keyClicks(edit, "1+");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(S(edit->text()), "1+2*(3 +4)");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(S(Shown(panel())), "15");
}

TEST_F(WindowTest, CopyAndPasteShortcutsFromTheExpression)
{
    QLineEdit* edit = Edit(panel());
    QTest::keyClicks(edit, "34");
    // Ctrl+C in the edit fills Tallybox's own buffer as well.
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(S(w->CopyBuffer()), "34");
    EXPECT_TRUE(w->Paste1->isEnabled());
    // What another program copied since is what Paste gives, not Tallybox's older copy.
    QApplication::clipboard()->setText("999");
    // Paste takes the newer clipboard text and inserts it at the caret after 34.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(S(edit->text()), "34999");
}

// Copy and Cut take the selection when there is one; Paste writes at the caret.
TEST_F(WindowTest, CopyCutAndPasteActOnTheSelection)
{
    QLineEdit* edit = Edit(panel());
    QTest::keyClicks(edit, "12+345");
    // setSelection(3, 3) selects "345" in "12+345".
    edit->setSelection(3, 3);
    w->Copy1->trigger();
    EXPECT_EQ(S(QApplication::clipboard()->text()), "345");
    EXPECT_EQ(w->Cut1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    // The first two characters, "12", are cut, which leaves "+345".
    edit->setSelection(0, 2);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(S(QApplication::clipboard()->text()), "12");
    EXPECT_EQ(S(panel().CalcText()), "+345");
    edit->setCursorPosition(0);
    w->Paste1->trigger();
    EXPECT_EQ(S(panel().CalcText()), "12+345");
    // The caret ends after the two pasted characters.
    EXPECT_EQ(edit->cursorPosition(), 2);
}

// A number grouped as the locale groups it pastes without its group separators; anything
// else pastes as it is.
TEST_F(WindowTest, PastedGroupedNumberLosesItsSeparators)
{
    const QLocale locale;
    // The grouped text is built from the current locale's own separators, so the test holds in any
    // locale. 1, a group separator, 234, the point and 5 paste as 1234, the point and 5.
    const QString grouped = QStringLiteral("1") + locale.groupSeparator() + QStringLiteral("234") +
                            locale.decimalPoint() + QStringLiteral("5");
    QApplication::clipboard()->setText(grouped);
    w->Paste1->trigger();
    EXPECT_EQ(S(panel().CalcText()), "1234" + S(locale.decimalPoint()) + "5");
    Click(panel(), "C");
    // "sum(12,34)" as a whole is not a grouped number, so its comma stays.
    QApplication::clipboard()->setText("sum(12,34)");
    w->Paste1->trigger();
    EXPECT_EQ(S(panel().CalcText()), "sum(12,34)");
}

TEST_F(WindowTest, LayoutItemsAreOneExclusiveGroup)
{
    // One exclusive group for all five items means checking one layout unchecks the others.
    for (QAction* a : {w->Extended, w->Financial, w->Scientific, w->Standard, w->Statistical}) {
        ASSERT_NE(a->actionGroup(), nullptr);
        EXPECT_EQ(a->actionGroup(), w->Extended->actionGroup());
        EXPECT_TRUE(a->actionGroup()->isExclusive());
    }
}

// Keyboard only: the F-keys reach the angle unit and Inv and Hyp while typing.
TEST_F(WindowTest, AngleUnitAndModifiersFromTheKeyboard)
{
    QLineEdit* edit = Edit(panel());
    EXPECT_TRUE(w->Degrees1->isChecked());
    EXPECT_EQ(w->Degrees1->actionGroup(), w->Grads1->actionGroup());
    // F3 arrives while the expression is only half typed, and the unit changes without losing it.
    QTest::keyClicks(edit, "sin(90");
    QTest::keyClick(edit, Qt::Key_F3);
    EXPECT_EQ(panel().AngleUnit(), Radians);
    EXPECT_TRUE(w->Radians1->isChecked());
    EXPECT_TRUE(Named<QRadioButton>(panel(), "rrad2")->isChecked());
    QTest::keyClicks(edit, ")");
    QTest::keyClick(edit, Qt::Key_Return);
    // sin of 90 radians is 0.893996663600558.
    EXPECT_EQ(S(Shown(panel())), "0.893996663600558");
    QTest::keyClick(edit, Qt::Key_F4);
    EXPECT_EQ(panel().AngleUnit(), Gradians);
    // A click on a box shows in the menu too.
    QTest::mouseClick(Named<QRadioButton>(panel(), "rdeg2"), Qt::LeftButton);
    EXPECT_TRUE(w->Degrees1->isChecked());

    EXPECT_TRUE(w->Inverse1->isEnabled());
    EXPECT_FALSE(w->Hyperbolic1->isEnabled()); // Extended has no Hyp box
    // F5 ticks Inv, after which a key named asin can be found.
    QTest::keyClick(edit, Qt::Key_F5);
    EXPECT_TRUE(Named<QCheckBox>(panel(), "cbInv2")->isChecked());
    EXPECT_TRUE(Key(panel(), "asin") != nullptr);
    // Switching to Scientific clears Inv and enables Hyp.
    w->Scientific->trigger();
    EXPECT_TRUE(w->Hyperbolic1->isEnabled());
    EXPECT_FALSE(w->Inverse1->isChecked());
    QTest::keyClick(edit, Qt::Key_F6);
    EXPECT_TRUE(Named<QCheckBox>(panel(), "cbHyp1")->isChecked());
    EXPECT_TRUE(Key(panel(), "sinh") != nullptr);
    // Standard has neither box, so both items are disabled.
    w->Standard->trigger();
    EXPECT_FALSE(w->Inverse1->isEnabled());
    EXPECT_FALSE(w->Hyperbolic1->isEnabled());
}

TEST_F(WindowTest, UndoFromTheEditMenu)
{
    // After = the result is shown, and Undo brings back the expression that was evaluated.
    Press(panel(), {"6", "*", "7", "="});
    w->Undo1->trigger();
    EXPECT_EQ(S(panel().CalcText()), "6*7");
}

TEST_F(WindowTest, HelpOpensAtContents)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("tallybox.hlp");
    {
        std::ofstream out(file.toStdString());
        out << "<html><body><p>Top</p>";
        // 200 filler paragraphs push the contents anchor below the first screen, so a scrolled
        // position shows the browser jumped to it.
        for (int i = 0; i < 200; ++i)
            out << "<p>filler " << i << "</p>";
        out << "<h1><a name=\"contents\">Contents</a></h1><p>Entries</p></body></html>";
    }
    w->SetHelpFile(file);
    EXPECT_EQ(w->HelpWindow(), nullptr); // made on first use only
    // F1 from the expression field, like any other control.
    QTest::keyClick(Edit(panel()), Qt::Key_F1);
    QTextBrowser* help = w->HelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(S(help->source().fragment()), "contents");
    EXPECT_TRUE(help->toPlainText().contains("Entries"));
    // A positive scroll value shows the view moved down to the anchor.
    EXPECT_GT(help->verticalScrollBar()->value(), 0);
    // A screen reader reads the help as a document in a window of its own.
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(help->window());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(S(frame->text(QAccessible::Name)), "Tallybox Help");
    QAccessibleInterface* document = QAccessible::queryAccessibleInterface(help);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->role(), QAccessible::Document);
    EXPECT_TRUE(document->state().readOnly);
    QAccessibleTextInterface* text = document->textInterface();
    ASSERT_NE(text, nullptr);
    // The document counts one character more than the accessible text does, its closing paragraph
    // separator.
    EXPECT_EQ(text->characterCount(), help->document()->characterCount() - 1);
    EXPECT_EQ(S(text->text(0, 3)), "Top");
    // Paragraphs are separated by newlines in the accessible text.
    EXPECT_TRUE(text->text(0, text->characterCount()).contains("\nEntries"));
    help->window()->close();
    QApplication::processEvents();
    // After the close, Help Topics opens the help again at the contents.
    w->Helptopics1->trigger();
    EXPECT_NE(w->HelpWindow(), nullptr);
    EXPECT_EQ(S(w->HelpWindow()->source().fragment()), "contents");
}

// A help file of 200 lines, with the contents at the end.
QString WriteHelp(const QTemporaryDir& dir)
{
    const QString file = dir.filePath("tallybox.hlp");
    std::ofstream out(file.toStdString());
    out << "<html><body><p>Top</p>";
    for (int i = 0; i < 200; ++i)
        out << "<p>filler " << i << "</p>";
    out << "<h1><a name=\"contents\">Contents</a></h1><p>Entries</p><p>needle one</p>"
           "<p>needle two</p></body></html>";
    return file;
}

struct CloseKey
{
    const char* name;
    // QKeyCombination holds a key and its modifiers, so Escape alone and Ctrl+W fit the same kind
    // of case.
    QKeyCombination key;
};

class HelpCloseKey : public WindowTest, public ::testing::WithParamInterface<CloseKey>
{
};

TEST_P(HelpCloseKey, ClosesTheHelp)
{
    QTemporaryDir dir;
    w->SetHelpFile(WriteHelp(dir));
    w->Helptopics1->trigger();
    ASSERT_NE(w->HelpWindow(), nullptr);
    QWidget* help = w->HelpWindow()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    // The help window must be active for its close keys to act.
    QApplication::setActiveWindow(help);
    QTest::keyClick(w->HelpWindow(), GetParam().key.key(), GetParam().key.keyboardModifiers());
    // HelpWindow() returns null once the window is gone, which can happen after the key event
    // returns, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->HelpWindow() == nullptr; }));
}

INSTANTIATE_TEST_SUITE_P(Keys, HelpCloseKey,
                         ::testing::Values(CloseKey{"Escape", QKeyCombination(Qt::Key_Escape)},
                                           CloseKey{"CtrlW", Qt::CTRL | Qt::Key_W}),
                         [](const ::testing::TestParamInfo<CloseKey>& p) {
                             return std::string(p.param.name);
                         });

// Ctrl+F opens the find bar; typing finds, Enter finds the next (round again at the end),
// a missing text is said; Escape closes the bar first, then the window.
TEST_F(WindowTest, HelpFindsText)
{
    QTemporaryDir dir;
    w->SetHelpFile(WriteHelp(dir));
    w->Helptopics1->trigger();
    QTextBrowser* help = w->HelpWindow();
    ASSERT_NE(help, nullptr);
    QWidget* frame = help->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    QApplication::setActiveWindow(frame);
    auto* field = frame->findChild<QLineEdit*>("HelpFind");
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->isVisible());
    // The find field stays hidden until Ctrl+F, which shows it and gives it the focus.
    QTest::keyClick(help, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(field->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(S(field->accessibleName()), "Find");
    // Reports the paragraph where the selection starts and the selected text, joined by @.
    const auto selected = [help] {
        const QTextCursor c = help->textCursor();
        return S(help->document()->findBlock(c.selectionStart()).text()) + "@" +
               S(c.selectedText());
    };
    // Typing searches as it goes, and the first match is in "needle one".
    QTest::keyClicks(field, "needle");
    EXPECT_EQ(selected(), "needle one@needle");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(selected(), "needle two@needle");
    // Past the last match the search goes round to the first one.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(selected(), "needle one@needle");
    // Shift+Return searches backwards, going round from the first match to the last.
    QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(selected(), "needle two@needle");
    auto* status = frame->findChild<QLabel*>("HelpFindStatus");
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->text().isEmpty());
    // The field now holds "needlexyz", which the page does not contain.
    QTest::keyClicks(field, "xyz");
    EXPECT_EQ(S(status->text()), "Not found");
    // The first Escape closes only the find bar. The second, sent to the browser, closes the
    // window.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(field->isVisible());
    EXPECT_NE(w->HelpWindow(), nullptr);
    QTest::keyClick(help, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->HelpWindow() == nullptr; }));
}

// The help as shipped, at the size it opens with, needs no horizontal scroll bar.
TEST_F(WindowTest, ShippedHelpNeedsNoHorizontalScrollBar)
{
    // TALLYBOX_HELP_FILE is a path supplied by the build, so the test opens the help as shipped.
    w->SetHelpFile(QStringLiteral(TALLYBOX_HELP_FILE));
    w->Helptopics1->trigger();
    QTextBrowser* help = w->HelpWindow();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help->window()));
    QApplication::processEvents();
    // More than 10000 characters shows the shipped file loaded rather than an empty page.
    EXPECT_GT(help->document()->characterCount(), 10000);
    // A maximum of 0 means there is nothing to scroll sideways.
    EXPECT_EQ(help->horizontalScrollBar()->maximum(), 0)
        << "window " << help->window()->width() << " px, text " << help->document()->size().width()
        << " px";
    // The frame, borders included, fits within the screen's available width.
    EXPECT_LE(help->window()->frameGeometry().width(),
              help->window()->screen()->availableGeometry().width());
    help->window()->close();
}

TEST_F(WindowTest, MissingHelpFileIsReported)
{
    // The path cannot be opened, so a message box naming it should appear in place of a help
    // window.
    w->SetHelpFile("/nonexistent/tallybox.hlp");
    WithModal(w->Helptopics1, [](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().contains("/nonexistent/tallybox.hlp"));
    });
    // The failed open leaves no help window behind.
    EXPECT_EQ(w->HelpWindow(), nullptr);
}

// Where the help is looked for, in a tree with the program in bin/: beside it (the build
// tree) first, then ../share/tallybox/ (installed); where neither has it, the message names
// the place beside the program.
struct DataFileCase
{
    const char* name;
    bool beside;
    bool installed;
    const char* found;
};

class DataFileTest : public ::testing::TestWithParam<DataFileCase>
{
};

TEST_P(DataFileTest, FindsTheHelp)
{
    const DataFileCase& c = GetParam();
    QTemporaryDir prefix;
    const QDir root(prefix.path());
    ASSERT_TRUE(root.mkpath("bin"));
    ASSERT_TRUE(root.mkpath("share/tallybox"));
    // Each flag decides whether an empty file is made at its place.
    for (const auto& [wanted, where] : {std::pair{c.beside, "bin/tallybox.hlp"},
                                        std::pair{c.installed, "share/tallybox/tallybox.hlp"}}) {
        QFile file(root.filePath(QLatin1String(where)));
        // Because of the ||, open, which creates the file, runs only when that file is wanted.
        ASSERT_TRUE(!wanted || file.open(QIODevice::WriteOnly));
    }
    // FindDataFile gets the bin directory and must return the full path of the file it found. When
    // neither file exists, it must return the path beside the program.
    EXPECT_EQ(S(TCalculatorDlg::FindDataFile(QDir(root.filePath("bin")), "tallybox.hlp")),
              S(root.filePath(QLatin1String(c.found))));
}

INSTANTIATE_TEST_SUITE_P(
    Trees, DataFileTest,
    ::testing::Values(DataFileCase{"Installed", false, true, "share/tallybox/tallybox.hlp"},
                      DataFileCase{"BuildTree", true, false, "bin/tallybox.hlp"},
                      DataFileCase{"BesideWinsOverInstalled", true, true, "bin/tallybox.hlp"},
                      DataFileCase{"NowhereNamesBeside", false, false, "bin/tallybox.hlp"}),
    [](const ::testing::TestParamInfo<DataFileCase>& paramInfo) { return paramInfo.param.name; });

TEST_F(WindowTest, AboutBox)
{
    // The callback receives the modal widget, which must be a TAboutBox.
    WithModal(w->AboutCalculator1, [](QWidget* modal) {
        auto* box = qobject_cast<TAboutBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(S(box->windowTitle()), "About Tallybox");
        // The sizes and geometries are checked exactly.
        EXPECT_EQ(box->size(), QSize(407, 217));
        EXPECT_EQ(box->OKButton->text(), "OK");
        EXPECT_TRUE(box->OKButton->isDefault());
        EXPECT_EQ(box->OKButton->geometry(), QRect(71, 145, 75, 25));
        EXPECT_EQ(box->Panel1->geometry(), QRect(16, 16, 153, 185));
        EXPECT_EQ(box->Panel2->geometry(), QRect(184, 16, 209, 185));
        EXPECT_EQ(box->Memo1->geometry(), QRect(24, 13, 169, 124));
        EXPECT_TRUE(box->Memo1->toPlainText().startsWith("Tallybox"));
        // Copyright and license, all of the text in view.
        EXPECT_TRUE(box->Memo1->toPlainText().contains("© 2026 The Tallybox authors"));
        EXPECT_TRUE(box->Memo1->toPlainText().contains("MIT License"));
        // A maximum of 0 means the memo's whole text is in view.
        EXPECT_EQ(box->Memo1->verticalScrollBar()->maximum(), 0);
        // A screen reader reads a dialog whose text is a label, not an edit field.
        QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->role(), QAccessible::Dialog);
        // The dialog's description is the memo's whole text.
        EXPECT_EQ(S(dialog->text(QAccessible::Description)), S(box->Memo1->toPlainText()));
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(box->Memo1);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->role(), QAccessible::StaticText);
        EXPECT_EQ(S(text->text(QAccessible::Name)), S(box->Memo1->toPlainText()));
        // The program icon's pixmap must not be null.
        ASSERT_NE(box->ProgramIcon->pixmap().isNull(), true);
        // The default button closes the box.
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_FALSE(box->isVisible());
    });
}

} // namespace
