// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The window in German: menus, captions, key descriptions, the help's title and message, the
// about box; the expression language and the key captions stay as they are; nothing is cut.
#include "GuiHelpers.h"
#include "calculator/app/AboutCalculator.h"
#include "calculator/app/Calculator.h"
#include "calculator/app/Language.h"
#include "calculator/plot/LoanModel.h"
#include "calculator/plot/PlotWindow.h"

#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

using namespace tallybox;
using namespace guitest;

namespace {

class GermanTest : public ::testing::Test
{
protected:
    // Runs once before any test in the suite, so every window built in SetUp already has German
    // installed. The assertion stops the suite early when the returned name does not begin with
    // "de", because every expectation below would then fail for that one reason.
    static void SetUpTestSuite()
    {
        ASSERT_EQ(
            S(InstallTranslations(QStringLiteral("de"), {QStringLiteral(TALLYBOX_TRANSLATION_DIR)})
                  .left(2)),
            "de");
    }
    // Each test gets a fresh window, shown and exposed before it runs. Sizes, positions and
    // visibility read by the tests therefore come from a laid-out window, not from one that was
    // never shown.
    void SetUp() override
    {
        w = std::make_unique<TCalculatorDlg>();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    // Shorthand for the keypad panel. The shared helpers use it to find keys, the edit line and
    // the shown result.
    TCalcPanel& panel() { return *w->CalcPanel1; }
    // Owned by the fixture and destroyed after each test, so a layout or mode set by one test
    // never reaches the next.
    std::unique_ptr<TCalculatorDlg> w;
};

TEST_F(GermanTest, MenusAreGerman)
{
    QStringList menus;
    // Top-level menu titles in their order. Joining them with '|' checks names and order in one
    // string; '&' marks each shortcut letter.
    for (QAction* a : w->MainMenu1->actions())
        menus << a->text();
    EXPECT_EQ(S(menus.join('|')), "&Bearbeiten|&Ansicht|&Hilfe");
    EXPECT_EQ(S(w->Scientific->text()), "&Wissenschaftlich");
    // Each angle unit named with its key's caption: "Grad" is the gradians key, never degrees.
    EXPECT_EQ(S(w->Degrees1->text()), "Alt&grad (Deg)");
    EXPECT_EQ(S(w->Radians1->text()), "&Bogenmaß (Rad)");
    EXPECT_EQ(S(w->Grads1->text()), "G&on (Grad)");
    EXPECT_EQ(S(w->Helptopics1->text()), "&Hilfethemen");
}

TEST_F(GermanTest, CaptionNamesTheLayoutInGerman)
{
    // With no layout chosen yet, the title names the default layout. Triggering Financial must
    // change it at once, without rebuilding the window.
    EXPECT_EQ(S(w->windowTitle()), "Tallybox: Erweitert");
    w->Financial->trigger();
    EXPECT_EQ(S(w->windowTitle()), "Tallybox: Finanzen");
}

// Key captions belong to the expression language; their descriptions are German.
TEST_F(GermanTest, KeyDescriptionsAreGermanAndCaptionsStay)
{
    // The key lookups below run on the scientific keypad, so the sqrt and store keys are searched
    // there.
    w->Scientific->trigger();
    // Keys are found by their caption, which stays in the expression language. Only the tooltip
    // and the accessible name are expected in German.
    QToolButton* sqrt = Key(panel(), QStringLiteral("sqrt"));
    ASSERT_NE(sqrt, nullptr);
    EXPECT_EQ(S(sqrt->toolTip()), "Quadratwurzel");
    EXPECT_EQ(S(sqrt->accessibleName()), "Quadratwurzel");
    QToolButton* store = Key(panel(), QStringLiteral("->X"));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(S(store->accessibleName()), "Ergebnis in X speichern");
    // asin is looked up only after Inverse1 is triggered. Its description must be German too.
    w->Inverse1->trigger();
    QToolButton* asin = Key(panel(), QStringLiteral("asin"));
    ASSERT_NE(asin, nullptr);
    EXPECT_EQ(S(asin->accessibleName()), "Arkussinus");
}

TEST_F(GermanTest, ExpressionLanguageStaysEnglish)
{
    // Function names stay English, and the result is plain digits: Power(2, 3) gives 8, plus
    // sqrt(4) gives 2, so 10 is shown.
    Edit(panel())->setText(QStringLiteral("Power(2, 3) + sqrt(4)"));
    QTest::keyClick(Edit(panel()), Qt::Key_Return);
    EXPECT_EQ(S(Shown(panel())), "10");
}

TEST_F(GermanTest, MissingHelpFileIsReportedInGerman)
{
    // A path that cannot exist makes opening the help fail. The German message must carry this
    // path in full.
    w->SetHelpFile(QStringLiteral("/nonexistent/tallybox.hlp"));
    // The checks run on the dialog that triggering Helptopics1 opens. An ASSERT inside the lambda
    // returns only from the lambda.
    WithModal(w->Helptopics1, [](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(S(box->text()), "Die Hilfedatei /nonexistent/tallybox.hlp wurde nicht gefunden.");
    });
}

TEST_F(GermanTest, HelpTitleIsGerman)
{
    // The help file lives in a temporary folder removed at the end of the test. It holds just a
    // "contents" anchor, enough for the help window to open.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tallybox.hlp"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("<html><body><h1><a name=\"contents\">Contents</a></h1></body></html>");
    out.close();
    w->SetHelpFile(file);
    w->Helptopics1->trigger();
    ASSERT_NE(w->HelpWindow(), nullptr);
    EXPECT_EQ(S(w->HelpWindow()->window()->windowTitle()), "Tallybox-Hilfe");
    // Closes the help window so it does not outlive the test's main window.
    w->HelpWindow()->window()->close();
}

TEST_F(GermanTest, AboutBoxIsGermanAndFits)
{
    WithModal(w->AboutCalculator1, [](QWidget* modal) {
        auto* box = qobject_cast<TAboutBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(S(box->windowTitle()), "Über Tallybox");
        // The memo's German text must be there.
        EXPECT_TRUE(box->Memo1->toPlainText().contains("Rechner für Ausdrücke"));
        const QStringList lines = box->Memo1->toPlainText().split('\n');
        // The memo's second line must fit the visible viewport, so that nothing is cut.
        // lines.value(1) gives an empty string when there is only one line.
        EXPECT_LE(box->Memo1->fontMetrics().horizontalAdvance(lines.value(1)),
                  box->Memo1->viewport()->width());
    });
}

// The menu bar keeps one row in every layout, so the keypad sits where it does in English.
TEST_F(GermanTest, MenuBarKeepsOneRow)
{
    // Height of a one-row menu bar, taken before switching layouts. heightForWidth at the window's
    // width is the height the bar would need at that width.
    const int oneRow = w->MainMenu1->sizeHint().height();
    for (QAction* layout :
         {w->Standard, w->Scientific, w->Financial, w->Statistical, w->Extended}) {
        layout->trigger();
        // Lets the layout switch and any resulting relayout finish before the measurements.
        QApplication::processEvents();
        EXPECT_LE(w->MainMenu1->heightForWidth(w->width()), oneRow) << S(layout->objectName());
        // The keypad must start right below the one-row menu, at the window's top margin, in every
        // layout.
        EXPECT_EQ(panel().pos().y(), w->TopMargin());
    }
}

// The plot window: captions, tabs, menus, the table's headers and the loan's messages are
// German; the engine's messages and the functions stay as they are.
class GermanPlotTest : public GermanTest
{
protected:
    // Uses EXPECT rather than ASSERT because GoogleTest's fatal assertions only work in functions
    // returning void. Each caller then asserts on the returned pointer itself.
    plot::TPlotWindow* OpenPlot()
    {
        w->Plot1->trigger();
        plot::TPlotWindow* p = w->PlotWindow();
        EXPECT_NE(p, nullptr);
        if (p) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(p));
        }
        return p;
    }
    // Looks up the tab widget by its object name; the result is null when no such child exists.
    static QTabWidget* Tabs(QWidget* p)
    {
        return p->findChild<QTabWidget*>(QStringLiteral("PlotTabs"));
    }
    // A fatal assertion here leaves only this helper. The field name is streamed into the failure
    // so a missing field is identified.
    static void Type(QWidget* p, const char* name, const QString& text)
    {
        auto* e = p->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(e, nullptr) << name;
        e->setText(text);
    }
    static QString LoanMessage(plot::TPlotWindow* p)
    {
        // Apply runs first so the label shows the result for the fields just typed, not for
        // earlier values.
        p->Apply();
        return p->findChild<QLabel*>(QStringLiteral("LoanMessage"))->text();
    }
};

TEST_F(GermanPlotTest, CaptionsTabsAndMenusAreGerman)
{
    plot::TPlotWindow* p = OpenPlot();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(S(p->windowTitle()), "Diagramm");
    EXPECT_EQ(S(Tabs(p)->tabText(0)), "Funktion");
    EXPECT_EQ(S(Tabs(p)->tabText(1)), "Darlehen");
    QStringList menu;
    // Lists the first menu's entries, skipping separators, so the joined string holds only command
    // names.
    for (QAction* a : p->menuBar()->actions().first()->menu()->actions())
        if (!a->isSeparator())
            menu << a->text();
    EXPECT_EQ(S(menu.join('|')),
              "&Bild exportieren...|&Tabelle als CSV exportieren...|Bild &kopieren|&Schließen");
    EXPECT_EQ(S(p->findChild<QLineEdit*>(QStringLiteral("Function2"))->accessibleName()),
              "Funktion 2");
    auto* table = p->findChild<QTableView*>(QStringLiteral("LoanTable"));
    QStringList headers;
    // Reads every column header the model reports, whatever the column count.
    for (int c = 0; c < table->model()->columnCount(); ++c)
        headers << table->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(S(headers.join('|')), "Periode|Zahlung|Zinsen|Tilgung|Restschuld");
    // The exported table reads as the one on screen.
    auto* model = qobject_cast<plot::TLoanModel*>(table->model());
    ASSERT_NE(model, nullptr);
    // The CSV export must start with the same German header row as the table, and contain a German
    // totals row.
    EXPECT_TRUE(model->ToCsv('.').startsWith(
        QStringLiteral("Periode,Zahlung,Zinsen,Tilgung,Restschuld\n")));
    EXPECT_TRUE(model->ToCsv('.').contains(QStringLiteral("\nSumme,")));
    p->close();
}

TEST_F(GermanPlotTest, LoanMessagesAreGermanAroundTheEngines)
{
    plot::TPlotWindow* p = OpenPlot();
    ASSERT_NE(p, nullptr);
    // "0.1+" is not a valid rate. The expected engine message is taken from ComputeLoan with the
    // same rate, so only the German prefix "Zinssatz: " is checked and the engine's own wording is
    // left as it is.
    Type(p, "LoanRate", QStringLiteral("0.1+"));
    const std::string engine =
        plot::ComputeLoan(plot::LoanInputs{"0.1+", "36", "10000", "0", 0}, {}).ErrorMessage;
    ASSERT_FALSE(engine.empty());
    EXPECT_EQ(S(LoanMessage(p)), "Zinssatz: " + engine);
    Type(p, "LoanRate", QStringLiteral("0.1"));
    // 2.5 periods is not a whole number. The message gives the allowed range of 1 to 1000 in
    // German.
    Type(p, "LoanPeriods", QStringLiteral("2.5"));
    EXPECT_EQ(S(LoanMessage(p)), "Perioden: eine ganze Zahl von 1 bis 1000");
    // A zero rate with 12 periods gives a message mentioning no interest. The full text is
    // streamed when the check fails.
    Type(p, "LoanRate", QStringLiteral("0"));
    Type(p, "LoanPeriods", QStringLiteral("12"));
    EXPECT_TRUE(LoanMessage(p).contains(QStringLiteral("keine Zinsen"))) << S(LoanMessage(p));
    p->close();
}

TEST_F(GermanPlotTest, NothingIsCutOnEitherTab)
{
    plot::TPlotWindow* p = OpenPlot();
    ASSERT_NE(p, nullptr);
    p->resize(720, 560); // the window's first size, wherever the settings left it
    // Both tabs are checked at the first size, each after its switch has been processed. The tab's
    // German caption labels any failure.
    for (int tab : {0, 1}) {
        Tabs(p)->setCurrentIndex(tab);
        QApplication::processEvents();
        ExpectNothingCut(p, S(Tabs(p)->tabText(tab)));
    }
    p->close();
}

} // namespace
