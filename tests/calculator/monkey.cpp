// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Monkey test: clicks random keys, switches layouts, copies and pastes and types random
// characters (Enter, Delete, Backspace and Esc among them) into the main window.
// Usage: calculator_monkey [steps] [seed]; or MONKEY_STEPS / MONKEY_SEED. Fails on a crash,
// a step that hangs, a dialog left open, or a display that no longer shows the expression.
#include "calculator/app/Calculator.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace tallybox;

namespace {

// Prints the step, the seed and the reason to stderr and returns 1, which main passes on as the
// exit status; the seed in the message is what lets a failing run be repeated.
int Fail(long step, unsigned seed, const char* what, const QString& detail = QString())
{
    std::fprintf(stderr, "monkey: step %ld (seed %u): %s %s\n", step, seed, what,
                 qPrintable(detail));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Defaults, then the environment variables, then the command-line arguments, each overriding
    // the last; atol gives 0 for text that is not a number, and the loop then runs no steps.
    long steps = 1000;
    unsigned seed = 20240611;
    if (const char* e = std::getenv("MONKEY_STEPS"))
        steps = std::atol(e);
    if (const char* e = std::getenv("MONKEY_SEED"))
        seed = static_cast<unsigned>(std::strtoul(e, nullptr, 10));
    if (argc > 1)
        steps = std::atol(argv[1]);
    if (argc > 2)
        seed = static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10));
    // Flushed at once so the seed is on record even if a later step crashes the process.
    std::printf("monkey: %ld steps, seed %u\n", steps, seed);
    std::fflush(stdout);

    TCalculatorDlg window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return Fail(0, seed, "window not exposed");
    QApplication::setActiveWindow(&window);
    TCalcPanel* panel = window.CalcPanel1;
    // All typing goes to this line, and every step compares the display against its text.
    auto* edit = window.findChild<QLineEdit*>(QStringLiteral("editCalc"));
    if (!edit)
        return Fail(0, seed, "no expression line");

    std::mt19937 rng(seed);
    // Returns a uniform value from 0 to n-1, so n must be at least 1; one seed gives one sequence
    // of choices.
    auto pick = [&](int n) {
        return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(rng));
    };
    const QList<QAction*> views = {window.Extended, window.Financial, window.Scientific,
                                   window.Standard, window.Statistical};
    const Qt::Key specials[] = {Qt::Key_Return,    Qt::Key_Enter,  Qt::Key_Delete,
                                Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Left,
                                Qt::Key_Right,     Qt::Key_Home,   Qt::Key_End};
    // Characters of expressions, weighted towards the ones that build them.
    const QString typed =
        QString::fromLatin1("0123456789+-*/^%&()<>=,.\"  Ee XYZxyz abcfgilmnoprstu_") +
        QString::fromUtf8("\u00e9\u00df\u00a3\u00b5");

    long changes = 0;
    // Counts every change of the expression, only for the final report.
    QObject::connect(edit, &QLineEdit::textChanged, [&changes] { ++changes; });
    QElapsedTimer clock;
    for (long step = 1; step <= steps; ++step) {
        clock.start();
        // Out of 100: 0-44 clicks a key (45%), 45-51 switches layout (7%), 52-54 copies or pastes
        // (3%), 55-64 presses an editing key (10%), 65-99 types a character (35%).
        const int action = pick(100);
        if (action < 45) {
            std::vector<QWidget*> targets;
            // Gathered again each step, since a layout switch changes which keys are visible.
            for (QWidget* w : panel->findChildren<QWidget*>()) {
                if (!w->isVisible())
                    continue;
                if (qobject_cast<QToolButton*>(w) || qobject_cast<QCheckBox*>(w) ||
                    qobject_cast<QRadioButton*>(w))
                    targets.push_back(w);
            }
            if (targets.empty())
                return Fail(step, seed, "no keys visible");
            QTest::mouseClick(
                targets[static_cast<std::size_t>(pick(static_cast<int>(targets.size())))],
                Qt::LeftButton);
            // A click on a keypad key must leave the typing focus on the expression line.
            if (QApplication::focusWidget() != edit)
                return Fail(step, seed, "a key took the focus");
        } else if (action < 52) {
            views[pick(static_cast<int>(views.size()))]->trigger();
        } else if (action < 55) {
            (pick(2) ? window.Copy1 : window.Paste1)->trigger();
        } else if (action < 65) {
            QTest::keyClick(edit, specials[pick(static_cast<int>(std::size(specials)))]);
        } else {
            const QChar c = typed.at(pick(static_cast<int>(typed.size())));
            // The character reaches the line as the event's text; Qt::Key_A only carries it.
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_A, QString(c), Qt::NoModifier);
        }
        // Lets the click or key take full effect before the checks below read the window.
        QApplication::processEvents();

        // The timer covers both the action and the event processing, so a slow layout switch
        // counts too.
        if (clock.elapsed() > 5000)
            return Fail(step, seed, "step hung for more than 5 s");
        if (QWidget* modal = QApplication::activeModalWidget())
            return Fail(step, seed, "a dialog is left open:", modal->windowTitle());
        const QString shown = panel->CalcForm()->Display(panel->CalcStyle())->WholeText();
        const QString text = edit->text();
        // An empty expression shown as "0." is the only difference allowed between display and
        // line.
        if (shown != text && !(text.isEmpty() && shown == QLatin1String("0.")))
            return Fail(step, seed, "display differs from the expression:",
                        shown + QStringLiteral(" / ") + text);
        // The panel must keep its layout's size, and the window's width must match that layout's
        // width.
        const QSize layout = panel->CalcForm()->LayoutPanel(panel->CalcStyle())->size();
        if (panel->size() != layout)
            return Fail(step, seed, "panel lost its layout's size");
        if (window.width() != layout.width())
            return Fail(step, seed, "window not fitted to the panel");
        // Keep the expression from growing without end through repeated pastes.
        if (text.size() > 2000)
            panel->CalcForm()->ClearClick();
    }
    // Reaching here means every step passed; exit status 0.
    std::printf("monkey: passed %ld steps, %ld changes of the expression; last: %s\n", steps,
                changes, qPrintable(edit->text()));
    return 0;
}
