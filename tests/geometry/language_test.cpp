// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Help > Language and the menus in every language (the run sets SHAPEWRIGHT_TEST_LANGUAGE):
// each menu's Alt letters are its own; the dialog names every language in that language;
// the choice is kept for the next start, which --lang overrides.
#include "Language.h"
#include "LanguageDialog.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace geometry::test {
namespace {

// Each submenu is checked on its own, with where extended by its caption, e.g. "menu bar >
// &Tools", so a letter clashes only with others in the same menu; actions without an Alt letter
// are skipped.
void ExpectOwnAltLetters(const QList<QAction*>& actions, const std::string& where)
{
    std::map<QChar, QString> seen;
    for (QAction* action : actions) {
        const QChar letter = Mnemonic(action->text());
        if (action->menu() != nullptr) {
            ExpectOwnAltLetters(action->menu()->actions(), where + " > " + Str(action->text()));
        }
        if (letter.isNull()) {
            continue;
        }
        const auto [at, isNew] = seen.emplace(letter, action->text());
        EXPECT_TRUE(isNew) << where << ": " << Str(action->text()) << " and " << Str(at->second);
    }
}

class LanguageMenuTest : public ShapewrightTest
{
protected:
    // The translation folder is set before the menu pick so the dialog can list what that folder
    // holds; EXPECT_NE lets the test go on, so callers must ASSERT the pointer themselves.
    TLanguageDlg* OpenDialog()
    {
        main_->SetTranslationFolders({QStringLiteral(SHAPEWRIGHT_TRANSLATION_DIR)});
        Pick("LanguageMnu");
        auto* dialog = main_->findChild<TLanguageDlg*>();
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
};

TEST_F(LanguageMenuTest, MnemonicEveryMenuHasItsOwnAltLetters)
{
    ExpectOwnAltLetters(main_->menuBar()->actions(), "menu bar");
}

TEST_F(LanguageMenuTest, MnemonicTheDialogHasItsOwnAltLetters)
{
    TLanguageDlg* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // Labels and buttons go into one list, so a label may not share a letter with a button either.
    std::map<QChar, QString> seen;
    QStringList captions;
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        captions << label->text();
    }
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        captions << button->text();
    }
    for (const QString& caption : captions) {
        const QChar letter = Mnemonic(caption);
        if (!letter.isNull()) {
            EXPECT_TRUE(seen.emplace(letter, caption).second) << Str(caption);
        }
    }
    // reject closes the dialog without keeping a choice.
    dialog->reject();
}

TEST_F(LanguageMenuTest, NothingCutInTheDialog)
{
    TLanguageDlg* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // The dialog is shown and events are processed so the layout gives real widths before they are
    // compared with size hints.
    dialog->show();
    QApplication::processEvents();
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        // Word-wrapped labels are left out, as their size hint need not fit their width.
        if (!label->wordWrap()) {
            EXPECT_LE(label->sizeHint().width(), label->width()) << Str(label->text());
        }
    }
    EXPECT_LE(dialog->LanguageBox->sizeHint().width(), dialog->LanguageBox->width());
    dialog->reject();
}

TEST_F(LanguageMenuTest, ListsEveryLanguageByItsOwnNameAndKeepsTheChoice)
{
    TLanguageDlg* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    QStringList names;
    // Starts at index 1, leaving out the box's first entry, so "English" must be the next entry
    // after it.
    for (int i = 1; i < dialog->LanguageBox->count(); ++i) {
        names << dialog->LanguageBox->itemText(i);
    }
    EXPECT_EQ(Str(names.first()), "English");
    for (const char* name : {"Deutsch", "Français", "Español", "Italiano", "Português (Brasil)"}) {
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name;
    }
    const QStringList folders{QStringLiteral(SHAPEWRIGHT_TRANSLATION_DIR)};
    dialog->LanguageBox->setCurrentIndex(dialog->LanguageBox->findData(QStringLiteral("es")));
    // Cancel after picking Spanish must keep nothing; the same pick confirmed with OK saves "es".
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(Str(SavedLanguage(folders)), "");
    dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->LanguageBox->setCurrentIndex(dialog->LanguageBox->findData(QStringLiteral("es")));
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(Str(SavedLanguage(folders)), "es");
    // The choice of a language whose translation is gone counts as none.
    QSettings().setValue(QStringLiteral("language"), QStringLiteral("xx"));
    EXPECT_EQ(Str(SavedLanguage(folders)), "");
}

// The program itself: the kept language speaks at the start; --lang speaks over it.
TEST(LanguageStartTest, TheKeptLanguageSpeaksUnlessLangSaysOtherwise)
{
    // The program is started just once, in the English run; any translation run skips this test.
    if (!qEnvironmentVariableIsEmpty("SHAPEWRIGHT_TEST_LANGUAGE")) {
        GTEST_SKIP() << "runs once, in English";
    }
    // config becomes the child's XDG_CONFIG_HOME, and the kept language is written as an INI file
    // at Tallybox/Shapewright.conf inside it.
    const QTemporaryDir config;
    QSettings kept(config.filePath(QStringLiteral("Tallybox/Shapewright.conf")),
                   QSettings::IniFormat);
    kept.setValue(QStringLiteral("language"), QStringLiteral("de"));
    kept.sync();
    const auto help = [&](const QStringList& arguments) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        // LANGUAGE and LC_ALL are fixed to English and C so the machine's locale cannot pick the
        // language; only the kept setting or --lang can.
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(SHAPEWRIGHT_PROGRAM), arguments + QStringList{"--help"});
        // Waits at most 60000 ms; the help text read from standard output is what carries the
        // language.
        EXPECT_TRUE(p.waitForFinished(60000));
        return Str(QString::fromUtf8(p.readAllStandardOutput()));
    };
    // With no arguments the kept "de" gives German; --lang en and --lang fr must win over it.
    EXPECT_NE(help({}).find("Geometrie-Formelrechner"), std::string::npos);
    EXPECT_NE(help({"--lang", "en"}).find("Geometry formula calculator"), std::string::npos);
    EXPECT_NE(help({"--lang", "fr"}).find("Calculatrice de formules"), std::string::npos);
}

} // namespace
} // namespace geometry::test
