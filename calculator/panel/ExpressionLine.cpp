// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "ExpressionLine.h"

#include "AccessibleFactory.h"
#include "Contrast.h"
#include "EngineText.h"
#include "functions/Builtins.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextCharFormat>
#include <QTextLayout>

namespace tallybox {

namespace {

// A name starts with a letter or an underscore, never a digit, so "2x" scans as the number 2
// followed by the name x.
bool IsNameStart(QChar c)
{
    return c.isLetter() || c == u'_';
}
bool IsNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}
bool IsOperator(QChar c)
{
    // "(" and ")" are not listed here because ScanExpression treats them as their own kind. When
    // the decimal separator is ",", a comma between digits is consumed as part of the number
    // first, so only a comma that is not followed by a digit reaches this test.
    return QStringView(u"+-*/^%&<>=,;").contains(c);
}

// The end of a string that starts with the quote at pos; "" inside is one quote.
int StringEnd(const QString& text, int pos)
{
    // Scanning starts just after the opening quote. For `"a""b"x` at pos 0, i moves to 1, skips
    // the doubled quote at 2–3, finds the closing quote at 5 and returns 6. An unterminated string
    // returns n, so its span runs to the end of the text.
    int i = pos + 1;
    const int n = static_cast<int>(text.size());
    while (i < n) {
        if (text.at(i) == u'"') {
            if (i + 1 < n && text.at(i + 1) == u'"') {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return n;
}

// Callers pass pos at a digit, or at a separator that has a digit after it. For "1.5e-3x" with
// ".", the scan reads digits to 1, the fraction to 3 and the exponent to 6, and returns 6.
int NumberEnd(const QString& text, int pos, QChar decimal)
{
    const int n = static_cast<int>(text.size());
    int i = pos;
    while (i < n && text.at(i).isDigit())
        ++i;
    if (i < n && text.at(i) == decimal) {
        ++i;
        while (i < n && text.at(i).isDigit())
            ++i;
    }
    // An exponent only when digits follow it: "2e" stays a number and a name.
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        // j only probes ahead; i moves only once exponent digits are found. So in "3e+" the number
        // is "3", and "e" and "+" are scanned next as a name and an operator.
        int j = i + 1;
        if (j < n && (text.at(j) == u'+' || text.at(j) == u'-'))
            ++j;
        if (j < n && text.at(j).isDigit()) {
            while (j < n && text.at(j).isDigit())
                ++j;
            i = j;
        }
    }
    return i;
}

bool IsBuiltin(const QString& name)
{
    // The name is looked up with its "(" appended. Only the pointer's nullness is used.
    return FindBuiltin(ToEngineText(name + u'(')) != nullptr;
}

} // namespace

// The scan is one left-to-right pass. Each branch consumes at least one character, so the loop
// ends. The spans come out in text order and never overlap.
std::vector<TSpan> ScanExpression(const QString& text, QChar decimal,
                                  const std::function<bool(const QString&)>& isVariable)
{
    std::vector<TSpan> spans;
    const int n = static_cast<int>(text.size());
    for (int i = 0; i < n;) {
        const QChar c = text.at(i);
        // A leading separator counts as a number only when a digit follows: ".5" is a number, but
        // a lone "." falls through and produces no span.
        if (c.isDigit() || (c == decimal && i + 1 < n && text.at(i + 1).isDigit())) {
            const int end = NumberEnd(text, i, decimal);
            spans.push_back({i, end - i, TSpanKind::Number});
            i = end;
        } else if (IsNameStart(c)) {
            int end = i + 1;
            while (end < n && IsNamePart(text.at(end)))
                ++end;
            const QString name = text.mid(i, end - i);
            // Blanks between a name and "(" are skipped only for this test, so "sin (x)" still
            // marks sin as a built-in. The span covers the name alone.
            int next = end;
            while (next < n && text.at(next).isSpace())
                ++next;
            TSpanKind kind = TSpanKind::Name;
            // The built-in test wins over the variable test. A name not followed by "(" is never a
            // built-in. With no variable test set, every other name stays Name.
            if (next < n && text.at(next) == u'(' && IsBuiltin(name))
                kind = TSpanKind::Builtin;
            else if (isVariable && isVariable(name))
                kind = TSpanKind::Variable;
            spans.push_back({i, end - i, kind});
            i = end;
        } else if (c == u'"') {
            const int end = StringEnd(text, i);
            spans.push_back({i, end - i, TSpanKind::Text});
            i = end;
        } else if (c == u'(' || c == u')') {
            spans.push_back({i, 1, TSpanKind::Parenthesis});
            ++i;
        } else if (IsOperator(c)) {
            spans.push_back({i, 1, TSpanKind::Operator});
            ++i;
        } else {
            // Blanks and any other character produce no span.
            ++i;
        }
    }
    return spans;
}

namespace {

// Each parenthesis outside strings with its partner (-1 where it has none), in one pass.
std::vector<std::pair<int, int>> PairParentheses(const QString& text)
{
    // One entry is added per parenthesis, in text order, as (position, partner). The vector open
    // holds the indices of entries whose openers are still waiting for a closer.
    std::vector<std::pair<int, int>> pairs;
    std::vector<std::size_t> open;
    const int n = static_cast<int>(text.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'"') {
            // StringEnd returns the index just past the closing quote. The -1 makes up for the
            // loop's ++i. An unterminated string ends the scan.
            i = StringEnd(text, i) - 1;
        } else if (c == u'(') {
            // The index is taken before emplace_back, so it names the entry about to be added.
            open.push_back(pairs.size());
            pairs.emplace_back(i, -1);
        } else if (c == u')') {
            if (open.empty()) {
                // A closer with no opener waiting keeps -1. Openers still waiting at the end keep
                // the -1 they started with.
                pairs.emplace_back(i, -1);
            } else {
                auto& opener = pairs[open.back()];
                open.pop_back();
                opener.second = i;
                pairs.emplace_back(i, opener.first);
            }
        }
    }
    // For "(a))(" the result is (0,2), (2,0), (3,-1), (4,-1).
    return pairs;
}

} // namespace

// Each call pairs the whole text again. The result is -1 both for an unmatched parenthesis and for
// a pos that holds no parenthesis or lies inside a string.
int MatchingParenthesis(const QString& text, int pos)
{
    for (const auto& [at, partner] : PairParentheses(text))
        if (at == pos)
            return partner;
    return -1;
}

// Positions come out in text order.
std::vector<int> UnmatchedParentheses(const QString& text)
{
    std::vector<int> out;
    for (const auto& [at, partner] : PairParentheses(text))
        if (partner < 0)
            out.push_back(at);
    return out;
}

QString WordAt(const QString& text, int pos, int* start)
{
    // pos is clamped into 0..size, so a position past the end acts as the end. b then widens left
    // and e widens right over letters, digits and '_'.
    int b = std::clamp(pos, 0, static_cast<int>(text.size()));
    int e = b;
    while (b > 0 && IsNamePart(text.at(b - 1)))
        --b;
    while (e < text.size() && IsNamePart(text.at(e)))
        ++e;
    // A word starts with a letter: "2pm" at its end is the name pm, "12" is no word.
    while (b < e && !IsNameStart(text.at(b)))
        ++b;
    if (start)
        *start = b;
    return text.mid(b, e - b);
}

namespace {

// The line as a screen reader and a magnifier see it: editable text whose caret and
// character boxes are where they show, also when a long expression has scrolled in the line.
class LineAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface
{
public:
    explicit LineAccessible(TExpressionLine* line)
        : QAccessibleWidget(line, QAccessible::EditableText)
    {}

    // The text and editable-text queries return this object's own implementations; all other
    // interfaces come from the widget.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        // The Value text is the line's whole expression; the other texts are the widget's.
        return t == QAccessible::Value ? Line()->text() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value)
            Line()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.focusable = true;
        s.selectableText = true;
        return s;
    }

    // The selection index is ignored because a line has at most one selection. With no selection,
    // both ends are reported as 0.
    void selection(int, int* start, int* end) const override
    {
        *start = *end = 0;
        if (Line()->hasSelectedText()) {
            *start = static_cast<int>(Line()->selectionStart());
            *end = *start + static_cast<int>(Line()->selectionLength());
        }
    }
    int selectionCount() const override { return Line()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { Line()->deselect(); }
    // The end is converted to a length, since QLineEdit takes start and length.
    void setSelection(int, int start, int end) override
    {
        Line()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return Line()->cursorPosition(); }
    void setCursorPosition(int position) override { Line()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        return Line()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Line()->text().size()); }
    // Measured from the caret, which the line draws where it is, scrolled or not.
    QRect characterRect(int offset) const override
    {
        // Offsets outside the text return an empty rectangle.
        const QString t = Line()->text();
        if (offset < 0 || offset >= t.size())
            return {};
        const QFontMetrics fm(Line()->font());
        const int caret = Line()->cursorPosition();
        const QRect c = Line()->CaretRect();
        const int caretX = c.center().x();
        // The position is measured as a distance from the caret's centre. With the caret at 5 and
        // offset 2, x is caretX minus the width of characters 2–4. With offset 7, x is caretX plus
        // the width of characters 5–6.
        const int x = offset < caret ? caretX - fm.horizontalAdvance(t.mid(offset, caret - offset))
                                     : caretX + fm.horizontalAdvance(t.mid(caret, offset - caret));
        const QRect r(x, c.top(), fm.horizontalAdvance(t.at(offset)), c.height());
        // The box is given in screen coordinates, as the interface reports them.
        return QRect(Line()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        // The screen point is mapped back into the line before QLineEdit finds the nearest
        // character.
        return Line()->cursorPositionAt(Line()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { Line()->setCursorPosition(start); }
    // No text attributes are reported; the whole text is one run.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    void deleteText(int start, int end) override
    {
        // Selecting the range first lets del() remove exactly it.
        Line()->setSelection(start, end - start);
        Line()->del();
    }
    void insertText(int offset, const QString& text) override
    {
        Line()->setCursorPosition(offset);
        Line()->insert(text);
    }
    // insert() replaces the selection just set, so replacing is a selection followed by an insert.
    void replaceText(int start, int end, const QString& text) override
    {
        Line()->setSelection(start, end - start);
        Line()->insert(text);
    }

private:
    // object() is the line passed to the constructor.
    TExpressionLine* Line() const { return static_cast<TExpressionLine*>(object()); }
};

} // namespace

TExpressionLine::TExpressionLine(QWidget* parent)
    : QLineEdit(parent)
{
    InstallAccessibleFactory<TExpressionLine, LineAccessible>();
    setFrame(false);
    connect(this, &QLineEdit::textChanged, this, [this] {
        // Any text change, typed or set, drops the error mark. MarkError only selects text, so the
        // mark it sets survives until the next change.
        errorAt_ = -1;
        ScheduleRehighlight();
    });
    // A caret move recolours because both the parenthesis pair and the window of coloured spans
    // depend on the caret. textEdited fires only for the user's own edits, not for setText, so
    // setting a result leaves freshResult_ as it was.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { ScheduleRehighlight(); });
    // The user moving the caret or selecting means to edit the result, not to replace it.
    connect(this, &QLineEdit::textEdited, this, [this] { freshResult_ = false; });
}

void TExpressionLine::SetVariableTest(std::function<bool(const QString&)> isVariable)
{
    // Colouring runs at once, since variable colours depend on the new test.
    isVariable_ = std::move(isVariable);
    Rehighlight();
}

bool TExpressionLine::StartsNewExpression(const QString& typed) const
{
    // Only a result just shown can be replaced, and empty text never replaces it.
    if (!freshResult_ || typed.isEmpty())
        return false;
    const QChar c = typed.at(0);
    // Operators are not listed here, so typing "+" after the result 12 gives "12+", while typing
    // "5" gives "5".
    return c.isLetterOrNumber() || c == u'_' || c == decimal_ || c == u'(' || c == u'"';
}

void TExpressionLine::InsertAsTyped(const QString& text)
{
    // selectAll makes insert replace the result. Clearing the flag afterwards means only the first
    // insertion replaces.
    if (StartsNewExpression(text))
        selectAll();
    freshResult_ = false;
    insert(text);
}

void TExpressionLine::MarkError(int index)
{
    // An index outside the text leaves no mark and no selection.
    if (index < 0 || index >= text().size())
        return;
    // The selection changes no text, so textChanged does not reset errorAt_ right after it is set.
    setSelection(index, 1);
    errorAt_ = index;
    Rehighlight();
}

void TExpressionLine::keyPressEvent(QKeyEvent* event)
{
    // Paste is handled here and returns early, so QLineEdit's own paste never runs. "1+\r\n2\t"
    // becomes "1+ 2 " and then, trimmed, "1+ 2".
    if (event->matches(QKeySequence::Paste)) {
        // Typed text is one line: line breaks and tabs do not reach the expression.
        QString pasted = QApplication::clipboard()->text();
        pasted.remove(u'\r');
        pasted.replace(u'\n', u' ');
        pasted.replace(u'\t', u' ');
        InsertAsTyped(pasted.trimmed());
        return;
    }
    // With no selection, Copy takes the whole expression; with a selection, QLineEdit copies it as
    // usual.
    if (event->matches(QKeySequence::Copy) && !hasSelectedText()) {
        QApplication::clipboard()->setText(text());
        return;
    }
    const QString typed = event->text();
    // Keys pressed with Ctrl or Alt count as shortcuts, not typing, even when they carry text.
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (printable && StartsNewExpression(typed))
        selectAll();
    else if (!printable && event->key() != Qt::Key_Shift && event->key() != Qt::Key_Control &&
             event->key() != Qt::Key_Alt)
        freshResult_ = false; // a caret key: the user edits the result
    QLineEdit::keyPressEvent(event);
}

void TExpressionLine::mousePressEvent(QMouseEvent* event)
{
    // A click places the caret inside the result, so the result is edited instead of replaced.
    freshResult_ = false;
    QLineEdit::mousePressEvent(event);
}

void TExpressionLine::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    // Colours are recomputed against the new base colour.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        Rehighlight();
}

void TExpressionLine::ScheduleRehighlight()
{
    // Calls made while a call is queued add nothing. The flag is cleared when Rehighlight starts,
    // including a direct call, and the queued call still runs afterwards.
    if (rehighlightPending_)
        return;
    rehighlightPending_ = true;
    // Queued, so the call runs once the current event is done and both the text and the caret are
    // settled.
    QMetaObject::invokeMethod(
        this, [this] { Rehighlight(); }, Qt::QueuedConnection);
}

void TExpressionLine::Rehighlight()
{
    rehighlightPending_ = false;
    // Formats reach a line edit only through an input method event; it changes no text.
    if (highlighting_)
        return;
    // This guard stops a nested Rehighlight from running while the input method event sent below
    // is being handled.
    highlighting_ = true;
    const QString t = text();
    const QColor base = palette().color(QPalette::Base);
    // Colours are recomputed only when the base colour differs from the one they were made for.
    // coloursMade_ forces the first computation whatever coloursFor_ holds.
    if (!coloursMade_ || coloursFor_ != base.rgb()) {
        number_ = Readable(QColor(0x00, 0x00, 0xc0), base);
        builtin_ = Readable(QColor(0x80, 0x00, 0x80), base);
        variable_ = Readable(QColor(0x00, 0x70, 0x60), base);
        text_ = Readable(QColor(0x9a, 0x4a, 0x00), base);
        operator_ = Readable(QColor(0xc0, 0x00, 0x00), base);
        error_ = Readable(QColor(0xd0, 0x00, 0x00), base);
        coloursFor_ = base.rgb();
        coloursMade_ = true;
    }
    QList<QInputMethodEvent::Attribute> attributes;
    const int caret = cursorPosition();
    // Attribute starts are sent relative to the caret. With the caret at 10, a span at 4 is sent
    // as -6.
    auto add = [&](int start, int length, const QTextCharFormat& f) {
        attributes.append(
            QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, start - caret, length, f));
    };
    // Only what can show is coloured: a line shows the characters near its caret, so the work
    // per key stays small however long the expression grows.
    const int reach = std::max(64, width() / 3);
    // With a width of 300 the reach is max(64, 100) = 100, so with the caret at 150 only spans
    // touching 50..250 get formats. The whole text is still scanned.
    const int from = caret - reach, to = caret + reach;
    auto near = [from, to](int start, int length) { return start + length >= from && start <= to; };
    for (const TSpan& s : ScanExpression(t, decimal_, isVariable_)) {
        if (!near(s.start, s.length))
            continue;
        QTextCharFormat f;
        switch (s.kind) {
        case TSpanKind::Number:
            f.setForeground(number_);
            break;
        case TSpanKind::Builtin:
            f.setForeground(builtin_);
            break;
        case TSpanKind::Variable:
            f.setForeground(variable_);
            f.setFontWeight(QFont::DemiBold);
            break;
        case TSpanKind::Text:
            f.setForeground(text_);
            break;
        case TSpanKind::Operator:
            f.setForeground(operator_);
            break;
        case TSpanKind::Parenthesis:
        // Parentheses and plain names keep the line's default format.
        case TSpanKind::Name:
            continue;
        }
        add(s.start, s.length, f);
    }
    // Unmatched parentheses get the error colour and a wavy underline.
    QTextCharFormat unmatched;
    unmatched.setForeground(error_);
    unmatched.setFontUnderline(true);
    unmatched.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    unmatched.setUnderlineColor(error_);
    const auto pairs = PairParentheses(t);
    for (const auto& [at, partner] : pairs)
        if (partner < 0 && near(at, 1))
            add(at, 1, unmatched);
    // The parenthesis beside the caret and its partner.
    for (const auto& [at, partner] : pairs) {
        // Entries come in text order, and the loop stops at the first hit. In "(a)(b)" with the
        // caret at 3, the ")" at 2 is found before the "(" at 3, so the pair at 0 and 2 is marked.
        if ((at != caret - 1 && at != caret) || partner < 0)
            continue;
        QTextCharFormat pair;
        pair.setBackground(
            palette().color(QPalette::Highlight).lighter(Luminance(base) < 0.18 ? 60 : 170));
        pair.setFontWeight(QFont::Bold);
        add(at, 1, pair);
        add(partner, 1, pair);
        break;
    }
    // The error format is added last, after the other formats.
    if (errorAt_ >= 0 && errorAt_ < t.size()) {
        QTextCharFormat error;
        error.setForeground(error_);
        error.setFontUnderline(true);
        error.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        add(errorAt_, 1, error);
    }
    // The commit string is empty, so no text is inserted and only the formats are carried.
    QInputMethodEvent event(QString(), attributes);
    QLineEdit::inputMethodEvent(&event);
    highlighting_ = false;
}

} // namespace tallybox
