// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "Completion.h"

#include "EvalVCLs.h"
#include "ExpressionLine.h"

#include <QKeyEvent>
#include <QListWidget>

namespace tallybox {

TCompletion::TCompletion(TExpressionLine* line, TCalcPanel* panel)
    : QObject(panel)
    , line_(line)
    , panel_(panel)
{
    // Filters installed later run first: the list sees the keys before the keypad form.
    line_->installEventFilter(this);
    // Each edit by the user offers again without force, so a word shorter than two letters closes
    // the list. QLineEdit does not emit textEdited for setText, so text set by code never opens
    // it.
    connect(line_, &QLineEdit::textEdited, this, [this] { Offer(false); });
    // When the line finishes editing, for example when the focus leaves it, the list is hidden.
    connect(line_, &QLineEdit::editingFinished, this, &TCompletion::Close);
}

TCompletion::~TCompletion()
{
    // The list is a top-level window with no parent, so it must be deleted here. If it is already
    // gone, the QPointer reads null, and deleting null does nothing.
    delete list_.data();
}

bool TCompletion::IsOpen() const
{
    return list_ && list_->isVisible();
}

// Candidates come in a fixed order: built-ins, then X, Y and Z, then the host's functions.
// Matching is a case-insensitive prefix test, so "SI" finds "sin". Variables are marked as not
// functions, so taking one adds no "(".
std::vector<TCompletion::Candidate> TCompletion::Candidates(const QString& prefix) const
{
    std::vector<Candidate> out;
    auto starts = [&prefix](const QString& name) {
        return name.startsWith(prefix, Qt::CaseInsensitive);
    };
    for (const TFunctionEntry& e : builtins_)
        if (starts(e.name))
            out.push_back({e.name, EntryLine(e), true});
    if (TccEvalObject* ev = panel_->Evaluator()) {
        for (const char* name : {"X", "Y", "Z"}) {
            try {
                // VariableValue throws for a variable that holds no value. The catch skips it, so
                // only variables that are set appear in the list.
                const QString value = FromEngineText(ev->VariableValue(name));
                if (starts(QLatin1String(name)))
                    out.push_back({QLatin1String(name),
                                   QLatin1String(name) + QStringLiteral(" = ") + value, false});
            } catch (...) {
                // not set
            }
        }
    }
    for (const THostFunction& f : panel_->HostFunctions())
        if (starts(f.name))
            out.push_back({f.name, EntryLine(f.callForm, f.summary), true});
    return out;
}

void TCompletion::Offer(bool force)
{
    const QString text = line_->text();
    const int caret = line_->cursorPosition();
    int start = 0;
    // For example, with "1+si" and the caret at 4, WordAt gives "si" with start 2. Since 2 + 2 ==
    // 4, the caret ends the word, and two letters are enough to open the list.
    const QString word = WordAt(text, caret, &start);
    // Only a word the caret ends: in the middle of a name nothing is offered.
    const bool atEnd = start + word.size() == caret;
    if (!atEnd || (!force && word.size() < 2)) {
        Close();
        return;
    }
    // The built-in entries are built once, at the first offer. Their argument separator is ';'
    // when the decimal separator is ',' and ',' otherwise, and a later change of the format does
    // not rebuild them.
    if (builtins_.empty()) {
        const NumberFormat& f = panel_->Evaluator()->Format;
        const QChar decimal = QLatin1Char(f.DecimalSeparator);
        builtins_ = BuiltinEntries(decimal, decimal == u',' ? u';' : u',');
    }
    shown_ = Candidates(word);
    // The name typed in full, and nothing else: no need to offer it.
    if (shown_.empty() || (!force && shown_.size() == 1 &&
                           shown_.front().name.compare(word, Qt::CaseInsensitive) == 0)) {
        Close();
        return;
    }
    // Take replaces the text from here to the caret with the chosen name.
    wordStart_ = start;
    if (!list_) {
        list_ = new QListWidget();
        list_->setObjectName(QStringLiteral("Completions"));
        list_->setAccessibleName(tr("Completions"));
        // A tool tip window never takes the focus: the keys stay with the line.
        list_->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
        list_->setAttribute(Qt::WA_ShowWithoutActivating);
        list_->setFocusPolicy(Qt::NoFocus);
        list_->setUniformItemSizes(true);
        connect(list_, &QListWidget::itemClicked, this, [this] { Take(); });
    }
    list_->clear();
    for (const Candidate& c : shown_)
        list_->addItem(c.line);
    // Highlighting the first row means Tab or Enter takes the first candidate without any arrow
    // key.
    list_->setCurrentRow(0);
    // At most eight rows show, and the width stays between 260 and 480 px. For example, three
    // candidates with a row height of 20 and a frame of 1 give 3*20 + 2 + 2 = 64 px.
    const int rows = std::min<int>(8, static_cast<int>(shown_.size()));
    const int rowHeight = list_->sizeHintForRow(0);
    const int width = std::max(260, std::min(480, list_->sizeHintForColumn(0) + 24));
    list_->resize(width, rows * rowHeight + 2 * list_->frameWidth() + 2);
    // The line scrolls to its caret when it paints: paint first, so the caret is where it shows.
    line_->repaint();
    const QRect caretRect = line_->CaretRect();
    // The list sits just below the line, 40 px left of the caret, and never further left than the
    // line's own left edge.
    list_->move(line_->mapToGlobal(QPoint(std::max(0, caretRect.left() - 40), line_->height())));
    list_->show();
}

void TCompletion::Close()
{
    if (list_)
        list_->hide();
}

void TCompletion::Take()
{
    if (!IsOpen())
        return;
    // The row is read before Close, and it is checked against shown_ because the list and shown_
    // could differ in size.
    const int row = list_->currentRow();
    Close();
    if (row < 0 || row >= static_cast<int>(shown_.size()))
        return;
    const Candidate& c = shown_[static_cast<std::size_t>(row)];
    const QString text = line_->text();
    const int caret = line_->cursorPosition();
    const bool parenthesisNext = caret < text.size() && text.at(caret) == u'(';
    line_->setSelection(wordStart_, caret - wordStart_);
    // A function gets "(" unless one already follows the caret. For example, "1+si|" with sin
    // taken becomes "1+sin(", while "si|(2)" becomes "sin(2)".
    line_->insert(c.function && !parenthesisNext ? c.name + u'(' : c.name);
}

bool TCompletion::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != line_ || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* ke = static_cast<QKeyEvent*>(event);
    // Ctrl+Space forces an offer and consumes the key, even when the list is closed.
    if (ke->key() == Qt::Key_Space && (ke->modifiers() & Qt::ControlModifier)) {
        Offer(true);
        return true;
    }
    // While the list is closed, every other key passes on to the line and the keypad form.
    if (!IsOpen())
        return false;
    switch (ke->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Take();
        return true;
    case Qt::Key_Escape:
        Close();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int n = list_->count();
        const int step = ke->key() == Qt::Key_Up ? -1 : 1;
        // Up and Down wrap around. With n = 4, Up from row 0 gives (0 - 1 + 4) % 4 = 3, and Down
        // from row 3 gives 0. While the list is open, n is at least 1, because Offer never shows
        // an empty list.
        list_->setCurrentRow((list_->currentRow() + step + n) % n);
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        // Moving the caret closes the list, but returning false still lets the key move the caret.
        Close();
        return false;
    default:
        return false;
    }
}

} // namespace tallybox
