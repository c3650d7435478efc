// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// TExpressionLine: the line the expression is written in. A line edit, so the caret, the
// selection, the mouse and a screen reader's text interface all work as in any edit; it adds
// colours for the parts of an expression, marks the parenthesis matching the one at the caret
// and those without a partner, marks the place of an error, and knows that after "=" a new
// number starts a new expression.
#include <functional>
#include <vector>

#include <QLineEdit>

namespace tallybox {

enum class TSpanKind
{
    Number,
    Builtin,
    Variable,
    Text,
    Operator,
    Parenthesis,
    Name
};

struct TSpan
{
    int start;
    int length;
    TSpanKind kind;
};

// The parts of an expression, for colouring: numbers (with the decimal separator given),
// names of built-ins (a name before "(" that the built-in table knows), variables (isVariable),
// strings in double quotes, operators and parentheses. Blanks and unknown characters are left
// out.
std::vector<TSpan> ScanExpression(const QString& text, QChar decimal,
                                  const std::function<bool(const QString&)>& isVariable);
// The parenthesis that closes or opens the one at pos, or -1; parentheses inside strings
// do not count.
int MatchingParenthesis(const QString& text, int pos);
// Every parenthesis that has no partner.
std::vector<int> UnmatchedParentheses(const QString& text);
// The name of a word ending at or containing pos (letters, digits, '_'), with its start.
QString WordAt(const QString& text, int pos, int* start = nullptr);

class TExpressionLine : public QLineEdit
{
    Q_OBJECT
public:
    explicit TExpressionLine(QWidget* parent = nullptr);

    void SetDecimalSeparator(QChar c) { decimal_ = c; }
    void SetVariableTest(std::function<bool(const QString&)> isVariable);

    // After "=": a digit, letter, decimal separator, quote or "(" typed next, or a paste,
    // starts a new expression; an operator continues from the result.
    void SetFreshResult(bool on) { freshResult_ = on; }
    bool FreshResult() const { return freshResult_; }
    bool StartsNewExpression(const QString& typed) const;

    // Marks the character at index (0-based) as the place of an error and selects it, so the
    // first key typed replaces it and Back removes it. The mark goes with the next change.
    void MarkError(int index);
    int MarkedError() const { return errorAt_; }

    // Inserts as typing would: over the selection, or in place of a fresh result.
    void InsertAsTyped(const QString& text);

    // Where the caret is drawn, in the line's coordinates.
    QRect CaretRect() const { return cursorRect(); }

    // Colours again (the palette or the known variables changed).
    void Rehighlight();

private:
    // Several changes in one turn of the event loop (the text and the caret) colour once.
    void ScheduleRehighlight();

public:
protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QChar decimal_ = u'.';
    std::function<bool(const QString&)> isVariable_;
    bool freshResult_ = false;
    int errorAt_ = -1;
    bool highlighting_ = false;
    bool rehighlightPending_ = false;
    // The colours for the face they were made for.
    QRgb coloursFor_ = 0;
    bool coloursMade_ = false;
    QColor number_, builtin_, variable_, text_, operator_, error_;
};

} // namespace tallybox
