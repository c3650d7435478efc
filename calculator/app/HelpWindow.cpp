// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "HelpWindow.h"

#include "calculator/panel/AccessibleFactory.h"
#include "calculator/panel/Contrast.h"

#include <memory>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QtMath>

namespace tallybox {

namespace {

// The help text as a read-only document: its text, caret, selection and character places.
class HelpAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit HelpAccessible(THelpBrowser* browser)
        : QAccessibleWidget(browser, QAccessible::Document)
    {}

    // Only the text interface is answered by this object itself, and every other type goes to the
    // base widget's answer; this is how a screen reader's text queries reach the browser's cursor
    // and document below.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // The base widget's state plus read-only and multi-line, so a reader neither offers to edit
    // the help nor treats it as a single line.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    // The selection index is ignored because a text browser holds at most one selection, which is
    // also why selectionCount gives only 0 or 1.
    void selection(int, int* start, int* end) const override
    {
        const QTextCursor c = Browser()->textCursor();
        *start = c.selectionStart();
        *end = c.selectionEnd();
    }
    int selectionCount() const override { return Browser()->textCursor().hasSelection() ? 1 : 0; }
    // With only one selection possible, adding one replaces whatever was selected.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override
    {
        QTextCursor c = Browser()->textCursor();
        c.clearSelection();
        Browser()->setTextCursor(c);
    }
    // Offsets out of range are clamped by Cursor, so a request past the end selects up to the last
    // character instead of failing.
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
    // QTextDocument counts a final paragraph separator that is not part of the text, so one is
    // taken off; Cursor clamps every offset to this count.
    int characterCount() const override { return Browser()->document()->characterCount() - 1; }
    // The width is the step from this caret to the next one when both lie on the same line, e.g.
    // lefts 40 and 47 give 7. At a line's end the next caret starts a new line, giving 0, so the
    // rect is at least 1 pixel wide. The rect is in global coordinates.
    QRect characterRect(int offset) const override
    {
        const QRect caret = Browser()->cursorRect(Cursor(offset, offset));
        const QRect next = Browser()->cursorRect(Cursor(offset + 1, offset + 1));
        const int width = next.top() == caret.top() ? next.left() - caret.left() : 0;
        return {Browser()->viewport()->mapToGlobal(caret.topLeft()),
                QSize(std::max(width, 1), caret.height())};
    }
    // The point is global. Points outside the visible viewport give -1; inside, the result is the
    // document position nearest to it.
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint at = Browser()->viewport()->mapFromGlobal(point);
        if (!Browser()->viewport()->rect().contains(at))
            return -1;
        return Browser()->cursorForPosition(at).position();
    }
    // Only the start is used: the caret moves there with no selection and the browser scrolls it
    // into view, replacing the user's selection.
    void scrollToSubstring(int start, int) override
    {
        Browser()->setTextCursor(Cursor(start, start));
        Browser()->ensureCursorVisible();
    }
    // No text attributes are reported; the empty range at the offset says so.
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = offset;
        *end = offset;
        return {};
    }

private:
    THelpBrowser* Browser() const { return static_cast<THelpBrowser*>(widget()); }
    // The anchor is set at start and the position at end, both clamped to 0..characterCount(), so
    // end before start gives a backward selection over the same text.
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

// Only HTML pages are themed, and images and other resources pass through unchanged. The base may
// hand back raw bytes or a string, and bytes are read as UTF-8.
QVariant THelpBrowser::loadResource(int type, const QUrl& name)
{
    const QVariant loaded = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::HtmlResource)
        return loaded;
    const QString html = loaded.typeId() == QMetaType::QByteArray
                             ? QString::fromUtf8(loaded.toByteArray())
                             : loaded.toString();
    return ThemedHelp(html, palette());
}

// Works by plain, case-insensitive replacement of fixed colour literals wherever they occur in the
// HTML, so a colour written in any other form keeps its designed value.
QString ThemedHelp(const QString& html, const QPalette& palette)
{
    const QColor page = palette.color(QPalette::Base);
    const QColor shade = palette.color(QPalette::AlternateBase);
    const QColor head = palette.color(QPalette::Button);
    QString out = html;
    // Headings: the designed blues, darker or lighter until they read on the page.
    for (const char* hue : {"#003366", "#336699"})
        out.replace(QLatin1String(hue), Readable(QColor(QLatin1String(hue)), page).name(),
                    Qt::CaseInsensitive);
    // Shaded examples and table heads: the palette's own shades, under its text colour.
    out.replace(QLatin1String("#f2f2f2"), shade.name(), Qt::CaseInsensitive);
    out.replace(QLatin1String("#e4e8ee"), head.name(), Qt::CaseInsensitive);
    return out;
}

namespace {

// Also the least width FitHelpWidth gives a window.
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 560;

// The find bar under the help text.
class FindBar : public QToolBar
{
public:
    // The bar is pinned to the window's bottom edge: it can neither be dragged elsewhere nor
    // floated.
    FindBar(THelpBrowser* browser, QWidget* parent)
        : QToolBar(parent)
        , browser_(browser)
    {
        setObjectName(QStringLiteral("HelpFindBar"));
        setMovable(false);
        setFloatable(false);
        auto* label =
            new QLabel(QCoreApplication::translate("tallybox::THelpBrowser", "&Find:"), this);
        field_ = new QLineEdit(this);
        field_->setObjectName(QStringLiteral("HelpFind"));
        field_->setAccessibleName(QCoreApplication::translate("tallybox::THelpBrowser", "Find"));
        field_->setClearButtonEnabled(true);
        label->setBuddy(field_);
        addWidget(label);
        addWidget(field_);
        QAction* previous =
            addAction(QCoreApplication::translate("tallybox::THelpBrowser", "&Previous"), this,
                      [this] { Find(true, false); });
        previous->setShortcuts(QKeySequence::FindPrevious);
        previous->setObjectName(QStringLiteral("HelpFindPrevious"));
        QAction* next = addAction(QCoreApplication::translate("tallybox::THelpBrowser", "&Next"),
                                  this, [this] { Find(false, false); });
        next->setShortcuts(QKeySequence::FindNext);
        next->setObjectName(QStringLiteral("HelpFindNext"));
        // Window context lets F3 and Shift+F3 step through matches while focus is in the text, not
        // only in the field.
        for (QAction* a : {previous, next})
            a->setShortcutContext(Qt::WindowShortcut);
        status_ = new QLabel(this);
        status_->setObjectName(QStringLiteral("HelpFindStatus"));
        addWidget(status_);
        // Each letter typed looks again from where the match found so far begins.
        connect(field_, &QLineEdit::textEdited, this, [this] { Find(false, true); });
        // The Shift state is read when Enter arrives: with Shift the search goes backward, without
        // it forward.
        connect(field_, &QLineEdit::returnPressed, this,
                [this] { Find(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier, false); });
    }

    // Selecting the old text lets typing replace the previous search at once.
    void Open()
    {
        show();
        field_->setFocus(Qt::ShortcutFocusReason);
        field_->selectAll();
    }
    // Focus goes back to the text so keys reach the browser again.
    void Close()
    {
        hide();
        status_->clear();
        browser_->setFocus(Qt::OtherFocusReason);
    }

private:
    // With again, the search restarts at the start of the current match so a longer text can still
    // match there: "si" found at 10–12, typing "n" looks for "sin" from 10 and finds 10–13, where
    // searching after the match would skip it. Empty text just clears the status.
    void Find(bool backward, bool again)
    {
        const QString text = field_->text();
        status_->clear();
        if (text.isEmpty())
            return;
        QTextDocument* document = browser_->document();
        const QTextDocument::FindFlags flags =
            backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
        // QTextDocument::find begins after the cursor's selection, so Next from a found match
        // moves past it.
        QTextCursor from = browser_->textCursor();
        if (again)
            from.setPosition(from.selectionStart());
        QTextCursor found = document->find(text, from, flags);
        // Forward the second search starts at the document's beginning, backward at its end.
        if (found.isNull()) {
            // Past the end, on from the other end.
            QTextCursor start(document);
            if (backward)
                start.movePosition(QTextCursor::End);
            found = document->find(text, start, flags);
        }
        if (found.isNull()) {
            status_->setText(QCoreApplication::translate("tallybox::THelpBrowser", "Not found"));
            return;
        }
        // The match becomes the browser's selection, which is also where the next search starts.
        browser_->setTextCursor(found);
        browser_->ensureCursorVisible();
    }

    THelpBrowser* browser_;
    QLineEdit* field_ = nullptr;
    QLabel* status_ = nullptr;
};

} // namespace

// The window is a child of owner and is deleted when closed, which takes the returned browser with
// it; a holder should keep it in a guarded pointer, as TCalculatorDlg's helpWindow_ is.
THelpBrowser* MakeHelpWindow(QWidget* owner, const QString& title)
{
    auto* window = new QMainWindow(owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QStringLiteral("HelpFrame"));
    window->setWindowTitle(title);
    auto* browser = new THelpBrowser(window);
    browser->setObjectName(QStringLiteral("HelpWindow"));
    browser->setAccessibleName(title);
    // Links to outside pages are handed to the system instead of being loaded into the help.
    browser->setOpenExternalLinks(true);
    window->setCentralWidget(browser);
    auto* find = new FindBar(browser, window);
    window->addToolBar(Qt::BottomToolBarArea, find);
    // The bar starts hidden; only the Find shortcut shows it.
    find->hide();

    // The shortcuts belong to the window, so they work wherever focus lies inside it.
    auto* open = new QShortcut(QKeySequence::Find, window);
    QObject::connect(open, &QShortcut::activated, find, &FindBar::Open);
    auto* closeWindow = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), window);
    QObject::connect(closeWindow, &QShortcut::activated, window, &QWidget::close);
    // Escape closes the find bar first, then the window.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, [window, find] {
        if (find->isVisible())
            find->Close();
        else
            window->close();
    });
    window->resize(kDefaultWidth, kDefaultHeight);
    return browser;
}

// Once the window is visible nothing is changed, so a shown window is never resized under the
// user.
void FitHelpWidth(QTextBrowser* browser)
{
    QWidget* window = browser->window();
    if (window->isVisible())
        return;
    // Laid out as narrow as it goes, the text is as wide as its widest line that cannot
    // wrap (a picture, a preformatted line, a table).
    const std::unique_ptr<QTextDocument> probe(browser->document()->clone());
    // At width 1 every line that can wrap breaks down to single words, so the width left is that
    // of the widest unbreakable piece.
    probe->setTextWidth(1);
    // Both sides of the frame and a vertical scroll bar are added, since a long page shows one.
    const int needed = qCeil(probe->size().width()) + 2 * browser->frameWidth() +
                       browser->verticalScrollBar()->sizeHint().width();
    // The frame is known once the window exists on the platform.
    window->winId();
    const int frame = window->frameGeometry().width() - window->width();
    const QScreen* screen = window->screen();
    // Without a screen the room is the needed width itself, so only the lower bound acts.
    const int room = screen ? screen->availableGeometry().width() - frame : needed;
    // E.g. needed 900 with room 1200 gives 900; needed 500 gives 640; needed 1500 gives 1200. When
    // room is under 640 the upper bound stays 640, keeping the clamp's lower bound not above its
    // upper one.
    window->resize(std::clamp(needed, kDefaultWidth, std::max(kDefaultWidth, room)),
                   window->height());
}

} // namespace tallybox
