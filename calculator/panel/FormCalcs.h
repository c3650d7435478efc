// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// TCalcForm: the keypad form. Never shown itself; it holds the five keypad layouts, the
// edit field editCalc that carries the expression, and the one evaluator. A calculator
// panel borrows the controls of one layout; the handlers stay here.
#include "engine/EvalObject.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <QLabel>
#include <QWidget>

class QCheckBox;
class QFrame;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace tallybox::keypad {
struct Box;
struct Key;
} // namespace tallybox::keypad

namespace tallybox {

enum TCalcStyles
{
    ccStandard = 0,
    ccScientific = 1,
    ccFinancial = 2,
    ccStatistical = 3,
    ccExtended = 4
};
constexpr int CalcStyleCount = 5;

// A layout's display: shows as much of its text as fits, and gives a screen reader the whole
// text as its value and through the text interface (a plain label would give only what shows).
class TCalcDisplay : public QLabel
{
    Q_OBJECT
public:
    explicit TCalcDisplay(QWidget* parent = nullptr);

    // A message reads from its start (elided at the end), an expression keeps its end.
    void Show(const QString& text, Qt::TextElideMode elide);
    const QString& WholeText() const { return whole_; }

private:
    QString whole_;
};

class TCalcForm : public QWidget
{
    Q_OBJECT
public:
    explicit TCalcForm(QWidget* parent = nullptr);
    ~TCalcForm() override;

    TccEvalObject& Evaluator() { return *evaluator_; }

    // The layout panel that serves a style, and its display. A layout is built when it is
    // first asked for, so a program pays only for the layouts it shows.
    QFrame* LayoutPanel(TCalcStyles style);
    TCalcDisplay* Display(TCalcStyles style);

    // Puts the angle-unit buttons of both layouts in line with the evaluator.
    void ShowAngleUnit();
    // The focus rule: editCalc takes the focus, the caret goes to the end.
    void FocusEdit();
    // Brings back the text that "=", C or Esc replaced (else undoes the last typing).
    void Undo();
    // A layout's Inv and Hyp boxes (null where it has none).
    QCheckBox* InverseBox(TCalcStyles style);
    QCheckBox* HyperbolicBox(TCalcStyles style);
    // The whole text of the displays (a long one shows elided) and whether it is an error.
    QString DisplayText() const { return displayText_; }
    bool ShowingError() const { return showingError_; }

    QLineEdit* editCalc = nullptr;

    // The controls by name; each stays null until its layout is built.
    QFrame* pnlCalcStd = nullptr;
    QFrame* pnlCalcSci = nullptr;
    QFrame* pnlCalcFin = nullptr;
    QFrame* pnlCalcStat = nullptr;
    QFrame* pnlCalcExt = nullptr;

    TCalcDisplay* pnlStdDisp = nullptr;
    TCalcDisplay* pnlSciDisp = nullptr;
    TCalcDisplay* pnlFinDisp = nullptr;
    TCalcDisplay* pnlStatDisp = nullptr;
    TCalcDisplay* pnlExtDisp = nullptr;

    QCheckBox* cbInv1 = nullptr;
    QCheckBox* cbHyp1 = nullptr;
    QCheckBox* cbInv2 = nullptr;
    QRadioButton* rDeg = nullptr;
    QRadioButton* rRad = nullptr;
    QRadioButton* rGrad = nullptr;
    QRadioButton* rdeg2 = nullptr;
    QRadioButton* rrad2 = nullptr;
    QRadioButton* rgrad2 = nullptr;

signals:
    // After "=" or Enter: the expression, what the display shows now, and whether it failed.
    void Evaluated(const QString& expression, const QString& result, bool error);
    void AngleUnitChanged();
    void ModifiersChanged();

public slots:
    void FunctionClick();
    void ClearClick();
    void BackClick();
    void EqualsClick();
    void sqrtNowClick();
    void InverseNowClick();
    void PlusMinusClick();
    void SetXClick();
    void SetYClick();
    void SetZClick();
    void InvHypSciCheck();
    void cbInv2Click();
    void DegRadGradSciClick();
    void DegRadGradExtClick();
    void editCalcChange(const QString& text);
    void pnlStdDispClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Handler = void (TCalcForm::*)();
    // A key whose caption follows the Inv (and Hyp) boxes of its layout.
    struct TrigKey
    {
        QToolButton* key;
        QString base;
    };

    void BuildLayout(TCalcStyles style);
    void NameControls(TCalcStyles style);
    void BuildBox(TCalcStyles style, const keypad::Box& box, QRect area);
    QToolButton* MakeKey(QFrame* layout, TCalcStyles style, const keypad::Key& def);
    void ConnectKey(QToolButton* key, const keypad::Key& def);
    void ShowTrigCaptions(TCalcStyles style);
    void SetKeyCaption(QToolButton* key, const QString& caption);
    void AngleButtonClicked(TCalcStyles style);
    void Append(const QString& text);
    bool EvaluateAndShow(const QString& text);
    void KeepForUndo();
    void ShowInDisplays(const QString& text);
    void StoreResultIn(const char* name);

    std::unique_ptr<TccEvalObject> evaluator_;
    std::array<QFrame*, CalcStyleCount> layouts_{};
    std::array<TCalcDisplay*, CalcStyleCount> displays_{};
    std::array<std::vector<TrigKey>, CalcStyleCount> trigKeys_;
    // Per layout: its Inv and Hyp boxes, and its Deg, Rad and Grad buttons (where it has them).
    std::array<QCheckBox*, CalcStyleCount> inverse_{};
    std::array<QCheckBox*, CalcStyleCount> hyperbolic_{};
    std::array<std::array<QRadioButton*, 3>, CalcStyleCount> angleButtons_{};
    QString undoText_;
    bool undoKept_ = false;
    QString displayText_;
    // What the displays show whole: the text, or "0." after C.
    QString shown_;
    bool showingError_ = false;
    bool settingResult_ = false;
    QString decimalSeparator_ = QStringLiteral(".");
    QString argumentSeparator_ = QStringLiteral(",");
};

// Texts cross between Qt and the engine as Latin-1.
std::string ToEngineText(const QString& text);
QString FromEngineText(const std::string& text);

// Fills an evaluator's number format from the system's regional settings.
void ApplySystemLocale(NumberFormat& format);

} // namespace tallybox
