// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Shapewright: starts with its main window and ends when that window closes.
#include "Language.h"
#include "MainForm.h"
#include "Version.h"

#include <QApplication>
#include <QCommandLineParser>

namespace {

// The names the settings are kept under, and the version --version prints.
void SetNames()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tallybox"));
    QCoreApplication::setApplicationName(QStringLiteral("Shapewright"));
    QCoreApplication::setApplicationVersion(geometry::ShapewrightVersion());
}

QCommandLineOption LanguageOption()
{
    return {QStringLiteral("lang"),
            QCoreApplication::translate("main", "Shows the program in the language <code> (de, en, "
                                                "...) instead of the user's language."),
            QCoreApplication::translate("main", "code", "placeholder of --lang")};
}

// The language given with --lang, read before the help text is translated.
QString ChosenLanguage()
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption lang = LanguageOption();
    parser.addOption(lang);
    (void)parser.parse(QCoreApplication::arguments());
    return parser.value(lang);
}

// --help and --version answer on the terminal and end the program, before any window or
// display is needed. Qt's own options (-platform ...) are left to QApplication.
QString AnswerCommandLine(int argc, char* argv[])
{
    const QCoreApplication app(argc, argv);
    SetNames();
    const QString language = ChosenLanguage();
    geometry::InstallTranslations(language, geometry::TranslationFolders());
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Geometry formula calculator."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption(LanguageOption());
    (void)parser.parse(QCoreApplication::arguments());
    if (parser.isSet(help)) {
        parser.showHelp(0);
    }
    if (parser.isSet(version)) {
        parser.showVersion();
    }
    return language;
}

} // namespace

int main(int argc, char* argv[])
{
    const QString language = AnswerCommandLine(argc, argv);
    QApplication app(argc, argv);
    SetNames();
    geometry::InstallTranslations(language, geometry::TranslationFolders());
    QApplication::setDesktopFileName(QStringLiteral("shapewright"));

    geometry::TMain main;
    main.show();
    return QApplication::exec();
}
