// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Loading Tallybox's translation and Qt's own.
#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tallybox {

namespace {

bool IsAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsAsciiLetterOrDigit(QChar c)
{
    return IsAsciiLetter(c) || (c >= u'0' && c <= u'9');
}

// "de", "de_DE", "pt-BR": the code becomes part of a file name, so nothing else is taken.
// Two or three letters, then parts of two to eight letters or digits after "_" or "-".
// Checked by hand: a regular expression would load PCRE at every start.
bool IsLanguageCode(const QString& code)
{
    qsizetype i = 0;
    while (i < code.size() && IsAsciiLetter(code.at(i)))
        ++i;
    if (i < 2 || i > 3)
        return false;
    while (i < code.size()) {
        if (code.at(i) != u'_' && code.at(i) != u'-')
            return false;
        const qsizetype start = ++i;
        while (i < code.size() && IsAsciiLetterOrDigit(code.at(i)))
            ++i;
        if (i - start < 2 || i - start > 8)
            return false;
    }
    return true;
}

// The file for "de_DE" is tallybox_de_DE.qm, or else tallybox_de.qm.
QString FindTranslation(const QString& code, const QStringList& folders)
{
    QString name = code;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList names{name};
    if (name.contains(QLatin1Char('_'))) {
        names.append(name.section(QLatin1Char('_'), 0, 0));
    }
    for (const QString& candidate : names) {
        for (const QString& folder : folders) {
            const QFileInfo file(QDir(folder),
                                 QStringLiteral("tallybox_%1.qm").arg(candidate.toLower()));
            if (file.isFile()) {
                return file.filePath();
            }
        }
    }
    return {};
}

bool IsEnglish(const QString& code)
{
    return code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower() ==
           QLatin1String("en");
}

} // namespace

QStringList TranslationFolders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(QStringLiteral("translations")),
            program.filePath(QStringLiteral("../share/tallybox/translations"))};
}

QString InstallTranslations(const QString& language, const QStringList& folders)
{
    const QStringList wanted =
        language.isEmpty() ? QLocale::system().uiLanguages() : QStringList{language};
    // The first language the user names that is English or has a translation wins; English
    // needs none, so a later language does not override it.
    for (const QString& code : wanted) {
        if (!IsLanguageCode(code) || code == QLatin1String("C")) {
            continue;
        }
        if (IsEnglish(code)) {
            return {};
        }
        const QString file = FindTranslation(code, folders);
        if (file.isEmpty()) {
            continue;
        }
        auto* own = new QTranslator(QCoreApplication::instance());
        if (!own->load(file)) {
            delete own;
            continue;
        }
        QCoreApplication::installTranslator(own);
        // Qt's own texts (the standard buttons, the command-line help) in the same language.
        auto* qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(QLocale(own->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt);
        } else {
            delete qt;
        }
        return own->language();
    }
    return {};
}

} // namespace tallybox
