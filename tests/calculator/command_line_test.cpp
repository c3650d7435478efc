// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// tallybox's command line answered without a display: help, version and every mistake end
// with a message and a status, never with an abort.
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One run of the program: status is the expected exit code, and the expected pattern is searched
// in the output stream chosen by toStdout.
struct CommandCase
{
    const char* name;
    QStringList arguments;
    int status;
    bool toStdout;        // else stderr
    const char* expected; // a regular expression the output must match
};

class CommandLine : public ::testing::TestWithParam<CommandCase>
{
};

TEST_P(CommandLine, IsAnsweredWithoutADisplay)
{
    const CommandCase& c = GetParam();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With the display variables and the forced platform removed, the program runs as if there
    // were no display. An empty argument list must then fail with "no display" rather than abort.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // English messages and the C locale keep the output matching the English patterns.
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TALLYBOX_PROGRAM), c.arguments);
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    // Checked first, because a crash leaves an exit code that means nothing.
    ASSERT_EQ(p.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(p.exitCode(), c.status) << err.toStdString();
    const QString& text = c.toStdout ? out : err;
    EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.expected)).match(text).hasMatch())
        << "stdout: " << out.toStdString() << "\nstderr: " << err.toStdString();
}

// Each case's name field becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    ::testing::Values(
        CommandCase{
            "Help", {"--help"}, 0, true, "--layout <keypad>.*\\n(.*\\n)*.*--reset-settings"},
        CommandCase{"HelpAll", {"--help-all"}, 0, true, "--layout <keypad>(.*\\n)*.*-platform"},
        CommandCase{"HelpInGerman", {"--lang", "de", "--help"}, 0, true, "Tallybox, ein Rechner"},
        CommandCase{"Version", {"--version"}, 0, true, "^Tallybox \\d+\\.\\d+"},
        CommandCase{"UnknownOption", {"--no-such-option"}, 1, false, "no-such-option"},
        CommandCase{"MissingValue", {"--layout"}, 1, false, "layout"},
        CommandCase{"UnknownLayout",
                    {"--layout", "cubic"},
                    1,
                    false,
                    "unknown keypad layout 'cubic' \\(use standard, scientific"},
        CommandCase{"NoDisplayForTheWindow", {}, 1, false, "no display"}),
    [](const ::testing::TestParamInfo<CommandCase>& p) { return std::string(p.param.name); });

} // namespace

namespace {

// The language chosen in Help > Language speaks at the next start; --lang speaks over it, and
// a kept language without a translation leaves the user's own.
TEST(KeptLanguage, SpeaksAtTheStartUnlessLangSaysOtherwise)
{
    // A temporary XDG_CONFIG_HOME keeps the kept language away from the user's own settings.
    // QTemporaryDir removes the folder when the test ends.
    const QTemporaryDir config;
    const auto help = [&](const char* kept, const QStringList& arguments) {
        QSettings settings(config.filePath(QStringLiteral("Tallybox/Tallybox.conf")),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("language"), QString::fromLatin1(kept));
        // The setting is written to disk before the program starts, so the program reads it.
        settings.sync();
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TALLYBOX_PROGRAM), arguments + QStringList{"--help"});
        EXPECT_TRUE(p.waitForFinished(60000));
        return QString::fromUtf8(p.readAllStandardOutput()).toStdString();
    };
    // German and French come from the kept setting. --lang es and --lang en override the kept
    // German. The kept "xx" has no translation, so the output falls back to the English set by
    // LANGUAGE.
    EXPECT_NE(help("de", {}).find("Tallybox, ein Rechner"), std::string::npos);
    EXPECT_NE(help("fr", {}).find("Tallybox, une calculatrice"), std::string::npos);
    EXPECT_NE(help("de", {"--lang", "es"}).find("Tallybox, una calculadora"), std::string::npos);
    EXPECT_NE(help("de", {"--lang", "en"}).find("an expression calculator"), std::string::npos);
    EXPECT_NE(help("xx", {}).find("an expression calculator"), std::string::npos);
}

} // namespace
