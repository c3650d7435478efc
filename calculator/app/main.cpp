// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Tallybox: the expression calculator's program start.
#include "Calculator.h"
#include "Language.h"
#include "ProjectVersion.h"
#include "calculator/plot/PlotCommand.h"

#include <cstdio>

#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>

namespace {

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
    const QCommandLineOption lang = LanguageOption();
    parser.addOption(lang);
    (void)parser.parse(QCoreApplication::arguments());
    return parser.value(lang);
}

} // namespace

int main(int argc, char* argv[])
{
    tallybox::plot::PreparePlotPlatform(argc, argv);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tallybox"));
    QApplication::setApplicationName(QStringLiteral("Tallybox"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION_STRING));
    QGuiApplication::setDesktopFileName(QStringLiteral("tallybox"));

    tallybox::InstallTranslations(ChosenLanguage(), tallybox::TranslationFolders());

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Tallybox, an expression calculator."));
    parser.addHelpOption();
    parser.addVersionOption();
    //: The layout names stay English: they are what --layout takes.
    const QCommandLineOption layout(
        QStringLiteral("layout"),
        QCoreApplication::translate("main", "Start with this keypad: standard, scientific, "
                                            "financial, statistical or extended."),
        QCoreApplication::translate("main", "keypad", "placeholder of --layout"));
    const QCommandLineOption reset(
        QStringLiteral("reset-settings"),
        QCoreApplication::translate("main", "Start from the default settings."));
    parser.addOption(layout);
    parser.addOption(reset);
    parser.addOption(LanguageOption());
    tallybox::plot::AddPlotOptions(parser);
    parser.process(app);
    if (const auto status = tallybox::plot::RunPlotExport(parser))
        return *status;

    const QStringList layouts = {QStringLiteral("standard"), QStringLiteral("scientific"),
                                 QStringLiteral("financial"), QStringLiteral("statistical"),
                                 QStringLiteral("extended")};
    const qsizetype chosen = layouts.indexOf(parser.value(layout).toLower());
    if (parser.isSet(layout) && chosen < 0) {
        const QString message =
            QCoreApplication::translate("main", "tallybox: unknown keypad layout '%1' (use %2)")
                .arg(parser.value(layout), layouts.join(QStringLiteral(", ")));
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    if (parser.isSet(reset))
        QSettings().clear();

    tallybox::TCalculatorDlg window;
    window.UseHistoryFile(tallybox::THistory::DefaultPath());
    window.RestoreSettings();
    if (chosen >= 0)
        window.ChooseLayout(static_cast<tallybox::TCalcStyles>(chosen));
    window.show();
    return app.exec();
}
