// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "Calculator.h"

#include "AboutCalculator.h"
#include "HelpWindow.h"
#include "calculator/plot/PlotWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QShowEvent>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

namespace tallybox {

namespace {

const char* const kLayoutNames[] = {"Standard", "Scientific", "Financial", "Statistical",
                                    "Extended"};
const char* const kUnitNames[] = {"degrees", "radians", "gradians"};
constexpr int kMinHistoryWidth = 120;

// The layout's name in the window title, in the user's language.
QString LayoutName(const QString& name)
{
    static const char* const kNames[] = {
        QT_TRANSLATE_NOOP("tallybox::TCalculatorDlg", "Standard"),
        QT_TRANSLATE_NOOP("tallybox::TCalculatorDlg", "Scientific"),
        QT_TRANSLATE_NOOP("tallybox::TCalculatorDlg", "Financial"),
        QT_TRANSLATE_NOOP("tallybox::TCalculatorDlg", "Statistical"),
        QT_TRANSLATE_NOOP("tallybox::TCalculatorDlg", "Extended")};
    for (const char* known : kNames) {
        if (name == QLatin1String(known))
            return QCoreApplication::translate("tallybox::TCalculatorDlg", known);
    }
    return name;
}

} // namespace

TCalculatorDlg::TCalculatorDlg(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("CalculatorDlg"));
    setWindowTitle(tr("Tallybox: %1").arg(LayoutName(QStringLiteral("Extended"))));
    setWindowIcon(QIcon(QStringLiteral(":/tallybox/tallybox.png")));
    // A small face, as the keys' captions are long for their size.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    client_ = new QWidget(this);
    setCentralWidget(client_);
    CalcPanel1 = new TCalcPanel(client_);
    CalcPanel1->setObjectName(QStringLiteral("CalcPanel1"));
    CalcPanel1->SetHelpContext(32);
    CalcPanel1->SetAngleUnit(Degrees);
    CalcPanel1->SetBoolStyle(ccBoolean);
    CalcPanel1->SetCalcStyle(ccExtended);
    CalcPanel1->SetOnEvaluated([this](TCalcPanel*, const QString& expression, const QString& result,
                                      bool error) { AddHistoryEntry(expression, result, error); });

    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    BuildEditMenu();
    BuildViewMenu();

    QMenu* help = MainMenu1->addMenu(tr("&Help"));
    Helptopics1 = help->addAction(tr("&Help Topics"), this, &TCalculatorDlg::Helptopics1Click);
    Helptopics1->setObjectName(QStringLiteral("Helptopics1"));
    N1 = help->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    AboutCalculator1 =
        help->addAction(tr("&About Tallybox"), this, &TCalculatorDlg::AboutCalculator1Click);
    AboutCalculator1->setObjectName(QStringLiteral("AboutCalculator1"));

    // F1 opens the help whichever control has the focus.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, &TCalculatorDlg::Helptopics1Click);

    TCalcForm* form = CalcPanel1->CalcForm();
    connect(form, &TCalcForm::AngleUnitChanged, this, &TCalculatorDlg::ShowAngleUnit);
    connect(form, &TCalcForm::ModifiersChanged, this, &TCalculatorDlg::ShowModifiers);
    // The system clipboard is looked at once the window is up: it is not needed to start.
    QTimer::singleShot(0, this, [this] {
        connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
                &TCalculatorDlg::UpdatePaste);
        UpdatePaste();
    });
    ShowAngleUnit();
    ShowModifiers();
    client_->installEventFilter(this);
    form->editCalc->installEventFilter(this);
    FormCreate();
}

TCalculatorDlg::~TCalculatorDlg() = default;

void TCalculatorDlg::BuildEditMenu()
{
    QMenu* edit = MainMenu1->addMenu(tr("&Edit"));
    Copy1 = AddItem(edit, tr("&Copy"), "Copy1", QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(Copy1, &QAction::triggered, this, &TCalculatorDlg::Copy1Click);
    Paste1 = AddItem(edit, tr("&Paste"), "Paste1", QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(Paste1, &QAction::triggered, this, &TCalculatorDlg::Paste1Click);
    Paste1->setEnabled(false);
    Undo1 = AddItem(edit, tr("&Undo"), "Undo1", QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(Undo1, &QAction::triggered, this, &TCalculatorDlg::Undo1Click);
    edit->addSeparator();
    ClearHistory1 = AddItem(edit, tr("Clear &History"), "ClearHistory1", QKeySequence());
    connect(ClearHistory1, &QAction::triggered, this, &TCalculatorDlg::ClearHistory1Click);
}

void TCalculatorDlg::BuildViewMenu()
{
    QMenu* view = MainMenu1->addMenu(tr("&View"));
    layoutGroup_ = new QActionGroup(this);
    Extended = AddViewItem(view, tr("&Extended"), "Extended", ccExtended);
    Financial = AddViewItem(view, tr("&Financial"), "Financial", ccFinancial);
    Scientific = AddViewItem(view, tr("&Scientific"), "Scientific", ccScientific);
    Standard = AddViewItem(view, tr("S&tandard"), "Standard", ccStandard);
    Statistical = AddViewItem(view, tr("St&atistical"), "Statistical", ccStatistical);
    Extended->setChecked(true);

    // The keyboard's way to the angle unit and the Inv and Hyp boxes; F-keys never collide
    // with typing an expression.
    view->addSeparator();
    auto* units = new QActionGroup(this);
    const TAngleTypes unitOf[] = {Degrees, Radians, Gradians};
    QAction** unitItems[] = {&Degrees1, &Radians1, &Grads1};
    const char* const captions[] = {QT_TR_NOOP("&Degrees"), QT_TR_NOOP("&Radians"),
                                    QT_TR_NOOP("&Grads")};
    const char* const names[] = {"Degrees1", "Radians1", "Grads1"};
    for (std::size_t i = 0; i < 3; ++i) {
        QAction* a = AddItem(view, tr(captions[i]), names[i],
                             QKeySequence(static_cast<int>(Qt::Key_F2) + static_cast<int>(i)));
        a->setCheckable(true);
        a->setActionGroup(units);
        const TAngleTypes unit = unitOf[i];
        connect(a, &QAction::triggered, this, [this, unit] { CalcPanel1->SetAngleUnit(unit); });
        *unitItems[i] = a;
    }
    view->addSeparator();
    Inverse1 = AddItem(view, tr("&Inverse"), "Inverse1", QKeySequence(Qt::Key_F5));
    Hyperbolic1 = AddItem(view, tr("H&yperbolic"), "Hyperbolic1", QKeySequence(Qt::Key_F6));
    for (QAction* a : {Inverse1, Hyperbolic1}) {
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, a](bool on) {
            TCalcForm* form = CalcPanel1->CalcForm();
            const TCalcStyles style = CalcPanel1->CalcStyle();
            if (QCheckBox* box =
                    a == Inverse1 ? form->InverseBox(style) : form->HyperbolicBox(style))
                box->setChecked(on);
            form->FocusEdit();
        });
    }
    view->addSeparator();
    History1 = AddItem(view, tr("&History"), "History1", QKeySequence(Qt::CTRL | Qt::Key_H));
    History1->setCheckable(true);
    connect(History1, &QAction::triggered, this, &TCalculatorDlg::History1Click);
    Plot1 = AddItem(view, tr("&Plot..."), "Plot1", QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(Plot1, &QAction::triggered, this, &TCalculatorDlg::Plot1Click);
}

plot::EvalContext TCalculatorDlg::PlotContext() const
{
    plot::EvalContext context;
    const TccEvalObject* ev = CalcPanel1->Evaluator();
    if (!ev)
        return context;
    context.AngleUnit = ev->AngleUnit;
    context.Format = ev->Format;
    for (const char* name : {"Y", "Z"}) {
        try {
            context.Variables.emplace_back(name, ev->VariableValue(name));
        } catch (const EngineError&) {
            // not set yet: the plot leaves it undefined too
        }
    }
    return context;
}

void TCalculatorDlg::Plot1Click()
{
    // Made on first use only, to keep the start quick.
    if (!plotWindow_)
        plotWindow_ = new plot::TPlotWindow([this] { return PlotContext(); }, this);
    plotWindow_->show();
    plotWindow_->raise();
    plotWindow_->activateWindow();
}

void TCalculatorDlg::FormCreate()
{
    helpFile_ =
        FindDataFile(QDir(QCoreApplication::applicationDirPath()), QStringLiteral("tallybox.hlp"));
}

QString TCalculatorDlg::FindDataFile(const QDir& programDir, const QString& fileName)
{
    const QString beside = programDir.filePath(fileName);
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed = programDir.filePath(QStringLiteral("../share/tallybox/") + fileName);
    if (QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
    return beside;
}

QAction* TCalculatorDlg::AddItem(QMenu* menu, const QString& caption, const char* name,
                                 QKeySequence shortcut)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    a->setShortcut(shortcut);
    return a;
}

QAction* TCalculatorDlg::AddViewItem(QMenu* menu, const QString& caption, const char* name,
                                     TCalcStyles tag)
{
    QAction* a = menu->addAction(caption, this, &TCalculatorDlg::StatisticalClick);
    a->setObjectName(QLatin1String(name));
    a->setData(static_cast<int>(tag));
    a->setCheckable(true);
    a->setActionGroup(layoutGroup_);
    return a;
}

void TCalculatorDlg::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    const bool first = topMargin_ < 0;
    copyBuffer_.clear();
    FitToPanel();
    if (first && !positioned_) {
        if (QScreen* s = screen()) {
            const QRect area = s->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
}

void TCalculatorDlg::closeEvent(QCloseEvent* event)
{
    if (remember_)
        SaveSettings();
    QMainWindow::closeEvent(event);
}

void TCalculatorDlg::FitToPanel()
{
    const int panelW = CalcPanel1->width(), panelH = CalcPanel1->height();
    const int menuH = MainMenu1->heightForWidth(panelW) > 0 ? MainMenu1->heightForWidth(panelW)
                                                            : MainMenu1->sizeHint().height();
    // The menu bar lies inside a Qt window, so the frame's height is the title bar and
    // borders plus the menu. It does not change, so the margin is taken once.
    if (topMargin_ < 0)
        topMargin_ = (menuH + (frameGeometry().height() - geometry().height())) / 4;
    const int clientH = topMargin_ + panelH;
    CalcPanel1->move(0, topMargin_);
    if (!History1->isChecked()) {
        setFixedSize(panelW, menuH + clientH);
        client_->setFixedSize(panelW, clientH);
        return;
    }
    // With the history the window grows by the list's width, which the user may change.
    client_->setMinimumSize(panelW + kMinHistoryWidth, clientH);
    client_->setMaximumSize(QWIDGETSIZE_MAX, clientH);
    setMinimumSize(panelW + kMinHistoryWidth, menuH + clientH);
    setMaximumSize(QWIDGETSIZE_MAX, menuH + clientH);
    resize(panelW + historyWidth_, menuH + clientH);
    client_->resize(panelW + historyWidth_, clientH);
    PlaceHistory();
}

void TCalculatorDlg::PlaceHistory()
{
    if (!HistoryList)
        return;
    const int panelW = CalcPanel1->width();
    HistoryList->setGeometry(panelW, topMargin_, client_->width() - panelW,
                             client_->height() - topMargin_);
}

bool TCalculatorDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == client_ && event->type() == QEvent::Resize && History1->isChecked()) {
        historyWidth_ = std::max(kMinHistoryWidth, client_->width() - CalcPanel1->width());
        PlaceHistory();
    } else if (watched == CalcPanel1->CalcForm()->editCalc && event->type() == QEvent::KeyPress) {
        // Up and Down step through earlier expressions, as in a shell.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            StepHistory(key == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TCalculatorDlg::StepHistory(int step)
{
    const std::deque<THistoryEntry>& entries = LoadedHistory().Entries();
    const int count = static_cast<int>(entries.size());
    if (count == 0)
        return;
    if (browse_ < 0) {
        if (step > 0)
            return;
        draft_ = CalcPanel1->CalcText();
        browse_ = count;
    }
    browse_ = std::clamp(browse_ + step, 0, count);
    CalcPanel1->SetCalcText(
        browse_ == count ? draft_ : entries[static_cast<std::size_t>(browse_)].expression);
    if (browse_ == count)
        browse_ = -1;
    CalcPanel1->CalcForm()->FocusEdit();
}

void TCalculatorDlg::ChooseLayout(TCalcStyles style)
{
    for (QAction* a : {Extended, Financial, Scientific, Standard, Statistical})
        if (a->data().toInt() == style)
            a->trigger();
}

void TCalculatorDlg::StatisticalClick()
{
    auto* item = qobject_cast<QAction*>(sender());
    if (!item)
        return;
    item->setChecked(true);
    setWindowTitle(tr("Tallybox: %1").arg(LayoutName(item->objectName())));
    CalcPanel1->SetCalcStyle(static_cast<TCalcStyles>(item->data().toInt()));
    ShowModifiers();
    FitToPanel();
    SettingChanged();
}

// A window that restored its settings keeps them up to date at once, so they survive a
// session that ends without closing the window.
void TCalculatorDlg::SettingChanged()
{
    if (remember_ && !restoring_)
        SaveSettings();
}

void TCalculatorDlg::ShowAngleUnit()
{
    const TAngleTypes unit = CalcPanel1->AngleUnit();
    (unit == Degrees ? Degrees1 : unit == Gradians ? Grads1 : Radians1)->setChecked(true);
    SettingChanged();
}

void TCalculatorDlg::ShowModifiers()
{
    TCalcForm* form = CalcPanel1->CalcForm();
    const TCalcStyles style = CalcPanel1->CalcStyle();
    const QCheckBox* inv = form->InverseBox(style);
    const QCheckBox* hyp = form->HyperbolicBox(style);
    Inverse1->setEnabled(inv != nullptr);
    Inverse1->setChecked(inv && inv->isChecked());
    Hyperbolic1->setEnabled(hyp != nullptr);
    Hyperbolic1->setChecked(hyp && hyp->isChecked());
}

void TCalculatorDlg::CopyText(const QString& text)
{
    // The window's own buffer, and the system clipboard (and X11's selection) too.
    copyBuffer_ = text;
    copied_ = true;
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(text, QClipboard::Clipboard);
    if (clipboard->supportsSelection())
        clipboard->setText(text, QClipboard::Selection);
    UpdatePaste();
}

void TCalculatorDlg::UpdatePaste()
{
    Paste1->setEnabled(copied_ || !QApplication::clipboard()->text().isEmpty());
}

void TCalculatorDlg::Copy1Click()
{
    CopyText(CalcPanel1->CalcText());
}

void TCalculatorDlg::Paste1Click()
{
    QString text = copyBuffer_;
    if (text.isEmpty()) {
        // Typed text is one line: line breaks and tabs do not reach the expression.
        text = QApplication::clipboard()->text();
        text.remove(u'\r');
        text.replace(u'\n', u' ');
        text.replace(u'\t', u' ');
        text = text.trimmed();
    }
    CalcPanel1->SetCalcText(CalcPanel1->CalcText() + text);
    if (TCalcForm* form = CalcPanel1->CalcForm())
        form->FocusEdit();
}

void TCalculatorDlg::Undo1Click()
{
    CalcPanel1->CalcForm()->Undo();
}

void TCalculatorDlg::UseHistoryFile(const QString& path)
{
    history_ = THistory(path);
    historyLoaded_ = false;
    if (historyModel_) {
        LoadedHistory();
        historyModel_->Reload();
    }
}

// Read when first needed (an entry added, Up, the list shown), so a long history costs nothing
// at start.
THistory& TCalculatorDlg::LoadedHistory()
{
    if (!historyLoaded_) {
        history_.Load();
        historyLoaded_ = true;
    }
    return history_;
}

void TCalculatorDlg::MakeHistoryList()
{
    historyModel_ = new THistoryModel(LoadedHistory(), this);
    HistoryList = new THistoryView(client_);
    HistoryList->setObjectName(QStringLiteral("History"));
    HistoryList->setAccessibleName(tr("History"));
    HistoryList->setContextMenuPolicy(Qt::CustomContextMenu);
    HistoryList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    HistoryList->setModel(historyModel_);
    connect(HistoryList, &QListView::activated, this, [this](const QModelIndex& index) {
        CalcPanel1->SetCalcText(index.data(THistoryModel::ExpressionRole).toString());
        CalcPanel1->CalcForm()->FocusEdit();
    });
    connect(HistoryList, &QListView::customContextMenuRequested, this,
            &TCalculatorDlg::HistoryMenu);
}

void TCalculatorDlg::AddHistoryEntry(const QString& expression, const QString& result, bool error)
{
    browse_ = -1;
    if (!historyModel_) {
        LoadedHistory().Add({expression, result, error});
        return;
    }
    historyModel_->Add({expression, result, error});
    HistoryList->scrollToBottom();
}

void TCalculatorDlg::ClearHistory1Click()
{
    if (historyModel_)
        historyModel_->Clear();
    else
        history_.Clear();
    historyLoaded_ = true;
    browse_ = -1;
}

void TCalculatorDlg::History1Click()
{
    const bool on = History1->isChecked();
    if (on && !HistoryList) {
        MakeHistoryList();
        HistoryList->scrollToBottom();
    }
    if (HistoryList)
        HistoryList->setVisible(on);
    FitToPanel();
    SettingChanged();
}

void TCalculatorDlg::HistoryMenu(const QPoint& at)
{
    const QModelIndex index = HistoryList->indexAt(at);
    if (!index.isValid())
        return;
    QMenu menu(this);
    const QString result = index.data(THistoryModel::ResultRole).toString();
    const QString expression = index.data(THistoryModel::ExpressionRole).toString();
    menu.addAction(tr("Copy &Result"), this, [this, result] { CopyText(result); });
    menu.addAction(tr("Copy &Expression"), this, [this, expression] { CopyText(expression); });
    menu.exec(HistoryList->viewport()->mapToGlobal(at));
}

void TCalculatorDlg::RestoreSettings()
{
    remember_ = true;
    restoring_ = true;
    QSettings settings;
    const QString layout = settings.value(QStringLiteral("layout")).toString();
    for (int style = 0; style < CalcStyleCount; ++style)
        if (layout == QLatin1String(kLayoutNames[style]))
            ChooseLayout(static_cast<TCalcStyles>(style));
    const QString unit = settings.value(QStringLiteral("angleUnit")).toString();
    for (int u = 0; u < 3; ++u)
        if (unit == QLatin1String(kUnitNames[u]))
            CalcPanel1->SetAngleUnit(static_cast<TAngleTypes>(u));
    const int boolStyle = settings.value(QStringLiteral("boolStyle"), ccBoolean).toInt();
    if (boolStyle >= ccBoolean && boolStyle <= ccString)
        CalcPanel1->SetBoolStyle(static_cast<TBoolStyles>(boolStyle));
    historyWidth_ = std::max(kMinHistoryWidth,
                             settings.value(QStringLiteral("historyWidth"), historyWidth_).toInt());
    if (settings.value(QStringLiteral("history"), false).toBool() != History1->isChecked())
        History1->trigger();
    // A position off every screen (a screen since removed) is ignored.
    const QVariant pos = settings.value(QStringLiteral("position"));
    if (pos.canConvert<QPoint>() && pos.isValid()) {
        const QRect wanted(pos.toPoint(), size());
        for (QScreen* s : QGuiApplication::screens()) {
            if (s->availableGeometry().intersects(wanted)) {
                move(wanted.topLeft());
                positioned_ = true;
                break;
            }
        }
    }
    restoring_ = false;
}

void TCalculatorDlg::SaveSettings() const
{
    QSettings settings;
    settings.setValue(QStringLiteral("layout"),
                      QLatin1String(kLayoutNames[CalcPanel1->CalcStyle()]));
    settings.setValue(QStringLiteral("angleUnit"),
                      QLatin1String(kUnitNames[CalcPanel1->AngleUnit()]));
    settings.setValue(QStringLiteral("boolStyle"), static_cast<int>(CalcPanel1->BoolStyle()));
    settings.setValue(QStringLiteral("history"), History1->isChecked());
    settings.setValue(QStringLiteral("historyWidth"), historyWidth_);
    settings.setValue(QStringLiteral("position"), pos());
}

void TCalculatorDlg::Helptopics1Click()
{
    if (!QFileInfo(helpFile_).isFile()) {
        QMessageBox::warning(
            this, QStringLiteral("Tallybox"),
            tr("The help file %1 cannot be found.").arg(QDir::toNativeSeparators(helpFile_)));
        return;
    }
    // The help window is made on first use only, to keep the start quick.
    if (!helpWindow_)
        helpWindow_ = MakeHelpWindow(this, tr("Tallybox Help"));
    QUrl url = QUrl::fromLocalFile(helpFile_);
    url.setFragment(QStringLiteral("contents"));
    helpWindow_->setSource(url, QTextDocument::HtmlResource);
    helpWindow_->scrollToAnchor(QStringLiteral("contents"));
    QWidget* window = helpWindow_->window();
    window->show();
    window->raise();
    window->activateWindow();
}

void TCalculatorDlg::AboutCalculator1Click()
{
    TAboutBox box(this);
    box.exec();
}

} // namespace tallybox
