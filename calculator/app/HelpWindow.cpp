// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "HelpWindow.h"

#include "calculator/panel/AccessibleFactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMainWindow>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

namespace tallybox {

namespace {

// The help text as a read-only document: its text, caret, selection and character places.
class HelpAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit HelpAccessible(THelpBrowser* browser)
        : QAccessibleWidget(browser, QAccessible::Document)
    {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    void selection(int, int* start, int* end) const override
    {
        const QTextCursor c = Browser()->textCursor();
        *start = c.selectionStart();
        *end = c.selectionEnd();
    }
    int selectionCount() const override { return Browser()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override
    {
        QTextCursor c = Browser()->textCursor();
        c.clearSelection();
        Browser()->setTextCursor(c);
    }
    void setSelection(int, int start, int end) override
    {
        Browser()->setTextCursor(Cursor(start, end));
    }
    int cursorPosition() const override { return Browser()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        Browser()->setTextCursor(Cursor(position, position));
    }
    QString text(int start, int end) const override
    {
        // The document separates paragraphs with U+2029; a screen reader expects lines.
        return Cursor(start, end).selectedText().replace(QChar::ParagraphSeparator, u'\n');
    }
    int characterCount() const override { return Browser()->document()->characterCount() - 1; }
    QRect characterRect(int offset) const override
    {
        const QRect caret = Browser()->cursorRect(Cursor(offset, offset));
        const QRect next = Browser()->cursorRect(Cursor(offset + 1, offset + 1));
        const int width = next.top() == caret.top() ? next.left() - caret.left() : 0;
        return {Browser()->viewport()->mapToGlobal(caret.topLeft()),
                QSize(std::max(width, 1), caret.height())};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint at = Browser()->viewport()->mapFromGlobal(point);
        if (!Browser()->viewport()->rect().contains(at))
            return -1;
        return Browser()->cursorForPosition(at).position();
    }
    void scrollToSubstring(int start, int) override
    {
        Browser()->setTextCursor(Cursor(start, start));
        Browser()->ensureCursorVisible();
    }
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = offset;
        *end = offset;
        return {};
    }

private:
    THelpBrowser* Browser() const { return static_cast<THelpBrowser*>(widget()); }
    QTextCursor Cursor(int start, int end) const
    {
        const int last = characterCount();
        QTextCursor c(Browser()->document());
        c.setPosition(std::clamp(start, 0, last));
        c.setPosition(std::clamp(end, 0, last), QTextCursor::KeepAnchor);
        return c;
    }
};

} // namespace

THelpBrowser::THelpBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    InstallAccessibleFactory<THelpBrowser, HelpAccessible>();
}

THelpBrowser* MakeHelpWindow(QWidget* owner, const QString& title)
{
    auto* window = new QMainWindow(owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QStringLiteral("HelpFrame"));
    window->setWindowTitle(title);
    auto* browser = new THelpBrowser(window);
    browser->setObjectName(QStringLiteral("HelpWindow"));
    browser->setAccessibleName(title);
    browser->setOpenExternalLinks(true);
    window->setCentralWidget(browser);
    window->resize(640, 560);
    return browser;
}

} // namespace tallybox
