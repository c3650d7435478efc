// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Loading Tallybox's translation and Qt's own.
#include "Language.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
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

// "pt-br" and "pt_BR" are both written pt_BR, as the files are named.
QString FileCode(const QString& code)
{
    QStringList parts = QString(code).replace(QLatin1Char('-'), QLatin1Char('_')).split(u'_');
    parts[0] = parts.at(0).toLower();
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (parts.at(i).size() == 2)
            parts[i] = parts.at(i).toUpper();
    return parts.join(QLatin1Char('_'));
}

// The file for "de_DE" is tallybox_de_DE.qm, or else tallybox_de.qm.
QString FindTranslation(const QString& code, const QStringList& folders)
{
    const QString name = FileCode(code);
    QStringList names{name};
    if (name.contains(QLatin1Char('_'))) {
        names.append(name.section(QLatin1Char('_'), 0, 0));
    }
    for (const QString& candidate : names) {
        for (const QString& folder : folders) {
            const QFileInfo file(QDir(folder), QStringLiteral("tallybox_%1.qm").arg(candidate));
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

QString& Loaded()
{
    static QString language;
    return language;
}

const QString kLanguageKey = QStringLiteral("language");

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
            Loaded().clear();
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
        Loaded() = own->language();
        return own->language();
    }
    Loaded().clear();
    return {};
}

QString LoadedLanguage()
{
    return Loaded();
}

QStringList AvailableLanguages(const QStringList& folders)
{
    QStringList codes;
    for (const QString& folder : folders) {
        const QStringList files =
            QDir(folder).entryList({QStringLiteral("tallybox_*.qm")}, QDir::Files);
        for (const QString& file : files) {
            const QString code = file.mid(9).chopped(3);
            if (IsLanguageCode(code) && !IsEnglish(code) && !codes.contains(code))
                codes << code;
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
    if (own.contains(file))
        return own.value(file);
    if (IsEnglish(code))
        return own.value(QStringLiteral("en"));
    const QLocale locale(code);
    QString name = locale.nativeLanguageName();
    if (name.isEmpty())
        return code;
    name[0] = name.at(0).toUpper();
    if (code.contains(QLatin1Char('_')) || code.contains(QLatin1Char('-')))
        name += QStringLiteral(" (%1)").arg(locale.nativeTerritoryName());
    return name;
}

QString SavedLanguage(const QStringList& folders)
{
    const QString code = QSettings().value(kLanguageKey).toString();
    if (!IsLanguageCode(code) || (!IsEnglish(code) && FindTranslation(code, folders).isEmpty()))
        return {};
    return code;
}

void SaveLanguage(const QString& code)
{
    QSettings settings;
    if (code.isEmpty())
        settings.remove(kLanguageKey);
    else
        settings.setValue(kLanguageKey, code);
}

} // namespace tallybox
