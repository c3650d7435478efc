// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Loading Shapewright's translation and Qt's own.
#include "Language.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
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

// "pt-br" and "pt_BR" are both written pt_BR, as the files are named.
QString FileCode(const QString& code)
{
    QStringList parts = QString(code).replace(QLatin1Char('-'), QLatin1Char('_')).split(u'_');
    parts[0] = parts.at(0).toLower();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts.at(i).size() == 2) {
            parts[i] = parts.at(i).toUpper();
        }
    }
    return parts.join(QLatin1Char('_'));
}

// The file for "de_DE" is shapewright_de_DE.qm, or else shapewright_de.qm.
QString FindTranslation(const QString& code, const QStringList& folders)
{
    const QString name = FileCode(code);
    QStringList names{name};
    if (name.contains(QLatin1Char('_'))) {
        names.append(name.section(QLatin1Char('_'), 0, 0));
    }
    for (const QString& candidate : names) {
        for (const QString& folder : folders) {
            const QFileInfo file(QDir(folder), QStringLiteral("shapewright_%1.qm").arg(candidate));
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

const QString kLanguageKey = QStringLiteral("language");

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

QStringList AvailableLanguages(const QStringList& folders)
{
    QStringList codes;
    for (const QString& folder : folders) {
        const QStringList files =
            QDir(folder).entryList({QStringLiteral("shapewright_*.qm")}, QDir::Files);
        for (const QString& file : files) {
            const QString code = file.mid(12).chopped(3);
            if (IsLanguageCode(code) && !IsEnglish(code) && !codes.contains(code)) {
                codes << code;
            }
        }
    }
    std::sort(codes.begin(), codes.end(), [](const QString& a, const QString& b) {
        return LanguageName(a).localeAwareCompare(LanguageName(b)) < 0;
    });
    codes.prepend(QStringLiteral("en"));
    return codes;
}

QString LanguageName(const QString& code)
{
    // Qt names some languages by their first country ("American English", "español de
    // España"); the menu names the language alone, and the region only where it is part of
    // the code.
    static const QHash<QString, QString> own{
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("pt"), QStringLiteral("Português")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")}};
    const QString file = FileCode(code);
    if (own.contains(file)) {
        return own.value(file);
    }
    if (IsEnglish(code)) {
        return own.value(QStringLiteral("en"));
    }
    const QLocale locale(code);
    QString name = locale.nativeLanguageName();
    if (name.isEmpty()) {
        return code;
    }
    name[0] = name.at(0).toUpper();
    if (file.contains(QLatin1Char('_'))) {
        name += QStringLiteral(" (%1)").arg(locale.nativeTerritoryName());
    }
    return name;
}

QString SavedLanguage(const QStringList& folders)
{
    const QString code = QSettings().value(kLanguageKey).toString();
    return IsKnownLanguage(code, folders) ? code : QString();
}

void SaveLanguage(const QString& code)
{
    QSettings settings;
    if (code.isEmpty()) {
        settings.remove(kLanguageKey);
    } else {
        settings.setValue(kLanguageKey, code);
    }
}

} // namespace geometry
