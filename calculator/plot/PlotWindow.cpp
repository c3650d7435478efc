// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "PlotWindow.h"

#include "LoanChart.h"
#include "LoanModel.h"
#include "PictureExport.h"
#include "PlotView.h"
#include "calculator/panel/EngineText.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSaveFile>
#include <QSettings>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace tallybox::plot {

namespace {

// A number typed in a field: the one reading the window, the panel and the command share.
bool ReadNumber(const QLineEdit* edit, double& value)
{
    // Callers treat false as text that is no number and show their own message; they use value
    // only on true.
    return ReadUserNumber(edit->text(), value);
}

QLineEdit* Field(const QString& name, const QString& accessible, const QString& text)
{
    // The field has no parent yet; the layout it is added to gives it one.
    auto* e = new QLineEdit(text);
    e->setObjectName(name);
    e->setAccessibleName(accessible);
    return e;
}

// A default value as the user writes numbers: "0.05/12" is "0,05/12" where the comma is the
// decimal separator.
QString LocalForm(const std::string& text, char decimalSeparator)
{
    QString out = FromEngineText(text);
    // Each '.' of the engine text becomes the separator; with ',' as separator, "1000.5" reads
    // "1000,5".
    out.replace(QLatin1Char('.'), QLatin1Char(decimalSeparator));
    return out;
}

// A bound of the range of Y as the user would type it: in the locale, as finely as a
// hundredth of the span.
QString RangeText(double value, double span)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Places follow the span. A span of 2 gives 2 - 0 = 2 places, 0.05 gives 2 + 2 = 4, and 5000
    // gives 2 - 3, raised to 0. A span of zero or less gives 6.
    const int places =
        span > 0 ? std::clamp(2 - static_cast<int>(std::floor(std::log10(span))), 0, 15) : 6;
    const QString plain = locale.toString(value, 'f', places);
    // Fixed form longer than 20 characters, as for 1e30, falls back to 15 significant digits.
    return plain.size() <= 20 ? plain : locale.toString(value, 'g', 15);
}

QLabel* Swatch(int index)
{
    auto* l = new QLabel;
    l->setFixedSize(18, 6);
    // Without autofill the palette's Window colour would not be painted, and the swatch would show
    // no colour.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, CurveColor(index));
    l->setPalette(p);
    return l;
}

} // namespace

QString TPlotWindow::AngleUnitText(TAngleTypes unit)
{
    // Each names the unit and the caption of its key, which German could not tell apart from
    // degrees otherwise ("Grad").
    switch (unit) {
    case Degrees:
        return tr("Degrees (Deg)");
    case Radians:
        return tr("Radians (Rad)");
    case Gradians:
        return tr("Gradians (Grad)");
    }
    // A value outside the three cases gives an empty caption.
    return {};
}

// What keeps the inputs from making a schedule, or what to know about it, in the user's
// language; the engine's own messages stay English.
QString TPlotWindow::LoanMessage(const LoanSchedule& s)
{
    if (s.Error.empty())
        return s.Note.empty() ? QString() : tr(s.Note.c_str());
    // With no message from the engine, the detail is the allowed range of whole numbers, 1 to
    // kMaxLoanPeriods.
    const QString detail = s.ErrorMessage.empty()
                               ? tr("a whole number from 1 to %1").arg(kMaxLoanPeriods)
                               : FromEngineText(s.ErrorMessage);
    //: a field of the loan, then what is wrong with it
    return s.ErrorField ? tr("%1: %2").arg(tr(s.ErrorField), detail) : detail;
}

// Widgets come first, because BuildMenu, RestoreSettings and the connections below all use them;
// Apply runs last, once the restored inputs are in place.
TPlotWindow::TPlotWindow(std::function<EvalContext()> context, QWidget* parent)
    : QMainWindow(parent, Qt::Window)
    , context_(std::move(context))
{
    setObjectName(QStringLiteral("PlotWindow"));
    setWindowTitle(tr("Plot"));
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("PlotTabs"));
    tabs_->addTab(BuildFunctionTab(), tr("Function"));
    tabs_->addTab(BuildLoanTab(), tr("Loan"));
    setCentralWidget(tabs_);
    BuildMenu();
    resize(720, 560);
    // Restored texts fire textChanged and start the timers. Apply at the end stops applyTimer_,
    // and, when the ranges are valid, the ApplyLoan it calls stops loanTimer_.
    RestoreSettings();
    connect(tabs_, &QTabWidget::currentChanged, this,
            [this] { exportTable_->setEnabled(OnLoanTab()); });
    // The restored tab was set before this connection existed, so the action's state is set here
    // once.
    exportTable_->setEnabled(OnLoanTab());
    // Ctrl+E exports wherever the focus is: a line edit would take it as "end of line".
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->installEventFilter(this);
    Apply();
}

TPlotWindow::~TPlotWindow() = default;

bool TPlotWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The key is compared with the action's own shortcut, so a change in BuildMenu stays in step.
    // Ignoring the override and returning true keeps the line edit from claiming the key, which
    // then reaches the window's shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (QKeySequence(key->keyCombination()) == exportPicture_->shortcut()) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TPlotWindow::CalculatorChanged()
{
    // Without a provider, the defaults of EvalContext are used, as everywhere in this window.
    const EvalContext context = context_ ? context_() : EvalContext{};
    // The caption is updated even while the window is hidden.
    angleUnit_->setText(AngleUnitText(context.AngleUnit));
    // A hidden window reads the settings when it is shown again.
    if (isVisible())
        view_->SetContext(context);
}

QWidget* TPlotWindow::BuildFunctionTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("FunctionTab"));
    auto* form = new QFormLayout;
    // Three rows, one per curve, each with its colour swatch; the &-mnemonic label moves focus to
    // its field.
    for (int i = 0; i < 3; ++i) {
        const QString name = tr("Function %1").arg(i + 1);
        functions_[static_cast<std::size_t>(i)] =
            Field(QStringLiteral("Function%1").arg(i + 1), name, QString());
        auto* row = new QHBoxLayout;
        row->addWidget(Swatch(i));
        row->addWidget(functions_[static_cast<std::size_t>(i)]);
        auto* label = new QLabel(tr("Function &%1:").arg(i + 1));
        label->setBuddy(functions_[static_cast<std::size_t>(i)]);
        form->addRow(label, row);
    }
    // Only the first curve has a default, and RestoreSettings may replace it.
    functions_[0]->setText(QStringLiteral("sin(X)"));
    from_ = Field(QStringLiteral("From"), tr("From"), QStringLiteral("-10"));
    to_ = Field(QStringLiteral("To"), tr("To"), QStringLiteral("10"));
    auto* xRow = new QHBoxLayout;
    xRow->addWidget(new QLabel(tr("From")));
    xRow->addWidget(from_);
    xRow->addWidget(new QLabel(tr("To")));
    xRow->addWidget(to_);
    form->addRow(tr("X:"), xRow);
    autoY_ = new QCheckBox(tr("&Automatic"));
    autoY_->setObjectName(QStringLiteral("AutoY"));
    // The box is checked before its connection below exists, so the Y fields are disabled by hand
    // further down to match.
    autoY_->setChecked(true);
    yFrom_ = Field(QStringLiteral("YFrom"), tr("Y from"), QStringLiteral("-1"));
    yTo_ = Field(QStringLiteral("YTo"), tr("Y to"), QStringLiteral("1"));
    auto* yRow = new QHBoxLayout;
    yRow->addWidget(autoY_);
    yRow->addWidget(new QLabel(tr("From")));
    yRow->addWidget(yFrom_);
    yRow->addWidget(new QLabel(tr("To")));
    yRow->addWidget(yTo_);
    form->addRow(tr("Y:"), yRow);
    angleUnit_ = new QLabel;
    angleUnit_->setObjectName(QStringLiteral("AngleUnit"));
    //: the calculator's angle unit, which the trigonometric functions of the plot use
    form->addRow(tr("Angle unit:"), angleUnit_);

    // Laid out with stretch 1, the view takes the page's spare height.
    view_ = new TPlotView;
    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("PlotMessage"));
    message_->setWordWrap(true);
    hover_ = new QLabel(QStringLiteral(" "));
    hover_->setObjectName(QStringLiteral("HoverLabel"));
    hover_->setAccessibleName(tr("Values under the pointer"));
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(view_, 1);
    layout->addWidget(hover_);
    layout->addWidget(message_);

    // Typing settles for a moment before the curves are sampled again.
    applyTimer_ = new QTimer(this);
    applyTimer_->setSingleShot(true);
    applyTimer_->setInterval(250);
    connect(applyTimer_, &QTimer::timeout, this, &TPlotWindow::Apply);
    // Each keystroke restarts the timer, so Apply runs 250 ms after the last change rather than
    // once per key.
    for (QLineEdit* e : {functions_[0], functions_[1], functions_[2], from_, to_, yFrom_, yTo_})
        connect(e, &QLineEdit::textChanged, applyTimer_, qOverload<>(&QTimer::start));
    // The check box applies at once; unchecking it enables the typed Y range, which Apply then
    // reads.
    connect(autoY_, &QCheckBox::toggled, this, [this](bool on) {
        yFrom_->setEnabled(!on);
        yTo_->setEnabled(!on);
        Apply();
    });
    yFrom_->setEnabled(false);
    yTo_->setEnabled(false);
    connect(view_, &TPlotView::HoverChanged, this, [this](const QString& text) {
        hover_->setText(text.isEmpty() ? QStringLiteral(" ") : text);
    });
    // Each completed request writes its Y range into the fields while Automatic is checked.
    connect(view_, &TPlotView::Sampled, this, &TPlotWindow::ShowAutomaticRange);
    connect(view_, &TPlotView::CurveUnreadable, this, [this](int index, const QString& text) {
        // The message stays until the next Apply clears it.
        message_->setText(tr("Function %1: %2").arg(index + 1).arg(text));
    });
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QWidget::customContextMenuRequested, this,
            [this](QPoint pos) { ShowContextMenu(view_, pos); });
    return page;
}

QWidget* TPlotWindow::BuildLoanTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("LoanTab"));
    const LoanInputs defaults;
    // The defaults take the calculator's decimal separator as it is when the tab is built.
    const char point = (context_ ? context_() : EvalContext{}).Format.DecimalSeparator;
    rate_ =
        Field(QStringLiteral("LoanRate"), tr("Rate per period"), LocalForm(defaults.Rate, point));
    periods_ = Field(QStringLiteral("LoanPeriods"), tr("Number of periods"),
                     LocalForm(defaults.Periods, point));
    presentValue_ = Field(QStringLiteral("LoanPresentValue"), tr("Present value"),
                          LocalForm(defaults.PresentValue, point));
    futureValue_ = Field(QStringLiteral("LoanFutureValue"), tr("Future value"),
                         LocalForm(defaults.FutureValue, point));
    type_ = new QComboBox;
    type_->setObjectName(QStringLiteral("LoanType"));
    type_->setAccessibleName(tr("Type"));
    // Indexes 0 and 1 are the type values ApplyLoan passes on; RestoreSettings clamps to this
    // range.
    type_->addItems({tr("0: at the end of each period"), tr("1: at the beginning of each period")});
    auto* form = new QFormLayout;
    form->addRow(tr("&Rate per period:"), rate_);
    form->addRow(tr("&Number of periods:"), periods_);
    form->addRow(tr("&Present value:"), presentValue_);
    form->addRow(tr("F&uture value:"), futureValue_);
    form->addRow(tr("&Type:"), type_);
    payment_ = new QLabel;
    payment_->setObjectName(QStringLiteral("LoanPayment"));
    payment_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(tr("Payment:"), payment_);
    totals_ = new QLabel;
    totals_->setObjectName(QStringLiteral("LoanTotals"));
    totals_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(tr("Totals:"), totals_);
    loanMessage_ = new QLabel;
    loanMessage_->setObjectName(QStringLiteral("LoanMessage"));
    loanMessage_->setWordWrap(true);

    // With the window as parent, the model lives as long as the table that shows it.
    model_ = new TLoanModel(this);
    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("LoanTable"));
    table_->setAccessibleName(tr("Schedule"));
    table_->setModel(model_);
    table_->verticalHeader()->hide();
    // Amounts show whole, on one line each.
    table_->setWordWrap(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    chart_ = new TLoanChart;
    chart_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(chart_, &QWidget::customContextMenuRequested, this,
            [this](QPoint pos) { ShowContextMenu(chart_, pos); });
    // The inputs and the chart on the left, the schedule on the right at the page's full
    // height, so that a year of rows shows at the window's default size.
    auto* left = new QWidget;
    auto* column = new QVBoxLayout(left);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(form);
    column->addWidget(loanMessage_);
    column->addWidget(chart_, 1);
    // The schedule takes the width the inputs leave; the totals wrap rather than widen them,
    // but every input keeps its whole caption (a longer language widens the column).
    left->setMaximumWidth(std::max(290, form->sizeHint().width()));
    totals_->setWordWrap(true);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(left);
    layout->addWidget(table_, 1);

    loanTimer_ = new QTimer(this);
    loanTimer_->setSingleShot(true);
    loanTimer_->setInterval(250);
    connect(loanTimer_, &QTimer::timeout, this, &TPlotWindow::ApplyLoan);
    for (QLineEdit* e : {rate_, periods_, presentValue_, futureValue_})
        connect(e, &QLineEdit::textChanged, loanTimer_, qOverload<>(&QTimer::start));
    // A choice in the list applies at once, without the typing delay.
    connect(type_, &QComboBox::currentIndexChanged, this, &TPlotWindow::ApplyLoan);
    return page;
}

void TPlotWindow::BuildMenu()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    // exportPicture_ is kept for eventFilter, and exportTable_ so it can be enabled by tab.
    exportPicture_ =
        file->addAction(tr("&Export Picture..."), this, &TPlotWindow::ExportPictureClick);
    exportPicture_->setObjectName(QStringLiteral("ExportPicture"));
    exportPicture_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    exportTable_ =
        file->addAction(tr("Export &Table as CSV..."), this, &TPlotWindow::ExportTableClick);
    exportTable_->setObjectName(QStringLiteral("ExportTable"));
    QAction* copy = file->addAction(tr("&Copy Picture"), this, &TPlotWindow::CopyPicture);
    copy->setObjectName(QStringLiteral("CopyPicture"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    file->addSeparator();
    // Closing goes through close(), so closeEvent saves the settings and stops sampling.
    QAction* close = file->addAction(tr("C&lose"), this, &QWidget::close);
    close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
}

bool TPlotWindow::OnLoanTab() const
{
    // Index 1 is the Loan tab, from the order in which the constructor adds the tabs.
    return tabs_->currentIndex() == 1;
}

void TPlotWindow::Apply()
{
    // Stopping the timer keeps a pending keystroke from applying the same inputs again.
    applyTimer_->stop();
    message_->clear();
    Range x, y;
    // !(Max > Min) also rejects equal bounds and NaN, for which every comparison is false. On
    // failure, the view keeps its last curves and the loan is not recomputed.
    if (!ReadNumber(from_, x.Min) || !ReadNumber(to_, x.Max) || !(x.Max > x.Min)) {
        message_->setText(tr("From and To must be numbers, From below To."));
        return;
    }
    std::optional<Range> shownY;
    if (!autoY_->isChecked()) {
        if (!ReadNumber(yFrom_, y.Min) || !ReadNumber(yTo_, y.Max) || !(y.Max > y.Min)) {
            message_->setText(
                tr("The range of Y must be two numbers, the first below the second."));
            return;
        }
        shownY = y;
    }
    std::array<QString, kCurveCount> expressions;
    for (std::size_t i = 0; i < expressions.size(); ++i)
        expressions[i] = functions_[i]->text();
    // The calculator's settings are read anew on each Apply, so the angle unit and variables are
    // current.
    const EvalContext context = context_ ? context_() : EvalContext{};
    angleUnit_->setText(AngleUnitText(context.AngleUnit));
    // Configure clears the curves, goes to this home window and starts sampling.
    view_->Configure(context, expressions, x, shownY);
    ApplyLoan();
}

void TPlotWindow::ShowAutomaticRange()
{
    // With a typed range, the fields already hold it.
    if (!autoY_->isChecked())
        return;
    const Range y = view_->Picture().ShownY();
    // Not typed: nothing to sample again.
    const QSignalBlocker blockFrom(yFrom_), blockTo(yTo_);
    yFrom_->setText(RangeText(y.Min, y.Span()));
    yTo_->setText(RangeText(y.Max, y.Span()));
}

void TPlotWindow::ApplyLoan()
{
    loanTimer_->stop();
    LoanInputs in;
    in.Rate = ToEngineText(rate_->text());
    in.Periods = ToEngineText(periods_->text());
    in.PresentValue = ToEngineText(presentValue_->text());
    in.FutureValue = ToEngineText(futureValue_->text());
    in.Type = type_->currentIndex();
    // The model and chart hold a pointer to schedule_; they let go of it while it is replaced and
    // get it back afterwards.
    model_->SetSchedule(nullptr);
    chart_->SetSchedule(nullptr);
    schedule_ = ComputeLoan(in, context_ ? context_() : EvalContext{});
    model_->SetSchedule(&schedule_);
    chart_->SetSchedule(&schedule_);
    loanMessage_->setText(LoanMessage(schedule_));
    const bool ok = schedule_.Error.empty();
    // The first row is read only when Error is empty.
    payment_->setText(ok ? TLoanModel::Money(schedule_.Rows.front().Cents.Payment) : QString());
    // The sums of the rows shown, so that they add up on screen.
    const LoanCents& total = schedule_.TotalCents;
    totals_->setText(ok ? tr("paid %1, interest %2, principal %3")
                              .arg(TLoanModel::Money(total.Payment),
                                   TLoanModel::Money(total.Interest),
                                   TLoanModel::Money(total.Principal))
                        : QString());
}

bool TPlotWindow::ExportPicture(const QString& path, QString& error)
{
    // Each tab exports its own picture, at the size of its widget on screen.
    if (OnLoanTab())
        return plot::ExportPicture(
            path, chart_->size(),
            [this](QPainter& p, const QRectF& r) { DrawLoanChart(p, r, schedule_); }, error);
    return plot::ExportPicture(
        path, view_->size(), [this](QPainter& p, const QRectF& r) { view_->Render(p, r); }, error);
}

bool TPlotWindow::ExportTable(const QString& path, QString& error)
{
    const EvalContext ctx = context_ ? context_() : EvalContext{};
    // Numbers use the calculator's decimal separator.
    const QByteArray bytes = model_->ToCsv(ctx.Format.DecimalSeparator).toUtf8();
    QSaveFile file(path);
    // QSaveFile writes aside and replaces the target only on commit, so a failed export leaves an
    // existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

void TPlotWindow::CopyPicture()
{
    // The size comes from the widget shown on the current tab.
    QWidget* source = OnLoanTab() ? static_cast<QWidget*>(chart_) : view_;
    const QImage image = RenderImage(source->size(), [this](QPainter& p, const QRectF& r) {
        if (OnLoanTab())
            DrawLoanChart(p, r, schedule_);
        else
            view_->Render(p, r);
    });
    QApplication::clipboard()->setImage(image);
}

void TPlotWindow::ExportPictureClick()
{
    //: default file names, without their suffix
    const QString name = OnLoanTab() ? tr("loan") : tr("plot");
    // The default name ends in .png; the filter also offers SVG.
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Export Picture"), name + QStringLiteral(".png"),
                                     tr("PNG image (*.png);;SVG image (*.svg)"));
    QString error;
    // An empty path means the dialog was cancelled, and nothing is written.
    if (!path.isEmpty() && !ExportPicture(path, error))
        QMessageBox::warning(this, tr("Plot"), error);
}

void TPlotWindow::ExportTableClick()
{
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export Table"), tr("loan") + QStringLiteral(".csv"), tr("CSV table (*.csv)"));
    QString error;
    if (!path.isEmpty() && !ExportTable(path, error))
        QMessageBox::warning(this, tr("Plot"), error);
}

void TPlotWindow::ShowContextMenu(QWidget* on, QPoint pos)
{
    QMenu menu(this);
    menu.addAction(tr("&Export Picture..."), this, &TPlotWindow::ExportPictureClick);
    menu.addAction(tr("&Copy Picture"), this, &TPlotWindow::CopyPicture);
    // Home is offered only on the function plot.
    if (on == view_)
        menu.addAction(tr("&Home"), view_, &TPlotView::GoHome);
    // exec blocks until the menu closes; pos is in the widget's coordinates, hence the mapping.
    menu.exec(on->mapToGlobal(pos));
}

void TPlotWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Shows from the window system, such as restoring a minimized window, are spontaneous and skip
    // this.
    if (!event->spontaneous())
        Apply(); // the calculator's angle unit and variables may have changed meanwhile
}

void TPlotWindow::closeEvent(QCloseEvent* event)
{
    SaveSettings();
    // Nothing keeps sampling for a closed window.
    view_->Stop();
    QMainWindow::closeEvent(event);
}

void TPlotWindow::SaveSettings() const
{
    // The keys match those RestoreSettings reads, in the group Plot.
    QSettings s;
    s.beginGroup(QStringLiteral("Plot"));
    for (std::size_t i = 0; i < functions_.size(); ++i)
        s.setValue(QStringLiteral("Function%1").arg(i + 1), functions_[i]->text());
    s.setValue(QStringLiteral("From"), from_->text());
    s.setValue(QStringLiteral("To"), to_->text());
    s.setValue(QStringLiteral("AutoY"), autoY_->isChecked());
    s.setValue(QStringLiteral("YFrom"), yFrom_->text());
    s.setValue(QStringLiteral("YTo"), yTo_->text());
    s.setValue(QStringLiteral("LoanRate"), rate_->text());
    s.setValue(QStringLiteral("LoanPeriods"), periods_->text());
    s.setValue(QStringLiteral("LoanPresentValue"), presentValue_->text());
    s.setValue(QStringLiteral("LoanFutureValue"), futureValue_->text());
    s.setValue(QStringLiteral("LoanType"), type_->currentIndex());
    s.setValue(QStringLiteral("Tab"), tabs_->currentIndex());
    s.setValue(QStringLiteral("Geometry"), saveGeometry());
    s.endGroup();
}

void TPlotWindow::RestoreSettings()
{
    QSettings s;
    s.beginGroup(QStringLiteral("Plot"));
    auto text = [&s](QLineEdit* e, const QString& key) {
        // A missing key leaves the field's built-in default.
        if (s.contains(key))
            e->setText(s.value(key).toString());
    };
    for (std::size_t i = 0; i < functions_.size(); ++i)
        text(functions_[i], QStringLiteral("Function%1").arg(i + 1));
    text(from_, QStringLiteral("From"));
    text(to_, QStringLiteral("To"));
    text(yFrom_, QStringLiteral("YFrom"));
    text(yTo_, QStringLiteral("YTo"));
    // Changing the box from its checked default fires toggled, which enables the Y fields and
    // applies.
    autoY_->setChecked(s.value(QStringLiteral("AutoY"), true).toBool());
    text(rate_, QStringLiteral("LoanRate"));
    text(periods_, QStringLiteral("LoanPeriods"));
    text(presentValue_, QStringLiteral("LoanPresentValue"));
    text(futureValue_, QStringLiteral("LoanFutureValue"));
    // Clamped so that a stored value out of range cannot pick a type or tab that does not exist.
    type_->setCurrentIndex(std::clamp(s.value(QStringLiteral("LoanType"), 0).toInt(), 0, 1));
    tabs_->setCurrentIndex(std::clamp(s.value(QStringLiteral("Tab"), 0).toInt(), 0, 1));
    // Geometry is restored only when saved, so the first opening keeps the 720 x 560 size.
    if (s.contains(QStringLiteral("Geometry")))
        restoreGeometry(s.value(QStringLiteral("Geometry")).toByteArray());
    s.endGroup();
}

} // namespace tallybox::plot
