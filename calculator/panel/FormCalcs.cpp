// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "FormCalcs.h"

#include "calculator/keypad/KeypadLayouts.h"
#include "calculator/panel/AccessibleFactory.h"

#include <limits>
#include <string>
#include <tuple>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QRadioButton>
#include <QToolButton>

namespace tallybox {

std::string ToEngineText(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString FromEngineText(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {

// One Latin-1 character for a separator; spaces outside Latin-1 (narrow no-break space)
// become the no-break space, anything else the fallback.
char Latin1Char(const QString& s, char fallback)
{
    if (s.size() != 1)
        return fallback;
    const QChar c = s.at(0);
    if (c.unicode() < 256)
        return static_cast<char>(c.unicode());
    if (c.isSpace())
        return '\xA0';
    return fallback;
}

bool IsLatin1(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() > 255)
            return false;
    return true;
}

const QString kInitialDisplay = QStringLiteral("0.");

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
void SetSmallFont(QWidget* w)
{
    QFont f = w->font();
    f.setPointSize(8);
    w->setFont(f);
}

// A caption keeps a margin on both sides, so neighbouring captions never read as one word:
// a long one gets a smaller face.
constexpr int kCaptionMargin = 4;
void FitCaption(QToolButton* key)
{
    QFont f = key->font();
    f.setPointSize(8);
    while (f.pointSize() > 6 &&
           QFontMetrics(f).horizontalAdvance(key->text()) + 2 * kCaptionMargin > key->width())
        f.setPointSize(f.pointSize() - 1);
    key->setFont(f);
}

} // namespace

namespace {

// The display as a screen reader sees it: named "Display", its whole text as the value and
// through the text interface, read-only.
class DisplayAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit DisplayAccessible(TCalcDisplay* display)
        : QAccessibleWidget(display, QAccessible::StaticText)
    {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? Whole() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    // Nothing to select and no caret: the display only shows.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return Whole().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Whole().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QString Whole() const { return static_cast<const TCalcDisplay*>(object())->WholeText(); }
};

} // namespace

TCalcDisplay::TCalcDisplay(QWidget* parent)
    : QLabel(parent)
{
    InstallAccessibleFactory<TCalcDisplay, DisplayAccessible>();
    setTextFormat(Qt::PlainText);
    // A plain dark line: a sunken bevel's light edges vanish against the white.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setIndent(4);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
}

// "..." marks what does not fit; the tooltip and the description hold the whole text.
void TCalcDisplay::Show(const QString& text, Qt::TextElideMode elide)
{
    const QString before = whole_;
    whole_ = text;
    const int room = contentsRect().width() - 2 * indent();
    const QString shown = fontMetrics().elidedText(text, elide, room);
    setText(shown);
    setToolTip(shown == text ? QString() : text);
    setAccessibleDescription(text);
    if (before != text && QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, before, text);
        QAccessible::updateAccessibility(&event);
    }
}

void ApplySystemLocale(NumberFormat& format)
{
    const QLocale loc = QLocale::system();
    // The C locale knows no currency: keep the engine's defaults then.
    if (loc.language() == QLocale::C)
        return;
    format.DecimalSeparator = Latin1Char(loc.decimalPoint(), '.');
    format.CurrencyDecimalSeparator.assign(1, format.DecimalSeparator);
    const char group = Latin1Char(loc.groupSeparator(), 0);
    format.ThousandSeparator.clear();
    if (group != 0 && group != format.DecimalSeparator)
        format.ThousandSeparator.assign(1, group);

    QString symbol = loc.currencySymbol(QLocale::CurrencySymbol);
    if (!IsLatin1(symbol))
        symbol = loc.currencySymbol(QLocale::CurrencyIsoCode);
    if (symbol.isEmpty() || !IsLatin1(symbol))
        return;
    format.CurrencySymbol = ToEngineText(symbol);

    // Qt gives no direct access to the placement rules: read them off a sample amount.
    const QString plus = loc.toCurrencyString(1.5, symbol);
    const QString minus = loc.toCurrencyString(-1.5, symbol);
    const qsizetype at = plus.indexOf(symbol);
    if (at < 0)
        return;
    format.SymbolBefore = at == 0 || (at > 0 && !plus.at(0).isDigit());
    const QString dec = loc.decimalPoint();
    const qsizetype decAt = plus.indexOf(dec);
    int decimals = 0;
    if (decAt >= 0)
        for (qsizetype i = decAt + dec.size(); i < plus.size() && plus.at(i).isDigit(); ++i)
            ++decimals;
    format.CurrencyDecimals = decimals;
    const QChar next =
        format.SymbolBefore
            ? (at + symbol.size() < plus.size() ? plus.at(at + symbol.size()) : QChar())
            : (at > 0 ? plus.at(at - 1) : QChar());
    format.SymbolSeparatedBySpace = next.isSpace();
    format.NegativeInParentheses = minus.startsWith(u'(');
}

TCalcForm::TCalcForm(QWidget* parent)
    : QWidget(parent)
    , evaluator_(std::make_unique<TccEvalObject>())
{
    setObjectName(QStringLiteral("CalcForm"));
    ApplySystemLocale(evaluator_->Format);
    decimalSeparator_ = QString(QLatin1Char(evaluator_->Format.DecimalSeparator));
    // The lexer takes ";" between arguments where the comma is the decimal separator.
    if (evaluator_->Format.DecimalSeparator == ',')
        argumentSeparator_ = QStringLiteral(";");

    editCalc = new QLineEdit(this);
    editCalc->setObjectName(QStringLiteral("editCalc"));
    editCalc->setMaxLength(std::numeric_limits<int>::max());
    editCalc->setGeometry(96, 627, 121, 21);
    editCalc->setAccessibleName(tr("Expression"));
    editCalc->installEventFilter(this);
    connect(editCalc, &QLineEdit::textChanged, this, &TCalcForm::editCalcChange);
    // Typing after "=" or C makes the line edit's own undo the one that counts.
    connect(editCalc, &QLineEdit::textEdited, this, [this] { undoKept_ = false; });

    shown_ = kInitialDisplay;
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

QCheckBox* TCalcForm::InverseBox(TCalcStyles style)
{
    LayoutPanel(style);
    return inverse_.at(static_cast<std::size_t>(style));
}

QCheckBox* TCalcForm::HyperbolicBox(TCalcStyles style)
{
    LayoutPanel(style);
    return hyperbolic_.at(static_cast<std::size_t>(style));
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
    layout->setGeometry(0, 0, def.width, def.height);
    layouts_[style] = layout;

    auto* display = new TCalcDisplay(layout);
    display->setObjectName(Text(def.display));
    display->setGeometry(4, 4, def.width - 8, 25);
    display->installEventFilter(this);
    display->setAccessibleName(tr("Display", "the calculator's result display"));
    display->Show(shown_, showingError_ ? Qt::ElideRight : Qt::ElideLeft);
    displays_[style] = display;

    // A regular grid under the display; the boxes, where there are any, take its first row.
    const int top = 33, bottom = def.height - 4;
    const bool boxRow = !def.boxes.empty();
    const int rowCount = static_cast<int>(def.rows.size()) + (boxRow ? 1 : 0);
    const int rowH = (bottom - top) / rowCount;
    for (const keypad::Box& box : def.boxes)
        BuildBox(style, box, QRect(box.x, top + 1, box.width, rowH - 2));
    int row = boxRow ? 1 : 0;
    for (const keypad::Row& r : def.rows) {
        const int cell = (def.width - 8) / r.columns;
        int col = r.first;
        for (const keypad::Key& k : r.keys) {
            QToolButton* key = MakeKey(layout, style, k);
            key->setGeometry(4 + col * cell + 1, top + row * rowH + 1, cell - 2, rowH - 2);
            FitCaption(key);
            ++col;
        }
        ++row;
    }
    NameControls(style);
    // A layout built late shows the unit the evaluator uses now.
    const auto& angle = angleButtons_[style];
    const TAngleTypes unit = evaluator_->AngleUnit;
    if (QRadioButton* b = angle.at(unit == Degrees ? 0 : unit == Radians ? 1 : 2))
        b->setChecked(true);
}

void TCalcForm::BuildBox(TCalcStyles style, const keypad::Box& box, QRect area)
{
    auto* frame = new QFrame(layouts_[style]);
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
    // The keys never take the focus: typing always extends the expression in editCalc.
    key->setFocusPolicy(Qt::NoFocus);
    key->setText(def.action == keypad::Action::DecimalPoint        ? decimalSeparator_
                 : def.action == keypad::Action::ArgumentSeparator ? argumentSeparator_
                                                                   : Text(def.caption));
    key->setToolTip(Described(def.description));
    key->setAccessibleName(Described(def.description));
    QPalette pal = key->palette();
    pal.setColor(QPalette::ButtonText, QColor(Text(keypad::ColourName(def.colour))));
    key->setPalette(pal);
    if (def.action == keypad::Action::Function)
        trigKeys_[style].push_back({key, Text(def.caption)});
    ConnectKey(key, def);
    return key;
}

void TCalcForm::ConnectKey(QToolButton* key, const keypad::Key& def)
{
    using enum keypad::Action;
    Handler handler = nullptr;
    switch (def.action) {
    case Append: {
        const QString text = Text(def.text);
        connect(key, &QToolButton::clicked, this, [this, text] { this->Append(text); });
        return;
    }
    case DecimalPoint:
    case ArgumentSeparator:
        // The caption is the separator of the regional settings.
        connect(key, &QToolButton::clicked, this, [this, key] { this->Append(key->text()); });
        return;
    case Function:
        handler = &TCalcForm::FunctionClick;
        break;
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
    FitCaption(key);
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
    editCalc->end(false);
}

void TCalcForm::Append(const QString& text)
{
    editCalc->setText(editCalc->text() + text);
    FocusEdit();
}

bool TCalcForm::EvaluateAndShow(const QString& text)
{
    std::string result;
    bool failed = false;
    try {
        evaluator_->SetExpression(ToEngineText(text));
        result = evaluator_->EvaluateText();
    } catch (...) {
        // Every failure shows the evaluator's message in place of the expression.
        result = evaluator_->LastError();
        failed = true;
    }
    KeepForUndo();
    showingError_ = failed;
    settingResult_ = true;
    editCalc->setText(FromEngineText(result));
    // An unchanged text raises no change; the displays must still drop the "0." of C.
    editCalcChange(editCalc->text());
    settingResult_ = false;
    FocusEdit();
    return failed;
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
    EvaluateAndShow(editCalc->text());
    try {
        evaluator_->SetVariable(name, Variant::FromText(ToEngineText(editCalc->text())));
    } catch (...) {
        editCalc->setText(FromEngineText(evaluator_->LastError()));
    }
    FocusEdit();
}

void TCalcForm::FunctionClick()
{
    if (auto* key = qobject_cast<QToolButton*>(sender()))
        Append(key->text() + u'(');
}

void TCalcForm::ClearClick()
{
    if (!editCalc->text().isEmpty())
        KeepForUndo();
    editCalc->setText(QString());
    ShowInDisplays(kInitialDisplay);
    displayText_.clear();
    FocusEdit();
}

void TCalcForm::BackClick()
{
    QString t = editCalc->text();
    if (!t.isEmpty()) {
        t.chop(1);
        editCalc->setText(t);
    }
    FocusEdit();
}

void TCalcForm::EqualsClick()
{
    const QString expression = editCalc->text();
    const bool failed = EvaluateAndShow(expression);
    emit Evaluated(expression, editCalc->text(), failed);
}
void TCalcForm::sqrtNowClick()
{
    EvaluateAndShow(QStringLiteral("sqrt(") + editCalc->text() + u')');
}
void TCalcForm::InverseNowClick()
{
    EvaluateAndShow(QStringLiteral("1/(") + editCalc->text() + u')');
}
void TCalcForm::PlusMinusClick()
{
    EvaluateAndShow(QStringLiteral("-(") + editCalc->text() + u')');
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

void TCalcForm::InvHypSciCheck()
{
    ShowTrigCaptions(ccScientific);
    FocusEdit();
}

void TCalcForm::cbInv2Click()
{
    ShowTrigCaptions(ccExtended);
    FocusEdit();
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
}

void TCalcForm::DegRadGradSciClick()
{
    AngleButtonClicked(ccScientific);
}

void TCalcForm::DegRadGradExtClick()
{
    AngleButtonClicked(ccExtended);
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

void TCalcForm::ShowAngleUnit()
{
    // Every layout shows the one unit the evaluator uses.
    const TAngleTypes unit = evaluator_->AngleUnit;
    const std::size_t index = unit == Degrees ? 0 : unit == Radians ? 1 : 2;
    for (const auto& buttons : angleButtons_)
        if (buttons[index])
            buttons[index]->setChecked(true);
    emit AngleUnitChanged();
}

void TCalcForm::editCalcChange(const QString& text)
{
    if (!settingResult_)
        showingError_ = false;
    ShowInDisplays(text);
}

void TCalcForm::ShowInDisplays(const QString& text)
{
    displayText_ = text;
    shown_ = text;
    for (TCalcDisplay* d : displays_)
        if (d)
            d->Show(text, showingError_ ? Qt::ElideRight : Qt::ElideLeft);
}

void TCalcForm::pnlStdDispClick()
{
    FocusEdit();
}

bool TCalcForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editCalc) {
        if (event->type() == QEvent::ShortcutOverride) {
            // Leave copy and paste to the host's shortcuts (the main window's own buffer).
            auto* ke = static_cast<QKeyEvent*>(event);
            if (ke->matches(QKeySequence::Copy) || ke->matches(QKeySequence::Paste) ||
                ke->matches(QKeySequence::Cut))
                return true;
        } else if (event->type() == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(event);
            // The system clipboard stays out of the expression.
            if (ke->matches(QKeySequence::Copy) || ke->matches(QKeySequence::Paste) ||
                ke->matches(QKeySequence::Cut))
                return true;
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
            case Qt::Key_Escape:
                ClearClick();
                return true;
            case Qt::Key_Period:
            case Qt::Key_Comma:
                if (ke->modifiers() & Qt::KeypadModifier) {
                    editCalc->insert(decimalSeparator_);
                    return true;
                }
                break;
            default:
                break;
            }
        }
    } else if (event->type() == QEvent::MouseButtonPress ||
               event->type() == QEvent::MouseButtonDblClick) {
        // A click on a display only brings the focus back to the expression.
        pnlStdDispClick();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tallybox
