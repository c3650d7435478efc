// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Main: menu, window registry and unloading.
#include "MainForm.h"

#include "FormParts.h"
#include "HelpWindow.h"
#include "Language.h"
#include "LanguageDialog.h"
#include "ShapeForm.h"
#include "TrigBasic.h"
#include "TrigIsComing.h"
#include "Version.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QVBoxLayout>

namespace geometry {

namespace {

// Builds a new window for each TWindow. The four shape windows are one class, told apart only by
// the design table they are given. Every window is made without a parent, so it is a top-level
// window of its own.
QWidget* CreateWindow(TWindow window)
{
    switch (window) {
    case TWindow::Area:
        return new TShapeForm(AreaDesign());
    case TWindow::Perimeter:
        return new TShapeForm(PerimeterDesign());
    case TWindow::TrigBasic:
        return new TTrigBasic();
    case TWindow::SurfaceArea:
        return new TShapeForm(SurfaceAreaDesign());
    case TWindow::Volume:
        return new TShapeForm(VolumeDesign());
    case TWindow::TrigIsComing:
        return new TTrigIsComing();
    }
    return nullptr;
}

// The menu and the action that opens it get the same object name, so either can be found by that
// name.
QMenu* AddMenu(QWidget* parent, const char* name, const QString& caption)
{
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* AddItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

TMain::TMain(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Shapewright v2.00"));
    PlaceWindow(this, {1605, 1845, 6645, 1545}, TBorder::FixedSingle);
    BuildMenu();

    auto* body =
        new QLabel(QStringLiteral("<b>Shapewright</b><br>%1")
                       .arg(tr("Geometry formula calculator: choose a tool from the Tools menu.")),
                   this);
    body->setObjectName(QStringLiteral("Label1"));
    body->setAlignment(Qt::AlignCenter);
    body->setWordWrap(true);
    setCentralWidget(body);
}

// The tool windows have no parent, so destroying Main would not delete them by itself. Unload
// deletes them here as well as on close.
TMain::~TMain()
{
    Unload();
}

void TMain::BuildMenu()
{
    QMenuBar* bar = menuBar();
    QMenu* file = AddMenu(bar, "FileMnu", tr("&File"));
    bar->addMenu(file);
    connect(AddItem(file, "FileExitMnu", tr("E&xit")), &QAction::triggered, this, &QWidget::close);

    QMenu* tools = AddMenu(bar, "ToolsMnu", tr("&Tools"));
    bar->addMenu(tools);
    // Each Tools item captures its TWindow by value. Every pick goes through ShowWindow, which
    // reuses a live window or builds a new one.
    const auto addShow = [this](QMenu* menu, const char* name, const QString& caption,
                                TWindow window) {
        connect(AddItem(menu, name, caption), &QAction::triggered, this,
                [this, window] { ShowWindow(window); });
    };
    addShow(tools, "AreaMnu", tr("&Area"), TWindow::Area);
    addShow(tools, "PerimeterMnu", tr("&Perimeter"), TWindow::Perimeter);
    addShow(tools, "SurfaceAreaMnu", tr("&Surface Area"), TWindow::SurfaceArea);
    addShow(tools, "VolumeMnu", tr("&Volume"), TWindow::Volume);
    QMenu* trig = AddMenu(tools, "TrigonometryMnu", tr("T&rigonometry"));
    tools->addMenu(trig);
    addShow(trig, "TrigBasicMnu", tr("&Basic functions"), TWindow::TrigBasic);
    addShow(trig, "TrigMnu", tr("The &Works (coming soon)"), TWindow::TrigIsComing);

    QMenu* help = AddMenu(bar, "HelpMnu", tr("&Help"));
    bar->addMenu(help);
    QAction* contents = AddItem(help, "HelpContentsMnu", tr("Shapewright &Help"));
    contents->setShortcut(QKeySequence::HelpContents);
    // An empty topic is passed here. The shape windows pass their own object name instead.
    connect(contents, &QAction::triggered, this, [] { ShowHelp(QString()); });
    connect(AddItem(help, "LanguageMnu", tr("&Language...")), &QAction::triggered, this,
            &TMain::ShowLanguage);
    connect(AddItem(help, "AboutMnu", tr("&About Shapewright")), &QAction::triggered, this,
            &TMain::ShowAbout);
}

void TMain::ShowLanguage()
{
    // An empty translationFolders_ means SetTranslationFolders was never given folders. The
    // default folders are then looked up each time the dialog opens.
    auto* dialog = new TLanguageDlg(
        translationFolders_.isEmpty() ? TranslationFolders() : translationFolders_, this);
    // open() shows the dialog without blocking the menu handler. WA_DeleteOnClose frees the dialog
    // once it closes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void TMain::ShowAbout()
{
    auto* box = new QMessageBox(
        QMessageBox::Information, tr("About Shapewright"),
        QStringLiteral("<b>Shapewright %1</b><p>%2</p>")
            .arg(ShapewrightVersion(),
                 tr("Geometry formula calculator: areas, perimeters, surface areas, volumes and "
                    "the basic trigonometric functions.")),
        QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("AboutBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

QWidget* TMain::ShowWindow(TWindow window)
{
    // The slot is indexed by the enum's value, so the six array entries line up with the six
    // TWindow values. A QPointer turns null by itself once its window is destroyed, and that null
    // is what triggers a rebuild.
    QPointer<QWidget>& slot = windows_[static_cast<size_t>(window)];
    if (slot.isNull()) {
        slot = CreateWindow(window);
        // The filter is installed once, on the window's creation, so Main sees that window's Close
        // event.
        slot->installEventFilter(this);
    }
    // Showing a window that is already visible changes nothing in it.
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

void TMain::closeEvent(QCloseEvent* event)
{
    Unload();
    // Unload runs before accepting, so closing Main also deletes every tool window and closes the
    // help.
    event->accept();
}

bool TMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Close) {
        // Returning false lets the event go on to the window, and this method never blocks an
        // event. The close therefore proceeds as usual.
        return false;
    }
    // The close box discards the window. It is forgotten at once, so that a menu pick
    // before the deferred delete already builds a new one.
    for (QPointer<QWidget>& window : windows_) {
        if (window == watched) {
            // deleteLater rather than delete, because the window is still in the middle of
            // handling its own Close event.
            window->deleteLater();
            window.clear();
        }
    }
    return false;
}

void TMain::Unload()
{
    for (QPointer<QWidget>& window : windows_) {
        // Deleting the object a QPointer watches also nulls that QPointer. A slot that is already
        // null deletes nothing.
        delete window.data();
    }
    CloseHelp();
}

} // namespace geometry
