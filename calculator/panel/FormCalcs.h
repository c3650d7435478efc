// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// TCalcForm: the keypad form. Never shown itself; it holds the five keypad layouts, the
// edit field editCalc that carries the expression, and the one evaluator. A calculator
// panel borrows the controls of one layout; the handlers stay here.
#include "EngineText.h"
#include "ExpressionLine.h"
#include "engine/EvalObject.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <QFrame>
#include <QLabel>
#include <QWidget>

class QCheckBox;
class QFrame;
class QLineEdit;
class QTimer;
class QRadioButton;
class QToolButton;

namespace tallybox::keypad {
struct Box;
struct Key;
enum class Colour;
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

// A layout's display: a small line above for the expression last evaluated, the main line,
// and a small line below for the angle unit and the result while typing (or the message of a
// failed evaluation). In the layout shown, the main line is the expression line itself; in the
// others it is a copy of its text, so that every display shows the same.
class TCalcDisplay : public QFrame
{
    Q_OBJECT
public:
    explicit TCalcDisplay(QWidget* parent = nullptr);

    // The main line's text when no expression line lies in this display.
    void Show(const QString& text);
    const QString& WholeText() const { return whole_; }
    // The small lines.
    void ShowTape(const QString& text);
    void ShowUnit(const QString& unit);
    void ShowResultLine(const QString& text, bool error);
    QString TapeText() const;
    QString ResultLineText() const;
    QString UnitText() const;
    // Where the expression line goes in this display.
    QRect LineRect() const;
    // Height of the display for the small face of its lines.
    static int HeightFor(const QFont& font);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Place();
    void Colour();

    QString whole_;
    QString tapeText_;
    QString resultText_;
    QLabel* tape_ = nullptr;
    QLabel* unit_ = nullptr;
    QLabel* result_ = nullptr;
    bool resultIsError_ = false;
};

class TResultPreview;

// A frame that groups controls (the Inv and Hyp box, the angle-unit box).
class TGroupFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TGroupFrame(QWidget* parent = nullptr);
};

class TCalcForm : public QWidget
{
    Q_OBJECT
    // The panel is the form's one door: it places the controls and answers the host.
    friend class TCalcPanel;

public:
    explicit TCalcForm(QWidget* parent = nullptr);
    ~TCalcForm() override;

    TccEvalObject& Evaluator() { return *evaluator_; }

    // The layout panel that serves a style, and its display. A layout is built when it is
    // first asked for, so a program pays only for the layouts it shows.
    QFrame* LayoutPanel(TCalcStyles style);
    TCalcDisplay* Display(TCalcStyles style);

    // Puts the angle-unit buttons of every layout, and the displays, in line with the evaluator.
    void ShowAngleUnit();
    // The focus rule: the expression line takes the focus; the caret stays where typing goes.
    void FocusEdit();
    // Brings back the text that "=", C or Esc replaced (else undoes the last typing).
    void Undo();
    // The Inv and Hyp boxes of a layout, checked or not; false where the layout has none.
    bool HasModifier(TCalcStyles style, bool hyperbolic);
    bool Modifier(TCalcStyles style, bool hyperbolic);
    void SetModifier(TCalcStyles style, bool hyperbolic, bool on);

    // The result while typing, evaluated off the interface thread; on by default.
    void SetPreviewEnabled(bool on);
    bool PreviewEnabled() const { return previewEnabled_; }

signals:
    // After "=" or Enter: the expression, what the display shows now, and whether it failed.
    void Evaluated(const QString& expression, const QString& result, bool error);
    void AngleUnitChanged();
    void ModifiersChanged();
    // Up (-1) or Down (1) in the expression line: the host steps through its history.
    void HistoryStep(int step);
    // The result line changed (the preview, or a message).
    void ResultLineChanged(const QString& text);

public slots:
    void FunctionClick(const QString& caption);
    void ClearClick();
    void BackClick();
    void EqualsClick();
    void sqrtNowClick();
    void InverseNowClick();
    void PlusMinusClick();
    void SetXClick();
    void SetYClick();
    void SetZClick();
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
    void Append(const QString& text, int caretBack = 0);
    bool EvaluateAndShow(const QString& text, int offset);
    void KeepForUndo();
    void ShowInDisplays(const QString& text);
    void ShowResultLine(const QString& text, bool error);
    void StoreResultIn(const char* name);
    void SchedulePreview();
    void ColourKeys(TCalcStyles style);
    QString UnitCaption() const;

    // Named as the keypad's design names them.
    TExpressionLine* editCalc = nullptr;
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

    std::unique_ptr<TccEvalObject> evaluator_;
    std::array<QFrame*, CalcStyleCount> layouts_{};
    std::array<TCalcDisplay*, CalcStyleCount> displays_{};
    std::array<std::vector<TrigKey>, CalcStyleCount> trigKeys_;
    std::array<std::vector<std::pair<QToolButton*, keypad::Colour>>, CalcStyleCount> keys_;
    std::array<std::vector<std::vector<QToolButton*>>, CalcStyleCount> rows_;
    // Per layout: its Inv and Hyp boxes, and its Deg, Rad and Grad buttons (where it has them).
    std::array<QCheckBox*, CalcStyleCount> inverse_{};
    std::array<QCheckBox*, CalcStyleCount> hyperbolic_{};
    std::array<std::array<QRadioButton*, 3>, CalcStyleCount> angleButtons_{};
    QString undoText_;
    bool undoKept_ = false;
    // What the displays show whole: the text, or "0." after C.
    QString shown_;
    QString tape_;
    QString shownTape_;
    QString resultLine_;
    bool resultLineIsError_ = false;
    bool settingResult_ = false;
    QString decimalSeparator_ = QStringLiteral(".");
    QString argumentSeparator_ = QStringLiteral(",");
    bool previewEnabled_ = true;
    TResultPreview* preview_ = nullptr;
    QTimer* previewTimer_ = nullptr;
};

} // namespace tallybox
