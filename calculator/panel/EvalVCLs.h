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
class TCompletion;
// Each evaluation with "=" or Enter: the expression, the text shown after it, and whether that
// text is an error message. Hosts keep their own history with it.
using TEvaluatedEvent = std::function<void(TCalcPanel* Sender, const QString& Expression,
                                           const QString& Result, bool IsError)>;

// A function of the host's own (answered through OnUserFunction), as completion and the
// Functions view list it.
struct THostFunction
{
    QString name;     // as typed: "area"
    QString callForm; // "area(width; height)"
    QString summary;  // one line
};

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
    // The keypad starts in `style`: a host that wants another layout than Standard names it
    // here, so the Standard one is not built for nothing.
    explicit TCalcPanel(QWidget* owner = nullptr, TCalcStyles style = ccStandard);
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

    // The panel is the one door to its keypad form: a window or a host works through these.
    // The expression line: the selection, inserting at the caret as typing would (a paste),
    // cutting, the focus (the caret stays where typing goes), undo.
    QString SelectedText() const;
    void InsertText(const QString& text);
    void CutSelection();
    void FocusExpression();
    void Undo();
    // The Inv and Hyp boxes of the layout shown (false where it has none).
    bool HasInverse() const;
    bool HasHyperbolic() const;
    bool Inverse() const;
    bool Hyperbolic() const;
    void SetInverse(bool on);
    void SetHyperbolic(bool on);
    // The result while typing (on by default).
    void SetPreviewEnabled(bool on);
    bool PreviewEnabled() const;
    // The small lines of the display: the expression last evaluated, and the result line
    // (the preview, or the message of a failed "=").
    QString Tape() const;
    QString ResultLine() const;
    // The message of the failed evaluation on the result line ("" when none shows).
    QString Message() const;
    // The built-in whose name the caret is in or just after ("" if none).
    QString FunctionAtCaret() const;
    // Inserts a function's name and "(" at the caret.
    void InsertFunction(const QString& name);
    // The host's own functions, for completion and the Functions view.
    void SetHostFunctions(std::vector<THostFunction> functions);
    const std::vector<THostFunction>& HostFunctions() const { return hostFunctions_; }

signals:
    // The same as OnEvaluated, for Qt connections.
    void Evaluated(const QString& expression, const QString& result, bool error);
    void AngleUnitChanged();
    void ModifiersChanged();
    // Up (-1) or Down (1) in the expression line: a host with a history steps through it.
    void HistoryStep(int step);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void TakeControls();
    void GiveControlsBack();
    void SizeToLayout();
    void PlaceLine();

    QPointer<TCalcForm> form_;
    TCalcStyles style_ = ccStandard;
    bool errorException_ = false;
    TUserFunctionEvent onUserFunction_;
    TErrorDetectEvent onErrorDetect_;
    TEvaluatedEvent onEvaluated_;
    int helpContext_ = 32;
    std::vector<QPointer<QWidget>> taken_;
    std::vector<THostFunction> hostFunctions_;
    TCompletion* completion_ = nullptr;
};

} // namespace tallybox
