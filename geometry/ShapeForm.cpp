// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The shape window pattern: building the controls from the table and the handlers.
#include "ShapeForm.h"

#include <cmath>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace geometry {

namespace {

// Object names for the row labels and input boxes, indexed by row. BuildRows reads entries 0 to
// rows.count - 1, so rows.count must not exceed kMaxRows. SetLabel and BoxName fall back to
// kBoxNames when a label is blank.
constexpr std::array<const char*, kMaxRows> kLabelNames{"Labela", "Labelb", "Labelc", "labeld"};
constexpr std::array<const char*, kMaxRows> kBoxNames{"A", "B", "C", "d"};
// One name per base-button column; BuildBases also reads m_design.baseButtons[k] for each k, so
// the design needs at least three base-button entries.
constexpr std::array<const char*, 3> kBaseNames{"TriBase", "RectBase", "PolyBase"};
// Row geometry inside the frame: row r sits at kRowTop + r * kRowStep, so row 2 has its top at 360
// + 2 * 360 = 1080.
constexpr int kRowTop = 360;
constexpr int kRowStep = 360;
constexpr int kLabelHeight = 255;
constexpr int kBoxWidth = 2055;
constexpr int kBoxHeight = 285;

// setAutoDefault(false) keeps Qt from treating the button as an auto-default button. Place then
// positions it from the design rectangle.
QPushButton* MakeButton(QWidget* parent, const QString& name, const char* caption, TTwips rect)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    Place(button, rect);
    return button;
}

} // namespace

// Build must run before Load, because Load reads and changes the controls that Build creates.
TShapeForm::TShapeForm(const TShapeFormDesign& design, QWidget* parent)
    : QWidget(parent)
    , m_design(design)
{
    setObjectName(QString::fromLatin1(design.name));
    Build();
    Load();
}

void TShapeForm::Build()
{
    PlaceWindow(this, m_design.window, m_design.border);
    // The shape buttons are 1095 wide but placed 1080 apart, so neighbours overlap by 15; the
    // third button starts at 2 * 1080 = 2160. Each lambda captures i by value, so every button
    // reports its own index.
    for (size_t i = 0; i < m_shapes.size(); ++i) {
        m_shapes[i] =
            MakeButton(this, QStringLiteral("Command%1").arg(i + 1), m_design.shapes[i].caption,
                       {static_cast<int>(i) * 1080, 120, 1095, 495});
        connect(m_shapes[i], &QPushButton::clicked, this,
                [this, i] { ShapeClick(static_cast<int>(i)); });
    }
    if (m_design.hasBases) {
        BuildBases();
    }
    m_picture = MakeLabel(this, "Picture1", QString(), m_design.picture);
    m_picture->setFrameShape(QFrame::Panel);
    m_picture->setFrameShadow(QFrame::Sunken);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setAccessibleName(QStringLiteral("Picture"));

    // The frame has to exist before BuildRows, which makes it the parent of every row label and
    // box.
    m_frame = new QGroupBox(QStringLiteral("Refer to image above"), this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    Place(m_frame, m_design.frame);
    BuildRows();

    // There is one GO button per choice, all sharing the m_design.go rectangle. They start hidden,
    // and ApplyChoice shows only the one whose index matches the current choice.
    for (size_t i = 0; i < m_design.choices.size(); ++i) {
        const TChoiceDesign& choice = m_design.choices[i];
        QPushButton* go = MakeButton(this, QStringLiteral("GoCmd%1").arg(i + 1), "GO", m_design.go);
        go->setToolTip(QString::fromUtf8(choice.formula));
        go->hide();
        connect(go, &QPushButton::clicked, this, [this, i] { GoClick(static_cast<int>(i)); });
        m_goButtons.push_back(go);
    }
    MakeLabel(this, "Label3", QStringLiteral("Answer:"), m_design.label3);
    m_answer = MakeAnswerLabel(this, m_design.answer);
    m_ok = MakeButton(this, QStringLiteral("Command7"), "OK", m_design.ok);
    connect(m_ok, &QPushButton::clicked, this, &TShapeForm::OkClick);
    m_clear = MakeButton(this, QStringLiteral("ClearCmd"), "Clear", m_design.clear);
    connect(m_clear, &QPushButton::clicked, this, &TShapeForm::ClearClick);
}

void TShapeForm::BuildRows()
{
    const TRowsDesign& rows = m_design.rows;
    // The label of each row is set as the buddy of its box, so the label's mnemonic moves focus to
    // the box.
    for (int r = 0; r < rows.count; ++r) {
        const auto i = static_cast<size_t>(r);
        const int top = kRowTop + r * kRowStep;
        m_labels[i] = MakeLabel(m_frame, kLabelNames[i], QString(),
                                {rows.labelLeft, top, rows.labelWidths[i], kLabelHeight});
        m_boxes[i] = new QLineEdit(m_frame);
        m_boxes[i]->setObjectName(QString::fromLatin1(kBoxNames[i]));
        Place(m_boxes[i], {rows.boxLeft, top, kBoxWidth, kBoxHeight});
        m_labels[i]->setBuddy(m_boxes[i]);
    }
}

void TShapeForm::BuildBases()
{
    // There are two base rows, each with one button per base name. Object names join the base name
    // and the 1-based row, so the first row gets TriBase1.
    for (size_t row = 0; row < m_bases.size(); ++row) {
        for (size_t k = 0; k < kBaseNames.size(); ++k) {
            const TButtonRowDesign& base = m_design.baseButtons[k];
            QPushButton* button = MakeButton(
                this, QStringLiteral("%1%2").arg(QLatin1String(kBaseNames[k])).arg(row + 1),
                base.caption, base.rect);
            connect(button, &QPushButton::clicked, this,
                    [this, row, k] { BaseClick(static_cast<int>(row), static_cast<int>(k)); });
            m_bases[row][k] = button;
        }
    }
}

void TShapeForm::Load()
{
    LoadPicture(m_picture, nullptr);
    for (int r = 0; r < m_design.rows.count; ++r) {
        SetLabel(r, QString());
    }
    for (QPushButton* go : m_goButtons) {
        // Solid windows start with every GO disabled as well as hidden.
        go->setEnabled(!m_design.hasBases);
        go->hide();
    }
    // Clear is never disabled on the solid windows.
    m_clear->setEnabled(m_design.hasBases);
    setWindowTitle(QString::fromLatin1(m_design.caption));
    DisableBases();
}

void TShapeForm::DisableBases()
{
    for (const auto& row : m_bases) {
        for (QPushButton* base : row) {
            if (base != nullptr) {
                base->setEnabled(false);
            }
        }
    }
}

// A shape's choice is either one of the two base sentinels or an index into m_design.choices. That
// index is also the GO button to show. The prism sentinel opens base row 0 and the pyramid
// sentinel opens row 1.
void TShapeForm::ShapeClick(int index)
{
    const int action = m_design.shapes[static_cast<size_t>(index)].choice;
    QPushButton* chosen = m_shapes[static_cast<size_t>(index)];
    if (action == kPrismBases || action == kPyramidBases) {
        ShowBaseRow(action == kPrismBases ? 0 : 1);
        EnableOnly(m_shapes, chosen);
        return;
    }
    // Picking a plain shape disables the base buttons, so a base row left open by an earlier prism
    // or pyramid click can no longer be used.
    ApplyChoice(m_design.choices[static_cast<size_t>(action)], action, m_shapes, chosen);
    DisableBases();
}

// baseChoices maps a (row, column) pair to a choice index. Only that row's buttons take part in
// the enable-all-but-chosen step.
void TShapeForm::BaseClick(int row, int index)
{
    const auto r = static_cast<size_t>(row);
    const int choice = m_design.baseChoices[r][static_cast<size_t>(index)];
    ApplyChoice(m_design.choices[static_cast<size_t>(choice)], choice, m_bases[r],
                m_bases[r][static_cast<size_t>(index)]);
}

void TShapeForm::ShowBaseRow(int row)
{
    LoadPicture(m_picture, nullptr);
    for (int r = 0; r < m_design.rows.count; ++r) {
        SetLabel(r, QString());
    }
    EmptyInputs();
    const auto shown = static_cast<size_t>(row);
    // The expression 1 - shown relies on the row being 0 or 1: it hides the other row's buttons
    // before showing and enabling this row's.
    for (QPushButton* base : m_bases[1 - shown]) {
        base->hide();
    }
    for (QPushButton* base : m_bases[shown]) {
        base->show();
        base->setEnabled(true);
    }
    setWindowTitle(QString::fromLatin1(m_design.baseRowCaptions[shown]));
}

// A row whose caption is null is hidden, both label and box. The GO button at goIndex is shown and
// enabled; every other GO button is hidden but keeps its enabled state.
void TShapeForm::ApplyChoice(const TChoiceDesign& choice, int goIndex,
                             std::span<QPushButton* const> group, QPushButton* chosen)
{
    LoadPicture(m_picture, choice.picture);
    for (int r = 0; r < m_design.rows.count; ++r) {
        const char* caption = choice.labels[static_cast<size_t>(r)];
        if (caption != nullptr) {
            SetLabel(r, QString::fromUtf8(caption));
        }
    }
    for (int r = 0; r < m_design.rows.count; ++r) {
        const auto i = static_cast<size_t>(r);
        const bool shown = choice.labels[i] != nullptr;
        m_labels[i]->setVisible(shown);
        m_boxes[i]->setVisible(shown);
    }
    EmptyInputs();
    EnableOnly(group, chosen);
    for (size_t i = 0; i < m_goButtons.size(); ++i) {
        const bool isChoice = static_cast<int>(i) == goIndex;
        m_goButtons[i]->setVisible(isChoice);
        if (isChoice) {
            m_goButtons[i]->setEnabled(true);
        }
    }
    m_clear->setEnabled(true);
    setWindowTitle(QString::fromLatin1(choice.caption));
}

// The rows read run up to the last captioned row, as ChoiceRows finds it. The first empty,
// non-numeric or out-of-range box stops the run with a message and leaves the answer unchanged. A
// non-finite result is reported the same way.
void TShapeForm::GoClick(int index)
{
    const TChoiceDesign& choice = m_design.choices[static_cast<size_t>(index)];
    const int used = ChoiceRows(choice);
    // An empty box counts as zero, and says so.
    for (int r = 0; r < used; ++r) {
        QLineEdit* box = m_boxes[static_cast<size_t>(r)];
        if (box->text().isEmpty()) {
            box->setText(QStringLiteral("0"));
        }
    }
    TInputs inputs{};
    for (int r = 0; r < used; ++r) {
        const auto i = static_cast<size_t>(r);
        const TReadNumber read = ReadLocaleNumber(m_boxes[i]->text());
        if (read.outOfRange) {
            ShowMessage(this,
                        QStringLiteral("The number in box %1 is out of range.").arg(BoxName(r)));
            return;
        }
        if (!read.value) {
            ShowMessage(this, QStringLiteral("Box %1 does not hold a number:\n\"%2\"")
                                  .arg(BoxName(r), m_boxes[i]->text()));
            return;
        }
        inputs[i] = *read.value;
    }
    const double result = choice.compute(inputs);
    if (!std::isfinite(result)) {
        ShowMessage(this, QStringLiteral("The result is out of range."));
        return;
    }
    m_answer->setText(ShowGeneral(result));
}

void TShapeForm::OkClick()
{
    // The window returns to the state Load leaves it in, and then hides. Shape buttons become
    // clickable again. GO buttons are disabled, and Clear is disabled too on windows without
    // bases.
    LoadPicture(m_picture, nullptr);
    for (int r = 0; r < m_design.rows.count; ++r) {
        SetLabel(r, QString());
    }
    EmptyInputs();
    for (QPushButton* go : m_goButtons) {
        go->setEnabled(false);
    }
    if (!m_design.hasBases) {
        m_clear->setEnabled(false);
    }
    for (QPushButton* shape : m_shapes) {
        shape->setEnabled(true);
    }
    setWindowTitle(QString::fromLatin1(m_design.caption));
    hide();
}

void TShapeForm::ClearClick()
{
    EmptyInputs();
}

// The row index must be below kMaxRows, since both arrays are indexed with it.
void TShapeForm::SetLabel(int row, const QString& caption)
{
    const auto i = static_cast<size_t>(row);
    m_labels[i]->setText(caption);
    // A screen reader names the box by its label; a blank label leaves the box's own name.
    m_boxes[i]->setAccessibleName(caption.isEmpty() ? QString::fromLatin1(kBoxNames[i]) : caption);
}

void TShapeForm::EmptyInputs()
{
    for (int r = 0; r < m_design.rows.count; ++r) {
        m_boxes[static_cast<size_t>(r)]->clear();
    }
    m_answer->clear();
}

// The chosen button is disabled so it cannot be picked again, and every other button in the group
// is enabled. A null chosen enables the whole group.
void TShapeForm::EnableOnly(std::span<QPushButton* const> buttons, QPushButton* chosen)
{
    for (QPushButton* button : buttons) {
        button->setEnabled(button != chosen);
    }
}

// One trailing colon is dropped, so "Radius:" gives "Radius". A blank label falls back to the
// upper-cased box name, so the name "d" gives "D".
QString TShapeForm::BoxName(int row) const
{
    QString caption = m_labels[static_cast<size_t>(row)]->text().trimmed();
    if (caption.endsWith(QLatin1Char(':'))) {
        caption.chop(1);
    }
    return caption.isEmpty() ? QString::fromLatin1(kBoxNames[static_cast<size_t>(row)]).toUpper()
                             : caption;
}

// This returns one past the last row that has a caption, not the number of captioned rows.
// Captions {set, null, set} give 3, so GoClick also reads the hidden middle box.
int TShapeForm::ChoiceRows(const TChoiceDesign& choice) const
{
    int used = 0;
    for (int r = 0; r < m_design.rows.count; ++r) {
        if (choice.labels[static_cast<size_t>(r)] != nullptr) {
            used = r + 1;
        }
    }
    return used;
}

} // namespace geometry
