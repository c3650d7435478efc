// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// TCalculatorDlg: Tallybox's main window. One calculator panel, a menu to copy and paste
// the expression, to switch the keypad layout and to reach the help and the about box.
#include "History.h"
#include "calculator/panel/EvalVCLs.h"
#include "calculator/plot/PlotSampler.h"

#include <QDir>
#include <QMainWindow>
#include <QPointer>
#include <QTextBrowser>

class QAction;
class QActionGroup;
class QListView;
class QMenu;

namespace tallybox {

namespace plot {
class TPlotWindow;
}
class TFunctionsView;

class TCalculatorDlg : public QMainWindow
{
    Q_OBJECT
public:
    explicit TCalculatorDlg(QWidget* parent = nullptr);
    ~TCalculatorDlg() override;

    TCalcPanel* CalcPanel1 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* Cut1 = nullptr;
    QAction* Paste1 = nullptr;
    QAction* Extended = nullptr;
    QAction* Financial = nullptr;
    QAction* Scientific = nullptr;
    QAction* Standard = nullptr;
    QAction* Statistical = nullptr;
    QAction* Helptopics1 = nullptr;
    QAction* Language1 = nullptr;
    QAction* N1 = nullptr;
    QAction* AboutCalculator1 = nullptr;
    QAction* Undo1 = nullptr;
    QAction* ClearHistory1 = nullptr;
    QAction* Degrees1 = nullptr;
    QAction* Radians1 = nullptr;
    QAction* Grads1 = nullptr;
    QAction* Inverse1 = nullptr;
    QAction* Hyperbolic1 = nullptr;
    QAction* History1 = nullptr;
    QAction* Plot1 = nullptr;
    QAction* Functions1 = nullptr;
    QAction* ResultPreview1 = nullptr;
    // The history list beside the keypad (View > History), made when first shown.
    QListView* HistoryList = nullptr;

    // Where the history is kept (tests point it elsewhere); it is read when first needed.
    void UseHistoryFile(const QString& path);
    const THistory& History() { return LoadedHistory(); }
    // Restores the remembered layout, angle unit, history view and position (QSettings); from
    // then on the window keeps them.
    void RestoreSettings();
    void SaveSettings() const;
    // What the panel's evaluation event does: one entry more in the history.
    void AddHistoryEntry(const QString& expression, const QString& result, bool error);
    // The Plot window (View > Plot), once opened.
    plot::TPlotWindow* PlotWindow() const { return plotWindow_; }
    // The Functions view (View > Functions), once opened.
    TFunctionsView* FunctionsView() const { return functionsView_; }
    // What a plot takes from the calculator: angle unit, number format, Y and Z.
    plot::EvalContext PlotContext() const;
    // Chooses a layout as its View item does.
    void ChooseLayout(TCalcStyles style);

    const QString& CopyBuffer() const { return copyBuffer_; }
    const QString& HelpFile() const { return helpFile_; }
    // Tests and hosts may point the help elsewhere.
    void SetHelpFile(const QString& path) { helpFile_ = path; }
    // Where Help > Language looks for translations (TranslationFolders() unless set).
    void SetTranslationFolders(const QStringList& folders) { translationFolders_ = folders; }
    // A data file of the program in programDir: beside it (the build tree), else under
    // ../share/tallybox/ (installed); where neither has it, the path beside it.
    static QString FindDataFile(const QDir& programDir, const QString& fileName);
    // The help page for a language ("pt_BR": tallybox_pt_BR.hlp, else tallybox_pt.hlp), found
    // as FindDataFile does; the English tallybox.hlp where the language has none.
    static QString FindHelpFile(const QDir& programDir, const QString& language);
    // The text of the open help window, if any (its window() is the window).
    QTextBrowser* HelpWindow() const { return helpWindow_; }
    // The top margin above the panel (a quarter of the frame's height).
    int TopMargin() const { return topMargin_; }

public slots:
    void Plot1Click();
    void Copy1Click();
    void Cut1Click();
    void Paste1Click();
    void StatisticalClick();
    void Helptopics1Click();
    void AboutCalculator1Click();
    // Help > Language: the dialog that chooses the language of the next start.
    void Language1Click();
    void FitToPanel();
    void Undo1Click();
    void ClearHistory1Click();
    void History1Click();
    void Functions1Click();
    // Opens the help at a function's entry, or at its contents when function is empty.
    void ShowHelpAt(const QString& function);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void BuildEditMenu();
    void BuildViewMenu();
    QAction* AddViewItem(QMenu* menu, const QString& caption, const char* name, TCalcStyles tag);
    QAction* AddItem(QMenu* menu, const QString& caption, const char* name, QKeySequence shortcut);
    void CopyText(const QString& text);
    void UpdatePaste();
    void ShowAngleUnit();
    void ShowModifiers();
    THistory& LoadedHistory();
    void MakeHistoryList();
    void HistoryMenu(const QPoint& at);
    void StepHistory(int step);
    void PlaceHistory();
    void ShowHistoryNotices();
    void DragHistory(int dividerX);
    int MaxHistoryWidth() const;
    void MoveOntoScreen();
    void SettingChanged();

    QWidget* client_ = nullptr;
    QString copyBuffer_;
    QString helpFile_;
    QStringList translationFolders_;
    QPointer<QTextBrowser> helpWindow_;
    int topMargin_ = -1;
    bool copied_ = false;
    bool positioned_ = false;
    bool remember_ = false;
    bool restoring_ = false;
    QActionGroup* layoutGroup_ = nullptr;
    THistory history_;
    bool historyLoaded_ = false;
    THistoryModel* historyModel_ = nullptr;
    THistoryPane* historyPane_ = nullptr;
    // What the history file had to say before the history view was first shown.
    QStringList historyNotices_;
    int historyWidth_ = 220;
    // Up and Down step through earlier expressions: the entry shown, and what was typed.
    int browse_ = -1;
    QString draft_;
    plot::TPlotWindow* plotWindow_ = nullptr; // a child window, made on first use
    TFunctionsView* functionsView_ = nullptr; // a tool window, made on first use
};

} // namespace tallybox
