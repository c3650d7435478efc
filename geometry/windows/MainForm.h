// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Main: the start-up window with the menu that opens every other window. It owns the
// lifecycle of those windows: created on first show, kept while hidden, discarded by their
// close box, and all unloaded when Main itself closes.
#pragma once

#include <array>

#include <QMainWindow>
#include <QPointer>

namespace geometry {

// In the order Main unloads them.
enum class TWindow
{
    Area,
    Perimeter,
    TrigBasic,
    SurfaceArea,
    Volume,
    TrigIsComing
};

class TMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TMain(QWidget* parent = nullptr);
    ~TMain() override;

    // Shows the window, creating it first if it does not exist.
    QWidget* ShowWindow(TWindow window);
    // Where Help > Language looks for translations (TranslationFolders() unless set).
    void SetTranslationFolders(const QStringList& folders) { translationFolders_ = folders; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenu();
    void ShowAbout();
    void ShowLanguage();
    void Unload();

    QStringList translationFolders_;

    std::array<QPointer<QWidget>, 6> windows_;
};

} // namespace geometry
