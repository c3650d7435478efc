// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// TCalcPanel: a reusable calculator panel. It shows one layout of its own keypad form and
// publishes the settings and events of that form's evaluator to the host.
#include "FormCalcs.h"

#include <functional>
#include <vector>

#include <QFrame>
#include <QPointer>

namespace tallybox {

class TCalcPanel;
// Each evaluation with "=" or Enter: the expression, the text shown after it, and whether that
// text is an error message. Hosts keep their own history with it.
using TEvaluatedEvent = std::function<void(TCalcPanel* Sender, const QString& Expression,
                                           const QString& Result, bool IsError)>;

class TCalcPanel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(tallybox::TAngleTypes AngleUnit READ AngleUnit WRITE SetAngleUnit)
    Q_PROPERTY(tallybox::TBoolStyles BoolStyle READ BoolStyle WRITE SetBoolStyle)
    Q_PROPERTY(bool ErrorException READ ErrorException WRITE SetErrorException)
    Q_PROPERTY(tallybox::TCalcStyles CalcStyle READ CalcStyle WRITE SetCalcStyle)
    Q_PROPERTY(QString CalcText READ CalcText WRITE SetCalcText)
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)

public:
    explicit TCalcPanel(QWidget* owner = nullptr);
    ~TCalcPanel() override;

    TAngleTypes AngleUnit() const;
    void SetAngleUnit(TAngleTypes unit);
    TBoolStyles BoolStyle() const;
    void SetBoolStyle(TBoolStyles style);
    bool ErrorException() const { return errorException_; }
    void SetErrorException(bool on);
    const TUserFunctionEvent& OnUserFunction() const { return onUserFunction_; }
    void SetOnUserFunction(TUserFunctionEvent handler);
    const TErrorDetectEvent& OnErrorDetect() const { return onErrorDetect_; }
    void SetOnErrorDetect(TErrorDetectEvent handler);
    const TEvaluatedEvent& OnEvaluated() const { return onEvaluated_; }
    void SetOnEvaluated(TEvaluatedEvent handler) { onEvaluated_ = std::move(handler); }
    TCalcStyles CalcStyle() const { return style_; }
    void SetCalcStyle(TCalcStyles style);
    QString CalcText() const;
    void SetCalcText(const QString& text);
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int context) { helpContext_ = context; }

    // The panel's keypad form; it lives as long as the panel.
    TCalcForm* CalcForm() const { return form_; }
    // The evaluator behind the keys; Sender of both events.
    TccEvalObject* Evaluator() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void TakeControls();
    void GiveControlsBack();
    void SizeToLayout();

    QPointer<TCalcForm> form_;
    TCalcStyles style_ = ccStandard;
    bool errorException_ = false;
    TUserFunctionEvent onUserFunction_;
    TErrorDetectEvent onErrorDetect_;
    TEvaluatedEvent onEvaluated_;
    int helpContext_ = 32;
    std::vector<QPointer<QWidget>> taken_;
};

} // namespace tallybox
