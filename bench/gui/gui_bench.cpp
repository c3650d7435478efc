// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Desktop calculator speed, in milliseconds per operation, painting included.
// Run under Xvfb (QT_QPA_PLATFORM=xcb) or headless (QT_QPA_PLATFORM=offscreen).
#include "calculator/app/Calculator.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <benchmark/benchmark.h>

using namespace tallybox;

namespace {

std::unique_ptr<TCalculatorDlg> ShownWindow()
{
    auto w = std::make_unique<TCalculatorDlg>();
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        return nullptr;
    QApplication::processEvents();
    return w;
}

// Five View items in a row, each followed by the repaint it causes.
void BM_SwitchLayoutFiveTimes(benchmark::State& state)
{
    auto w = ShownWindow();
    if (!w)
        return state.SkipWithError("window not shown");
    QAction* items[] = {w->Standard, w->Scientific, w->Financial, w->Statistical, w->Extended};
    for (auto _ : state) {
        for (QAction* item : items) {
            item->trigger();
            w->repaint();
        }
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SwitchLayoutFiveTimes)->Unit(benchmark::kMillisecond);

// One switch, for the per-frame figure.
void BM_SwitchLayoutOnce(benchmark::State& state)
{
    auto w = ShownWindow();
    if (!w)
        return state.SkipWithError("window not shown");
    QAction* items[] = {w->Standard, w->Scientific};
    int i = 0;
    for (auto _ : state) {
        items[i++ & 1]->trigger();
        w->repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SwitchLayoutOnce)->Unit(benchmark::kMillisecond);

// A click on "=" that evaluates an expression with functions, and the display repaint.
void BM_KeyClickEvaluate(benchmark::State& state)
{
    auto w = ShownWindow();
    if (!w)
        return state.SkipWithError("window not shown");
    w->Scientific->trigger();
    QToolButton* equals = nullptr;
    for (auto* b : w->CalcPanel1->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (b->text() == QLatin1String("="))
            equals = b;
    for (auto _ : state) {
        w->CalcPanel1->SetCalcText(QStringLiteral("sin(30)*12345/7+sqrt(2)^2-fact(10)/3"));
        QTest::mouseClick(equals, Qt::LeftButton);
        w->repaint();
        QApplication::processEvents();
    }
    if (w->CalcPanel1->CalcText().isEmpty())
        state.SkipWithError("no result");
}
BENCHMARK(BM_KeyClickEvaluate)->Unit(benchmark::kMillisecond);

// Building and showing the main window, without the application's own start.
void BM_MainWindowCreateAndShow(benchmark::State& state)
{
    for (auto _ : state) {
        auto w = ShownWindow();
        benchmark::DoNotOptimize(w.get());
    }
}
BENCHMARK(BM_MainWindowCreateAndShow)->Unit(benchmark::kMillisecond);

// One entry more in a full history (1,000 entries), with the list shown and the file kept:
// the cost of each "=" in the window beyond the evaluation. The goal is under 1 ms.
void BM_AddHistoryEntryToFullHistory(benchmark::State& state)
{
    QTemporaryDir dir;
    auto w = ShownWindow();
    if (!w || !dir.isValid())
        return state.SkipWithError("window not shown");
    w->UseHistoryFile(dir.filePath(QStringLiteral("history")));
    for (int i = 0; i < THistory::MaxEntries; ++i)
        w->AddHistoryEntry(QStringLiteral("12345*%1+sqrt(2)").arg(i), QString::number(i), false);
    w->History1->trigger();
    QApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        w->AddHistoryEntry(QStringLiteral("12345*%1+sqrt(2)").arg(++i), QStringLiteral("42"),
                           false);
        QApplication::processEvents();
    }
    if (w->History().Entries().size() != static_cast<std::size_t>(THistory::MaxEntries))
        state.SkipWithError("history not full");
}
BENCHMARK(BM_AddHistoryEntryToFullHistory)->Unit(benchmark::kMicrosecond);

// One key typed at the end of a 1,000-character expression: colouring, parenthesis marks and
// the completion lookup, on the interface thread (the thread CPU time is the figure; the
// preview's evaluation runs on its own thread). The keys cycle p, m (which opens the
// completion list), Backspace, Backspace. The goal is under 1 ms a key.
void BM_TypeKeyInLongExpression(benchmark::State& state)
{
    auto w = ShownWindow();
    if (!w)
        return state.SkipWithError("window not shown");
    QString expression;
    while (expression.size() < 1000)
        expression += QStringLiteral("(sin(30)*12.5+pmt(0.01,12,1000,0,0)-X)/");
    expression.truncate(1000);
    w->CalcPanel1->SetCalcText(expression);
    w->CalcPanel1->FocusExpression();
    QWidget* line = QApplication::focusWidget();
    if (!line)
        return state.SkipWithError("no focus");
    const Qt::Key keys[] = {Qt::Key_P, Qt::Key_M, Qt::Key_Backspace, Qt::Key_Backspace};
    std::size_t i = 0;
    for (auto _ : state) {
        QTest::keyClick(line, keys[i++ % 4]);
        QApplication::processEvents();
    }
    if (w->CalcPanel1->CalcText().size() < 1000)
        state.SkipWithError("keys lost");
}
BENCHMARK(BM_TypeKeyInLongExpression)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
