// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "calculator/panel/EvalVCLs.h"

#include <iostream>

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tallybox::TCalcPanel panel;
    panel.show();
    // Prints "panel" only when the shown panel has a positive width, and returns without running
    // the event loop.
    std::cout << (panel.width() > 0 ? "panel" : "no panel") << '\n';
}
