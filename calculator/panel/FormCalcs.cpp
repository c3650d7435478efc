// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "FormCalcs.h"

#include "Contrast.h"
#include "ResultPreview.h"
#include "calculator/keypad/KeypadLayouts.h"
#include "calculator/panel/AccessibleFactory.h"
#include "engine/FigConstants.h"
#include "functions/Builtins.h"

#include <algorithm>
#include <limits>
#include <string>
#include <tuple>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

namespace tallybox {

namespace {

QString Text(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A key's description in the user's language; the keypad's tables hold the English.
QString Described(std::string_view description)
{
    return QCoreApplication::translate("tallybox::keypad", std::string(description).c_str());
}

// Key captions such as "avedev" must fit their keys whatever font the host uses; the size
// is fixed, the family still follows the host.
constexpr int kKeyPointSize = 8;
void SetSmallFont(QWidget* w)
{
    QFont f = w->font();
    f.setPointSize(kKeyPointSize);
    w->setFont(f);
}

// A caption keeps a margin on both sides, so neighbouring captions never read as one word.
// A row shares one size, the largest at which each of its captions fits.
constexpr int kCaptionMargin = 4;
void FitRow(const std::vector<QToolButton*>& row)
{
    if (row.empty())
        return;
    QFont f = row.front()->font();
    f.setPointSize(kKeyPointSize);
    auto fits = [&f](const QToolButton* key) {
        return QFontMetrics(f).horizontalAdvance(key->text()) + 2 * kCaptionMargin <= key->width();
    };
    while (f.pointSize() > 6 && !std::all_of(row.begin(), row.end(), fits))
        f.setPointSize(f.pointSize() - 1);
    for (QToolButton* key : row)
        key->setFont(f);
}

// The small face of the display's upper and lower lines.
QFont SmallFace(QFont f)
{
    f.setPointSizeF(std::max(6.0, f.pointSizeF() - 1.0));
    return f;
}

// The position an engine message reports (counted from 1), or 0.
int ReportedPosition(const std::string& message)
{
    const std::string_view marker = FigConstants::AtPosition;
    const std::size_t at = message.rfind(marker.substr(1, marker.size() - 2));
    if (at == std::string::npos)
        return 0;
    int position = 0;
    for (std::size_t i = message.find(':', at) + 1; i < message.size(); ++i) {
        if (message[i] == ' ')
            continue;
        if (message[i] < '0' || message[i] > '9')
            break;
        position = position * 10 + (message[i] - '0');
        if (position > 1'000'000'000)
            return 0;
    }
    return position;
}

} // namespace

TGroupFrame::TGroupFrame(QWidget* parent)
    : QFrame(parent)
{
    InstallAccessibleFactory<TGroupFrame, GroupAccessible>();
}

TCalcDisplay::TCalcDisplay(QWidget* parent)
    : QFrame(parent)
{
    InstallAccessibleFactory<TCalcDisplay, GroupAccessible>();
    // A plain dark line: a sunken bevel's light edges vanish against the face.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    auto label = [this](Qt::Alignment align, bool small) {
        auto* l = new QLabel(this);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(align | Qt::AlignVCenter);
        l->setIndent(3);
        if (small)
            l->setFont(SmallFace(font()));
        return l;
    };
    tape_ = label(Qt::AlignRight, true);
    tape_->setObjectName(QStringLiteral("Tape"));
    tape_->setAccessibleName(tr("Evaluated expression"));
    unit_ = label(Qt::AlignLeft, true);
    unit_->setObjectName(QStringLiteral("Unit"));
    unit_->setAccessibleName(tr("Angle unit in use"));
    result_ = label(Qt::AlignRight, true);
    result_->setObjectName(QStringLiteral("ResultLine"));
    result_->setAccessibleName(tr("Result"));
    Colour();
    Place();
}

int TCalcDisplay::HeightFor(const QFont& font)
{
    const int small = QFontMetrics(SmallFace(font)).height();
    const int line = std::max(19, QFontMetrics(font).height() + 5);
    return 2 + small + line + small;
}

QRect TCalcDisplay::LineRect() const
{
    const int small = QFontMetrics(SmallFace(font())).height();
    const QRect inside = contentsRect();
    return {inside.left() + 2, inside.top() + small, inside.width() - 4,
            inside.height() - 2 * small};
}

void TCalcDisplay::Place()
{
    const QRect inside = contentsRect();
    const int small = QFontMetrics(SmallFace(font())).height();
    tape_->setGeometry(inside.left(), inside.top(), inside.width(), small);
    const int unitWidth = unit_->fontMetrics().horizontalAdvance(QStringLiteral("Grad")) + 10;
    unit_->setGeometry(inside.left(), inside.bottom() - small + 1, unitWidth, small);
    result_->setGeometry(inside.left() + unitWidth, inside.bottom() - small + 1,
                         inside.width() - unitWidth, small);
}

void TCalcDisplay::Colour()
{
    // Muted lines in the text colour mixed halfway to the face, kept readable.
    const QColor face = palette().color(QPalette::Base);
    const QColor text = palette().color(QPalette::Text);
    const QColor muted = Readable(QColor::fromRgbF((text.redF() + face.redF()) / 2,
                                                   (text.greenF() + face.greenF()) / 2,
                                                   (text.blueF() + face.blueF()) / 2),
                                  face);
    for (QLabel* l : {tape_, unit_, result_}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, muted);
        l->setPalette(p);
    }
    if (resultIsError_) {
        QPalette e = result_->palette();
        e.setColor(QPalette::WindowText, Readable(QColor(0xc0, 0x00, 0x00), face));
        result_->setPalette(e);
    }
}

void TCalcDisplay::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    Place();
}

void TCalcDisplay::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (!result_)
        return; // still being built
    if (event->type() == QEvent::PaletteChange)
        Colour();
    else if (event->type() == QEvent::FontChange) {
        for (QLabel* l : {tape_, unit_, result_})
            l->setFont(SmallFace(font()));
        Place();
    }
}

// The expression line in the display shows the text; the display keeps it for its description
// (and for the layouts not shown, which the line moves into when they are).
void TCalcDisplay::Show(const QString& text)
{
    // Kept, not shown: the expression line in the display shows the text and tells a screen
    // reader of each change, once.
    whole_ = text;
}

void TCalcDisplay::ShowTape(const QString& text)
{
    tapeText_ = text;
    const int room = tape_->contentsRect().width() - 2 * tape_->indent();
    tape_->setText(tape_->fontMetrics().elidedText(text, Qt::ElideLeft, room));
    tape_->setToolTip(text);
    // Only the display that shows tells a screen reader; the others catch up when shown.
    if (isVisible())
        tape_->setAccessibleDescription(text);
}

void TCalcDisplay::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    tape_->setAccessibleDescription(tapeText_);
    result_->setAccessibleDescription(resultText_);
}

void TCalcDisplay::ShowUnit(const QString& unit)
{
    unit_->setText(unit);
}

void TCalcDisplay::ShowResultLine(const QString& text, bool error)
{
    resultIsError_ = error;
    Colour();
    const int room = result_->contentsRect().width() - 2 * result_->indent();
    const QString shown = result_->fontMetrics().elidedText(text, Qt::ElideRight, room);
    result_->setText(shown);
    result_->setToolTip(shown == text ? QString() : text);
    resultText_ = text;
    if (isVisible())
        result_->setAccessibleDescription(text);
}

QString TCalcDisplay::TapeText() const
{
    return tapeText_;
}
QString TCalcDisplay::ResultLineText() const
{
    return resultText_;
}
QString TCalcDisplay::UnitText() const
{
    return unit_->text();
}

TCalcForm::TCalcForm(QWidget* parent)
    : QWidget(parent)
    , evaluator_(std::make_unique<TccEvalObject>())
{
    setObjectName(QStringLiteral("CalcForm"));
    ApplySystemLocale(evaluator_->Format);
    decimalSeparator_ = QString(QLatin1Char(evaluator_->Format.DecimalSeparator));
    // Where the comma is the decimal separator, ";" alone separates arguments.
    if (evaluator_->Format.DecimalSeparator == ',')
        argumentSeparator_ = QStringLiteral(";");

    editCalc = new TExpressionLine(this);
    editCalc->setObjectName(QStringLiteral("editCalc"));
    editCalc->setMaxLength(std::numeric_limits<int>::max());
    editCalc->setAccessibleName(tr("Expression"));
    editCalc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    editCalc->SetDecimalSeparator(decimalSeparator_.at(0));
    editCalc->SetVariableTest([this](const QString& name) {
        if (name.size() != 1)
            return false;
        try {
            evaluator_->VariableValue(ToEngineText(name));
            return true;
        } catch (...) {
            return false;
        }
    });
    editCalc->installEventFilter(this);
    connect(editCalc, &QLineEdit::textChanged, this, &TCalcForm::editCalcChange);
    // Typing after "=" or C makes the line edit's own undo the one that counts.
    connect(editCalc, &QLineEdit::textEdited, this, [this] { undoKept_ = false; });

    preview_ = new TResultPreview(this);
    previewTimer_ = new QTimer(this);
    previewTimer_->setSingleShot(true);
    previewTimer_->setInterval(150);
    connect(previewTimer_, &QTimer::timeout, this, [this] {
        TPreviewRequest r;
        r.expression = ToEngineText(editCalc->text());
        r.angleUnit = evaluator_->AngleUnit;
        r.boolStyle = evaluator_->BoolStyle;
        r.format = evaluator_->Format;
        for (const char* name : {"X", "Y", "Z"}) {
            try {
                r.variables.emplace_back(name, evaluator_->VariableValue(name));
            } catch (...) {
                // not set: the preview leaves it unset too
            }
        }
        preview_->Request(std::move(r));
    });
    connect(preview_, &TResultPreview::Ready, this,
            [this](const QString& expression, const QString& value) {
                if (!previewEnabled_ || expression != editCalc->text())
                    return;
                // A number alone previews as itself: nothing to add.
                ShowResultLine(value.isEmpty() || value == expression
                                   ? QString()
                                   : QStringLiteral("= ") + value,
                               false);
            });

    shown_ = QStringLiteral("0") + decimalSeparator_;
}

TCalcForm::~TCalcForm() = default;

QFrame* TCalcForm::LayoutPanel(TCalcStyles style)
{
    const auto at = static_cast<std::size_t>(style);
    if (!layouts_.at(at))
        BuildLayout(style);
    return layouts_[at];
}

TCalcDisplay* TCalcForm::Display(TCalcStyles style)
{
    LayoutPanel(style);
    return displays_.at(static_cast<std::size_t>(style));
}

bool TCalcForm::HasModifier(TCalcStyles style, bool hyperbolic)
{
    LayoutPanel(style);
    return (hyperbolic ? hyperbolic_ : inverse_).at(static_cast<std::size_t>(style)) != nullptr;
}

bool TCalcForm::Modifier(TCalcStyles style, bool hyperbolic)
{
    LayoutPanel(style);
    const QCheckBox* box =
        (hyperbolic ? hyperbolic_ : inverse_).at(static_cast<std::size_t>(style));
    return box && box->isChecked();
}

void TCalcForm::SetModifier(TCalcStyles style, bool hyperbolic, bool on)
{
    LayoutPanel(style);
    if (QCheckBox* box = (hyperbolic ? hyperbolic_ : inverse_).at(static_cast<std::size_t>(style)))
        box->setChecked(on);
    FocusEdit();
}

// The names the controls are known by, once their layout exists.
void TCalcForm::NameControls(TCalcStyles style)
{
    switch (style) {
    case ccStandard:
        pnlCalcStd = layouts_[style];
        pnlStdDisp = displays_[style];
        break;
    case ccScientific:
        pnlCalcSci = layouts_[style];
        pnlSciDisp = displays_[style];
        cbInv1 = inverse_[style];
        cbHyp1 = hyperbolic_[style];
        std::tie(rDeg, rRad, rGrad) = std::tuple_cat(angleButtons_[style]);
        break;
    case ccFinancial:
        pnlCalcFin = layouts_[style];
        pnlFinDisp = displays_[style];
        break;
    case ccStatistical:
        pnlCalcStat = layouts_[style];
        pnlStatDisp = displays_[style];
        break;
    case ccExtended:
        pnlCalcExt = layouts_[style];
        pnlExtDisp = displays_[style];
        cbInv2 = inverse_[style];
        std::tie(rdeg2, rrad2, rgrad2) = std::tuple_cat(angleButtons_[style]);
        break;
    }
}

void TCalcForm::BuildLayout(TCalcStyles style)
{
    const keypad::Layout& def = keypad::Layouts().at(static_cast<std::size_t>(style));
    auto* layout = new QFrame(this);
    layout->setObjectName(Text(def.panel));
    layout->setFrameShape(QFrame::NoFrame);
    layouts_[style] = layout;

    auto* display = new TCalcDisplay(layout);
    display->setObjectName(Text(def.display));
    // The display's two small lines make the layout taller; the keys keep their sizes.
    const int displayHeight = TCalcDisplay::HeightFor(display->font());
    const int extra = displayHeight - 25;
    layout->setGeometry(0, 0, def.width, def.height + extra);
    display->setGeometry(4, 4, def.width - 8, displayHeight);
    display->installEventFilter(this);
    display->setAccessibleName(tr("Display", "the calculator's result display"));
    displays_[style] = display;
    display->Show(shown_);
    display->ShowTape(tape_);
    display->ShowUnit(UnitCaption());
    display->ShowResultLine(resultLine_, resultLineIsError_);

    // A regular grid under the display; the boxes, where there are any, take its first row.
    const int top = 33 + extra, bottom = def.height + extra - 4;
    const bool boxRow = !def.boxes.empty();
    const int rowCount = static_cast<int>(def.rows.size()) + (boxRow ? 1 : 0);
    const int rowH = (bottom - top) / rowCount;
    for (const keypad::Box& box : def.boxes)
        BuildBox(style, box, QRect(box.x, top + 1, box.width, rowH - 2));
    int row = boxRow ? 1 : 0;
    for (const keypad::Row& r : def.rows) {
        const int cell = (def.width - 8) / r.columns;
        int col = r.first;
        std::vector<QToolButton*> keys;
        for (const keypad::Key& k : r.keys) {
            QToolButton* key = MakeKey(layout, style, k);
            key->setGeometry(4 + col * cell + 1, top + row * rowH + 1, cell - 2, rowH - 2);
            keys.push_back(key);
            ++col;
        }
        FitRow(keys);
        rows_[style].push_back(std::move(keys));
        ++row;
    }
    NameControls(style);
    ColourKeys(style);
    // A layout built late shows the unit the evaluator uses now.
    const auto& angle = angleButtons_[style];
    const TAngleTypes unit = evaluator_->AngleUnit;
    if (QRadioButton* b = angle.at(unit == Degrees ? 0 : unit == Radians ? 1 : 2))
        b->setChecked(true);
}

void TCalcForm::BuildBox(TCalcStyles style, const keypad::Box& box, QRect area)
{
    auto* frame = new TGroupFrame(layouts_[style]);
    frame->setObjectName(Text(box.name));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(area);
    frame->setAccessibleName(box.kind == keypad::BoxKind::Angle ? tr("Angle unit")
                                                                : tr("Function modifiers"));
    const int h = area.height() - 2;
    const int radioW = (area.width() - box.inset - 2) / 3;
    for (std::size_t i = 0; i < box.toggles.size(); ++i) {
        const keypad::Toggle& t = box.toggles[i];
        const int n = static_cast<int>(i);
        QAbstractButton* button = nullptr;
        if (box.kind == keypad::BoxKind::Modifiers) {
            auto* c = new QCheckBox(Text(t.caption), frame);
            c->setGeometry(box.inset + 56 * n, 1, 46, h);
            (i == 0 ? inverse_ : hyperbolic_)[style] = c;
            connect(c, &QCheckBox::toggled, this, [this, style] {
                ShowTrigCaptions(style);
                FocusEdit();
                emit ModifiersChanged();
            });
            button = c;
        } else {
            auto* r = new QRadioButton(Text(t.caption), frame);
            r->setGeometry(box.inset + n * radioW, 1, radioW, h);
            angleButtons_[style].at(i) = r;
            // Toggled, not clicked: a screen reader's toggle action sets the unit too.
            connect(r, &QRadioButton::toggled, this, [this, style](bool on) {
                if (on)
                    AngleButtonClicked(style);
            });
            button = r;
        }
        button->setObjectName(Text(t.name));
        button->setFocusPolicy(Qt::NoFocus);
        SetSmallFont(button);
        button->setToolTip(Described(t.description));
        button->setAccessibleDescription(Described(t.description));
    }
}

QToolButton* TCalcForm::MakeKey(QFrame* layout, TCalcStyles style, const keypad::Key& def)
{
    const std::string_view prefix = keypad::Layouts().at(static_cast<std::size_t>(style)).keyPrefix;
    auto* key = new QToolButton(layout);
    key->setObjectName(Text(prefix) + u'_' + Text(def.caption));
    key->setAutoRaise(true);
    SetSmallFont(key);
    // The keys never take the focus: typing always goes to the expression line.
    key->setFocusPolicy(Qt::NoFocus);
    key->setText(def.action == keypad::Action::DecimalPoint        ? decimalSeparator_
                 : def.action == keypad::Action::ArgumentSeparator ? argumentSeparator_
                                                                   : Text(def.caption));
    key->setToolTip(Described(def.description));
    key->setAccessibleName(Described(def.description));
    keys_[style].emplace_back(key, def.colour);
    if (def.action == keypad::Action::Function)
        trigKeys_[style].push_back({key, Text(def.caption)});
    ConnectKey(key, def);
    return key;
}

// Each caption in its designed hue where that is readable on the keys' face, else in the same
// hue darker (or lighter on a dark face) until it is.
void TCalcForm::ColourKeys(TCalcStyles style)
{
    for (const auto& [key, colour] : keys_[style]) {
        // The face is the parent's: a new palette reaches the parent before its keys.
        QPalette pal = key->palette();
        const QColor face = key->parentWidget()->palette().color(QPalette::Window);
        pal.setColor(QPalette::ButtonText,
                     Readable(QColor(Text(keypad::ColourName(colour))), face));
        key->setPalette(pal);
    }
}

void TCalcForm::ConnectKey(QToolButton* key, const keypad::Key& def)
{
    using enum keypad::Action;
    Handler handler = nullptr;
    switch (def.action) {
    case Append: {
        const QString text = Text(def.text);
        // A function that takes arguments and comes with both parentheses ("combin()"): the
        // caret goes between them, so the arguments typed next go inside.
        int back = 0;
        if (text.endsWith(QStringLiteral("()"))) {
            const BuiltinRow* row = FindBuiltin(ToEngineText(text.chopped(1)));
            if (row && row->rule.kind != ArgRule::EmptyOnly)
                back = 1;
        }
        connect(key, &QToolButton::clicked, this, [this, text, back] { this->Append(text, back); });
        return;
    }
    case DecimalPoint:
    case ArgumentSeparator:
        // The caption is the separator of the regional settings.
        connect(key, &QToolButton::clicked, this, [this, key] { this->Append(key->text()); });
        return;
    case Function:
        connect(key, &QToolButton::clicked, this, [this, key] { FunctionClick(key->text()); });
        return;
    case Clear:
        handler = &TCalcForm::ClearClick;
        break;
    case Back:
        handler = &TCalcForm::BackClick;
        break;
    case Equals:
        handler = &TCalcForm::EqualsClick;
        break;
    case SqrtNow:
        handler = &TCalcForm::sqrtNowClick;
        break;
    case InverseNow:
        handler = &TCalcForm::InverseNowClick;
        break;
    case PlusMinus:
        handler = &TCalcForm::PlusMinusClick;
        break;
    case StoreX:
        handler = &TCalcForm::SetXClick;
        break;
    case StoreY:
        handler = &TCalcForm::SetYClick;
        break;
    case StoreZ:
        handler = &TCalcForm::SetZClick;
        break;
    }
    connect(key, &QToolButton::clicked, this, handler);
}

// A trigonometric key's caption, and a description that says what it now appends.
void TCalcForm::SetKeyCaption(QToolButton* key, const QString& caption)
{
    key->setText(caption);
    QString base = caption;
    const bool inverse = base.startsWith(u'a');
    if (inverse)
        base.remove(0, 1);
    const bool hyperbolic = base.endsWith(u'h');
    if (hyperbolic)
        base.chop(1);
    // Whole phrases, so that a translation can order the words its own way.
    static const char* const kWhat[4][3] = {
        {QT_TR_NOOP("Sine"), QT_TR_NOOP("Cosine"), QT_TR_NOOP("Tangent")},
        {QT_TR_NOOP("Hyperbolic sine"), QT_TR_NOOP("Hyperbolic cosine"),
         QT_TR_NOOP("Hyperbolic tangent")},
        {QT_TR_NOOP("Inverse sine"), QT_TR_NOOP("Inverse cosine"), QT_TR_NOOP("Inverse tangent")},
        {QT_TR_NOOP("Inverse hyperbolic sine"), QT_TR_NOOP("Inverse hyperbolic cosine"),
         QT_TR_NOOP("Inverse hyperbolic tangent")}};
    const int function = base == QLatin1String("sin") ? 0 : base == QLatin1String("cos") ? 1 : 2;
    const QString what = tr(kWhat[(inverse ? 2 : 0) + (hyperbolic ? 1 : 0)][function]);
    key->setToolTip(what);
    key->setAccessibleName(what);
}

void TCalcForm::FocusEdit()
{
    editCalc->setFocus(Qt::OtherFocusReason);
}

void TCalcForm::Append(const QString& text, int caretBack)
{
    undoKept_ = false;
    editCalc->InsertAsTyped(text);
    if (caretBack > 0)
        editCalc->cursorBackward(false, caretBack);
    FocusEdit();
}

bool TCalcForm::EvaluateAndShow(const QString& text, int offset)
{
    previewTimer_->stop();
    preview_->Cancel();
    std::string result;
    bool failed = false;
    try {
        evaluator_->SetExpression(ToEngineText(text));
        result = evaluator_->EvaluateText();
    } catch (...) {
        result = evaluator_->LastError();
        failed = true;
    }
    const QString shown = FromEngineText(result);
    if (failed) {
        // The expression stays to be mended, with the place the engine names marked.
        ShowResultLine(shown, true);
        const int at = ReportedPosition(result) - 1 - offset;
        if (at >= 0 && at < editCalc->text().size())
            editCalc->MarkError(at);
        else
            editCalc->end(false);
        FocusEdit();
        return true;
    }
    KeepForUndo();
    tape_ = text + QStringLiteral(" =");
    settingResult_ = true;
    editCalc->setText(shown);
    // An unchanged text raises no change; the displays must still drop the "0." of C.
    editCalcChange(editCalc->text());
    settingResult_ = false;
    editCalc->SetFreshResult(true);
    ShowResultLine(QString(), false);
    FocusEdit();
    return false;
}

void TCalcForm::KeepForUndo()
{
    undoText_ = editCalc->text();
    undoKept_ = true;
}

void TCalcForm::Undo()
{
    if (undoKept_) {
        // Undoing twice brings the result back again.
        const QString now = editCalc->text();
        editCalc->setText(undoText_);
        undoText_ = now;
    } else {
        editCalc->undo();
    }
    FocusEdit();
}

void TCalcForm::StoreResultIn(const char* name)
{
    const bool failed = EvaluateAndShow(editCalc->text(), 0);
    // The value is what "=" showed: the result, or the message of a failure.
    const QString value = failed ? resultLine_ : editCalc->text();
    // X, Y and Z are always valid names: storing cannot fail.
    evaluator_->SetVariable(name, Variant::FromText(ToEngineText(value)));
    editCalc->Rehighlight();
    FocusEdit();
}

void TCalcForm::FunctionClick(const QString& caption)
{
    Append(caption + u'(');
}

void TCalcForm::ClearClick()
{
    if (!editCalc->text().isEmpty())
        KeepForUndo();
    previewTimer_->stop();
    preview_->Cancel();
    editCalc->setText(QString());
    editCalc->SetFreshResult(false);
    tape_.clear();
    ShowResultLine(QString(), false);
    ShowInDisplays(QStringLiteral("0") + decimalSeparator_);
    FocusEdit();
}

void TCalcForm::BackClick()
{
    // The character before the caret, or the selection (a marked error is selected).
    if (editCalc->hasSelectedText())
        editCalc->del();
    else
        editCalc->backspace();
    editCalc->SetFreshResult(false);
    SchedulePreview();
    FocusEdit();
}

void TCalcForm::EqualsClick()
{
    const QString expression = editCalc->text();
    const bool failed = EvaluateAndShow(expression, 0);
    emit Evaluated(expression, failed ? resultLine_ : editCalc->text(), failed);
}
void TCalcForm::sqrtNowClick()
{
    EvaluateAndShow(QStringLiteral("sqrt(") + editCalc->text() + u')', 5);
}
void TCalcForm::InverseNowClick()
{
    EvaluateAndShow(QStringLiteral("1/(") + editCalc->text() + u')', 3);
}
void TCalcForm::PlusMinusClick()
{
    EvaluateAndShow(QStringLiteral("-(") + editCalc->text() + u')', 2);
}
void TCalcForm::SetXClick()
{
    StoreResultIn("X");
}
void TCalcForm::SetYClick()
{
    StoreResultIn("Y");
}
void TCalcForm::SetZClick()
{
    StoreResultIn("Z");
}

// sin reads asin with Inv, sinh with Hyp, asinh with both.
void TCalcForm::ShowTrigCaptions(TCalcStyles style)
{
    const QCheckBox* inv = inverse_[style];
    const QCheckBox* hyp = hyperbolic_[style];
    const QString prefix = inv && inv->isChecked() ? QStringLiteral("a") : QString();
    const QString suffix = hyp && hyp->isChecked() ? QStringLiteral("h") : QString();
    for (const TrigKey& k : trigKeys_[style])
        SetKeyCaption(k.key, prefix + k.base + suffix);
    for (const auto& row : rows_[style])
        FitRow(row);
}

void TCalcForm::AngleButtonClicked(TCalcStyles style)
{
    const auto& [deg, rad, grad] = angleButtons_[style];
    const TAngleTypes unit = deg->isChecked() ? Degrees : grad->isChecked() ? Gradians : Radians;
    if (unit == evaluator_->AngleUnit)
        return;
    evaluator_->AngleUnit = unit;
    ShowAngleUnit();
    FocusEdit();
}

// The key captions' words: part of the keypad, not translated.
QString TCalcForm::UnitCaption() const
{
    switch (evaluator_->AngleUnit) {
    case Degrees:
        return QStringLiteral("Deg");
    case Radians:
        return QStringLiteral("Rad");
    case Gradians:
        return QStringLiteral("Grad");
    }
    return {};
}

void TCalcForm::ShowAngleUnit()
{
    // Every layout shows the one unit the evaluator uses.
    const TAngleTypes unit = evaluator_->AngleUnit;
    const std::size_t index = unit == Degrees ? 0 : unit == Radians ? 1 : 2;
    for (const auto& buttons : angleButtons_)
        if (buttons[index])
            buttons[index]->setChecked(true);
    for (TCalcDisplay* d : displays_)
        if (d)
            d->ShowUnit(UnitCaption());
    SchedulePreview();
    emit AngleUnitChanged();
}

void TCalcForm::SetPreviewEnabled(bool on)
{
    previewEnabled_ = on;
    if (!on) {
        previewTimer_->stop();
        preview_->Cancel();
        if (!resultLineIsError_)
            ShowResultLine(QString(), false);
    } else {
        SchedulePreview();
    }
}

void TCalcForm::SchedulePreview()
{
    if (!previewEnabled_ || settingResult_)
        return;
    if (!resultLineIsError_)
        ShowResultLine(QString(), false);
    preview_->Cancel();
    if (editCalc->text().trimmed().isEmpty() || editCalc->FreshResult())
        previewTimer_->stop();
    else
        previewTimer_->start();
}

void TCalcForm::ShowResultLine(const QString& text, bool error)
{
    if (text == resultLine_ && error == resultLineIsError_)
        return;
    resultLine_ = text;
    resultLineIsError_ = error;
    for (TCalcDisplay* d : displays_)
        if (d)
            d->ShowResultLine(text, error);
    emit ResultLineChanged(text);
}

void TCalcForm::editCalcChange(const QString& text)
{
    // Any change but the result's own ends the message of the last failure; a new expression
    // after a result keeps that evaluation on the tape line.
    ShowInDisplays(text);
    if (!settingResult_) {
        if (resultLineIsError_)
            ShowResultLine(QString(), false);
        SchedulePreview();
    }
}

void TCalcForm::ShowInDisplays(const QString& text)
{
    shown_ = text;
    const bool tapeChanged = tape_ != shownTape_;
    shownTape_ = tape_;
    for (TCalcDisplay* d : displays_) {
        if (!d)
            continue;
        d->Show(text);
        if (tapeChanged)
            d->ShowTape(tape_);
    }
}

void TCalcForm::pnlStdDispClick()
{
    FocusEdit();
}

bool TCalcForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editCalc) {
        if (event->type() == QEvent::ShortcutOverride) {
            // A host's own Copy, Cut and Paste shortcuts win over the line's; without them
            // the line does them itself.
            auto* ke = static_cast<QKeyEvent*>(event);
            if (ke->matches(QKeySequence::Copy) || ke->matches(QKeySequence::Paste) ||
                ke->matches(QKeySequence::Cut))
                return true;
        } else if (event->type() == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(event);
            if (ke->matches(QKeySequence::Undo)) {
                Undo();
                return true;
            }
            switch (ke->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                EqualsClick();
                return true;
            case Qt::Key_Delete:
                // Delete clears the expression, as C does, unless text is selected.
                if (editCalc->hasSelectedText())
                    break;
                ClearClick();
                return true;
            case Qt::Key_Escape:
                ClearClick();
                return true;
            case Qt::Key_Up:
            case Qt::Key_Down:
                emit HistoryStep(ke->key() == Qt::Key_Up ? -1 : 1);
                return true;
            case Qt::Key_Period:
            case Qt::Key_Comma:
                if (ke->modifiers() & Qt::KeypadModifier) {
                    editCalc->InsertAsTyped(decimalSeparator_);
                    return true;
                }
                break;
            default:
                break;
            }
        }
    } else if (event->type() == QEvent::MouseButtonPress ||
               event->type() == QEvent::MouseButtonDblClick) {
        // A click on a display's other lines brings the focus back to the expression.
        pnlStdDispClick();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tallybox
