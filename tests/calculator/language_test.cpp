// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The windows in each language (the run sets TALLYBOX_TEST_LANGUAGE; one run per translation
// file): the translation loads, F1 finds that language's help page, every & letter is unique
// within its menu or window, and no caption is cut. Help > Language and its names.
#include "GuiHelpers.h"
#include "calculator/app/AboutCalculator.h"
#include "calculator/app/Calculator.h"
#include "calculator/app/Language.h"
#include "calculator/app/LanguageDialog.h"
#include "calculator/plot/PlotWindow.h"

#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>

using namespace tallybox;
using namespace guitest;

namespace {

QString TestLanguage()
{
    return qEnvironmentVariable("TALLYBOX_TEST_LANGUAGE", QStringLiteral("en"));
}

// The letter after a single "&", lower case; none for a text without one.
QChar Mnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return {};
}

// Every text with a & letter in one place (a menu, a window's controls) has its own letter.
void ExpectUniqueMnemonics(const QStringList& texts, const std::string& where)
{
    QHash<QChar, QString> seen;
    for (const QString& text : texts) {
        const QChar letter = Mnemonic(text);
        if (letter.isNull())
            continue;
        EXPECT_FALSE(seen.contains(letter))
            << where << ": \"" << S(text) << "\" and \"" << S(seen.value(letter)) << '"';
        seen.insert(letter, text);
    }
}

void ExpectUniqueMnemonics(QMenu* menu, const std::string& where)
{
    QStringList texts;
    for (QAction* a : menu->actions()) {
        texts << a->text();
        if (a->menu())
            ExpectUniqueMnemonics(a->menu(), where + " > " + S(a->text()));
    }
    ExpectUniqueMnemonics(texts, where);
}

// The menu bar's titles and the labels, buttons and boxes visible together in a window.
QStringList WindowMnemonics(QWidget* window)
{
    QStringList texts;
    if (auto* main = qobject_cast<QMainWindow*>(window))
        for (QAction* a : main->menuBar()->actions())
            texts << a->text();
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisibleTo(window) && label->buddy())
            texts << label->text();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(window))
            texts << button->text();
    return texts;
}

class LanguageTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        InstallTranslations(TestLanguage(), {QStringLiteral(TALLYBOX_TRANSLATION_DIR)});
    }
    void SetUp() override
    {
        w = std::make_unique<TCalculatorDlg>();
        w->SetTranslationFolders({QStringLiteral(TALLYBOX_TRANSLATION_DIR)});
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    TCalcPanel& panel() { return *w->CalcPanel1; }
    plot::TPlotWindow* OpenPlot()
    {
        w->Plot1->trigger();
        plot::TPlotWindow* p = w->PlotWindow();
        EXPECT_NE(p, nullptr);
        if (p) {
            p->resize(720, 560); // the window's first size, wherever the settings left it
            EXPECT_TRUE(QTest::qWaitForWindowExposed(p));
        }
        return p;
    }
    std::unique_ptr<TCalculatorDlg> w;
};

TEST_F(LanguageTest, TheTranslationIsLoaded)
{
    if (TestLanguage() == QLatin1String("en")) {
        EXPECT_EQ(S(LoadedLanguage()), "");
        EXPECT_EQ(S(w->Helptopics1->text()), "&Help Topics");
    } else {
        EXPECT_EQ(S(LoadedLanguage()), S(TestLanguage()));
        EXPECT_NE(S(w->Helptopics1->text()), "&Help Topics");
    }
}

// F1 opens the language's own page, whose title is in that language too.
TEST_F(LanguageTest, HelpOpensTheLanguagesPage)
{
    const QString page =
        TCalculatorDlg::FindHelpFile(QDir(QStringLiteral(TALLYBOX_HELP_DIR)), LoadedLanguage());
    const QString expected = TestLanguage() == QLatin1String("en")
                                 ? QStringLiteral("tallybox.hlp")
                                 : QStringLiteral("tallybox_%1.hlp").arg(TestLanguage());
    ASSERT_EQ(S(QFileInfo(page).fileName()), S(expected));
    w->SetHelpFile(page);
    w->Helptopics1->trigger();
    ASSERT_NE(w->HelpWindow(), nullptr);
    const QString title = w->HelpWindow()->documentTitle();
    // The page's title is the window's: both say "Tallybox Help" in the language.
    EXPECT_EQ(S(title), S(TCalculatorDlg::tr("Tallybox Help")));
    w->HelpWindow()->window()->close();
}

TEST_F(LanguageTest, MnemonicsAreUniqueInEveryMenuAndWindow)
{
    QStringList bar;
    for (QAction* a : w->MainMenu1->actions()) {
        bar << a->text();
        ExpectUniqueMnemonics(a->menu(), S(a->text()));
    }
    ExpectUniqueMnemonics(bar, "menu bar");
    plot::TPlotWindow* p = OpenPlot();
    ASSERT_NE(p, nullptr);
    for (QAction* a : p->menuBar()->actions())
        ExpectUniqueMnemonics(a->menu(), "plot window > " + S(a->text()));
    auto* tabs = p->findChild<QTabWidget*>(QStringLiteral("PlotTabs"));
    ASSERT_NE(tabs, nullptr);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        ExpectUniqueMnemonics(WindowMnemonics(p), "plot window, tab " + S(tabs->tabText(tab)));
    }
    p->close();
    w->Language1->trigger();
    auto* dialog = w->findChild<TLanguageDlg*>();
    ASSERT_NE(dialog, nullptr);
    ExpectUniqueMnemonics(WindowMnemonics(dialog), "language dialog");
    dialog->reject();
}

// The menu bar keeps one row in every layout, so the keypad sits where it does in English.
TEST_F(LanguageTest, NothingCutInTheMenuBar)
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

TEST_F(LanguageTest, NothingCutInThePlotWindow)
{
    plot::TPlotWindow* p = OpenPlot();
    ASSERT_NE(p, nullptr);
    auto* tabs = p->findChild<QTabWidget*>(QStringLiteral("PlotTabs"));
    ASSERT_NE(tabs, nullptr);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        ExpectNothingCut(p, S(tabs->tabText(tab)));
    }
    p->close();
}

TEST_F(LanguageTest, NothingCutInTheAboutBoxAndTheLanguageDialog)
{
    WithModal(w->AboutCalculator1, [](QWidget* modal) {
        auto* box = qobject_cast<TAboutBox*>(modal);
        ASSERT_NE(box, nullptr);
        // What Tallybox is keeps its one line, and the whole text fits without scrolling.
        const QString what = box->Memo1->toPlainText().split('\n').value(1);
        EXPECT_LE(box->Memo1->fontMetrics().horizontalAdvance(what),
                  box->Memo1->viewport()->width())
            << S(what);
        EXPECT_LE(box->Memo1->document()->size().height(), box->Memo1->viewport()->height());
    });
    w->Language1->trigger();
    auto* dialog = w->findChild<TLanguageDlg*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    ExpectNothingCut(dialog, "language dialog");
    dialog->reject();
}

// Help > Language: the languages by their own names; the choice is kept for the next start.
class LanguageChoiceTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        // One run is enough, and runs side by side would share the setting.
        if (TestLanguage() != QLatin1String("en"))
            GTEST_SKIP() << "runs with TALLYBOX_TEST_LANGUAGE=en";
        QSettings().remove(QStringLiteral("language"));
        LanguageTest::SetUp();
    }
    void TearDown() override { QSettings().remove(QStringLiteral("language")); }
    TLanguageDlg* OpenDialog()
    {
        w->Language1->trigger();
        auto* dialog = w->findChild<TLanguageDlg*>();
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
};

TEST_F(LanguageChoiceTest, ListsTheSystemsLanguageThenEveryLanguageByItsOwnName)
{
    TLanguageDlg* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    QStringList codes;
    for (int i = 0; i < dialog->LanguageBox->count(); ++i)
        codes << dialog->LanguageBox->itemData(i).toString();
    // Every translation built, English first; the system's language (no code) before them.
    EXPECT_EQ(S(codes.first()), "");
    EXPECT_EQ(S(codes.value(1)), "en");
    for (const char* code : {"de", "fr", "es", "it", "pt_BR"})
        EXPECT_TRUE(codes.contains(QLatin1String(code))) << code;
    EXPECT_EQ(dialog->LanguageBox->currentIndex(), 0);
    EXPECT_EQ(dialog->LanguageBox->itemText(1), QStringLiteral("English"));
    EXPECT_FALSE(dialog->findChild<QLabel*>(QStringLiteral("LanguageNote"))->text().isEmpty());
    dialog->reject();
}

TEST_F(LanguageChoiceTest, LanguageNames)
{
    const std::pair<const char*, const char*> names[] = {
        {"en", "English"},    {"de", "Deutsch"},  {"fr", "Français"},
        {"es", "Español"},    {"it", "Italiano"}, {"pt_BR", "Português (Brasil)"},
        {"en_GB", "English"}, {"pt", "Português"}};
    for (const auto& [code, name] : names)
        EXPECT_EQ(S(LanguageName(QLatin1String(code))), name) << code;
}

TEST_F(LanguageChoiceTest, OkKeepsTheChoiceCancelDoesNot)
{
    TLanguageDlg* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    const QStringList folders{QStringLiteral(TALLYBOX_TRANSLATION_DIR)};
    dialog->LanguageBox->setCurrentIndex(dialog->LanguageBox->findData(QStringLiteral("fr")));
    dialog->reject();
    EXPECT_EQ(S(SavedLanguage(folders)), "");
    dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->LanguageBox->setCurrentIndex(dialog->LanguageBox->findData(QStringLiteral("fr")));
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(S(SavedLanguage(folders)), "fr");
    // Shown again, the dialog starts from the choice; the system's language forgets it.
    dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(S(dialog->LanguageBox->currentData().toString()), "fr");
    dialog->LanguageBox->setCurrentIndex(0);
    dialog->accept();
    EXPECT_EQ(S(SavedLanguage(folders)), "");
    EXPECT_FALSE(QSettings().contains(QStringLiteral("language")));
}

// A kept language whose translation is gone, or a malformed one, counts as none.
TEST_F(LanguageChoiceTest, AKeptLanguageWithoutTranslationIsIgnored)
{
    const QStringList folders{QStringLiteral(TALLYBOX_TRANSLATION_DIR)};
    for (const char* code : {"xx", "../de", "en", "de"}) {
        QSettings().setValue(QStringLiteral("language"), QLatin1String(code));
        const std::string expected = QLatin1String(code) == QLatin1String("xx") ||
                                             QLatin1String(code) == QLatin1String("../de")
                                         ? ""
                                         : code;
        EXPECT_EQ(S(SavedLanguage(folders)), expected) << code;
    }
}

} // namespace
