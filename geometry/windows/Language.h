// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The language the windows speak: Shapewright's own translation and Qt's, for the language
// chosen with --lang or else the user's interface languages (LANGUAGE, LC_MESSAGES, LANG).
#pragma once

#include <QString>
#include <QStringList>

namespace geometry {

// Where the translations are looked for: "translations" beside the program, then
// ../share/shapewright/translations from it.
[[nodiscard]] QStringList TranslationFolders();

// English, or a language with a translation in one of the folders.
[[nodiscard]] bool IsKnownLanguage(const QString& language, const QStringList& folders);

// Installs the translations for the language (empty: the user's languages) in the running
// application; English, an unknown language or a malformed code leave every text English.
// Returns the language loaded, or an empty string for English.
QString InstallTranslations(const QString& language, const QStringList& folders);

// English ("en") and every language with a translation in the folders, English first, the
// others in the order of their own names.
[[nodiscard]] QStringList AvailableLanguages(const QStringList& folders);

// A language by its own name: "English", "Deutsch", "Português (Brasil)".
[[nodiscard]] QString LanguageName(const QString& code);

// The language chosen in Help > Language (kept in the settings), or an empty string for the
// user's languages; one whose translation is gone counts as none.
[[nodiscard]] QString SavedLanguage(const QStringList& folders);
void SaveLanguage(const QString& code);

} // namespace geometry
