// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The shape window pattern: building the controls from the table and the handlers.
#include "ShapeForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace geometry {

namespace {

constexpr std::array<const char*, kMaxRows> kLabelNames{"Labela", "Labelb", "Labelc", "labeld"};
constexpr std::array<const char*, kMaxRows> kBoxNames{"A", "B", "C", "d"};
constexpr std::array<const char*, 3> kBaseNames{"TriBase", "RectBase", "PolyBase"};
constexpr int kRowTop = 360;
constexpr int kRowStep = 360;
constexpr int kLabelHeight = 255;
constexpr int kBoxWidth = 2055;
constexpr int kBoxHeight = 285;

} // namespace

TShapeForm::TShapeForm(const TShapeFormDesign& design, QWidget* parent)
    : QWidget(parent)
    , design_(design)
{
    setObjectName(QString::fromLatin1(design.name));
    Build();
    Load();
}

void TShapeForm::Build()
{
    PlaceWindow(this, design_.window, design_.border);
    for (size_t i = 0; i < shapes_.size(); ++i) {
        shapes_[i] = MakeButton(this, QStringLiteral("Command%1").arg(i + 1),
                                QString::fromUtf8(design_.shapes[i].caption),
                                {static_cast<int>(i) * 1080, 120, 1095, 495});
        connect(shapes_[i], &QPushButton::clicked, this,
                [this, i] { ShapeClick(static_cast<int>(i)); });
    }
    if (design_.hasBases) {
        BuildBases();
    }
    picture_ = MakeLabel(this, "Picture1", QString(), design_.picture);
    picture_->setFrameShape(QFrame::Panel);
    picture_->setFrameShadow(QFrame::Sunken);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setAccessibleName(QStringLiteral("Picture"));

    frame_ = new QGroupBox(QStringLiteral("Refer to image above"), this);
    frame_->setObjectName(QStringLiteral("Frame1"));
    Place(frame_, design_.frame);
    BuildRows();

    for (size_t i = 0; i < design_.choices.size(); ++i) {
        const TChoiceDesign& choice = design_.choices[i];
        QPushButton* go = MakeButton(this, QStringLiteral("GoCmd%1").arg(i + 1),
                                     QStringLiteral("GO"), design_.go);
        go->setToolTip(QString::fromUtf8(choice.formula));
        go->hide();
        connect(go, &QPushButton::clicked, this, [this, i] { GoClick(static_cast<int>(i)); });
        goButtons_.push_back(go);
    }
    MakeLabel(this, "Label3", QStringLiteral("Answer:"), design_.label3);
    answer_ = MakeAnswerLabel(this, design_.answer);
    ok_ = MakeButton(this, QStringLiteral("Command7"), QStringLiteral("OK"), design_.ok);
    connect(ok_, &QPushButton::clicked, this, &TShapeForm::OkClick);
    clear_ = MakeButton(this, QStringLiteral("ClearCmd"), QStringLiteral("Clear"), design_.clear);
    connect(clear_, &QPushButton::clicked, this, &TShapeForm::ClearClick);
}

void TShapeForm::BuildRows()
{
    const TRowsDesign& rows = design_.rows;
    for (int r = 0; r < rows.count; ++r) {
        const auto i = static_cast<size_t>(r);
        const int top = kRowTop + r * kRowStep;
        labels_[i] = MakeLabel(frame_, kLabelNames[i], QString(),
                               {rows.labelLeft, top, rows.labelWidths[i], kLabelHeight});
        boxes_[i] = new QLineEdit(frame_);
        boxes_[i]->setObjectName(QString::fromLatin1(kBoxNames[i]));
        Place(boxes_[i], {rows.boxLeft, top, kBoxWidth, kBoxHeight});
        labels_[i]->setBuddy(boxes_[i]);
    }
}

void TShapeForm::BuildBases()
{
    for (size_t row = 0; row < bases_.size(); ++row) {
        for (size_t k = 0; k < kBaseNames.size(); ++k) {
            const TButtonRowDesign& base = design_.baseButtons[k];
            QPushButton* button = MakeButton(
                this, QStringLiteral("%1%2").arg(QLatin1String(kBaseNames[k])).arg(row + 1),
                QString::fromUtf8(base.caption), base.rect);
            connect(button, &QPushButton::clicked, this,
                    [this, row, k] { BaseClick(static_cast<int>(row), static_cast<int>(k)); });
            bases_[row][k] = button;
        }
    }
}

void TShapeForm::Load()
{
    ClearPicture(picture_);
    for (int r = 0; r < design_.rows.count; ++r) {
        SetLabel(r, QString());
    }
    for (QPushButton* go : goButtons_) {
        // Solid windows start with every GO disabled as well as hidden.
        go->setEnabled(!design_.hasBases);
        go->hide();
    }
    // Clear is never disabled on the solid windows.
    clear_->setEnabled(design_.hasBases);
    setWindowTitle(QString::fromLatin1(design_.caption));
    DisableBases();
}

void TShapeForm::DisableBases()
{
    for (const auto& row : bases_) {
        for (QPushButton* base : row) {
            if (base != nullptr) {
                base->setEnabled(false);
            }
        }
    }
}

void TShapeForm::ShapeClick(int index)
{
    const int action = design_.shapes[static_cast<size_t>(index)].choice;
    QPushButton* chosen = shapes_[static_cast<size_t>(index)];
    if (action == kPrismBases || action == kPyramidBases) {
        ShowBaseRow(action == kPrismBases ? 0 : 1);
        EnableOnly(shapes_, chosen);
        return;
    }
    ApplyChoice(design_.choices[static_cast<size_t>(action)], action, shapes_, chosen);
    DisableBases();
}

void TShapeForm::BaseClick(int row, int index)
{
    const auto r = static_cast<size_t>(row);
    const int choice = design_.baseChoices[r][static_cast<size_t>(index)];
    ApplyChoice(design_.choices[static_cast<size_t>(choice)], choice, bases_[r],
                bases_[r][static_cast<size_t>(index)]);
}

void TShapeForm::ShowBaseRow(int row)
{
    ClearPicture(picture_);
    for (int r = 0; r < design_.rows.count; ++r) {
        SetLabel(r, QString());
    }
    EmptyInputs();
    const auto shown = static_cast<size_t>(row);
    for (QPushButton* base : bases_[1 - shown]) {
        base->hide();
    }
    for (QPushButton* base : bases_[shown]) {
        base->show();
        base->setEnabled(true);
    }
    setWindowTitle(QString::fromLatin1(design_.baseRowCaptions[shown]));
}

void TShapeForm::ApplyChoice(const TChoiceDesign& choice, int goIndex,
                             std::span<QPushButton* const> group, QPushButton* chosen)
{
    LoadPicture(picture_, choice.picture);
    for (int r = 0; r < design_.rows.count; ++r) {
        const char* caption = choice.labels[static_cast<size_t>(r)];
        if (caption != nullptr) {
            SetLabel(r, QString::fromUtf8(caption));
        }
    }
    for (int r = 0; r < design_.rows.count; ++r) {
        const auto i = static_cast<size_t>(r);
        const bool shown = choice.labels[i] != nullptr;
        labels_[i]->setVisible(shown);
        boxes_[i]->setVisible(shown);
    }
    EmptyInputs();
    EnableOnly(group, chosen);
    for (size_t i = 0; i < goButtons_.size(); ++i) {
        const bool isChoice = static_cast<int>(i) == goIndex;
        goButtons_[i]->setVisible(isChoice);
        if (isChoice) {
            goButtons_[i]->setEnabled(true);
        }
    }
    clear_->setEnabled(true);
    setWindowTitle(QString::fromLatin1(choice.caption));
}

void TShapeForm::GoClick(int index)
{
    const TChoiceDesign& choice = design_.choices[static_cast<size_t>(index)];
    const int used = ChoiceRows(choice);
    for (int r = 0; r < used; ++r) {
        FillEmptyWithZero(boxes_[static_cast<size_t>(r)]);
    }
    TInputs inputs{};
    for (int r = 0; r < used; ++r) {
        const auto i = static_cast<size_t>(r);
        const std::optional<double> value = ReadBox(this, boxes_[i], BoxName(r));
        if (!value) {
            return;
        }
        inputs[i] = *value;
    }
    const double result = choice.compute(inputs);
    if (!CheckResult(this, result)) {
        return;
    }
    answer_->setText(ShowGeneral(result));
}

void TShapeForm::OkClick()
{
    ClearPicture(picture_);
    for (int r = 0; r < design_.rows.count; ++r) {
        SetLabel(r, QString());
    }
    EmptyInputs();
    for (QPushButton* go : goButtons_) {
        go->setEnabled(false);
    }
    if (!design_.hasBases) {
        clear_->setEnabled(false);
    }
    for (QPushButton* shape : shapes_) {
        shape->setEnabled(true);
    }
    setWindowTitle(QString::fromLatin1(design_.caption));
    hide();
}

void TShapeForm::ClearClick()
{
    EmptyInputs();
}

void TShapeForm::SetLabel(int row, const QString& caption)
{
    const auto i = static_cast<size_t>(row);
    labels_[i]->setText(caption);
    // A screen reader names the box by its label; a blank label leaves the box's own name.
    boxes_[i]->setAccessibleName(caption.isEmpty() ? QString::fromLatin1(kBoxNames[i]) : caption);
}

void TShapeForm::EmptyInputs()
{
    for (int r = 0; r < design_.rows.count; ++r) {
        boxes_[static_cast<size_t>(r)]->clear();
    }
    answer_->clear();
}

void TShapeForm::EnableOnly(std::span<QPushButton* const> buttons, QPushButton* chosen)
{
    for (QPushButton* button : buttons) {
        button->setEnabled(button != chosen);
    }
}

QString TShapeForm::BoxName(int row) const
{
    QString caption = labels_[static_cast<size_t>(row)]->text().trimmed();
    if (caption.endsWith(QLatin1Char(':'))) {
        caption.chop(1);
    }
    return caption.isEmpty() ? QString::fromLatin1(kBoxNames[static_cast<size_t>(row)]).toUpper()
                             : caption;
}

int TShapeForm::ChoiceRows(const TChoiceDesign& choice) const
{
    int used = 0;
    for (int r = 0; r < design_.rows.count; ++r) {
        if (choice.labels[static_cast<size_t>(r)] != nullptr) {
            used = r + 1;
        }
    }
    return used;
}

} // namespace geometry
