// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Runs the window tests inside one QApplication, in the folder that holds the pictures, with
// settings of their own.
#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QDir::setCurrent(QStringLiteral(SHAPEWRIGHT_PICTURE_DIR));
    // Settings the windows remember go to a folder of this run, never the user's own.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Tallybox"));
    QCoreApplication::setApplicationName(QStringLiteral("ShapewrightTests"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
