// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The floor for start-up measurements: a bare Qt 6 window, shown, and nothing else.
// With STARTUP_PROBE=1 it prints when the window was first shown and painted, and its
// resident memory then, and exits (the same convention as every measured program).
#include "bench/startup/StartupProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare_window"));
    window.resize(443, 103);
    startup::InstallProbe(&window);
    window.show();
    return QApplication::exec();
}
