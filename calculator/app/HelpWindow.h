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

protected:
    // The help's page in the colours of the palette (see ThemedHelp).
    QVariant loadResource(int type, const QUrl& name) override;
};

// The help's HTML with its designed colours made readable on the palette: headings keep their
// hue at 4.5:1 against the page, and shaded table heads and examples take the palette's shades.
QString ThemedHelp(const QString& html, const QPalette& palette);

// A new help window, deleted when it is closed; returns its browser. Escape and Ctrl+W close
// it; Ctrl+F opens its find bar (Enter or F3 the next match, Shift the one before, Escape
// closes the bar).
THelpBrowser* MakeHelpWindow(QWidget* owner, const QString& title);

// Widens a help window that was not shown yet so that its text needs no horizontal scroll
// bar, within its screen.
void FitHelpWidth(QTextBrowser* browser);

} // namespace tallybox
