// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The floor for start-up measurements: a bare Qt 6 window, shown, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare_window"));
    window.resize(443, 103);
    window.show();
    return QApplication::exec();
}
