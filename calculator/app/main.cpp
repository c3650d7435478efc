// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Tallybox: the expression calculator's program start.
#include "Calculator.h"
#include "Language.h"
#include "LazyIconStyle.h"
#include "ProjectVersion.h"
#include "calculator/keypad/KeypadLayouts.h"
#include "calculator/plot/PlotCommand.h"

#include <cstdio>
#include <memory>
#include <optional>

#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QSettings>

namespace {

QCommandLineOption LanguageOption()
{
    return {QStringLiteral("lang"),
            QCoreApplication::translate("main", "Shows the program in the language <code> (de, en, "
                                                "...) instead of the user's language."),
            QCoreApplication::translate("main", "code", "placeholder of --lang")};
}

// The language given with --lang, else the one chosen in Help > Language; read before the
// help text is translated.
QString ChosenLanguage()
{
    QCommandLineParser parser;
    const QCommandLineOption lang = LanguageOption();
    parser.addOption(lang);
    (void)parser.parse(QCoreApplication::arguments());
    return parser.isSet(lang) ? parser.value(lang)
                              : tallybox::SavedLanguage(tallybox::TranslationFolders());
}

// What --layout takes, in the panel's style order.
const QStringList& LayoutWords()
{
    static const QStringList words = [] {
        QStringList list;
        for (const tallybox::keypad::Layout& l : tallybox::keypad::Layouts())
            list << QString::fromLatin1(l.word.data(), static_cast<qsizetype>(l.word.size()));
        return list;
    }();
    return words;
}

// The command line as the program reads it; the texts are in the user's language once the
// translations are installed.
struct CommandLine
{
    QCommandLineParser parser;
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();
    //: The layout names stay English: they are what --layout takes.
    QCommandLineOption layout{
        QStringLiteral("layout"),
        QCoreApplication::translate("main", "Start with this keypad: standard, scientific, "
                                            "financial, statistical or extended."),
        QCoreApplication::translate("main", "keypad", "placeholder of --layout")};
    QCommandLineOption reset{
        QStringLiteral("reset-settings"),
        QCoreApplication::translate("main", "Start from the default settings.")};

    CommandLine()
    {
        parser.setApplicationDescription(
            QCoreApplication::translate("main", "Tallybox, an expression calculator."));
        parser.addOption(layout);
        parser.addOption(reset);
        parser.addOption(LanguageOption());
        tallybox::plot::AddPlotOptions(parser);
    }
    // The index of the --layout word, or -1.
    qsizetype Layout() const { return LayoutWords().indexOf(parser.value(layout).toLower()); }
    bool LayoutKnown() const { return !parser.isSet(layout) || Layout() >= 0; }
};

void NameTheProgram()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tallybox"));
    QCoreApplication::setApplicationName(QStringLiteral("Tallybox"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION_STRING));
}

int UnknownLayout(const CommandLine& line)
{
    const QString message =
        QCoreApplication::translate("main", "tallybox: unknown keypad layout '%1' (use %2)")
            .arg(line.parser.value(line.layout), LayoutWords().join(QStringLiteral(", ")));
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}

// --help, --version and a mistaken command line are answered in text, without a display:
// the window system is not touched for them.
std::optional<int> AnswerInText(int& argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    {
        CommandLine probe;
        if (probe.parser.parse(arguments) && !probe.parser.isSet(probe.help) &&
            !probe.parser.isSet(probe.version) &&
            !arguments.contains(QStringLiteral("--help-all")) && probe.LayoutKnown())
            return std::nullopt;
    }
    // --help-all lists the window system's options too, which only a GUI application knows:
    // it gets one on the platform that needs no display.
    const bool helpAll = arguments.contains(QStringLiteral("--help-all"));
    if (helpAll)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app =
        helpAll ? std::make_unique<QGuiApplication>(argc, argv)
                : std::make_unique<QCoreApplication>(argc, argv);
    NameTheProgram();
    tallybox::InstallTranslations(ChosenLanguage(), tallybox::TranslationFolders());
    CommandLine line;
    // Prints the help, the version or the mistake, and ends the program.
    line.parser.process(*app);
    return UnknownLayout(line);
}

// Without a display Qt would abort: say what is missing instead.
bool HasDisplay()
{
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[])
{
    if (const auto status = AnswerInText(argc, argv))
        return *status;
    tallybox::plot::PreparePlotPlatform(argc, argv);
    if (!HasDisplay()) {
        std::fprintf(stderr, "tallybox: no display to show the window on (DISPLAY is not set); "
                             "tallybox --help lists what works without one\n");
        return 1;
    }
    QApplication app(argc, argv);
    // The menu bar's overflow icon is read when first drawn: the window shows sooner.
    QApplication::setStyle(new tallybox::TLazyIconStyle);
    NameTheProgram();
    QGuiApplication::setDesktopFileName(QStringLiteral("tallybox"));

    tallybox::InstallTranslations(ChosenLanguage(), tallybox::TranslationFolders());

    CommandLine line;
    line.parser.process(app);
    if (const auto status = tallybox::plot::RunPlotExport(line.parser))
        return *status;
    const qsizetype chosen = line.Layout();
    if (!line.LayoutKnown())
        return UnknownLayout(line);
    if (line.parser.isSet(line.reset))
        QSettings().clear();

    tallybox::TCalculatorDlg window;
    window.UseHistoryFile(tallybox::THistory::DefaultPath());
    window.RestoreSettings();
    if (chosen >= 0)
        window.ChooseLayout(static_cast<tallybox::TCalcStyles>(chosen));
    window.show();
    return app.exec();
}
