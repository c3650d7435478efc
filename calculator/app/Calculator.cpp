// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "Calculator.h"

#include "AboutCalculator.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTextBrowser>
#include <QUrl>

namespace tallybox {

TCalculatorDlg::TCalculatorDlg(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("CalculatorDlg"));
    setWindowTitle(QStringLiteral("Tallybox: Extended"));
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

    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* edit = MainMenu1->addMenu(QStringLiteral("&Edit"));
    Copy1 = edit->addAction(QStringLiteral("&Copy"), this, &TCalculatorDlg::Copy1Click);
    Copy1->setObjectName(QStringLiteral("Copy1"));
    Copy1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    Paste1 = edit->addAction(QStringLiteral("&Paste"), this, &TCalculatorDlg::Paste1Click);
    Paste1->setObjectName(QStringLiteral("Paste1"));
    Paste1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    Paste1->setEnabled(false);

    QMenu* view = MainMenu1->addMenu(QStringLiteral("&View"));
    Extended = AddViewItem(view, "&Extended", "Extended", ccExtended);
    Financial = AddViewItem(view, "&Financial", "Financial", ccFinancial);
    Scientific = AddViewItem(view, "&Scientific", "Scientific", ccScientific);
    Standard = AddViewItem(view, "S&tandard", "Standard", ccStandard);
    Statistical = AddViewItem(view, "St&atistical", "Statistical", ccStatistical);
    Extended->setChecked(true);

    QMenu* help = MainMenu1->addMenu(QStringLiteral("&Help"));
    Helptopics1 =
        help->addAction(QStringLiteral("&Help Topics"), this, &TCalculatorDlg::Helptopics1Click);
    Helptopics1->setObjectName(QStringLiteral("Helptopics1"));
    N1 = help->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    AboutCalculator1 = help->addAction(QStringLiteral("&About Tallybox"), this,
                                       &TCalculatorDlg::AboutCalculator1Click);
    AboutCalculator1->setObjectName(QStringLiteral("AboutCalculator1"));

    // F1 opens the help whichever control has the focus.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, &TCalculatorDlg::Helptopics1Click);

    FormCreate();
}

TCalculatorDlg::~TCalculatorDlg() = default;

void TCalculatorDlg::FormCreate()
{
    helpFile_ =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tallybox.hlp"));
}

QAction* TCalculatorDlg::AddViewItem(QMenu* menu, const char* caption, const char* name,
                                     TCalcStyles tag)
{
    QAction* a = menu->addAction(QLatin1String(caption), this, &TCalculatorDlg::StatisticalClick);
    a->setObjectName(QLatin1String(name));
    a->setData(static_cast<int>(tag));
    a->setCheckable(true);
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
    if (first) {
        if (QScreen* s = screen()) {
            const QRect area = s->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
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
    setFixedSize(panelW, menuH + topMargin_ + panelH);
    client_->setFixedSize(panelW, topMargin_ + panelH);
    CalcPanel1->move(0, topMargin_);
}

void TCalculatorDlg::StatisticalClick()
{
    auto* item = qobject_cast<QAction*>(sender());
    if (!item)
        return;
    for (QAction* a : {Extended, Financial, Scientific, Standard, Statistical})
        a->setChecked(false);
    item->setChecked(true);
    setWindowTitle(QStringLiteral("Tallybox: ") + item->objectName());
    CalcPanel1->SetCalcStyle(static_cast<TCalcStyles>(item->data().toInt()));
    FitToPanel();
}

void TCalculatorDlg::Copy1Click()
{
    // The window's own buffer, not the system clipboard.
    copyBuffer_ = CalcPanel1->CalcText();
    Paste1->setEnabled(true);
}

void TCalculatorDlg::Paste1Click()
{
    CalcPanel1->SetCalcText(CalcPanel1->CalcText() + copyBuffer_);
    if (TCalcForm* form = CalcPanel1->CalcForm())
        form->FocusEdit();
}

void TCalculatorDlg::Helptopics1Click()
{
    if (!QFileInfo(helpFile_).isFile()) {
        QMessageBox::warning(this, QStringLiteral("Tallybox"),
                             QStringLiteral("The help file %1 cannot be found.")
                                 .arg(QDir::toNativeSeparators(helpFile_)));
        return;
    }
    // The help window is made on first use only, to keep the start quick.
    if (!helpWindow_) {
        helpWindow_ = new QTextBrowser(this);
        helpWindow_->setWindowFlag(Qt::Window);
        helpWindow_->setAttribute(Qt::WA_DeleteOnClose);
        helpWindow_->setObjectName(QStringLiteral("HelpWindow"));
        helpWindow_->setWindowTitle(QStringLiteral("Tallybox Help"));
        helpWindow_->setOpenExternalLinks(true);
        helpWindow_->resize(640, 560);
    }
    QUrl url = QUrl::fromLocalFile(helpFile_);
    url.setFragment(QStringLiteral("contents"));
    helpWindow_->setSource(url, QTextDocument::HtmlResource);
    helpWindow_->scrollToAnchor(QStringLiteral("contents"));
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void TCalculatorDlg::AboutCalculator1Click()
{
    TAboutBox box(this);
    box.exec();
}

} // namespace tallybox
