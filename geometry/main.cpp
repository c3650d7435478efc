// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Shapewright: starts with its main window and ends when that window closes.
#include "MainForm.h"
#include "StartupProbe.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Shapewright"));
    QApplication::setDesktopFileName(QStringLiteral("shapewright"));

    geometry::TMain main;
    geometry::InstallStartupProbe(&main);
    main.show();
    return QApplication::exec();
}
