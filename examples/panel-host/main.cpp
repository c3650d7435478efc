// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// panel-host: two calculator panels in a window of the host's own.
#include "HostWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    HostWindow window;
    window.show();
    return app.exec();
}
