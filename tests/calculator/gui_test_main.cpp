// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// GoogleTest main for the widget tests: one QApplication for the whole program.
#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Settings and data of the tests stay apart from the user's.
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setOrganizationName(QStringLiteral("Tallybox"));
    QApplication::setApplicationName(QStringLiteral("TallyboxTests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
