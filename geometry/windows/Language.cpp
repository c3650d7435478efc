// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Loading Shapewright's translation and Qt's own.
#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace geometry {

namespace {

// "de", "de_DE", "pt-BR": the code becomes part of a file name, so nothing else is taken.
bool IsLanguageCode(const QString& code)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z]{2,3}([_-][A-Za-z0-9]{2,8})*$"));
    return pattern.match(code).hasMatch();
}

// The file for "de_DE" is shapewright_de_DE.qm, or else shapewright_de.qm.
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
                                 QStringLiteral("shapewright_%1.qm").arg(candidate.toLower()));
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

bool IsKnownLanguage(const QString& language, const QStringList& folders)
{
    return IsLanguageCode(language) &&
           (IsEnglish(language) || !FindTranslation(language, folders).isEmpty());
}

QStringList TranslationFolders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(QStringLiteral("translations")),
            program.filePath(QStringLiteral("../share/shapewright/translations"))};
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

} // namespace geometry
