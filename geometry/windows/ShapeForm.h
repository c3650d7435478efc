// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The window pattern shared by Area, Perimeter, SurfaceArea and Volume: shape buttons,
// a picture, labelled input rows, one GO button per choice, Answer, OK and Clear.
// Each window is a table of data (TShapeFormDesign); TShapeForm is the one code behind them.
#pragma once

#include "FormParts.h"
#include "Formulas.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace geometry {

class TAnswerBox;
class TWorkingLine;

inline constexpr int kMaxRows = 4;
using TInputs = std::array<double, kMaxRows>;

// One choice (a shape, a round solid, or a solid on a base) and its GO button.
struct TChoiceDesign
{
    TPicture picture;
    std::array<const char*, kMaxRows> labels; // nullptr: the row is hidden, keeping its caption
    const char* caption;                      // window caption once chosen
    const char* quantity;                     // what the formula gives: "Area"
    TFormula formula;
};

// What a shape button does: choose a choice, or bring a row of base buttons into view.
inline constexpr int kPrismBases = -1;
inline constexpr int kPyramidBases = -2;

struct TShapeButtonDesign
{
    const char* caption;
    int choice; // index into choices, or kPrismBases / kPyramidBases
};

// Each label reaches from its left to just before its box.
struct TRowsDesign
{
    int count;
    int labelLeft;
    int boxLeft;
};

struct TButtonRowDesign
{
    const char* caption;
    TTwips rect;
};

struct TShapeFormDesign
{
    const char* name;
    const char* caption;
    TTwips window;
    TBorder border;
    std::array<TShapeButtonDesign, 5> shapes;
    TTwips picture;
    TTwips frame;
    TRowsDesign rows;
    TTwips go;
    TTwips label3;
    TTwips answer;
    TTwips ok;
    TTwips clear;
    std::span<const TChoiceDesign> choices; // in the order of GoCmd1, GoCmd2 ...
    int unitPower;                          // 2 for areas, 1 for lengths, 3 for volumes
    // Solids only: the base buttons (triangular, rectangular, polygonal) and the
    // choice each makes, for the prism's row and the pyramid's row.
    bool hasBases = false;
    std::array<TButtonRowDesign, 3> baseButtons{};
    std::array<std::array<int, 3>, 2> baseChoices{};
    std::array<const char*, 2> baseRowCaptions{}; // window caption after Prism, Pyramid
};

// The four tables.
const TShapeFormDesign& AreaDesign();
const TShapeFormDesign& PerimeterDesign();
const TShapeFormDesign& SurfaceAreaDesign();
const TShapeFormDesign& VolumeDesign();

class TShapeForm : public QWidget
{
    Q_OBJECT

public:
    explicit TShapeForm(const TShapeFormDesign& design, QWidget* parent = nullptr);

    // What each letter of the choice measures, a line for each, as its labels say in the
    // user's language: "A: radius".
    [[nodiscard]] static QStringList Legend(const TChoiceDesign& choice);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The last answer, kept so that a change of unit shows it again at once.
    struct TShown
    {
        int choice;
        double result; // in the unit of the inputs
        std::array<double, kMaxRows> inputs;
        double pi;
        int solvedRow = -1;       // the box found from a wanted answer, if any
        std::string solveWorking; // and its rearranged formula
    };

    void Build();
    void BuildRows();
    void BuildBases();
    void BuildReadouts();
    void AssignMnemonics();
    void OrderTabs();
    void Load();

    void ShapeClick(int index);
    void BaseClick(int row, int index);
    void GoClick(int index);
    void SolveClick(int index);
    [[nodiscard]] std::optional<double> ReadWanted();
    void AnswerChanged();
    [[nodiscard]] bool AnswerTyped() const;
    void SetAnswerTypable(bool typable, const QString& why);
    [[nodiscard]] std::size_t AnswerUnit() const;
    void OkClick();
    void ClearClick();
    void PressGo();
    void UnitChanged();
    void PiChanged();
    [[nodiscard]] double Pi() const;
    [[nodiscard]] QString FormulaTip(const TChoiceDesign& choice) const;
    [[nodiscard]] bool CheckInputs(const TChoiceDesign& choice, const TInputs& inputs,
                                   int skipRow = -1);
    void ShowAnswer();
    void ForgetAnswer();

    // The steps of a choice, in order; group is the row of buttons the choice was made
    // from, in which only the chosen one is disabled.
    void ApplyChoice(const TChoiceDesign& choice, int goIndex, std::span<QPushButton* const> group,
                     QPushButton* chosen);
    void ShowBaseRow(int row);
    void DisableBases();
    void SetLabel(int row, const QString& caption);
    void EmptyInputs();
    void EnableOnly(std::span<QPushButton* const> buttons, QPushButton* chosen);
    [[nodiscard]] QString BoxName(int row) const;
    [[nodiscard]] int ChoiceRows(const TChoiceDesign& choice) const;

    const TShapeFormDesign& design_;
    std::array<QPushButton*, 5> shapes_{};
    QLabel* picture_ = nullptr;
    QGroupBox* frame_ = nullptr;
    std::array<QLabel*, kMaxRows> labels_{};
    std::array<QLineEdit*, kMaxRows> boxes_{};
    std::vector<QPushButton*> goButtons_;
    TAnswerBox* answer_ = nullptr;
    TWorkingLine* working_ = nullptr;
    QComboBox* unit_ = nullptr;
    QComboBox* pi_ = nullptr;
    QComboBox* answerIn_ = nullptr;
    std::optional<TShown> shown_;
    QString shownAnswer_; // what the window last put in the Answer box: other text was typed
    QPushButton* ok_ = nullptr;
    QPushButton* clear_ = nullptr;
    std::array<std::array<QPushButton*, 3>, 2> bases_{};
};

} // namespace geometry
