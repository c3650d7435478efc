// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "EvalVCLs.h"

#include <QLineEdit>
#include <QMouseEvent>

namespace tallybox {

TCalcPanel::TCalcPanel(QWidget* owner)
    : QFrame(owner)
{
    setObjectName(QStringLiteral("CalcPanel"));
    setAccessibleName(tr("Calculator"));
    setFrameShape(QFrame::NoFrame);

    // The keypad form is never shown, so it has no parent; the panel deletes it.
    form_ = new TCalcForm();

    TccEvalObject& ev = form_->Evaluator();
    ev.OnErrorDetect = onErrorDetect_;
    ev.OnUserFunction = onUserFunction_;
    ev.ErrorException = false;
    errorException_ = false;

    style_ = ccStandard;
    form_->editCalc->setParent(this);
    form_->editCalc->setGeometry(96, 627, form_->editCalc->width(), form_->editCalc->height());
    SizeToLayout();
    TakeControls();
    setFocusProxy(form_->editCalc);
    connect(form_, &TCalcForm::Evaluated, this,
            [this](const QString& expression, const QString& result, bool error) {
                if (onEvaluated_)
                    onEvaluated_(this, expression, result, error);
            });
}

TCalcPanel::~TCalcPanel()
{
    // The borrowed controls go back to the form, and the form with its evaluator goes too.
    if (form_) {
        GiveControlsBack();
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
    if (!form_ || style < ccStandard || style > ccExtended)
        return;
    // One repaint for the whole swap, not one per moved control.
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    GiveControlsBack();
    style_ = style;
    SizeToLayout();
    TakeControls();
    setUpdatesEnabled(updates);
    update();
}

QString TCalcPanel::CalcText() const
{
    return form_ ? form_->editCalc->text() : QString();
}

void TCalcPanel::SetCalcText(const QString& text)
{
    if (form_)
        form_->editCalc->setText(text);
}

void TCalcPanel::TakeControls()
{
    QFrame* layout = form_->LayoutPanel(style_);
    // Children keep their order and coordinates.
    const QList<QWidget*> controls =
        layout->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* w : controls) {
        w->setParent(this);
        taken_.emplace_back(w);
    }
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        w->show();
}

void TCalcPanel::GiveControlsBack()
{
    QFrame* layout = form_->LayoutPanel(style_);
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
    if (form_ && size() != form_->LayoutPanel(style_)->size())
        SizeToLayout();
}

void TCalcPanel::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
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
