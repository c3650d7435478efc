// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// A second floor for start-up measurements: the bare window with one line of text, so the
// font system's start (fontconfig reading its configuration) is in it too.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("text_window"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("12*(3+4) = 84")));
    window.resize(443, 103);
    window.show();
    return QApplication::exec();
}
