// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The TrigBasic window.
#include "TrigBasic.h"

#include "FormParts.h"
#include "Formulas.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace geometry {

namespace {

struct TOptionSpec
{
    const char* name;
    const char* caption;
    TTwips rect;
};

constexpr std::array<TOptionSpec, 6> kFunctionOptions{{
    {"Option1", "degree --> SIN", {240, 360, 1455, 255}},
    {"Option2", "degree --> COS", {240, 600, 1455, 255}},
    {"Option3", "degree --> TAN", {240, 840, 1455, 255}},
    {"Option4", "degree --> CSC", {240, 1080, 1455, 255}},
    {"Option5", "degree --> SEC", {240, 1320, 1455, 255}},
    {"Option6", "degree --> COT", {240, 1560, 1455, 255}},
}};

constexpr std::array<TTrigFunction, 6> kFunctions{TTrigFunction::Sine,    TTrigFunction::Cosine,
                                                  TTrigFunction::Tangent, TTrigFunction::Cosecant,
                                                  TTrigFunction::Secant,  TTrigFunction::Cotangent};

constexpr std::array<TOptionSpec, 3> kFormatOptions{{
    {"Exact", "Exact", {240, 360, 1575, 255}},
    {"MoreExact", "More Exact", {240, 600, 1575, 255}},
    {"MostExact", "Most Exact", {240, 840, 1695, 255}},
}};

QGroupBox* MakeFrame(QWidget* parent, const char* name, const char* caption, TTwips rect)
{
    auto* frame = new QGroupBox(QString::fromLatin1(caption), parent);
    frame->setObjectName(QString::fromLatin1(name));
    Place(frame, rect);
    return frame;
}

template <size_t N>
std::array<QRadioButton*, N> MakeOptions(QGroupBox* frame, const std::array<TOptionSpec, N>& specs)
{
    std::array<QRadioButton*, N> options{};
    auto* group = new QButtonGroup(frame);
    for (size_t i = 0; i < N; ++i) {
        options[i] = new QRadioButton(QString::fromLatin1(specs[i].caption), frame);
        options[i]->setObjectName(QString::fromLatin1(specs[i].name));
        Place(options[i], specs[i].rect);
        group->addButton(options[i]);
    }
    options[0]->setChecked(true);
    return options;
}

void MakeLine(QWidget* parent, const char* name, QFrame::Shape shape, TTwips rect)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    Place(line, rect);
}

} // namespace

TTrigBasic::TTrigBasic(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TrigBasic"));
    setWindowTitle(QStringLiteral("Shapewright - Trigonometry (Basic functions)"));
    PlaceWindow(this, {1605, 1560, 6375, 4830}, TBorder::FixedSingle);

    functions_ = MakeOptions(
        MakeFrame(this, "Frame1", "Please select one:", {240, 240, 2055, 2055}), kFunctionOptions);
    QGroupBox* degreeFrame = MakeFrame(this, "Frame2", "Degree:", {3120, 480, 2655, 975});
    degrees_ = new QLineEdit(degreeFrame);
    degrees_->setObjectName(QStringLiteral("DegreeTxt"));
    degrees_->setAccessibleName(QStringLiteral("Degree:"));
    Place(degrees_, {240, 360, 2175, 375});

    QLabel* answerCaption =
        MakeLabel(this, "Label1", QStringLiteral("Answer:"), {3600, 1920, 1815, 255});
    answerCaption->setAlignment(Qt::AlignCenter);
    answer_ = MakeAnswerLabel(this, {2760, 2280, 3375, 495});
    formats_ =
        MakeOptions(MakeFrame(this, "Frame3", "Choose format of answer:", {240, 2400, 2055, 1335}),
                    kFormatOptions);

    QPushButton* clear = MakeButton(this, QStringLiteral("ClearCmd"), QStringLiteral("Clear"),
                                    {3720, 3120, 1455, 495});
    connect(clear, &QPushButton::clicked, this, &TTrigBasic::ClearClick);
    MakeLine(this, "Line1", QFrame::VLine, {2490, 0, 60, 3960});
    MakeLine(this, "Line2", QFrame::HLine, {0, 3930, 6480, 60});
    QPushButton* go = MakeButton(this, QStringLiteral("GoCmd"), QStringLiteral("Calculate!"),
                                 {240, 4200, 2055, 495});
    QFont goFont = go->font();
    goFont.setPointSize(12);
    goFont.setBold(true);
    goFont.setItalic(true);
    goFont.setStretch(QFont::Unstretched);
    go->setFont(goFont);
    go->setToolTip(QStringLiteral("The chosen function of the angle in degrees"));
    connect(go, &QPushButton::clicked, this, &TTrigBasic::GoClick);
    QPushButton* close = MakeButton(this, QStringLiteral("Command2"), QStringLiteral("Close"),
                                    {4080, 4200, 2055, 495});
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
}

void TTrigBasic::GoClick()
{
    FillEmptyWithZero(degrees_);
    const std::optional<double> degrees = ReadBox(this, degrees_, QStringLiteral("Degree"));
    if (!degrees) {
        return;
    }
    size_t chosen = 0;
    while (chosen + 1 < functions_.size() && !functions_[chosen]->isChecked()) {
        ++chosen;
    }
    const std::optional<double> value = TrigValue(kFunctions[chosen], *degrees);
    if (!value) {
        answer_->setText(QStringLiteral("Undefined"));
        return;
    }
    if (!CheckResult(this, *value)) {
        return;
    }
    answer_->setText(Format(*value));
}

void TTrigBasic::ClearClick()
{
    degrees_->clear();
    answer_->clear();
}

QString TTrigBasic::Format(double value) const
{
    if (formats_[0]->isChecked()) {
        return ShowFixed(value, 4);
    }
    if (formats_[1]->isChecked()) {
        return ShowFixed(value, 8);
    }
    return ShowGeneral(value);
}

} // namespace geometry
