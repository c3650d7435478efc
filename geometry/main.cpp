// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Shapewright: starts with its main window and ends when that window closes.
#include "Language.h"
#include "MainForm.h"
#include "Version.h"

#include <cstdio>
#include <cstdlib>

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

// Qt's own options, which QApplication takes later: known here so that they are not unknown.
void AddQtOptions(QCommandLineParser& parser, bool shown)
{
    const auto flags = shown ? QCommandLineOption::Flags() : QCommandLineOption::HiddenFromHelp;
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin",
                             "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display",
                             "geometry", "style", "stylesheet", "qmljsdebugger"}) {
        QCommandLineOption option(QString::fromLatin1(name),
                                  QCoreApplication::translate("main", "Qt's own option."),
                                  QCoreApplication::translate("main", "value"));
        option.setFlags(flags);
        parser.addOption(option);
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name),
                                  QCoreApplication::translate("main", "Qt's own option."));
        option.setFlags(flags);
        parser.addOption(option);
    }
}

[[noreturn]] void Fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::exit(1);
}

// --help, --help-all and --version answer on the terminal and end the program, and so does
// anything the program does not know (an option, an argument, a language), with status 1;
// all before any window or display is needed.
QString AnswerCommandLine(int argc, char* argv[])
{
    const QCoreApplication app(argc, argv);
    SetNames();
    const QString language = ChosenLanguage();
    geometry::InstallTranslations(
        language.isEmpty() ? geometry::SavedLanguage(geometry::TranslationFolders()) : language,
        geometry::TranslationFolders());
    const auto makeParser = [](QCommandLineParser& parser, bool qtShown) {
        parser.setApplicationDescription(
            QCoreApplication::translate("main", "Geometry formula calculator."));
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(LanguageOption());
        AddQtOptions(parser, qtShown);
    };
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    makeParser(parser, false);
    if (!parser.parse(QCoreApplication::arguments())) {
        Fail(parser.errorText());
    }
    if (parser.isSet(QStringLiteral("help-all"))) {
        QCommandLineParser all;
        all.addHelpOption();
        all.addVersionOption();
        makeParser(all, true);
        std::fputs(qPrintable(all.helpText()), stdout);
        std::exit(0);
    }
    if (parser.isSet(help)) {
        parser.showHelp(0);
    }
    if (parser.isSet(version)) {
        parser.showVersion();
    }
    if (!parser.positionalArguments().isEmpty()) {
        Fail(QCoreApplication::translate("main", "Unknown argument: %1")
                 .arg(parser.positionalArguments().constFirst()));
    }
    if (!language.isEmpty() &&
        !geometry::IsKnownLanguage(language, geometry::TranslationFolders())) {
        Fail(QCoreApplication::translate("main", "Unknown language: %1").arg(language));
    }
    return language;
}

} // namespace

int main(int argc, char* argv[])
{
    const QString language = AnswerCommandLine(argc, argv);
    QApplication app(argc, argv);
    SetNames();
    // --lang wins over the language chosen in Help > Language.
    geometry::InstallTranslations(
        language.isEmpty() ? geometry::SavedLanguage(geometry::TranslationFolders()) : language,
        geometry::TranslationFolders());
    QApplication::setDesktopFileName(QStringLiteral("shapewright"));

    geometry::TMain main;
    main.show();
    return QApplication::exec();
}
