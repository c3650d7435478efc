// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Runs the window tests inside one QApplication, in the folder that holds the pictures.
#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QDir::setCurrent(QStringLiteral(SHAPEWRIGHT_PICTURE_DIR));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
