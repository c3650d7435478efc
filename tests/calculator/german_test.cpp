// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The window in German: menus, captions, key descriptions, the help's title and message, the
// about box; the expression language and the key captions stay as they are; nothing is cut.
#include "GuiHelpers.h"
#include "calculator/app/AboutCalculator.h"
#include "calculator/app/Calculator.h"
#include "calculator/app/Language.h"

#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

using namespace tallybox;
using namespace guitest;

namespace {

class GermanTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(
            S(InstallTranslations(QStringLiteral("de"), {QStringLiteral(TALLYBOX_TRANSLATION_DIR)})
                  .left(2)),
            "de");
    }
    void SetUp() override
    {
        w = std::make_unique<TCalculatorDlg>();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    TCalcPanel& panel() { return *w->CalcPanel1; }
    void WithModal(QAction* action, const std::function<void(QWidget*)>& check)
    {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            seen = modal != nullptr;
            if (!modal)
                return;
            check(modal);
            modal->close();
        });
        action->trigger();
        EXPECT_TRUE(seen);
    }
    std::unique_ptr<TCalculatorDlg> w;
};

TEST_F(GermanTest, MenusAreGerman)
{
    QStringList menus;
    for (QAction* a : w->MainMenu1->actions())
        menus << a->text();
    EXPECT_EQ(S(menus.join('|')), "&Bearbeiten|&Ansicht|&Hilfe");
    EXPECT_EQ(S(w->Scientific->text()), "&Wissenschaftlich");
    EXPECT_EQ(S(w->Degrees1->text()), "&Grad");
    EXPECT_EQ(S(w->Radians1->text()), "&Bogenmaß");
    EXPECT_EQ(S(w->Grads1->text()), "&Neugrad");
    EXPECT_EQ(S(w->Helptopics1->text()), "&Hilfethemen");
}

TEST_F(GermanTest, CaptionNamesTheLayoutInGerman)
{
    EXPECT_EQ(S(w->windowTitle()), "Tallybox: Erweitert");
    w->Financial->trigger();
    EXPECT_EQ(S(w->windowTitle()), "Tallybox: Finanzen");
}

// Key captions belong to the expression language; their descriptions are German.
TEST_F(GermanTest, KeyDescriptionsAreGermanAndCaptionsStay)
{
    w->Scientific->trigger();
    QToolButton* sqrt = Key(panel(), QStringLiteral("sqrt"));
    ASSERT_NE(sqrt, nullptr);
    EXPECT_EQ(S(sqrt->toolTip()), "Quadratwurzel");
    EXPECT_EQ(S(sqrt->accessibleName()), "Quadratwurzel");
    QToolButton* store = Key(panel(), QStringLiteral("->X"));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(S(store->accessibleName()), "Ergebnis in X speichern");
    w->Inverse1->trigger();
    QToolButton* asin = Key(panel(), QStringLiteral("asin"));
    ASSERT_NE(asin, nullptr);
    EXPECT_EQ(S(asin->accessibleName()), "Arkussinus");
}

TEST_F(GermanTest, ExpressionLanguageStaysEnglish)
{
    Edit(panel())->setText(QStringLiteral("Power(2, 3) + sqrt(4)"));
    QTest::keyClick(Edit(panel()), Qt::Key_Return);
    EXPECT_EQ(S(Shown(panel())), "10");
}

TEST_F(GermanTest, MissingHelpFileIsReportedInGerman)
{
    w->SetHelpFile(QStringLiteral("/nonexistent/tallybox.hlp"));
    WithModal(w->Helptopics1, [](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(S(box->text()), "Die Hilfedatei /nonexistent/tallybox.hlp wurde nicht gefunden.");
    });
}

TEST_F(GermanTest, HelpTitleIsGerman)
{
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
    w->HelpWindow()->window()->close();
}

TEST_F(GermanTest, AboutBoxIsGermanAndFits)
{
    WithModal(w->AboutCalculator1, [](QWidget* modal) {
        auto* box = qobject_cast<TAboutBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(S(box->windowTitle()), "Über Tallybox");
        EXPECT_TRUE(box->Memo1->toPlainText().contains("Rechner für Ausdrücke"));
        const QStringList lines = box->Memo1->toPlainText().split('\n');
        EXPECT_LE(box->Memo1->fontMetrics().horizontalAdvance(lines.value(1)),
                  box->Memo1->viewport()->width());
    });
}

// The menu bar keeps one row in every layout, so the keypad sits where it does in English.
TEST_F(GermanTest, MenuBarKeepsOneRow)
{
    const int oneRow = w->MainMenu1->sizeHint().height();
    for (QAction* layout :
         {w->Standard, w->Scientific, w->Financial, w->Statistical, w->Extended}) {
        layout->trigger();
        QApplication::processEvents();
        EXPECT_LE(w->MainMenu1->heightForWidth(w->width()), oneRow) << S(layout->objectName());
        EXPECT_EQ(panel().pos().y(), w->TopMargin());
    }
}

} // namespace
