// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The TrigBasic window.
#include "TrigBasic.h"

#include "Accessibility.h"
#include "FormParts.h"
#include "Formulas.h"
#include "HelpWindow.h"
#include "Readouts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace geometry {

namespace {

struct TOptionSpec
{
    const char* name;
    const char* caption;
    const char* function; // as the working names it
    TTwips rect;
    const char* spoken = nullptr; // for a screen reader, where the caption is not words
};

// The index order here is the one Chosen returns, and each option sits 240 below the one before
// it, from 360. The captions are only marked here and are translated by TTrigBasic::tr in
// MakeOptions, so their context must stay "geometry::TTrigBasic".
constexpr std::array<TOptionSpec, 6> kFunctionOptions{{
    {"Option1",
     QT_TRANSLATE_NOOP("geometry::TTrigBasic", "degree --> SIN"),
     "sin",
     {240, 360, 1695, 255},
     QT_TRANSLATE_NOOP("geometry::TTrigBasic", "sine of the angle in degrees")},
    {"Option2",
     QT_TRANSLATE_NOOP("geometry::TTrigBasic", "degree --> COS"),
     "cos",
     {240, 600, 1695, 255},
     QT_TRANSLATE_NOOP("geometry::TTrigBasic", "cosine of the angle in degrees")},
    {"Option3",
     QT_TRANSLATE_NOOP("geometry::TTrigBasic", "degree --> TAN"),
     "tan",
     {240, 840, 1695, 255},
     QT_TRANSLATE_NOOP("geometry::TTrigBasic", "tangent of the angle in degrees")},
    {"Option4",
     QT_TRANSLATE_NOOP("geometry::TTrigBasic", "degree --> CSC"),
     "csc",
     {240, 1080, 1695, 255},
     QT_TRANSLATE_NOOP("geometry::TTrigBasic", "cosecant of the angle in degrees")},
    {"Option5",
     QT_TRANSLATE_NOOP("geometry::TTrigBasic", "degree --> SEC"),
     "sec",
     {240, 1320, 1695, 255},
     QT_TRANSLATE_NOOP("geometry::TTrigBasic", "secant of the angle in degrees")},
    {"Option6",
     QT_TRANSLATE_NOOP("geometry::TTrigBasic", "degree --> COT"),
     "cot",
     {240, 1560, 1695, 255},
     QT_TRANSLATE_NOOP("geometry::TTrigBasic", "cotangent of the angle in degrees")},
}};

// Must keep the order of kFunctionOptions. GoClick computes with kFunctions[Chosen()] while
// ShowAnswer names the function through kFunctionOptions[Chosen()].function, so a mismatch would
// compute one function and label the answer with another.
constexpr std::array<TTrigFunction, 6> kFunctions{TTrigFunction::Sine,    TTrigFunction::Cosine,
                                                  TTrigFunction::Tangent, TTrigFunction::Cosecant,
                                                  TTrigFunction::Secant,  TTrigFunction::Cotangent};

// These have no working name and no spoken text, so their captions serve as their accessible
// names. Format reads them by index: 0 for Exact, 1 for More Exact, and the last for the rest.
constexpr std::array<TOptionSpec, 3> kFormatOptions{{
    {"Exact", QT_TRANSLATE_NOOP("geometry::TTrigBasic", "Exact"), nullptr, {240, 360, 1695, 255}},
    {"MoreExact",
     QT_TRANSLATE_NOOP("geometry::TTrigBasic", "More Exact"),
     nullptr,
     {240, 600, 1695, 255}},
    {"MostExact",
     QT_TRANSLATE_NOOP("geometry::TTrigBasic", "Most Exact"),
     nullptr,
     {240, 840, 1695, 255}},
}};

// Line1 and Line2, in pixels of the window.
constexpr int kLine1X = 168;
// kLine1Bottom equals kLine2Y, so the vertical divider ends where the horizontal one runs.
constexpr int kLine1Bottom = 264;
constexpr int kLine2Y = 264;

QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption, TTwips rect)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    Place(frame, rect);
    return frame;
}

// Returns the buttons in spec order, each placed relative to the frame that parents it. The
// QButtonGroup is parented to the frame too, so it goes with the frame and keeps one button
// checked at a time.
template <size_t N>
std::array<QRadioButton*, N> MakeOptions(QGroupBox* frame, const std::array<TOptionSpec, N>& specs)
{
    std::array<QRadioButton*, N> options{};
    auto* group = new QButtonGroup(frame);
    for (size_t i = 0; i < N; ++i) {
        options[i] = new QRadioButton(TTrigBasic::tr(specs[i].caption), frame);
        options[i]->setObjectName(QString::fromLatin1(specs[i].name));
        if (specs[i].spoken != nullptr) {
            options[i]->setAccessibleName(TTrigBasic::tr(specs[i].spoken));
        }
        Place(options[i], specs[i].rect);
        group->addButton(options[i]);
    }
    // A checked button exists before any click, so Chosen and Format start with a real choice.
    // This runs before the constructor connects toggled, so no slot fires here.
    options[0]->setChecked(true);
    return options;
}

} // namespace

TTrigBasic::TTrigBasic(QWidget* parent)
    : QWidget(parent)
{
    InstallAccessibility();
    setObjectName(QStringLiteral("TrigBasic"));
    setWindowTitle(tr("Shapewright - Trigonometry (Basic functions)"));
    PlaceWindow(this, {1605, 1560, 6375, 4830}, TBorder::FixedSingle);

    functions_ =
        MakeOptions(MakeFrame(this, "Frame1", tr("Please select one:"), {240, 240, 2235, 2055}),
                    kFunctionOptions);
    QGroupBox* degreeFrame =
        MakeFrame(this, "Frame2", tr("Degree:", "angle in degrees"), {3120, 480, 2655, 975});
    // The box is parented to the Degree frame, so its placement is relative to that frame, not to
    // the window.
    degrees_ = new QLineEdit(degreeFrame);
    degrees_->setObjectName(QStringLiteral("DegreeTxt"));
    degrees_->setAccessibleName(tr("Degree:", "angle in degrees"));
    Place(degrees_, {240, 360, 2175, 375});

    QLabel* answerCaption = MakeLabel(this, "Label1", tr("Answer:"), {3600, 1920, 1815, 255});
    answerCaption->setAlignment(Qt::AlignCenter);
    answer_ = new TAnswerBox(this);
    Place(answer_, {2760, 2280, 3375, 495});
    working_ = new TWorkingLine(this);
    Place(working_, {2640, 2820, 3615, 270});
    formats_ = MakeOptions(
        MakeFrame(this, "Frame3", tr("Choose format of answer:"), {240, 2400, 2235, 1335}),
        kFormatOptions);

    QPushButton* clear = MakeButton(this, QStringLiteral("ClearCmd"),
                                    tr("Clear", "empties the box"), {3720, 3120, 1455, 495});
    connect(clear, &QPushButton::clicked, this, &TTrigBasic::ClearClick);
    QPushButton* go =
        MakeButton(this, QStringLiteral("GoCmd"), tr("Calculate!"), {240, 4200, 2055, 495});
    QFont goFont = go->font();
    goFont.setPointSize(12);
    goFont.setBold(true);
    goFont.setItalic(true);
    goFont.setStretch(QFont::Unstretched);
    go->setFont(goFont);
    go->setToolTip(tr("The chosen function of the angle in degrees"));
    connect(go, &QPushButton::clicked, this, &TTrigBasic::GoClick);
    close_ = MakeButton(this, QStringLiteral("Command2"), tr("Close"), {4080, 4200, 2055, 495});
    // Close only hides, so the typed angle and the stored answer are still there when the window
    // is shown again.
    connect(close_, &QPushButton::clicked, this, &QWidget::hide);
    InstallCopy(this, std::span<QLineEdit* const>(&degrees_, 1), [this] { answer_->CopyAll(); });
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] { ShowHelp(objectName()); });
    // Runs after every button, frame and label exists, because it walks the children it finds.
    AssignMnemonics(go, clear);
    // The window opens ready for the angle.
    degrees_->setFocus();

    // Enter in the angle box clicks Calculate!, so it runs GoClick just as a click would.
    connect(degrees_, &QLineEdit::returnPressed, go, &QPushButton::click);
    // The answer goes with the angle and the function it was computed from; a new format
    // only shows it again.
    connect(degrees_, &QLineEdit::textChanged, this, &TTrigBasic::ForgetAnswer);
    // toggled fires for the button turning off and for the one turning on, so one change calls the
    // slot twice. Both slots give the same result when repeated.
    for (QRadioButton* function : functions_) {
        connect(function, &QRadioButton::toggled, this, &TTrigBasic::ForgetAnswer);
    }
    for (QRadioButton* format : formats_) {
        connect(format, &QRadioButton::toggled, this, &TTrigBasic::ShowAnswer);
    }
}

// The function names take their letters first, in the order that leaves each a letter of its
// own, then the formats, the buttons and the frames.
void TTrigBasic::AssignMnemonics(QPushButton* go, QPushButton* clear)
{
    // One taken string is carried through every call, so the call order decides who gets a
    // contested letter. Moving a call can shift the letters of the controls after it. Tan chooses
    // only after the formats have theirs.
    QString taken;
    for (const size_t i : {3U, 4U, 1U, 5U, 0U}) {
        functions_[i]->setText(WithMnemonic(functions_[i]->text(), taken, true));
    }
    for (QRadioButton* format : formats_) {
        format->setText(WithMnemonic(format->text(), taken));
    }
    functions_[2]->setText(WithMnemonic(functions_[2]->text(), taken, true));
    for (QPushButton* button : {close_, go, clear}) {
        button->setText(WithMnemonic(button->text(), taken));
    }
    for (QGroupBox* frame : findChildren<QGroupBox*>()) {
        frame->setTitle(WithMnemonic(frame->title(), taken));
    }
    for (QLabel* label : findChildren<QLabel*>()) {
        // A label's mnemonic moves focus to its buddy, so a label without one gets no letter.
        if (label->buddy() != nullptr) {
            label->setText(WithMnemonic(label->text(), taken));
        }
    }
}

// Escape leaves the window as Close does.
void TTrigBasic::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Escape closes the window; Escape with any modifier goes on to QWidget. Clicking
    // close_ runs everything connected to Close.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TTrigBasic::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so the lines are drawn on top.
    QWidget::paintEvent(event);
    QPainter p(this);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    // Each divider is a dark line beside a light one. The dark vertical is at x=167 down to y=264
    // and the light one at x=168 down to y=263. The horizontal lines run the full width, dark at
    // y=263 and light at y=264.
    p.setPen(dark);
    p.drawLine(kLine1X - 1, 0, kLine1X - 1, kLine1Bottom);
    p.drawLine(0, kLine2Y - 1, width(), kLine2Y - 1);
    p.setPen(light);
    p.drawLine(kLine1X, 0, kLine1X, kLine1Bottom - 1);
    p.drawLine(0, kLine2Y, width(), kLine2Y);
}

void TTrigBasic::GoClick()
{
    FillEmptyWithZero(degrees_);
    const std::optional<double> degrees = ReadBox(this, degrees_, tr("Degree", "angle in degrees"));
    // An angle that cannot be read leaves the stored answer as it was.
    if (!degrees) {
        return;
    }
    // An empty value means the function has no value at that angle. It skips CheckResult and is
    // stored, then shown as "Undefined".
    const std::optional<double> value = TrigValue(kFunctions[Chosen()], *degrees);
    if (value && !CheckResult(this, *value)) {
        return;
    }
    // shown_ is set only after the box is read, so any text change made while reading fires
    // ForgetAnswer before it and cannot erase this answer.
    shown_ = TShown{*degrees, value};
    ShowAnswer();
}

void TTrigBasic::ShowAnswer()
{
    // With nothing computed since the last change, a format toggle shows nothing.
    if (!shown_) {
        return;
    }
    const QString answer = shown_->value ? Format(*shown_->value) : tr("Undefined");
    answer_->ShowAnswer(answer);
    // For example, with Cosine checked and 60 entered, the line reads "cos 60° = " followed by the
    // answer in the chosen format. Changing the function forgets the answer, so the name here
    // always matches the stored value.
    working_->ShowWorking(QStringLiteral("%1 %2° = %3")
                              .arg(QLatin1String(kFunctionOptions[Chosen()].function),
                                   ShowGeneral(shown_->degrees), answer));
}

void TTrigBasic::ForgetAnswer()
{
    shown_.reset();
    answer_->ShowAnswer(QString());
    working_->ShowWorking(QString());
}

void TTrigBasic::ClearClick()
{
    degrees_->clear();
    // Called directly because Qt emits no textChanged when clear() leaves an already empty box as
    // it was.
    ForgetAnswer();
}

size_t TTrigBasic::Chosen() const
{
    size_t chosen = 0;
    // The loop stops at the last index even if nothing is checked, so the result is always a valid
    // index. For example, Option4 checked gives 3, and no option checked gives 5.
    while (chosen + 1 < functions_.size() && !functions_[chosen]->isChecked()) {
        ++chosen;
    }
    return chosen;
}

QString TTrigBasic::Format(double value) const
{
    // Exact gives 4 decimals and More Exact gives 8. Most Exact, or no format checked, falls
    // through to ShowGeneral.
    if (formats_[0]->isChecked()) {
        return ShowFixed(value, 4);
    }
    if (formats_[1]->isChecked()) {
        return ShowFixed(value, 8);
    }
    return ShowGeneral(value);
}

} // namespace geometry
