// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "EvalVCLs.h"

#include "AccessibleFactory.h"
#include "Completion.h"
#include "functions/Builtins.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QMouseEvent>

namespace tallybox {

TCalcPanel::TCalcPanel(QWidget* owner, TCalcStyles style)
    : QFrame(owner)
{
    InstallAccessibleFactory<TCalcPanel, GroupAccessible>();
    setObjectName(QStringLiteral("CalcPanel"));
    setAccessibleName(tr("Calculator"));
    setFrameShape(QFrame::NoFrame);

    // The keypad form is never shown, so it has no parent; the panel deletes it.
    form_ = new TCalcForm();

    TccEvalObject& ev = form_->Evaluator();
    // This copies the panel's handlers and error flag onto the evaluator, so what the getters
    // return and what the evaluator uses start out the same.
    ev.OnErrorDetect = onErrorDetect_;
    ev.OnUserFunction = onUserFunction_;
    ev.ErrorException = false;
    errorException_ = false;

    // A style outside the known range falls back to Standard. SizeToLayout runs before
    // TakeControls, so the panel already has the layout's size when the controls move in.
    style_ = style >= ccStandard && style <= ccExtended ? style : ccStandard;
    SizeToLayout();
    TakeControls();
    setFocusProxy(form_->editCalc);
    // The completion is made after the form, so its event filter on the line is installed later
    // and sees each key before the form's filter does.
    completion_ = new TCompletion(form_->editCalc, this);
    // Each evaluation reaches the host twice: first through the callback, if one is set, then
    // through the signal.
    connect(form_, &TCalcForm::Evaluated, this,
            [this](const QString& expression, const QString& result, bool error) {
                if (onEvaluated_)
                    onEvaluated_(this, expression, result, error);
                emit Evaluated(expression, result, error);
            });
    connect(form_, &TCalcForm::AngleUnitChanged, this, &TCalcPanel::AngleUnitChanged);
    connect(form_, &TCalcForm::ModifiersChanged, this, &TCalcPanel::ModifiersChanged);
    connect(form_, &TCalcForm::HistoryStep, this, &TCalcPanel::HistoryStep);
}

TCalcPanel::~TCalcPanel()
{
    // The borrowed controls go back to the form, and the form with its evaluator goes too.
    delete completion_;
    if (form_) {
        GiveControlsBack();
        // The line is put directly under the form so that deleting the form also deletes it,
        // whichever display PlaceLine had put it in.
        form_->editCalc->setParent(form_);
        delete form_.data();
    }
}

TccEvalObject* TCalcPanel::Evaluator() const
{
    return form_ ? &form_->Evaluator() : nullptr;
}

TAngleTypes TCalcPanel::AngleUnit() const
{
    return form_ ? form_->Evaluator().AngleUnit : Degrees;
}

void TCalcPanel::SetAngleUnit(TAngleTypes unit)
{
    // A unit outside Degrees to Gradians is ignored, not clamped, and ShowAngleUnit runs only when
    // the unit is accepted.
    if (!form_ || unit < Degrees || unit > Gradians)
        return;
    form_->Evaluator().AngleUnit = unit;
    form_->ShowAngleUnit();
}

TBoolStyles TCalcPanel::BoolStyle() const
{
    return form_ ? form_->Evaluator().BoolStyle : ccBoolean;
}

void TCalcPanel::SetBoolStyle(TBoolStyles style)
{
    if (!form_ || style < ccBoolean || style > ccString)
        return;
    form_->Evaluator().BoolStyle = style;
}

void TCalcPanel::SetErrorException(bool on)
{
    errorException_ = on;
    if (form_)
        form_->Evaluator().ErrorException = on;
}

void TCalcPanel::SetOnUserFunction(TUserFunctionEvent handler)
{
    if (!form_)
        return;
    // The handler is moved into the evaluator and then copied back, so the panel's copy always
    // equals the evaluator's.
    form_->Evaluator().OnUserFunction = std::move(handler);
    onUserFunction_ = form_->Evaluator().OnUserFunction;
}

void TCalcPanel::SetOnErrorDetect(TErrorDetectEvent handler)
{
    if (!form_)
        return;
    form_->Evaluator().OnErrorDetect = std::move(handler);
    onErrorDetect_ = form_->Evaluator().OnErrorDetect;
}

void TCalcPanel::SetCalcStyle(TCalcStyles style)
{
    // The layout shown already: nothing moves.
    if (!form_ || style < ccStandard || style > ccExtended || style == style_)
        return;
    // One repaint for the whole swap, not one per moved control.
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    // The focus is noted before the line moves to another display, because moving it can take the
    // focus away; it is restored once the new controls are in place.
    const bool focused = form_->editCalc->hasFocus();
    // The old controls must go back while style_ still names the old layout, since
    // GiveControlsBack, SizeToLayout and TakeControls all find their layout panel through style_.
    GiveControlsBack();
    style_ = style;
    SizeToLayout();
    TakeControls();
    if (focused)
        form_->FocusEdit();
    // This restores the earlier updates state rather than turning updates on, so a host that had
    // switched updates off keeps them off.
    setUpdatesEnabled(updates);
    update();
}

QString TCalcPanel::CalcText() const
{
    return form_ ? form_->editCalc->text() : QString();
}

void TCalcPanel::SetCalcText(const QString& text)
{
    if (form_) {
        form_->editCalc->setText(text);
        form_->editCalc->SetFreshResult(false);
    }
}

QString TCalcPanel::SelectedText() const
{
    return form_ ? form_->editCalc->selectedText() : QString();
}

void TCalcPanel::InsertText(const QString& text)
{
    if (!form_)
        return;
    form_->Append(text);
}

void TCalcPanel::CutSelection()
{
    if (form_ && form_->editCalc->hasSelectedText()) {
        form_->editCalc->del();
        form_->FocusEdit();
    }
}

void TCalcPanel::FocusExpression()
{
    if (form_)
        form_->FocusEdit();
}

void TCalcPanel::Undo()
{
    if (form_)
        form_->Undo();
}

bool TCalcPanel::HasInverse() const
{
    // The modifier calls all go through style_, so they answer only for the layout shown. The flag
    // false means Inv and true means Hyp.
    return form_ && form_->HasModifier(style_, false);
}
bool TCalcPanel::HasHyperbolic() const
{
    return form_ && form_->HasModifier(style_, true);
}
bool TCalcPanel::Inverse() const
{
    return form_ && form_->Modifier(style_, false);
}
bool TCalcPanel::Hyperbolic() const
{
    return form_ && form_->Modifier(style_, true);
}
void TCalcPanel::SetInverse(bool on)
{
    if (form_)
        form_->SetModifier(style_, false, on);
}
void TCalcPanel::SetHyperbolic(bool on)
{
    if (form_)
        form_->SetModifier(style_, true, on);
}

void TCalcPanel::SetPreviewEnabled(bool on)
{
    if (form_)
        form_->SetPreviewEnabled(on);
}

bool TCalcPanel::PreviewEnabled() const
{
    return form_ && form_->PreviewEnabled();
}

QString TCalcPanel::Tape() const
{
    return form_ ? form_->Display(style_)->TapeText() : QString();
}

QString TCalcPanel::ResultLine() const
{
    return form_ ? form_->resultLine_ : QString();
}

QString TCalcPanel::Message() const
{
    // The result line counts as a message only when it is flagged as an error; a preview gives "".
    return form_ && form_->resultLineIsError_ ? form_->resultLine_ : QString();
}

QString TCalcPanel::FunctionAtCaret() const
{
    if (!form_)
        return {};
    const QString text = form_->editCalc->text();
    int caret = form_->editCalc->cursorPosition();
    // Just after "pmt(" counts as in pmt.
    if (caret > 0 && text.at(caret - 1) == u'(')
        --caret;
    const QString word = WordAt(text, caret);
    if (word.isEmpty() || !FindBuiltin(ToEngineText(word + u'(')))
        return {};
    return word;
}

void TCalcPanel::InsertFunction(const QString& name)
{
    if (form_)
        form_->Append(name + u'(');
}

void TCalcPanel::SetHostFunctions(std::vector<THostFunction> functions)
{
    hostFunctions_ = std::move(functions);
}

void TCalcPanel::TakeControls()
{
    // Only the layout panel's direct children move into the panel. Each one is kept in taken_
    // through a QPointer, so a control deleted in the meantime is skipped when the controls go
    // back.
    QFrame* layout = form_->LayoutPanel(style_);
    // Children keep their order and coordinates.
    const QList<QWidget*> controls =
        layout->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* w : controls) {
        w->setParent(this);
        taken_.emplace_back(w);
    }
    // This shows every direct child of the panel, not only the controls just taken.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        w->show();
    PlaceLine();
}

// The expression line goes into the display of the layout shown, where the user sees it.
void TCalcPanel::PlaceLine()
{
    TCalcDisplay* display = form_->Display(style_);
    TExpressionLine* line = form_->editCalc;
    line->setParent(display);
    line->setGeometry(display->LineRect());
    line->setFont(display->font());
    line->show();
}

void TCalcPanel::GiveControlsBack()
{
    QFrame* layout = form_->LayoutPanel(style_);
    // Only controls that are still alive and still children of the panel go back; a control the
    // host has reparented elsewhere stays where it is.
    for (const QPointer<QWidget>& w : taken_)
        if (w && w->parentWidget() == this)
            w->setParent(layout);
    taken_.clear();
}

void TCalcPanel::SizeToLayout()
{
    if (!form_)
        return;
    const QSize size = form_->LayoutPanel(style_)->size();
    // Fixed: hosts, layouts and alignment all find the panel at its layout's size.
    setFixedSize(size);
    if (this->size() != size)
        resize(size);
}

void TCalcPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // A resize to any other size is undone at once by sizing to the layout again.
    if (form_ && size() != form_->LayoutPanel(style_)->size())
        SizeToLayout();
}

void TCalcPanel::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // A new palette (a dark theme) recolours the keys to stay readable.
    if (form_ && event->type() == QEvent::PaletteChange)
        for (int style = 0; style < CalcStyleCount; ++style)
            if (form_->layouts_.at(static_cast<std::size_t>(style)))
                form_->ColourKeys(static_cast<TCalcStyles>(style));
}

void TCalcPanel::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    // A click or double click on the panel itself, outside its controls, goes on to
    // pnlStdDispClick after the base handling.
    if (form_)
        form_->pnlStdDispClick();
}

void TCalcPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QFrame::mouseDoubleClickEvent(event);
    if (form_)
        form_->pnlStdDispClick();
}

} // namespace tallybox
