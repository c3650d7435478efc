// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "FormCalcs.h"

#include <limits>

#include <QCheckBox>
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

// Key captions such as "avedev" must fit their keys whatever font the host uses; the size
// is fixed, the family still follows the host.
void SetSmallFont(QWidget* w)
{
    QFont f = w->font();
    f.setPointSize(8);
    w->setFont(f);
}

} // namespace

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
    editCalc->setAccessibleName(QStringLiteral("Expression"));
    editCalc->installEventFilter(this);
    connect(editCalc, &QLineEdit::textChanged, this, &TCalcForm::editCalcChange);

    BuildLayouts();
    ShowAngleUnit();
}

TCalcForm::~TCalcForm() = default;

QFrame* TCalcForm::LayoutPanel(TCalcStyles style) const
{
    return layouts_.at(static_cast<std::size_t>(style));
}
QLabel* TCalcForm::Display(TCalcStyles style) const
{
    return displays_.at(static_cast<std::size_t>(style));
}

void TCalcForm::BuildLayouts()
{
    constexpr KeyClass D = kDigit, O = kOperator, F = kFunction, K = kClear;
    const TCalcForm::Handler J = &TCalcForm::JustCaption, Fn = &TCalcForm::FunctionClick;

    // Keys shared by several layouts.
    const KeyDef back{"Back", &TCalcForm::BackClick, K, "Delete the last character"};
    const KeyDef clear{"C", &TCalcForm::ClearClick, K, "Clear the expression"};
    const KeyDef k0{"0", J, D, "Digit 0"}, k1{"1", J, D, "Digit 1"}, k2{"2", J, D, "Digit 2"},
        k3{"3", J, D, "Digit 3"}, k4{"4", J, D, "Digit 4"}, k5{"5", J, D, "Digit 5"},
        k6{"6", J, D, "Digit 6"}, k7{"7", J, D, "Digit 7"}, k8{"8", J, D, "Digit 8"},
        k9{"9", J, D, "Digit 9"};
    const KeyDef point{".", J, D, "Decimal separator"};
    const KeyDef plus{"+", J, O, "Add"}, minus{"-", J, O, "Subtract"}, times{"*", J, O, "Multiply"},
        divide{"/", J, O, "Divide"}, percent{"%", J, O, "Percent"};
    const KeyDef comma{",", J, O, "Argument separator"}, open{"(", J, O, "Open parenthesis"},
        close{")", J, O, "Close parenthesis"};
    const KeyDef varX{"X", J, O, "Variable X"}, varY{"Y", J, O, "Variable Y"},
        varZ{"Z", J, O, "Variable Z"};
    const KeyDef setX{"->X", &TCalcForm::SetXClick, O, "Store the result in X"};
    const KeyDef setY{"->Y", &TCalcForm::SetYClick, O, "Store the result in Y"};
    const KeyDef setZ{"->Z", &TCalcForm::SetZClick, O, "Store the result in Z"};
    const KeyDef equals{"=", &TCalcForm::EqualsClick, O, "Evaluate the expression"};
    const KeyDef negate{"+/-", &TCalcForm::PlusMinusClick, O, "Change the sign of the result"};
    const KeyDef inverse{"1/x", &TCalcForm::InverseNowClick, F, "Reciprocal of the result"};
    const KeyDef pi{"PI", &TCalcForm::PIClick, F, "Pi"};
    const KeyDef power{"x^y", &TCalcForm::PowerClick, F, "Power: x to the power y"};

    pnlCalcStd = BuildLayout(
        "pnlCalcStd", ccStandard, 285, 217, "pnlStdDisp", false,
        {{6, 4, {back, clear}},
         {6, 0, {varX, k7, k8, k9, divide, {"sqrt", &TCalcForm::sqrtNowClick, F, "Square root"}}},
         {6, 0, {varY, k4, k5, k6, times, percent}},
         {6, 0, {setX, k1, k2, k3, minus, inverse}},
         {6, 0, {setY, k0, negate, point, plus, equals}}});

    pnlCalcSci = BuildLayout("pnlCalcSci", ccScientific, 385, 249, "pnlSciDisp", true,
                             {{9, 4, {comma, open, close, back, clear}},
                              {9,
                               0,
                               {power,
                                {"Exp", Fn, F, "Exponential function"},
                                {"ln", Fn, F, "Natural logarithm"},
                                varX,
                                k7,
                                k8,
                                k9,
                                divide,
                                pi}},
                              {9,
                               0,
                               {{"sqrt", Fn, F, "Square root"},
                                {"sin", Fn, F, "Sine"},
                                {"log", Fn, F, "Logarithm to a base"},
                                varY,
                                k4,
                                k5,
                                k6,
                                times,
                                percent}},
                              {9,
                               0,
                               {{"abs", Fn, F, "Absolute value"},
                                {"cos", Fn, F, "Cosine"},
                                {"fact", Fn, F, "Factorial"},
                                setX,
                                k1,
                                k2,
                                k3,
                                minus,
                                inverse}},
                              {9,
                               0,
                               {{"trunc", Fn, F, "Truncate to a whole number"},
                                {"tan", Fn, F, "Tangent"},
                                {"sign", Fn, F, "Sign"},
                                setY,
                                k0,
                                negate,
                                point,
                                plus,
                                equals}}});

    pnlCalcFin = BuildLayout("pnlCalcFin", ccFinancial, 385, 217, "pnlFinDisp", false,
                             {{9, 4, {comma, open, close, back, clear}},
                              {9,
                               0,
                               {{"db", Fn, F, "Fixed declining balance depreciation"},
                                {"nper", Fn, F, "Number of periods"},
                                {"rate", Fn, F, "Interest rate per period"},
                                varX,
                                k7,
                                k8,
                                k9,
                                divide,
                                {"CrCd", Fn, F, "Credit card type"}}},
                              {9,
                               0,
                               {{"ddb", Fn, F, "Double declining balance depreciation"},
                                {"pmt", Fn, F, "Payment per period"},
                                {"sln", Fn, F, "Straight-line depreciation"},
                                varY,
                                k4,
                                k5,
                                k6,
                                times,
                                percent}},
                              {9,
                               0,
                               {{"fv", Fn, F, "Future value"},
                                {"ppmt", Fn, F, "Principal part of a payment"},
                                {"syd", Fn, F, "Sum-of-years' digits depreciation"},
                                setX,
                                k1,
                                k2,
                                k3,
                                minus,
                                inverse}},
                              {9,
                               0,
                               {{"ipmt", Fn, F, "Interest part of a payment"},
                                {"pv", Fn, F, "Present value"},
                                {"vdb", Fn, F, "Variable declining balance depreciation"},
                                setY,
                                k0,
                                negate,
                                point,
                                plus,
                                equals}}});

    pnlCalcStat = BuildLayout("pnlCalcStat", ccStatistical, 409, 217, "pnlStatDisp", false,
                              {{9, 4, {comma, open, close, back, clear}},
                               {9,
                                0,
                                {{"avedev", Fn, F, "Average absolute deviation"},
                                 {"median", Fn, F, "Median"},
                                 {"stdev", Fn, F, "Standard deviation of a sample"},
                                 varX,
                                 k7,
                                 k8,
                                 k9,
                                 divide,
                                 pi}},
                               {9,
                                0,
                                {{"combin", Fn, F, "Number of combinations"},
                                 {"min", Fn, F, "Smallest value"},
                                 {"stdevp", Fn, F, "Standard deviation of a population"},
                                 varY,
                                 k4,
                                 k5,
                                 k6,
                                 times,
                                 percent}},
                               {9,
                                0,
                                {{"kurt", Fn, F, "Kurtosis"},
                                 {"mode", Fn, F, "Most frequent value"},
                                 {"var", Fn, F, "Variance of a sample"},
                                 setX,
                                 k1,
                                 k2,
                                 k3,
                                 minus,
                                 inverse}},
                               {9,
                                0,
                                {{"max", Fn, F, "Largest value"},
                                 {"permut", Fn, F, "Number of permutations"},
                                 {"varp", Fn, F, "Variance of a population"},
                                 setY,
                                 k0,
                                 negate,
                                 point,
                                 plus,
                                 equals}}});

    pnlCalcExt =
        BuildLayout("pnlCalcExt", ccExtended, 225, 312, "pnlExtDisp", true,
                    {{6,
                      0,
                      {{"sqrt", Fn, F, "Square root"},
                       power,
                       {"log", Fn, F, "Logarithm to a base"},
                       {"log10", Fn, F, "Common logarithm"},
                       {"ln", Fn, F, "Natural logarithm"},
                       {"exp", Fn, F, "Exponential function"}}},
                     {6,
                      0,
                      {{"sin", Fn, F, "Sine"},
                       {"cos", Fn, F, "Cosine"},
                       {"tan", Fn, F, "Tangent"},
                       {"sinh", Fn, F, "Hyperbolic sine"},
                       {"cosh", Fn, F, "Hyperbolic cosine"},
                       {"tanh", Fn, F, "Hyperbolic tangent"}}},
                     {6,
                      0,
                      {{"comb", &TCalcForm::CombClick, F, "Number of combinations"},
                       {"perm", &TCalcForm::PermClick, F, "Number of permutations"},
                       open,
                       close,
                       {"fact", Fn, F, "Factorial"},
                       pi}},
                     {6, 0, {varX, varY, varZ, setX, setY, setZ}},
                     {5, 0, {k7, k8, k9, back, clear}},
                     {5, 0, {k4, k5, k6, times, divide}},
                     {5, 0, {k1, k2, k3, plus, minus}},
                     {5,
                      0,
                      {k0,
                       point,
                       negate,
                       equals,
                       {"1/X", &TCalcForm::InverseNowClick, F, "Reciprocal of the result"}}}});

    // The angle and Inv/Hyp boxes sit in the first row under the display.
    auto box = [](QFrame* layout, const char* name, QRect r) {
        auto* f = new QFrame(layout);
        f->setObjectName(QLatin1String(name));
        f->setFrameStyle(QFrame::Box | QFrame::Sunken);
        f->setGeometry(r);
        return f;
    };
    auto check = [](QFrame* parent, const char* name, const char* text, const char* tip, int x) {
        auto* c = new QCheckBox(QLatin1String(text), parent);
        c->setObjectName(QLatin1String(name));
        c->setFocusPolicy(Qt::NoFocus);
        SetSmallFont(c);
        c->setToolTip(QLatin1String(tip));
        c->setAccessibleDescription(QLatin1String(tip));
        c->setGeometry(x, 1, 46, parent->height() - 2);
        return c;
    };
    auto radio = [](QFrame* parent, const char* name, const char* text, const char* tip, int x,
                    int w) {
        auto* r = new QRadioButton(QLatin1String(text), parent);
        r->setObjectName(QLatin1String(name));
        r->setFocusPolicy(Qt::NoFocus);
        SetSmallFont(r);
        r->setToolTip(QLatin1String(tip));
        r->setAccessibleDescription(QLatin1String(tip));
        r->setGeometry(x, 1, w, parent->height() - 2);
        return r;
    };

    {
        // Scientific: 9 columns of (385 - 8) / 9 pixels, rows of 36.
        const int cell = (385 - 8) / 9, rowH = (249 - 33 - 4) / 6;
        QFrame* invBox = box(pnlCalcSci, "gbInvHyp1", QRect(5, 34, 3 * cell - 2, rowH - 2));
        cbInv1 =
            check(invBox, "cbInv1", "Inv", "Inverse functions on the sin, cos and tan keys", 6);
        cbHyp1 =
            check(invBox, "cbHyp1", "Hyp", "Hyperbolic functions on the sin, cos and tan keys", 62);
        QFrame* angleBox =
            box(pnlCalcSci, "gbAngle1", QRect(5 + 4 * cell, 34, 5 * cell - 2, rowH - 2));
        const int w = (angleBox->width() - 8) / 3;
        rDeg = radio(angleBox, "rDeg", "Deg", "Angles in degrees", 6, w);
        rRad = radio(angleBox, "rRad", "Rad", "Angles in radians", 6 + w, w);
        rGrad = radio(angleBox, "rGrad", "Grad", "Angles in gradians", 6 + 2 * w, w);
        rRad->setChecked(true);
        connect(cbInv1, &QCheckBox::toggled, this, &TCalcForm::InvHypSciCheck);
        connect(cbHyp1, &QCheckBox::toggled, this, &TCalcForm::InvHypSciCheck);
        for (QRadioButton* r : {rDeg, rRad, rGrad})
            connect(r, &QRadioButton::clicked, this, &TCalcForm::DegRadGradSciClick);
    }
    {
        // Extended: 6 columns of (225 - 8) / 6 pixels, rows of 31; the angle box takes
        // what the Inv box leaves.
        const int rowH = (312 - 33 - 4) / 9, invW = 54;
        QFrame* invBox = box(pnlCalcExt, "gbInv2", QRect(5, 34, invW, rowH - 2));
        cbInv2 = check(invBox, "cbInv2", "Inv", "Inverse functions on the trigonometric keys", 6);
        QFrame* angleBox =
            box(pnlCalcExt, "gbAngle2", QRect(5 + invW + 4, 34, 225 - 10 - invW - 4, rowH - 2));
        const int w = (angleBox->width() - 6) / 3;
        rdeg2 = radio(angleBox, "rdeg2", "Deg", "Angles in degrees", 4, w);
        rrad2 = radio(angleBox, "rrad2", "Rad", "Angles in radians", 4 + w, w);
        rgrad2 = radio(angleBox, "rgrad2", "Grad", "Angles in gradians", 4 + 2 * w, w);
        rrad2->setChecked(true);
        connect(cbInv2, &QCheckBox::toggled, this, &TCalcForm::cbInv2Click);
        for (QRadioButton* r : {rdeg2, rrad2, rgrad2})
            connect(r, &QRadioButton::clicked, this, &TCalcForm::DegRadGradExtClick);
    }
}

QFrame* TCalcForm::BuildLayout(const char* name, TCalcStyles style, int width, int height,
                               const char* displayName, bool boxRow,
                               std::initializer_list<RowDef> rows)
{
    auto* layout = new QFrame(this);
    layout->setObjectName(QLatin1String(name));
    layout->setFrameShape(QFrame::NoFrame);
    layout->setGeometry(0, 0, width, height);
    layouts_[style] = layout;

    auto* display = new QLabel(kInitialDisplay, layout);
    display->setObjectName(QLatin1String(displayName));
    display->setTextFormat(Qt::PlainText);
    display->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    display->setLineWidth(1);
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display->setIndent(4);
    display->setAutoFillBackground(true);
    QPalette pal = display->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    display->setPalette(pal);
    display->setGeometry(4, 4, width - 8, 25);
    display->installEventFilter(this);
    displays_[style] = display;

    // A regular grid under the display; each row names its column count and first column.
    const int top = 33, bottom = height - 4;
    const int rowCount = static_cast<int>(rows.size()) + (boxRow ? 1 : 0);
    const int rowH = (bottom - top) / rowCount;
    int row = boxRow ? 1 : 0;
    for (const RowDef& r : rows) {
        const int cell = (width - 8) / r.columns;
        int col = r.first;
        for (const KeyDef& k : r.keys) {
            QToolButton* key = MakeKey(layout, style, k);
            key->setGeometry(4 + col * cell + 1, top + row * rowH + 1, cell - 2, rowH - 2);
            ++col;
        }
        ++row;
    }
    return layout;
}

QToolButton* TCalcForm::MakeKey(QFrame* layout, TCalcStyles style, const KeyDef& def)
{
    static const char* const prefixes[] = {"Std", "Sci", "Fin", "Stat", "Ext"};
    auto* key = new QToolButton(layout);
    QString caption = QLatin1String(def.caption);
    if (caption == QLatin1String("."))
        caption = decimalSeparator_;
    if (caption == QLatin1String(","))
        caption = argumentSeparator_;
    key->setObjectName(QLatin1String(prefixes[style]) + u'_' + QLatin1String(def.caption));
    key->setAutoRaise(true);
    SetSmallFont(key);
    // The keys never take the focus: typing always extends the expression in editCalc.
    key->setFocusPolicy(Qt::NoFocus);
    key->setText(caption);
    key->setToolTip(QLatin1String(def.description));
    key->setAccessibleName(QLatin1String(def.description));

    QColor colour;
    if (style == ccExtended) {
        colour = def.cls == kFunction ? QColor(0, 0, 128)
                 : def.cls == kClear  ? QColor(128, 0, 0)
                                      : QColor(Qt::black);
    } else {
        switch (def.cls) {
        case kDigit:
            colour = QColor(0, 0, 255);
            break;
        case kOperator:
            colour = QColor(255, 0, 0);
            break;
        case kFunction:
            colour = QColor(128, 0, 128);
            break;
        case kClear:
            colour = QColor(128, 0, 0);
            break;
        }
    }
    QPalette pal = key->palette();
    pal.setColor(QPalette::ButtonText, colour);
    key->setPalette(pal);
    connect(key, &QToolButton::clicked, this, def.handler);

    const QLatin1String c(def.caption);
    if (style == ccScientific) {
        if (c == QLatin1String("sin"))
            sciTrigKeys_[0] = key;
        if (c == QLatin1String("cos"))
            sciTrigKeys_[1] = key;
        if (c == QLatin1String("tan"))
            sciTrigKeys_[2] = key;
    } else if (style == ccExtended) {
        static const char* const names[] = {"sin", "cos", "tan", "sinh", "cosh", "tanh"};
        for (std::size_t i = 0; i < 6; ++i)
            if (c == QLatin1String(names[i]))
                extTrigKeys_[i] = key;
    }
    return key;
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
    QString what = base == QLatin1String("sin")   ? QStringLiteral("sine")
                   : base == QLatin1String("cos") ? QStringLiteral("cosine")
                                                  : QStringLiteral("tangent");
    if (hyperbolic)
        what.prepend(QStringLiteral("hyperbolic "));
    if (inverse)
        what.prepend(QStringLiteral("inverse "));
    what[0] = what[0].toUpper();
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

void TCalcForm::EvaluateAndShow(const QString& text)
{
    std::string result;
    try {
        evaluator_->SetExpression(ToEngineText(text));
        result = evaluator_->EvaluateText();
    } catch (...) {
        // Every failure shows the evaluator's message in place of the expression.
        result = evaluator_->LastError();
    }
    editCalc->setText(FromEngineText(result));
    // An unchanged text raises no change; the displays must still drop the "0." of C.
    editCalcChange(editCalc->text());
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

void TCalcForm::JustCaption()
{
    if (auto* key = qobject_cast<QToolButton*>(sender()))
        Append(key->text());
}

void TCalcForm::FunctionClick()
{
    auto* key = qobject_cast<QToolButton*>(sender());
    if (!key)
        return;
    // No built-in is called CrCd; the key stands for the credit card function.
    const QString name =
        key->text() == QLatin1String("CrCd") ? QStringLiteral("creditcardtype") : key->text();
    Append(name + u'(');
}

void TCalcForm::PowerClick()
{
    Append(QStringLiteral("Power("));
}
void TCalcForm::PIClick()
{
    Append(QStringLiteral("pi()"));
}
void TCalcForm::CombClick()
{
    Append(QStringLiteral("combin()"));
}
void TCalcForm::PermClick()
{
    Append(QStringLiteral("Permut()"));
}

void TCalcForm::ClearClick()
{
    editCalc->setText(QString());
    for (QLabel* d : displays_)
        d->setText(kInitialDisplay);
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
    EvaluateAndShow(editCalc->text());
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
    static const char* const names[] = {"sin", "cos", "tan"};
    const QString prefix = cbInv1->isChecked() ? QStringLiteral("a") : QString();
    const QString suffix = cbHyp1->isChecked() ? QStringLiteral("h") : QString();
    for (std::size_t i = 0; i < 3; ++i)
        SetKeyCaption(sciTrigKeys_[i], prefix + QLatin1String(names[i]) + suffix);
    FocusEdit();
}

void TCalcForm::cbInv2Click()
{
    static const char* const names[] = {"sin", "cos", "tan", "sinh", "cosh", "tanh"};
    const QString prefix = cbInv2->isChecked() ? QStringLiteral("a") : QString();
    for (std::size_t i = 0; i < 6; ++i)
        SetKeyCaption(extTrigKeys_[i], prefix + QLatin1String(names[i]));
    FocusEdit();
}

void TCalcForm::DegRadGradSciClick()
{
    evaluator_->AngleUnit = rDeg->isChecked() ? Degrees : rGrad->isChecked() ? Gradians : Radians;
    ShowAngleUnit();
    FocusEdit();
}

void TCalcForm::DegRadGradExtClick()
{
    evaluator_->AngleUnit = rdeg2->isChecked() ? Degrees : rgrad2->isChecked() ? Gradians : Radians;
    ShowAngleUnit();
    FocusEdit();
}

void TCalcForm::ShowAngleUnit()
{
    // Both layouts show the one unit the evaluator uses.
    const TAngleTypes unit = evaluator_->AngleUnit;
    (unit == Degrees ? rDeg : unit == Gradians ? rGrad : rRad)->setChecked(true);
    (unit == Degrees ? rdeg2 : unit == Gradians ? rgrad2 : rrad2)->setChecked(true);
}

void TCalcForm::editCalcChange(const QString& text)
{
    for (QLabel* d : displays_)
        d->setText(text);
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
