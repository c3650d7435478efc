// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The help window: a section for each window, with every shape's picture, formula and letters,
// and the sections on finding a box from the answer, units and π. Its text is built from
// the windows' own tables and translated paragraph by paragraph.
#pragma once

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace geometry {

class THelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit THelpWindow(QWidget* parent = nullptr);

    // Scrolls to the section of the window of that name ("Area", "TrigBasic" ...); an
    // unknown or empty name goes to the top.
    void ShowSection(const QString& section);
    [[nodiscard]] const QString& Section() const { return section_; }

private:
    QString Page();
    QString ShapeSections();
    QString Picture(int picture, const QStringList& legend);

    QTextBrowser* browser_ = nullptr;
    QList<QPair<QUrl, QImage>> pictures_; // drawn while the page is built
    QString section_;
};

// Shows the one help window, creating it if needed, at the section of the named window.
THelpWindow* ShowHelp(const QString& section);

// Closes the help window, if there is one.
void CloseHelp();

} // namespace geometry
