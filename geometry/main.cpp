// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Shapewright: starts with its main window and ends when that window closes.
#include "MainForm.h"
#include "StartupProbe.h"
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

// --help and --version answer on the terminal and end the program, before any window or
// display is needed. Qt's own options (-platform ...) are left to QApplication.
void AnswerCommandLine(int argc, char* argv[])
{
    const QCoreApplication app(argc, argv);
    SetNames();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Geometry formula calculator."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    (void)parser.parse(QCoreApplication::arguments());
    if (parser.isSet(help)) {
        parser.showHelp(0);
    }
    if (parser.isSet(version)) {
        parser.showVersion();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    AnswerCommandLine(argc, argv);
    QApplication app(argc, argv);
    SetNames();
    QApplication::setDesktopFileName(QStringLiteral("shapewright"));

    geometry::TMain main;
    geometry::InstallStartupProbe(&main);
    main.show();
    return QApplication::exec();
}
