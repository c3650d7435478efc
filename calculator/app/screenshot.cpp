// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Saves a picture of the main window in each keypad layout: tallybox-<layout>.png in the
// directory given (default: the current one), and tallybox-history.png with the history; with a
// second argument, a picture of the help window under that file name too, and with a third one the
// about box; the Plot window's two tabs as tallybox-plot-function.png and tallybox-plot-loan.png.
// Run it under an X server (Xvfb). SCREENSHOT_LANGUAGE=de takes them in German, as
// tallybox-<layout>-de.png; SCREENSHOT_MAIN_ONLY=1 takes the main window alone (and the help).
#include "Calculator.h"
#include "Language.h"
#include "calculator/panel/FunctionsView.h"
#include "calculator/plot/PlotWindow.h"

#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

using tallybox::TCalculatorDlg;

// Saves one picture; says where, or that it could not. Returns the failures (0 or 1).
int Save(const QPixmap& shot, const QString& path)
{
    if (shot.isNull() || !shot.save(path)) {
        std::fprintf(stderr, "cannot save %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s\n", qPrintable(path));
    return 0;
}

int ShootLayouts(TCalculatorDlg& window, const QDir& out, const QString& suffix)
{
    struct Shot
    {
        QAction* item;
        const char* file;
        const char* expression;
    };
    const Shot shots[] = {
        {window.Standard, "tallybox-standard.png", "12*(3+4)"},
        {window.Scientific, "tallybox-scientific.png", "sin(30)+sqrt(2)"},
        {window.Financial, "tallybox-financial.png", "pmt(0.05/12,360,200000)"},
        {window.Statistical, "tallybox-statistical.png", "stdev(2,4,4,4,5,5,7,9)"},
        {window.Extended, "tallybox-extended.png", "Power(2,10)-1"},
    };
    int failures = 0;
    const bool mainOnly = !qEnvironmentVariableIsEmpty("SCREENSHOT_MAIN_ONLY");
    for (const Shot& s : shots) {
        if (mainOnly && s.item != window.Extended)
            continue;
        s.item->trigger();
        window.CalcPanel1->SetCalcText(QString::fromLatin1(s.expression));
        QTest::qWait(200);
        QString file = QString::fromLatin1(s.file);
        file.insert(file.lastIndexOf(QLatin1Char('.')), suffix);
        failures += Save(window.screen()->grabWindow(window.winId()), out.filePath(file));
    }
    return failures;
}

// The Scientific layout with its history shown beside it.
int ShootHistory(TCalculatorDlg& window, const QDir& out, const QString& suffix)
{
    window.Scientific->trigger();
    for (const char* e : {"1+2", "2*3", "sqrt(2)", "1/0", "pmt(0.05/12,360,200000)"}) {
        window.CalcPanel1->SetCalcText(QString::fromLatin1(e));
        window.CalcPanel1->CalcForm()->EqualsClick();
    }
    window.CalcPanel1->SetCalcText(QStringLiteral("X*2"));
    window.History1->trigger();
    QTest::qWait(200);
    const int failures = Save(window.screen()->grabWindow(window.winId()),
                              out.filePath(QStringLiteral("tallybox-history%1.png").arg(suffix)));
    window.History1->trigger();
    return failures;
}

// The Plot window's two tabs: three curves with a pole, and a two-year loan.
int ShootPlot(TCalculatorDlg& window, const QDir& out, const QString& suffix)
{
    window.Plot1->trigger();
    tallybox::plot::TPlotWindow* plot = window.PlotWindow();
    if (!plot)
        return 1;
    const std::pair<const char*, const char*> fields[] = {
        {"Function1", "sin(X)"}, {"Function2", "tan(X)/4"},
        {"Function3", "X/90"},   {"From", "-360"},
        {"To", "360"},           {"LoanRate", "0.06/12"},
        {"LoanPeriods", "24"},   {"LoanPresentValue", "5000"},
        {"LoanFutureValue", "0"}};
    for (const auto& [name, text] : fields)
        if (auto* e = plot->findChild<QLineEdit*>(QLatin1String(name)))
            e->setText(QLatin1String(text));
    plot->resize(720, 620);
    plot->Apply();
    // Away from the plot, where the pointer would show the values under it.
    QCursor::setPos(plot->screen(), plot->screen()->geometry().bottomRight());
    auto* tabs = plot->findChild<QTabWidget*>(QStringLiteral("PlotTabs"));
    const char* const files[] = {"tallybox-plot-function.png", "tallybox-plot-loan.png"};
    int failures = 0;
    for (int tab = 0; tab < 2; ++tab) {
        tabs->setCurrentIndex(tab);
        QTest::qWait(600);
        QString file = QLatin1String(files[tab]);
        file.insert(file.lastIndexOf(QLatin1Char('.')), suffix);
        failures += Save(plot->screen()->grabWindow(plot->winId()), out.filePath(file));
    }
    tabs->setCurrentIndex(0);
    plot->close();
    return failures;
}

// The expression line: the evaluated expression above its result, then a new expression with
// its colours and the result while typing (tallybox-line.png), the completion list open
// (tallybox-completion.png), and the Functions view filtered to "pmt" beside the window
// (tallybox-functions.png).
int ShootLine(TCalculatorDlg& window, const QDir& out, const QString& suffix)
{
    window.Extended->trigger();
    QLineEdit* line = window.findChild<QLineEdit*>(QStringLiteral("editCalc"));
    if (!line)
        return 1;
    window.CalcPanel1->SetCalcText(QStringLiteral("129+3"));
    window.CalcPanel1->CalcForm()->EqualsClick();
    window.CalcPanel1->FocusExpression();
    QTest::keyClicks(line, QStringLiteral("*(2+pi())/4"));
    QTest::qWait(600);
    int failures = Save(window.screen()->grabWindow(window.winId()),
                        out.filePath(QStringLiteral("tallybox-line%1.png").arg(suffix)));
    // The window and the completion list under it.
    QTest::keyClicks(line, QStringLiteral("+sq"));
    QTest::qWait(300);
    const QRect frame = window.frameGeometry();
    const QRect area = frame.adjusted(0, 0, 300, 120);
    failures +=
        Save(window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()),
             out.filePath(QStringLiteral("tallybox-completion%1.png").arg(suffix)));
    QTest::keyClick(line, Qt::Key_Escape);
    window.CalcPanel1->SetCalcText(QStringLiteral("1000*"));
    window.Functions1->trigger();
    QTest::qWait(200);
    if (auto* view = window.FunctionsView()) {
        view->move(frame.topRight() + QPoint(4, 0));
        view->resize(420, 360);
        QTest::keyClicks(view->Filter(), QStringLiteral("pmt"));
        QTest::qWait(300);
        const QRect both = frame.united(view->frameGeometry());
        failures +=
            Save(window.screen()->grabWindow(0, both.x(), both.y(), both.width(), both.height()),
                 out.filePath(QStringLiteral("tallybox-functions%1.png").arg(suffix)));
        view->Filter()->clear();
    } else {
        ++failures;
    }
    window.Functions1->trigger();
    return failures;
}

// The Scientific layout with its history on a dark palette (tallybox-dark.png): every caption,
// the history's error entry and the display's lines keep their contrast.
int ShootDark(TCalculatorDlg& window, const QDir& out, const QString& suffix)
{
    const QPalette light = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Link, QColor(0x6c, 0xb2, 0xff));
    QApplication::setPalette(dark);
    window.Scientific->trigger();
    window.History1->trigger();
    window.CalcPanel1->SetCalcText(QStringLiteral("sin(30)*(2+sqrt(2))"));
    window.CalcPanel1->FocusExpression();
    QTest::qWait(600);
    const int failures = Save(window.screen()->grabWindow(window.winId()),
                              out.filePath(QStringLiteral("tallybox-dark%1.png").arg(suffix)));
    window.History1->trigger();
    QApplication::setPalette(light);
    return failures;
}

// The help window as F1 opens it.
int ShootHelp(TCalculatorDlg& window, const QString& path)
{
    window.Helptopics1->trigger();
    QWidget* help = window.HelpWindow() ? window.HelpWindow()->window() : nullptr;
    if (!help)
        return 1;
    QTest::qWait(300);
    return Save(help->screen()->grabWindow(help->winId()), path);
}

// The about box, taken once it shows, then closed.
int ShootAbout(TCalculatorDlg& window, const QString& path)
{
    int failures = 0;
    QTimer::singleShot(300, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            failures += Save(box->screen()->grabWindow(box->winId()), path);
            box->close();
        }
    });
    window.AboutCalculator1->trigger();
    return failures;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    const QString language = qEnvironmentVariable("SCREENSHOT_LANGUAGE");
    QString suffix;
    if (!language.isEmpty()) {
        if (tallybox::InstallTranslations(language, tallybox::TranslationFolders()).isEmpty()) {
            std::fprintf(stderr, "no translation for %s\n", qPrintable(language));
            return 1;
        }
        suffix = QLatin1Char('-') + language;
    }
    TCalculatorDlg window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // Keep the pointer off the keys: a raised key under it would show in the picture.
    QCursor::setPos(window.screen(), QPoint(0, 0));
    int failures = ShootLayouts(window, out, suffix);
    if (qEnvironmentVariableIsEmpty("SCREENSHOT_MAIN_ONLY"))
        failures += ShootHistory(window, out, suffix) + ShootPlot(window, out, suffix) +
                    ShootLine(window, out, suffix) + ShootDark(window, out, suffix);
    if (argc > 2)
        failures += ShootHelp(window, out.filePath(QString::fromLocal8Bit(argv[2])));
    if (argc > 3)
        failures += ShootAbout(window, out.filePath(QString::fromLocal8Bit(argv[3])));
    return failures == 0 ? 0 : 1;
}
