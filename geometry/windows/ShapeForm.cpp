// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The shape window pattern: building the controls from the table and the handlers.
#include "ShapeForm.h"

#include "Accessibility.h"
#include "HelpWindow.h"
#include "Readouts.h"
#include "Working.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>

namespace geometry {

namespace {

// The fourth row's lowercase names are used as they stand. Where a row letter is needed, SetLabel
// and BoxName uppercase the box name, so "d" gives "D".
constexpr std::array<const char*, kMaxRows> kLabelNames{"Labela", "Labelb", "Labelc", "labeld"};
constexpr std::array<const char*, kMaxRows> kBoxNames{"A", "B", "C", "d"};
constexpr std::array<const char*, 3> kBaseNames{"TriBase", "RectBase", "PolyBase"};
// Row r sits at 360 + 360 × r inside the frame, so four rows start at 360, 720, 1080 and 1440.
constexpr int kRowTop = 360;
constexpr int kRowStep = 360;
constexpr int kLabelHeight = 255;
constexpr int kLabelGap = 45;
constexpr int kBoxWidth = 2055;
constexpr int kBoxHeight = 285;
constexpr int kMargin = 120;
constexpr int kWorkingGap = 45;
constexpr int kWorkingHeight = 525; // two lines of the window's face
constexpr int kUnitWidth = 810;

// The window's object name prefixes each key, for example "Perimeter/Unit". Each shape window
// therefore remembers its own unit, pi and answer-unit choices.
QString SettingKey(const QWidget* window, const char* name)
{
    return window->objectName() + QLatin1Char('/') + QLatin1String(name);
}

// The row of a choice that holds a number of sides.
bool IsCountRow(const TChoiceDesign& choice, int row)
{
    const char* label = choice.labels[static_cast<size_t>(row)];
    // The test reads the untranslated source label, so it finds the count row in every language.
    return label != nullptr && std::string_view(label).find("# of sides") != std::string_view::npos;
}

std::string DecimalSeparator()
{
    // Solve receives this separator, the system locale's decimal point, to write its working in
    // the user's locale.
    return QLocale::system().decimalPoint().toStdString();
}

// A result that a double cannot tell from 0 although no input was 0 has lost its value.
bool Underflowed(double result, const TInputs& inputs, int used)
{
    // A nonzero result at or above the smallest normal double has kept its value. Any smaller
    // result, zero included, falls through to the input check below.
    if (result != 0 && std::fabs(result) >= std::numeric_limits<double>::min()) {
        return false;
    }
    for (int r = 0; r < used; ++r) {
        // A zero among the used inputs makes a zero result genuine. For example, a side of 0 in a
        // product gives 0 honestly.
        if (inputs[static_cast<size_t>(r)] == 0) {
            return false;
        }
    }
    return true;
}

} // namespace

TShapeForm::TShapeForm(const TShapeFormDesign& design, QWidget* parent)
    : QWidget(parent)
    , design_(design)
{
    // The object name must be set before Build, because Build reads settings through SettingKey,
    // which uses it. Load then puts the built controls into the start state.
    InstallAccessibility();
    setObjectName(QString::fromLatin1(design.name));
    Build();
    Load();
}

void TShapeForm::Build()
{
    PlaceWindow(this, design_.window, design_.border);
    for (size_t i = 0; i < shapes_.size(); ++i) {
        // Shape button i starts at i × 1080 and is 1095 wide, so neighbouring buttons overlap by
        // 15. Their names run Command1, Command2 and onward.
        shapes_[i] =
            MakeButton(this, QStringLiteral("Command%1").arg(i + 1), tr(design_.shapes[i].caption),
                       {static_cast<int>(i) * 1080, 120, 1095, 495});
        FitCaption(shapes_[i]);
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
    picture_->setAccessibleName(tr("Picture"));

    frame_ = new QGroupBox(tr("Refer to image above"), this);
    frame_->setObjectName(QStringLiteral("Frame1"));
    Place(frame_, design_.frame);
    BuildRows();

    // One GO exists for each choice, and all share the rect design_.go. Only the GO of the current
    // choice is shown, and each keeps a tooltip with its own formula.
    for (size_t i = 0; i < design_.choices.size(); ++i) {
        const TChoiceDesign& choice = design_.choices[i];
        QPushButton* go =
            MakeButton(this, QStringLiteral("GoCmd%1").arg(i + 1), tr("GO"), design_.go);
        go->setToolTip(FormulaTip(choice));
        go->hide();
        connect(go, &QPushButton::clicked, this, [this, i] { GoClick(static_cast<int>(i)); });
        goButtons_.push_back(go);
    }
    QLabel* answerCaption = MakeLabel(this, "Label3", tr("Answer:"), design_.label3);
    BuildReadouts();
    answerCaption->setBuddy(answer_);
    ok_ = MakeButton(this, QStringLiteral("Command7"), tr("OK"), design_.ok);
    connect(ok_, &QPushButton::clicked, this, &TShapeForm::OkClick);
    clear_ = MakeButton(this, QStringLiteral("ClearCmd"), tr("Clear", "empties the boxes"),
                        design_.clear);
    connect(clear_, &QPushButton::clicked, this, &TShapeForm::ClearClick);
    InstallCopy(this, boxes_, [this] { answer_->CopyAll(); });
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] { ShowHelp(objectName()); });
    // Mnemonics are assigned only after every caption exists, so letters can be shared out among
    // them. Tab order comes last, once all controls exist.
    AssignMnemonics();
    OrderTabs();
}

// The row labels take A to D; every other caption the first free letter of its own.
void TShapeForm::AssignMnemonics()
{
    // The order of the calls below decides which caption picks its letter first: GO, then OK,
    // Clear, the bases, the shapes, and finally the labels that have a buddy.
    QString taken = QStringLiteral("ABCD");
    const auto mark = [&taken](QAbstractButton* button) {
        button->setText(WithMnemonic(button->text(), taken));
    };
    // One letter serves every GO, computed from the first GO's text. This needs at least one
    // choice in the design.
    const QString go = WithMnemonic(goButtons_.front()->text(), taken);
    for (QPushButton* button : goButtons_) {
        button->setText(go); // one in view at a time
    }
    mark(ok_);
    mark(clear_);
    // The bases have the longest captions and the fewest letters of their own left.
    if (design_.hasBases) {
        for (size_t k = 0; k < kBaseNames.size(); ++k) {
            const QString caption = WithMnemonic(bases_[0][k]->text(), taken);
            bases_[0][k]->setText(caption); // the two rows are never in view together
            bases_[1][k]->setText(caption);
        }
    }
    for (QPushButton* shape : shapes_) {
        mark(shape);
    }
    // At this point the row labels are still empty, so they are skipped. SetLabel marks their own
    // letter later. The labels left here are Answer, Unit, Value of π and Answer in.
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->buddy() != nullptr && !label->text().isEmpty()) {
            label->setText(WithMnemonic(label->text(), taken));
        }
    }
}

// Tab goes as the eye reads: shapes, bases, boxes A to D, GO, the choices of units and pi,
// the answer and its working, OK, Clear.
void TShapeForm::OrderTabs()
{
    std::vector<QWidget*> order(shapes_.begin(), shapes_.end());
    for (const auto& row : bases_) {
        for (QPushButton* base : row) {
            // Windows without bases never run BuildBases, so their base slots stay null and are
            // left out of the order.
            if (base != nullptr) {
                order.push_back(base);
            }
        }
    }
    for (int r = 0; r < design_.rows.count; ++r) {
        order.push_back(boxes_[static_cast<size_t>(r)]);
    }
    order.insert(order.end(), goButtons_.begin(), goButtons_.end());
    order.insert(order.end(), {unit_, pi_, answerIn_, answer_, working_, ok_, clear_});
    // Each neighbouring pair is chained, giving a single Tab cycle from the first shape to Clear.
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }
}

void TShapeForm::BuildRows()
{
    const TRowsDesign& rows = design_.rows;
    for (int r = 0; r < rows.count; ++r) {
        const auto i = static_cast<size_t>(r);
        const int top = kRowTop + r * kRowStep;
        // The label reaches from its own left edge to 45 short of the box, so it never runs under
        // the box.
        labels_[i] = MakeLabel(
            frame_, kLabelNames[i], QString(),
            {rows.labelLeft, top, rows.boxLeft - rows.labelLeft - kLabelGap, kLabelHeight});
        boxes_[i] = new QLineEdit(frame_);
        boxes_[i]->setObjectName(QString::fromLatin1(kBoxNames[i]));
        Place(boxes_[i], {rows.boxLeft, top, kBoxWidth, kBoxHeight});
        labels_[i]->setBuddy(boxes_[i]);
        // Enter in any box presses the GO in view, through PressGo.
        connect(boxes_[i], &QLineEdit::returnPressed, this, &TShapeForm::PressGo);
        // An answer is only ever shown beside the inputs it was computed from.
        connect(boxes_[i], &QLineEdit::textChanged, this, &TShapeForm::ForgetAnswer);
    }
}

void TShapeForm::BuildBases()
{
    // Builds two rows of three bases, the prism row and the pyramid row. They are named TriBase1,
    // RectBase1 and PolyBase1, then the same names ending in 2. Both rows share the same rects,
    // and ShowBaseRow hides whichever row is not in use.
    for (size_t row = 0; row < bases_.size(); ++row) {
        for (size_t k = 0; k < kBaseNames.size(); ++k) {
            const TButtonRowDesign& base = design_.baseButtons[k];
            QPushButton* button = MakeButton(
                this, QStringLiteral("%1%2").arg(QLatin1String(kBaseNames[k])).arg(row + 1),
                tr(base.caption), base.rect);
            FitCaption(button);
            connect(button, &QPushButton::clicked, this,
                    [this, row, k] { BaseClick(static_cast<int>(row), static_cast<int>(k)); });
            bases_[row][k] = button;
        }
    }
}

// The answer reaches to the window's right margin, the working line runs under it, and the
// unit choice stands beside the picture.
void TShapeForm::BuildReadouts()
{
    const TTwips& answer = design_.answer;
    answer_ = new TAnswerBox(this);
    // The answer's width runs from its own left edge to the window's right margin. For Perimeter
    // that is 5430 − 2520 − 120 = 2790.
    Place(answer_,
          {answer.left, answer.top, design_.window.width - answer.left - kMargin, answer.height});
    // textChanged, not textEdited: a screen reader's edit command sets the text too.
    connect(answer_, &QLineEdit::textChanged, this, &TShapeForm::AnswerChanged);
    connect(answer_, &QLineEdit::returnPressed, this, &TShapeForm::PressGo);
    working_ = new TWorkingLine(this);
    // The working line starts 240 in and is window width − 480 wide, leaving equal room on both
    // sides.
    Place(working_, {kMargin * 2, answer.top + answer.height + kWorkingGap,
                     design_.window.width - kMargin * 4, kWorkingHeight});

    const TTwips& picture = design_.picture;
    // For Perimeter the unit column starts at 960 + 3495 + 120 = 4575. Adding 810 reaches 5385,
    // inside the window's 5430.
    const int unitLeft = picture.left + picture.width + kMargin;
    QLabel* caption = MakeLabel(this, "UnitLabel", tr("Unit:"),
                                {unitLeft, picture.top, kUnitWidth, kLabelHeight});
    unit_ = new QComboBox(this);
    unit_->setObjectName(QStringLiteral("Unit"));
    unit_->setAccessibleName(tr("Unit"));
    // The setting keeps the unit's own name, whatever the language shows.
    for (const char* unit : kUnits) {
        const QString name = QString::fromLatin1(unit);
        // Only the first unit is shown translated, as "none". The item's data stays the
        // untranslated name.
        unit_->addItem(unit == kUnits[0] ? tr("none", "no unit") : name, name);
    }
    caption->setBuddy(unit_);
    Place(unit_, {unitLeft, picture.top + kLabelHeight + 30, kUnitWidth, 345});
    const QString remembered = QSettings().value(SettingKey(this, "Unit")).toString();
    // A missing or unknown saved unit gives -1, and std::max turns that into index 0, no unit.
    unit_->setCurrentIndex(std::max(0, unit_->findData(remembered)));
    connect(unit_, &QComboBox::currentIndexChanged, this, &TShapeForm::UnitChanged);

    // pi as 3.14, as the formulas were designed, or in full.
    const int piTop = picture.top + 2 * (kLabelHeight + 30) + 180;
    QLabel* piCaption =
        MakeLabel(this, "PiLabel", tr("Value of π:"), {unitLeft, piTop, kUnitWidth, kLabelHeight});
    pi_ = new QComboBox(this);
    pi_->setObjectName(QStringLiteral("Pi"));
    pi_->addItem(ShowGeneral(kPi314), QStringLiteral("3.14"));
    pi_->addItem(tr("full", "pi to 15 digits"), QStringLiteral("full"));
    piCaption->setBuddy(pi_);
    Place(pi_, {unitLeft, piTop + kLabelHeight + 30, kUnitWidth, 345});
    pi_->setCurrentIndex(
        std::max(0, pi_->findData(QSettings().value(SettingKey(this, "Pi")).toString())));
    connect(pi_, &QComboBox::currentIndexChanged, this, &TShapeForm::PiChanged);

    // The answer converted to another unit, or in the unit of the inputs ("same").
    const int answerInTop = piTop + (piTop - picture.top);
    QLabel* answerInCaption = MakeLabel(this, "AnswerInLabel", tr("Answer in:"),
                                        {unitLeft, answerInTop, kUnitWidth, kLabelHeight});
    answerIn_ = new QComboBox(this);
    answerIn_->setObjectName(QStringLiteral("AnswerIn"));
    answerIn_->addItem(tr("same", "the answer in the unit of the inputs"), QStringLiteral("same"));
    // Index 0 is "same", and index u for u ≥ 1 is kUnits[u]. The indexes of this list therefore
    // equal those of unit_, which AnswerUnit relies on.
    for (size_t unit = 1; unit < kUnits.size(); ++unit) {
        answerIn_->addItem(QString::fromLatin1(kUnits[unit]), QString::fromLatin1(kUnits[unit]));
    }
    answerInCaption->setBuddy(answerIn_);
    FitCaption(answerInCaption);
    Place(answerIn_, {unitLeft, answerInTop + kLabelHeight + 30, kUnitWidth, 345});
    // A long unit word ("gleich") is set narrower rather than cut by the arrow.
    for (QComboBox* chooser : {unit_, pi_, answerIn_}) {
        FitCaption(chooser);
    }
    // All three choosers are restored before their handlers are connected, so restoring them
    // neither rewrites the settings nor redraws anything.
    answerIn_->setCurrentIndex(std::max(
        0, answerIn_->findData(QSettings().value(SettingKey(this, "AnswerIn")).toString())));
    connect(answerIn_, &QComboBox::currentIndexChanged, this, [this] {
        QSettings().setValue(SettingKey(this, "AnswerIn"), answerIn_->currentData());
        ShowAnswer();
    });
    // Called once by hand to set whether Answer in is enabled, and its tooltip, for the restored
    // unit. With no answer yet, its ShowAnswer does nothing.
    UnitChanged();
}

// The unit the answer is shown in: the inputs' own, or the one chosen to convert to.
std::size_t TShapeForm::AnswerUnit() const
{
    // Index 0 of unit_ is no unit, and index 0 of answerIn_ is "same"; either keeps the inputs'
    // unit. Otherwise the answerIn index is a unit index directly. For example, inputs in unit 2
    // with "Answer in" at 3 gives 3.
    const auto unit = static_cast<std::size_t>(unit_->currentIndex());
    if (unit == 0 || answerIn_->currentIndex() <= 0) {
        return unit;
    }
    return static_cast<std::size_t>(answerIn_->currentIndex());
}

double TShapeForm::Pi() const
{
    // pi_ is still null while Build writes the first GO tooltips, so those use 3.14. ApplyChoice
    // writes them again with the pi chosen by then.
    const bool full = pi_ != nullptr && pi_->currentData().toString() == QLatin1String("full");
    return full ? kPiFull : kPi314;
}

// The GO button's tooltip: "Area = A² × 3.14", with pi as chosen, in the user's locale.
QString TShapeForm::FormulaTip(const TChoiceDesign& choice) const
{
    // With 3.14 the tooltip shows the number in the user's locale, for example "3,14" under a
    // comma locale. The full value is shown as the symbol π.
    const std::string pi = Pi() == kPi314 ? ShowGeneral(kPi314).toStdString() : "π";
    return tr(choice.quantity) + QStringLiteral(" = ") +
           QString::fromStdString(FormulaShown(choice.formula, pi));
}

void TShapeForm::PiChanged()
{
    QSettings().setValue(SettingKey(this, "Pi"), pi_->currentData());
    // Only enabled GOs get a new tip. A disabled one keeps the "Choose a base first" tooltip from
    // ShowBaseRow.
    for (size_t i = 0; i < goButtons_.size(); ++i) {
        if (goButtons_[i]->isEnabled()) {
            goButtons_[i]->setToolTip(FormulaTip(design_.choices[i]));
        }
    }
    // An answer stays only beside the pi it was computed with.
    if (shown_ && shown_->pi != Pi()) {
        ForgetAnswer();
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
    setWindowTitle(tr(design_.caption));
    DisableBases();
    SetAnswerTypable(false, tr("Choose a shape first."));
    // A sizable window keeps room for every control.
    setMinimumSize(size());
}

void TShapeForm::DisableBases()
{
    for (const auto& row : bases_) {
        for (QPushButton* base : row) {
            if (base != nullptr) {
                base->setEnabled(false);
                base->setAccessibleDescription(QString());
            }
        }
    }
}

void TShapeForm::ShapeClick(int index)
{
    const int action = design_.shapes[static_cast<size_t>(index)].choice;
    QPushButton* chosen = shapes_[static_cast<size_t>(index)];
    // These two choice values do not index design_.choices. They open a row of bases, and the base
    // that is picked then leads to the real choice.
    if (action == kPrismBases || action == kPyramidBases) {
        ShowBaseRow(action == kPrismBases ? 0 : 1);
        EnableOnly(shapes_, chosen);
        bases_[action == kPrismBases ? 0 : 1][0]->setFocus();
        return;
    }
    ApplyChoice(design_.choices[static_cast<size_t>(action)], action, shapes_, chosen);
    // A flat shape needs no base. The bases are disabled and lose any "chosen" description.
    DisableBases();
}

void TShapeForm::BaseClick(int row, int index)
{
    const auto r = static_cast<size_t>(row);
    // baseChoices maps a row and a base within it to the index of a choice, which is also the
    // index of that choice's GO.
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
    // EmptyInputs also empties the Answer box and forgets any answer shown.
    EmptyInputs();
    // The GO in view belongs to the previous solid: it waits, disabled, for a base.
    for (QPushButton* go : goButtons_) {
        go->setEnabled(false);
        go->setToolTip(tr("Choose a base first"));
    }
    const auto shown = static_cast<size_t>(row);
    // With row 0 or 1, 1 − row is the other row, which is hidden so that only one row of bases is
    // ever in view.
    for (QPushButton* base : bases_[1 - shown]) {
        base->hide();
    }
    for (QPushButton* base : bases_[shown]) {
        base->show();
        base->setEnabled(true);
        base->setAccessibleDescription(QString());
    }
    setWindowTitle(tr(design_.baseRowCaptions[shown]));
    SetAnswerTypable(false, tr("Choose a base first."));
}

// The picture's legend says what the labels say: "A (radius):" becomes "A: radius".
QStringList TShapeForm::Legend(const TChoiceDesign& choice)
{
    // Worked example: "A (radius):" loses its ':' to give "A (radius)". " (" is found at 1, the
    // words "radius)" lose their ')', and the line becomes "A: radius". A label with no text
    // before " (" is kept whole.
    QStringList legend;
    for (const char* label : choice.labels) {
        if (label == nullptr) {
            continue;
        }
        QString line = tr(label).trimmed();
        if (line.endsWith(QLatin1Char(':'))) {
            line.chop(1);
        }
        const qsizetype open = line.indexOf(QStringLiteral(" ("));
        if (open > 0) {
            QString words = line.mid(open + 2);
            if (words.endsWith(QLatin1Char(')'))) {
                words.chop(1);
            }
            line = line.left(open) + QStringLiteral(": ") + words;
        }
        // The untranslated label decides this, so the red-edge note appears in every language.
        if (std::string_view(label).find("perimeter") != std::string_view::npos) {
            line = tr("%1 (red edge)", "the base's edges drawn in red").arg(line);
        }
        legend.append(line);
    }
    return legend;
}

void TShapeForm::ApplyChoice(const TChoiceDesign& choice, int goIndex,
                             std::span<QPushButton* const> group, QPushButton* chosen)
{
    LoadPicture(picture_, choice.picture, Legend(choice));
    for (int r = 0; r < design_.rows.count; ++r) {
        const char* caption = choice.labels[static_cast<size_t>(r)];
        if (caption != nullptr) {
            SetLabel(r, tr(caption));
        }
    }
    // Rows without a label in this choice are hidden together with their boxes. ChoiceRows and the
    // input loops rely on these rows staying at the end.
    for (int r = 0; r < design_.rows.count; ++r) {
        const auto i = static_cast<size_t>(r);
        const bool shown = choice.labels[i] != nullptr;
        labels_[i]->setVisible(shown);
        boxes_[i]->setVisible(shown);
    }
    EmptyInputs();
    EnableOnly(group, chosen);
    // Only the chosen GO is shown and enabled. The others are hidden but keep their enabled state,
    // and every tooltip is rewritten for the current pi.
    for (size_t i = 0; i < goButtons_.size(); ++i) {
        const bool isChoice = static_cast<int>(i) == goIndex;
        goButtons_[i]->setVisible(isChoice);
        goButtons_[i]->setToolTip(FormulaTip(design_.choices[i]));
        if (isChoice) {
            goButtons_[i]->setEnabled(true);
        }
    }
    clear_->setEnabled(true);
    setWindowTitle(tr(choice.caption));
    // Once a shape is chosen, the answer can be typed, to find a box from it.
    SetAnswerTypable(true, QString());
    boxes_[0]->setFocus();
    boxes_[0]->selectAll();
}

void TShapeForm::GoClick(int index)
{
    // A typed answer that is not blank turns GO into solving for the empty box. Otherwise the
    // answer is worked out from the boxes.
    if (AnswerTyped() && !answer_->text().trimmed().isEmpty()) {
        SolveClick(index);
        return;
    }
    const TChoiceDesign& choice = design_.choices[static_cast<size_t>(index)];
    const int used = ChoiceRows(choice);
    // Empty boxes among the rows in use count as 0. The box is filled so that the 0 is visible.
    for (int r = 0; r < used; ++r) {
        FillEmptyWithZero(boxes_[static_cast<size_t>(r)]);
    }
    TInputs inputs{};
    for (int r = 0; r < used; ++r) {
        const auto i = static_cast<size_t>(r);
        // Stops at the first box that does not read as a number, leaving any earlier answer as it
        // was.
        const std::optional<double> value = ReadBox(this, boxes_[i], BoxName(r));
        if (!value) {
            return;
        }
        inputs[i] = *value;
    }
    if (!CheckInputs(choice, inputs)) {
        return;
    }
    const double pi = Pi();
    const double result = Compute(choice.formula, inputs, pi);
    // An answer that has lost its value is passed on as infinity, so CheckResult treats it as it
    // treats an infinite result.
    if (!CheckResult(this, Underflowed(result, inputs, used)
                               ? std::numeric_limits<double>::infinity()
                               : result)) {
        return;
    }
    // A solvedRow of -1 marks an answer worked out from the boxes, not one solved for a box. Such
    // an answer carries no solve working.
    shown_ = TShown{index, result, inputs, pi, -1, {}};
    ShowAnswer();
}

// Dimensions no shape can have are refused by the box's name: a negative length, a number of
// sides that is not whole or below 3.
bool TShapeForm::CheckInputs(const TChoiceDesign& choice, const TInputs& inputs, int skipRow)
{
    for (int r = 0; r < ChoiceRows(choice); ++r) {
        if (r == skipRow) {
            continue;
        }
        const double value = inputs[static_cast<size_t>(r)];
        QString problem;
        // The count check comes first, so a negative number of sides gets the count message. A
        // polygon's B of 2.5 or 2 is refused; 4 passes.
        if (IsCountRow(choice, r) && (value < 3 || value != std::floor(value))) {
            problem = tr("must be a whole number of at least 3");
        } else if (value < 0) {
            problem = tr("must not be negative");
        }
        if (!problem.isEmpty()) {
            ShowMessage(this, QStringLiteral("%1: %2").arg(BoxName(r), problem));
            boxes_[static_cast<size_t>(r)]->setFocus();
            return false;
        }
    }
    return true;
}

// The one empty box gets the value that makes the formula give the typed answer. Whatever
// is refused leaves every box and the typed answer as they are.
void TShapeForm::SolveClick(int index)
{
    const TChoiceDesign& choice = design_.choices[static_cast<size_t>(index)];
    const int used = ChoiceRows(choice);
    // Only the rows this choice uses are counted. With none empty, or with two, the message below
    // gives that count.
    int empty = -1;
    int emptyCount = 0;
    for (int r = 0; r < used; ++r) {
        if (boxes_[static_cast<size_t>(r)]->text().isEmpty()) {
            empty = r;
            ++emptyCount;
        }
    }
    if (emptyCount != 1) {
        ShowMessage(this, tr("To find a box from the answer, leave that one box empty (%1 are "
                             "empty now). To work out the answer, empty the Answer box.")
                              .arg(emptyCount));
        return;
    }
    TInputs inputs{};
    for (int r = 0; r < used; ++r) {
        const auto i = static_cast<size_t>(r);
        if (r == empty) {
            continue;
        }
        const std::optional<double> value = ReadBox(this, boxes_[i], BoxName(r));
        if (!value) {
            return;
        }
        inputs[i] = *value;
    }
    // The empty row is skipped, because its place in inputs holds only the 0 it was given.
    if (!CheckInputs(choice, inputs, empty)) {
        return;
    }
    const std::optional<double> typed = ReadWanted();
    if (!typed) {
        return;
    }
    const auto unit = static_cast<size_t>(unit_->currentIndex());
    // The formula works in the inputs' unit, so the typed answer is converted from the unit it is
    // shown in back to that unit.
    const double wanted = Convert(*typed, AnswerUnit(), unit, design_.unitPower);
    const double pi = Pi();
    const TSolution solution =
        Solve(choice.formula, inputs, static_cast<size_t>(empty), wanted, pi, DecimalSeparator());
    double value = solution.value;
    QString problem;
    switch (solution.problem) {
    case TSolveProblem::BelowTheRest:
        problem = tr("the other boxes alone give %1, more than the answer")
                      .arg(QString::fromStdString(WithUnit(
                          ShowGeneral(solution.least).toStdString(), unit, design_.unitPower)));
        break;
    case TSolveProblem::NoSingleValue:
        problem = tr("no single value gives this answer while another box is 0");
        break;
    case TSolveProblem::OutOfRange:
        problem = tr("the value that gives this answer is out of range");
        break;
    case TSolveProblem::None:
        break;
    }
    if (problem.isEmpty() && IsCountRow(choice, empty)) {
        // A solved count must be whole within a relative 1e-9. For example, 5.0000000001 is taken
        // as 5, while 4.5 is refused, and a whole 2 is refused as fewer than 3.
        const double whole = std::round(value);
        if (std::fabs(value - whole) > 1e-9 * std::max(1.0, whole)) {
            problem = tr("no whole number of sides gives this answer (it would take %1)")
                          .arg(ShowGeneral(value));
        } else if (whole < 3) {
            problem = tr("this answer takes %1 sides, and a shape has at least 3")
                          .arg(ShowGeneral(whole));
        }
        // The rounded count is what fills the box, so no tiny fraction is shown.
        value = whole;
    }
    // CheckResult runs only when no message has been found yet. If it refuses, the method stops
    // without the box-named message below.
    if (problem.isEmpty() && !CheckResult(this, value)) {
        return;
    }
    if (!problem.isEmpty()) {
        ShowMessage(this, QStringLiteral("%1: %2").arg(BoxName(empty), problem));
        answer_->setFocus();
        return;
    }
    // The box is filled before shown_ is set. Its textChanged runs ForgetAnswer, which would
    // otherwise reset the new shown_. The typed answer survives, because AnswerTyped is still
    // true.
    boxes_[static_cast<size_t>(empty)]->setText(ShowGeneral(value));
    inputs[static_cast<size_t>(empty)] = value;
    // For a solved box, result holds the wanted answer in the inputs' unit.
    shown_ = TShown{index, wanted, inputs, pi, empty, solution.working};
    ShowAnswer();
}

// The typed answer: a number in the user's locale, its unit after it or not.
std::optional<double> TShapeForm::ReadWanted()
{
    QString text = answer_->text().trimmed();
    // The suffix is the answer unit's text with no number in front. A typed "12 cm", for instance,
    // is read as 12 when that suffix is "cm".
    const QString unit =
        QString::fromStdString(WithUnit("", AnswerUnit(), design_.unitPower)).trimmed();
    if (!unit.isEmpty() && text.endsWith(unit)) {
        text.chop(unit.size());
    }
    const TReadNumber read = ReadLocaleNumber(text);
    QString problem;
    if (read.outOfRange) {
        // These two messages are looked up under the "geometry::Messages" context, not under
        // TShapeForm's.
        problem = QCoreApplication::translate("geometry::Messages",
                                              "The number in box %1 is out of range.")
                      .arg(tr("Answer"));
    } else if (!read.value) {
        problem = QCoreApplication::translate("geometry::Messages",
                                              "Box %1 does not hold a number:\n\"%2\"")
                      .arg(tr("Answer"), answer_->text());
    } else if (*read.value < 0) {
        problem = QStringLiteral("%1: %2").arg(tr("Answer"), tr("must not be negative"));
    }
    if (!problem.isEmpty()) {
        ShowMessage(this, problem);
        answer_->setFocus();
        return std::nullopt;
    }
    return read.value;
}

void TShapeForm::ShowAnswer()
{
    if (!shown_) {
        return;
    }
    const TChoiceDesign& choice = design_.choices[static_cast<size_t>(shown_->choice)];
    const auto unit = static_cast<size_t>(unit_->currentIndex());
    const int power = design_.unitPower;
    const std::string inUnit = ShowGeneral(shown_->result).toStdString();
    std::string answer = WithUnit(inUnit, unit, power);
    // The step from the unit of the inputs to the unit of the answer, where they differ.
    std::string conversion;
    const size_t answerUnit = AnswerUnit();
    const double converted = Convert(shown_->result, unit, answerUnit, power);
    // The answer is converted only between different units, and only when the converted value is
    // finite. A nonzero result that converts to 0 is also not converted. Otherwise the answer
    // stays in the inputs' unit.
    if (answerUnit != unit && std::isfinite(converted) && (converted != 0 || shown_->result == 0)) {
        const std::string convertedText = ShowGeneral(converted).toStdString();
        answer = WithUnit(convertedText, answerUnit, power);
        // A solved box started from an answer in the answer's unit, so its step runs back to the
        // inputs' unit. A worked-out answer runs the other way.
        conversion = shown_->solvedRow >= 0 ? ConversionStep(convertedText, answerUnit, unit, power,
                                                             inUnit, DecimalSeparator())
                                            : ConversionStep(inUnit, unit, answerUnit, power,
                                                             convertedText, DecimalSeparator());
    }
    std::string working;
    if (shown_->solvedRow >= 0) {
        const auto row = static_cast<size_t>(shown_->solvedRow);
        // A count of sides is shown with no unit. Any other solved box is a length, whatever the
        // window's unit power.
        const int rowPower = IsCountRow(choice, shown_->solvedRow) ? 0 : 1;
        working = conversion.empty() ? std::string() : conversion + "; ";
        working += shown_->solveWorking + " = " +
                   WithUnit(ShowGeneral(shown_->inputs[row]).toStdString(), unit, rowPower);
    } else {
        std::vector<std::string> values;
        for (int r = 0; r < ChoiceRows(choice); ++r) {
            values.push_back(ShowGeneral(shown_->inputs[static_cast<size_t>(r)]).toStdString());
        }
        const std::string pi = ShowGeneral(shown_->pi).toStdString();
        const std::string formula = FormulaShown(choice.formula, shown_->pi == kPi314 ? pi : "π");
        working = Working(formula, values, WithUnit(inUnit, unit, power), pi);
        if (!conversion.empty()) {
            // Only the part of the conversion step from its first " = " onward is appended, so the
            // working ends with "= converted value".
            working += conversion.substr(conversion.find(" = "));
        }
    }
    // shownAnswer_ is set before the box text. The textChanged that follows then finds the text
    // equal to it, so AnswerChanged takes it as shown, not typed.
    shownAnswer_ = QString::fromStdString(answer);
    answer_->ShowAnswer(shownAnswer_);
    working_->ShowWorking(QString::fromStdString(working));
}

// A typed answer stays until it is used or the boxes are emptied; an answer worked out goes
// as soon as an input changes.
void TShapeForm::ForgetAnswer()
{
    shown_.reset();
    if (!AnswerTyped()) {
        shownAnswer_.clear();
        answer_->ShowAnswer(QString());
    }
    working_->ShowWorking(QString());
}

bool TShapeForm::AnswerTyped() const
{
    // A text is typed when it is not empty and differs from the last answer this window showed.
    return !answer_->text().isEmpty() && answer_->text() != shownAnswer_;
}

// A wanted answer typed over a worked-out one leaves no working beside it.
void TShapeForm::AnswerChanged()
{
    if (AnswerTyped()) {
        shown_.reset();
        working_->ShowWorking(QString());
    }
}

// Where no shape is chosen, the answer cannot be typed, and its tooltip says why.
void TShapeForm::SetAnswerTypable(bool typable, const QString& why)
{
    answer_->setReadOnly(!typable);
    answer_->setToolTip(typable ? tr("To find a dimension from the answer: leave its box empty, "
                                     "type the answer you want here and press GO.")
                                : why);
}

void TShapeForm::UnitChanged()
{
    QSettings().setValue(SettingKey(this, "Unit"), unit_->currentData());
    // Without a unit for the inputs there is nothing to convert from.
    const bool converts = unit_->currentIndex() != 0;
    answerIn_->setEnabled(converts);
    answerIn_->setToolTip(converts ? QString() : tr("Choose the unit of the inputs first."));
    ShowAnswer();
}

void TShapeForm::PressGo()
{
    for (QPushButton* go : goButtons_) {
        // ShowBaseRow can leave a GO visible but disabled, so only a GO that is both visible and
        // enabled is pressed.
        if (go->isVisible() && go->isEnabled()) {
            go->click();
            return;
        }
    }
}

// Escape leaves the window as OK does.
void TShapeForm::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Escape; a modified Escape goes on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        ok_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TShapeForm::OkClick()
{
    // Puts the window back into its start state, as Load does, and hides it. It is not closed, so
    // Main's Close filter keeps the window for the next menu pick.
    ClearPicture(picture_);
    for (int r = 0; r < design_.rows.count; ++r) {
        SetLabel(r, QString());
    }
    EmptyInputs();
    for (QPushButton* go : goButtons_) {
        go->setEnabled(false);
    }
    // Windows without bases disable Clear again, as in Load.
    if (!design_.hasBases) {
        clear_->setEnabled(false);
    }
    for (QPushButton* shape : shapes_) {
        shape->setEnabled(true);
        shape->setAccessibleDescription(QString());
    }
    setWindowTitle(tr(design_.caption));
    SetAnswerTypable(false, tr("Choose a shape first."));
    hide();
}

void TShapeForm::ClearClick()
{
    // Also empties a typed answer, which ForgetAnswer alone would keep.
    EmptyInputs();
}

void TShapeForm::SetLabel(int row, const QString& caption)
{
    const auto i = static_cast<size_t>(row);
    const QString letter = QString::fromLatin1(kBoxNames[i]).toUpper();
    // The row's letter is its Alt letter.
    labels_[i]->setText(caption.startsWith(letter) ? QLatin1Char('&') + caption : caption);
    FitCaption(labels_[i]);
    // A screen reader names the box by its label, read as words; a blank label leaves the box
    // its letter, and is itself named by its row, not by the frame around it.
    QString spoken = caption;
    // The translated caption is tested. "B (# of sides):" is spoken as "B, number of sides".
    if (caption.contains(QLatin1Char('#'))) {
        spoken = tr("%1, number of sides").arg(letter);
    }
    labels_[i]->setAccessibleName(caption.isEmpty() ? letter : spoken);
    boxes_[i]->setAccessibleName(caption.isEmpty() ? letter : spoken);
}

void TShapeForm::EmptyInputs()
{
    for (int r = 0; r < design_.rows.count; ++r) {
        boxes_[static_cast<size_t>(r)]->clear();
    }
    // Clearing shownAnswer_ and the box empties a typed answer as well. ForgetAnswer then drops
    // shown_ and the working.
    shownAnswer_.clear();
    answer_->ShowAnswer(QString());
    ForgetAnswer();
}

void TShapeForm::EnableOnly(std::span<QPushButton* const> buttons, QPushButton* chosen)
{
    for (QPushButton* button : buttons) {
        // The chosen button is disabled, and every other button in the group is enabled.
        button->setEnabled(button != chosen);
        // A screen reader tells the chosen one from one that cannot be used.
        button->setAccessibleDescription(button == chosen ? tr("chosen") : QString());
    }
}

QString TShapeForm::BoxName(int row) const
{
    // "&A (side 1):" gives "A (side 1)" here. A blank label gives the row letter, for example "A".
    QString caption = WithoutMnemonic(labels_[static_cast<size_t>(row)]->text()).trimmed();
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
        // Counts up to the last row with a label. For the polygon, with labels A, B, null and
        // null, the count is 2.
        if (choice.labels[static_cast<size_t>(r)] != nullptr) {
            used = r + 1;
        }
    }
    return used;
}

} // namespace geometry
