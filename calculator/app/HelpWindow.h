// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// The help window: a window titled "Tallybox Help" that holds the help text, which a screen
// reader reads as a document (a plain text browser would read as an edit field).
#include <QTextBrowser>

namespace tallybox {

class THelpBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit THelpBrowser(QWidget* parent = nullptr);
};

// A new help window, deleted when it is closed; returns its browser. Escape and Ctrl+W close
// it; Ctrl+F opens its find bar (Enter or F3 the next match, Shift the one before, Escape
// closes the bar).
THelpBrowser* MakeHelpWindow(QWidget* owner, const QString& title);

// Widens a help window that was not shown yet so that its text needs no horizontal scroll
// bar, within its screen.
void FitHelpWidth(QTextBrowser* browser);

} // namespace tallybox
