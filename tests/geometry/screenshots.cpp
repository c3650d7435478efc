// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Opens each Shapewright window with a worked example and saves a picture of it:
//   shapewright_screenshots <output folder> [language]
// With a language (de), the windows speak it and the files are named shapewright-*-de.png.
// SCREENSHOT_MAIN_ONLY=1 takes the main window and the Area window alone.
// Run under an X server (scripts/screenshots-shapewright uses Xvfb).
#include "HelpWindow.h"
#include "Language.h"
#include "MainForm.h"

#include <cstdio>
#include <initializer_list>
#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

namespace {

using geometry::TWindow;

void Settle()
{
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
}

void Click(QWidget* window, const char* name)
{
    window->findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
}

void ChooseUnit(QWidget* window, const char* unit)
{
    window->findChild<QComboBox*>(QStringLiteral("Unit"))
        ->setCurrentText(QString::fromLatin1(unit));
}

void ChooseAnswerIn(QWidget* window, const char* unit)
{
    window->findChild<QComboBox*>(QStringLiteral("AnswerIn"))
        ->setCurrentText(QString::fromLatin1(unit));
}

void Type(QWidget* window, std::initializer_list<std::pair<const char*, const char*>> boxes)
{
    for (const auto& [name, text] : boxes) {
        window->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromUtf8(text));
    }
}

QString g_suffix; // "-de" for the German windows

bool Save(QWidget* window, const QDir& folder, const char* name)
{
    Settle();
    const QString path =
        folder.filePath(QStringLiteral("shapewright-%1%2.png").arg(QLatin1String(name), g_suffix));
    const bool saved = window->grab().save(path);
    std::fputs(((saved ? "wrote " : "cannot write ") + path.toStdString() + "\n").c_str(), stdout);
    window->hide();
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The units chosen here are not remembered in the user's own settings.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    if (argc < 2) {
        std::fputs("usage: shapewright_screenshots <output folder> [language]\n", stderr);
        return 2;
    }
    if (argc > 2) {
        const QString language = QString::fromLocal8Bit(argv[2]);
        if (geometry::InstallTranslations(language, {QStringLiteral(SHAPEWRIGHT_TRANSLATION_DIR)})
                .isEmpty()) {
            std::fputs("no translation for that language\n", stderr);
            return 2;
        }
        g_suffix = QLatin1Char('-') + language;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    geometry::TMain main;
    main.show();
    bool ok = Save(&main, folder, "main");
    main.show();

    QWidget* area = main.ShowWindow(TWindow::Area);
    ChooseUnit(area, "cm");
    Click(area, "Command1");
    Type(area, {{"A", "4"}, {"B", "6"}, {"C", "10"}});
    Click(area, "GoCmd1");
    ok = Save(area, folder, "area") && ok;
    if (!qEnvironmentVariableIsEmpty("SCREENSHOT_MAIN_ONLY")) {
        return ok ? 0 : 1;
    }

    // The same window finding the radius from a wanted area given in another unit.
    ChooseAnswerIn(area, "m");
    Click(area, "Command5");
    // Typed as a user does (insert, unlike setText, counts as an edit).
    area->findChild<QLineEdit*>(QStringLiteral("Answer"))->insert(QStringLiteral("0.0314"));
    Click(area, "GoCmd5");
    ok = Save(area, folder, "solve") && ok;
    ChooseAnswerIn(area, "same");

    QWidget* perimeter = main.ShowWindow(TWindow::Perimeter);
    Click(perimeter, "Command3");
    Type(perimeter, {{"A", "0.1"}, {"B", "0.2"}, {"C", "0"}});
    Click(perimeter, "GoCmd3");
    ok = Save(perimeter, folder, "perimeter") && ok;

    QWidget* surface = main.ShowWindow(TWindow::SurfaceArea);
    ChooseUnit(surface, "m");
    Click(surface, "Command3");
    Click(surface, "RectBase2");
    Type(surface, {{"A", "4"}, {"B", "3"}, {"C", "5"}, {"d", "14"}});
    Click(surface, "GoCmd6");
    ok = Save(surface, folder, "surfacearea") && ok;

    QWidget* volume = main.ShowWindow(TWindow::Volume);
    ChooseUnit(volume, "in");
    ChooseAnswerIn(volume, "cm");
    Click(volume, "Command2");
    Type(volume, {{"A", "2"}, {"B", "5"}});
    Click(volume, "GoCmd4");
    ok = Save(volume, folder, "volume") && ok;

    QWidget* trig = main.ShowWindow(TWindow::TrigBasic);
    Click(trig, "Option1");
    Click(trig, "MostExact");
    Type(trig, {{"DegreeTxt", "60"}});
    Click(trig, "GoCmd");
    ok = Save(trig, folder, "trigbasic") && ok;

    ok = Save(main.ShowWindow(TWindow::TrigIsComing), folder, "trigiscoming") && ok;

    ok = Save(geometry::ShowHelp(QStringLiteral("Volume")), folder, "help") && ok;
    return ok ? 0 : 1;
}
