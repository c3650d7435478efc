// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// GoogleTest main for the widget tests: one QApplication for the whole program.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // ctest runs every test case as a process of its own, several at a time: each keeps its
    // settings and data in folders of its own, apart from the user's and from each other's.
    const QTemporaryDir home;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qputenv(name, QFile::encodeName(home.filePath(QString::fromLatin1(name))));
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tallybox"));
    QApplication::setApplicationName(QStringLiteral("TallyboxTests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
