// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "Calculator.h"

#include "AboutCalculator.h"
#include "HelpWindow.h"
#include "Language.h"
#include "LanguageDialog.h"
#include "calculator/keypad/KeypadLayouts.h"
#include "calculator/panel/FunctionsView.h"
#include "calculator/plot/PlotWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QShowEvent>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QWindow>

namespace tallybox {

namespace {

const char* const kUnitNames[] = {"degrees", "radians", "gradians"};
constexpr int kMinHistoryWidth = 120;

// A layout's name as the settings keep it.
QString LayoutKey(TCalcStyles style)
{
    const std::string_view name = keypad::Layouts().at(static_cast<std::size_t>(style)).name;
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// A layout's name in the window title, in the user's language.
QString LayoutName(TCalcStyles style)
{
    return QCoreApplication::translate(
        "tallybox::TCalculatorDlg",
        std::string(keypad::Layouts().at(static_cast<std::size_t>(style)).name).c_str());
}

} // namespace

TCalculatorDlg::TCalculatorDlg(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("CalculatorDlg"));
    setWindowTitle(tr("Tallybox: %1").arg(LayoutName(ccExtended)));
    // A small face, as the keys' captions are long for their size.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    client_ = new QWidget(this);
    setCentralWidget(client_);
    CalcPanel1 = new TCalcPanel(client_, ccExtended);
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
    Language1 = help->addAction(tr("&Language..."), this, &TCalculatorDlg::Language1Click);
    Language1->setObjectName(QStringLiteral("Language1"));
    N1 = help->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    AboutCalculator1 =
        help->addAction(tr("&About Tallybox"), this, &TCalculatorDlg::AboutCalculator1Click);
    AboutCalculator1->setObjectName(QStringLiteral("AboutCalculator1"));

    // F1 opens the help whichever control has the focus.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    // F1 with the caret in a built-in's name opens the help at that function.
    connect(f1, &QShortcut::activated, this, [this] { ShowHelpAt(CalcPanel1->FunctionAtCaret()); });

    connect(CalcPanel1, &TCalcPanel::AngleUnitChanged, this, &TCalculatorDlg::ShowAngleUnit);
    connect(CalcPanel1, &TCalcPanel::ModifiersChanged, this, &TCalculatorDlg::ShowModifiers);
    // Up and Down in the expression step through earlier expressions, as in a shell.
    connect(CalcPanel1, &TCalcPanel::HistoryStep, this, &TCalculatorDlg::StepHistory);
    // The system clipboard is looked at once the window is up: it is not needed to start.
    QTimer::singleShot(0, this, [this] {
        connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
                &TCalculatorDlg::UpdatePaste);
        UpdatePaste();
    });
    ShowAngleUnit();
    ShowModifiers();
    client_->installEventFilter(this);
    FormCreate();
}

TCalculatorDlg::~TCalculatorDlg() = default;

void TCalculatorDlg::BuildEditMenu()
{
    QMenu* edit = MainMenu1->addMenu(tr("&Edit"));
    Copy1 = AddItem(edit, tr("&Copy"), "Copy1", QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(Copy1, &QAction::triggered, this, &TCalculatorDlg::Copy1Click);
    Cut1 = AddItem(edit, tr("Cu&t"), "Cut1", QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(Cut1, &QAction::triggered, this, &TCalculatorDlg::Cut1Click);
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
    // The layouts in their menu order; each item is named as its layout.
    QAction** items[] = {&Standard, &Scientific, &Financial, &Statistical, &Extended};
    for (int position = 0; position < CalcStyleCount; ++position) {
        for (int style = 0; style < CalcStyleCount; ++style) {
            const keypad::Layout& l = keypad::Layouts().at(static_cast<std::size_t>(style));
            if (l.menuPosition != position)
                continue;
            *items[style] =
                AddViewItem(view, tr(std::string(l.menuCaption).c_str()),
                            std::string(l.name).c_str(), static_cast<TCalcStyles>(style));
        }
    }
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
            if (a == Inverse1)
                CalcPanel1->SetInverse(on);
            else
                CalcPanel1->SetHyperbolic(on);
        });
    }
    view->addSeparator();
    History1 = AddItem(view, tr("&History"), "History1", QKeySequence(Qt::CTRL | Qt::Key_H));
    History1->setCheckable(true);
    connect(History1, &QAction::triggered, this, &TCalculatorDlg::History1Click);
    Plot1 = AddItem(view, tr("&Plot..."), "Plot1", QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(Plot1, &QAction::triggered, this, &TCalculatorDlg::Plot1Click);
    Functions1 = AddItem(view, tr("F&unctions"), "Functions1", QKeySequence(Qt::Key_F7));
    Functions1->setCheckable(true);
    connect(Functions1, &QAction::triggered, this, &TCalculatorDlg::Functions1Click);
    view->addSeparator();
    ResultPreview1 = AddItem(view, tr("Result Pre&view"), "ResultPreview1", QKeySequence());
    ResultPreview1->setCheckable(true);
    ResultPreview1->setChecked(true);
    connect(ResultPreview1, &QAction::triggered, this, [this](bool on) {
        CalcPanel1->SetPreviewEnabled(on);
        SettingChanged();
    });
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
    if (!plotWindow_) {
        plotWindow_ = new plot::TPlotWindow([this] { return PlotContext(); }, this);
        // An open plot follows the angle unit chosen here.
        connect(CalcPanel1, &TCalcPanel::AngleUnitChanged, plotWindow_,
                &plot::TPlotWindow::CalculatorChanged);
    }
    plotWindow_->show();
    plotWindow_->raise();
    plotWindow_->activateWindow();
}

void TCalculatorDlg::FormCreate()
{
    helpFile_ = FindHelpFile(QDir(QCoreApplication::applicationDirPath()), LoadedLanguage());
}

QString TCalculatorDlg::FindHelpFile(const QDir& programDir, const QString& language)
{
    if (!language.isEmpty()) {
        QStringList codes{language};
        if (language.contains(QLatin1Char('_')))
            codes << language.section(QLatin1Char('_'), 0, 0);
        for (const QString& code : codes) {
            const QString page =
                FindDataFile(programDir, QStringLiteral("tallybox_%1.hlp").arg(code));
            if (QFileInfo::exists(page))
                return page;
        }
    }
    return FindDataFile(programDir, QStringLiteral("tallybox.hlp"));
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
    // Decoding the icon waits for the window's first frame: the keys show sooner.
    if (first && windowHandle())
        windowHandle()->installEventFilter(this);
    copyBuffer_.clear();
    FitToPanel();
    if (first && !positioned_) {
        if (QScreen* s = screen()) {
            const QRect area = s->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    } else if (first) {
        MoveOntoScreen();
        // The frame's size is known once the window is mapped.
        QTimer::singleShot(0, this, &TCalculatorDlg::MoveOntoScreen);
    }
}

// A restored place (saved on a larger screen, or at another scale) keeps the whole window on
// the screen it is on.
void TCalculatorDlg::MoveOntoScreen()
{
    QScreen* s = QGuiApplication::screenAt(frameGeometry().center());
    if (!s)
        s = screen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    const QRect frame = frameGeometry();
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    if (QPoint(x, y) != frame.topLeft())
        move(x, y);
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
    // Taken before the limits change: the resizes they cause would overwrite it with the
    // smallest width.
    const int beside = std::clamp(historyWidth_, kMinHistoryWidth, MaxHistoryWidth());
    client_->setMinimumSize(panelW + kMinHistoryWidth, clientH);
    client_->setMaximumSize(QWIDGETSIZE_MAX, clientH);
    setMinimumSize(panelW + kMinHistoryWidth, menuH + clientH);
    // Never wider than the screen (a remembered width may come from a larger one).
    setMaximumSize(panelW + MaxHistoryWidth(), menuH + clientH);
    resize(panelW + beside, menuH + clientH);
    client_->resize(panelW + beside, clientH);
    PlaceHistory();
}

// The widest the history may be: the window stays within its screen.
int TCalculatorDlg::MaxHistoryWidth() const
{
    const QScreen* s = screen();
    const int frameW = frameGeometry().width() - width();
    const int room =
        s ? s->availableGeometry().width() - frameW - CalcPanel1->width() : QWIDGETSIZE_MAX / 2;
    return std::max(kMinHistoryWidth, room);
}

void TCalculatorDlg::PlaceHistory()
{
    if (!historyPane_)
        return;
    // The pane lies under the keypad too: its divider is the keypad's right edge.
    historyPane_->SetKeypadWidth(CalcPanel1->width());
    historyPane_->setGeometry(0, topMargin_, client_->width(), client_->height() - topMargin_);
    CalcPanel1->raise();
}

// The divider follows the pointer; the keypad beside it keeps its size, so the window's left
// edge moves with it and its right edge stays.
void TCalculatorDlg::DragHistory(int dividerX)
{
    const QRect g = geometry();
    const int right = g.x() + g.width();
    const int width =
        std::clamp(right - dividerX + CalcPanel1->width(), minimumWidth(), maximumWidth());
    setGeometry(right - width, g.y(), width, g.height());
    SettingChanged();
}

bool TCalculatorDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            // Read as the PNG it is: left to guess the format, Qt loads every image plugin.
            QImageReader reader(QStringLiteral(":/tallybox/tallybox.png"), "png");
            reader.setAutoDetectImageFormat(false);
            setWindowIcon(QIcon(QPixmap::fromImage(reader.read())));
        });
    } else if (watched == functionsView_ && event->type() == QEvent::Hide) {
        // Closed by its own close box: the View item follows.
        Functions1->setChecked(false);
    } else if (watched == client_ && event->type() == QEvent::Resize && History1->isChecked()) {
        historyWidth_ =
            std::clamp(client_->width() - CalcPanel1->width(), kMinHistoryWidth, MaxHistoryWidth());
        PlaceHistory();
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
    CalcPanel1->FocusExpression();
}

void TCalculatorDlg::ChooseLayout(TCalcStyles style)
{
    for (QAction* a : layoutGroup_->actions())
        if (a->data().toInt() == style)
            a->trigger();
}

void TCalculatorDlg::StatisticalClick()
{
    auto* item = qobject_cast<QAction*>(sender());
    if (!item)
        return;
    item->setChecked(true);
    setWindowTitle(
        tr("Tallybox: %1").arg(LayoutName(static_cast<TCalcStyles>(item->data().toInt()))));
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
    Inverse1->setEnabled(CalcPanel1->HasInverse());
    Inverse1->setChecked(CalcPanel1->Inverse());
    Hyperbolic1->setEnabled(CalcPanel1->HasHyperbolic());
    Hyperbolic1->setChecked(CalcPanel1->Hyperbolic());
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

// The selection, or else the whole expression.
void TCalculatorDlg::Copy1Click()
{
    const QString selected = CalcPanel1->SelectedText();
    CopyText(selected.isEmpty() ? CalcPanel1->CalcText() : selected);
}

void TCalculatorDlg::Cut1Click()
{
    const QString selected = CalcPanel1->SelectedText();
    if (selected.isEmpty())
        return;
    CopyText(selected);
    CalcPanel1->CutSelection();
}

// What the system clipboard holds, which after a Copy here is that copy; the window's own
// buffer only when the clipboard has no text (or there is none).
void TCalculatorDlg::Paste1Click()
{
    QString text = QApplication::clipboard()->text();
    if (text.isEmpty()) {
        text = copyBuffer_;
    } else {
        // Typed text is one line: line breaks and tabs do not reach the expression.
        text.remove(u'\r');
        text.replace(u'\n', u' ');
        text.replace(u'\t', u' ');
        text = Ungrouped(text.trimmed(), QLocale());
    }
    CalcPanel1->InsertText(text);
}

void TCalculatorDlg::Undo1Click()
{
    CalcPanel1->Undo();
}

void TCalculatorDlg::UseHistoryFile(const QString& path)
{
    // The file keeps numbers locale-neutral; the window shows them as the user types them.
    history_ = THistory(path, QChar::fromLatin1(CalcPanel1->Evaluator()->Format.DecimalSeparator));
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
        ShowHistoryNotices();
    }
    return history_;
}

// Each said once, as a line in the history view (kept until the view is first shown).
void TCalculatorDlg::ShowHistoryNotices()
{
    historyNotices_ += history_.TakeNotices();
    if (historyPane_ && !historyNotices_.isEmpty())
        historyPane_->AddNotices(std::exchange(historyNotices_, {}));
}

void TCalculatorDlg::MakeHistoryList()
{
    historyModel_ = new THistoryModel(LoadedHistory(), this);
    historyPane_ = new THistoryPane(client_);
    historyPane_->Dragged = [this](int x) { DragHistory(x); };
    HistoryList = historyPane_->List();
    HistoryList->setObjectName(QStringLiteral("History"));
    HistoryList->setAccessibleName(tr("History"));
    HistoryList->setContextMenuPolicy(Qt::CustomContextMenu);
    HistoryList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    HistoryList->setModel(historyModel_);
    connect(HistoryList, &QListView::activated, this, [this](const QModelIndex& index) {
        // The entry means what it meant: in the angle unit it was computed in.
        const int unit = index.data(THistoryModel::AngleUnitRole).toInt();
        if (unit >= Degrees && unit <= Gradians)
            CalcPanel1->SetAngleUnit(static_cast<TAngleTypes>(unit));
        CalcPanel1->SetCalcText(index.data(THistoryModel::ExpressionRole).toString());
        CalcPanel1->FocusExpression();
    });
    connect(HistoryList, &QListView::customContextMenuRequested, this,
            &TCalculatorDlg::HistoryMenu);
    ShowHistoryNotices();
}

void TCalculatorDlg::AddHistoryEntry(const QString& expression, const QString& result, bool error)
{
    browse_ = -1;
    const THistoryEntry entry{expression, result, error, CalcPanel1->AngleUnit()};
    if (!historyModel_) {
        LoadedHistory().Add(entry);
    } else {
        historyModel_->Add(entry);
        HistoryList->scrollToBottom();
    }
    ShowHistoryNotices();
}

void TCalculatorDlg::ClearHistory1Click()
{
    // Asked first: a history cleared by mistake cannot be had back.
    const auto count = static_cast<int>(LoadedHistory().Entries().size());
    if (count == 0)
        return;
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Tallybox"),
                    tr("Clear all %1 entries?").arg(count), QMessageBox::NoButton, this);
    QPushButton* clear = ask.addButton(tr("C&lear"), QMessageBox::DestructiveRole);
    ask.setDefaultButton(ask.addButton(QMessageBox::Cancel));
    ask.exec();
    if (ask.clickedButton() != clear)
        return;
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
    if (historyPane_)
        historyPane_->setVisible(on);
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
        if (layout == LayoutKey(static_cast<TCalcStyles>(style)))
            ChooseLayout(static_cast<TCalcStyles>(style));
    const QString unit = settings.value(QStringLiteral("angleUnit")).toString();
    for (int u = 0; u < 3; ++u)
        if (unit == QLatin1String(kUnitNames[u]))
            CalcPanel1->SetAngleUnit(static_cast<TAngleTypes>(u));
    const int boolStyle = settings.value(QStringLiteral("boolStyle"), ccBoolean).toInt();
    if (boolStyle >= ccBoolean && boolStyle <= ccString)
        CalcPanel1->SetBoolStyle(static_cast<TBoolStyles>(boolStyle));
    // Clamped to the screen when the history is laid out.
    historyWidth_ = std::max(kMinHistoryWidth,
                             settings.value(QStringLiteral("historyWidth"), historyWidth_).toInt());
    const bool preview = settings.value(QStringLiteral("resultPreview"), true).toBool();
    ResultPreview1->setChecked(preview);
    CalcPanel1->SetPreviewEnabled(preview);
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
    if (isVisible())
        MoveOntoScreen();
    restoring_ = false;
}

void TCalculatorDlg::SaveSettings() const
{
    QSettings settings;
    settings.setValue(QStringLiteral("layout"), LayoutKey(CalcPanel1->CalcStyle()));
    settings.setValue(QStringLiteral("angleUnit"),
                      QLatin1String(kUnitNames[CalcPanel1->AngleUnit()]));
    settings.setValue(QStringLiteral("boolStyle"), static_cast<int>(CalcPanel1->BoolStyle()));
    settings.setValue(QStringLiteral("history"), History1->isChecked());
    settings.setValue(QStringLiteral("resultPreview"), ResultPreview1->isChecked());
    settings.setValue(QStringLiteral("historyWidth"), historyWidth_);
    settings.setValue(QStringLiteral("position"), pos());
}

void TCalculatorDlg::Language1Click()
{
    auto* dialog = new TLanguageDlg(
        translationFolders_.isEmpty() ? TranslationFolders() : translationFolders_, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void TCalculatorDlg::Helptopics1Click()
{
    ShowHelpAt(QString());
}

// The help at a function's entry ("f-pmt"), or at its contents.
void TCalculatorDlg::ShowHelpAt(const QString& function)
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
    const QString anchor =
        function.isEmpty() ? QStringLiteral("contents") : QStringLiteral("f-") + function.toLower();
    url.setFragment(anchor);
    helpWindow_->setSource(url, QTextDocument::HtmlResource);
    FitHelpWidth(helpWindow_);
    helpWindow_->scrollToAnchor(anchor);
    QWidget* window = helpWindow_->window();
    window->show();
    window->raise();
    window->activateWindow();
}

// The Functions view: a tool window at the window's right edge, made when first shown.
void TCalculatorDlg::Functions1Click()
{
    const bool on = Functions1->isChecked();
    if (on && !functionsView_) {
        functionsView_ = new TFunctionsView(CalcPanel1, this);
        functionsView_->setWindowFlags(Qt::Tool);
        functionsView_->setWindowTitle(tr("Functions"));
        functionsView_->resize(380, std::max(height(), 320));
        functionsView_->installEventFilter(this);
        connect(functionsView_, &TFunctionsView::FunctionChosen, this, [this](const QString& name) {
            CalcPanel1->InsertFunction(name);
            activateWindow();
            CalcPanel1->FocusExpression();
        });
        functionsView_->move(frameGeometry().topRight() + QPoint(4, 0));
    }
    if (!functionsView_)
        return;
    functionsView_->setVisible(on);
    if (on) {
        functionsView_->raise();
        functionsView_->activateWindow();
        functionsView_->Filter()->setFocus();
    }
}

void TCalculatorDlg::AboutCalculator1Click()
{
    TAboutBox box(this);
    box.exec();
}

} // namespace tallybox
