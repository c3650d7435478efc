// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The language the windows speak: Tallybox's own translation and Qt's, for the language
// chosen with --lang or else the user's interface languages (LANGUAGE, LC_MESSAGES, LANG).
#pragma once

#include <QString>
#include <QStringList>

namespace tallybox {

// Where the translations are looked for: "translations" beside the program, then
// ../share/tallybox/translations from it.
[[nodiscard]] QStringList TranslationFolders();

// Installs the translations for the language (empty: the user's languages) in the running
// application; English, an unknown language or a malformed code leave every text English.
// Returns the language loaded, or an empty string for English.
QString InstallTranslations(const QString& language, const QStringList& folders);

} // namespace tallybox
