// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Runs the window tests inside one QApplication, in an empty folder, with
// settings of their own. The windows speak English whatever the machine's language, unless
// SHAPEWRIGHT_TEST_LANGUAGE names the translation to test.
#include "Language.h"

#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // A folder of no bitmaps, so every picture is drawn.
    const QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    // Settings the windows remember go to a folder of this run, never the user's own.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Tallybox"));
    QCoreApplication::setApplicationName(QStringLiteral("ShapewrightTests"));
    const QString language = qEnvironmentVariable("SHAPEWRIGHT_TEST_LANGUAGE");
    if (!language.isEmpty() &&
        geometry::InstallTranslations(language, {QStringLiteral(SHAPEWRIGHT_TRANSLATION_DIR)})
            .isEmpty()) {
        std::fprintf(stderr, "no translation for %s\n", qPrintable(language));
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
