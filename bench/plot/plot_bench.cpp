// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The plot's redraw, in milliseconds: new inputs, sampling of every curve on its worker
// thread, and the paint that follows. Run headless (QT_QPA_PLATFORM=offscreen) or under Xvfb.
#include "calculator/plot/PlotView.h"

#include <QApplication>
#include <QEventLoop>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace tallybox::plot;

namespace {

// A view whose plot area is `columns` pixels wide.
std::unique_ptr<TPlotView> ShownView(int columns)
{
    auto v = std::make_unique<TPlotView>();
    const int frame = static_cast<int>(v->width() - PlotArea(QRectF(v->rect())).width());
    v->resize(columns + frame, 600);
    v->show();
    if (!QTest::qWaitForWindowExposed(v.get()))
        return nullptr;
    return v;
}

void Redraw(benchmark::State& state, const std::array<QString, kCurveCount>& curves)
{
    auto v = ShownView(2000);
    if (!v)
        return state.SkipWithError("view not shown");
    tallybox::plot::EvalContext context;
    double shift = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(v.get(), &TPlotView::Sampled, &loop, &QEventLoop::quit);
        // A new range each time, as after a drag: nothing can be reused.
        shift += 0.001;
        v->Configure(context, curves, Range{-10 + shift, 10 + shift}, std::nullopt);
        if (!v->IsIdle())
            loop.exec();
        v->repaint();
    }
    state.counters["columns"] = static_cast<double>(PlotArea(QRectF(v->rect())).width());
}

void BM_RedrawThreeCurves(benchmark::State& state)
{
    Redraw(state, {QStringLiteral("sin(X)"), QStringLiteral("X^3/100-X"),
                   QStringLiteral("exp(-X^2/8)*cos(5*X)")});
}
BENCHMARK(BM_RedrawThreeCurves)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// Poles and failing points: the pole search and the gaps.
void BM_RedrawThreeCurvesWithPoles(benchmark::State& state)
{
    Redraw(state, {QStringLiteral("tan(X*20)"), QStringLiteral("1/X"), QStringLiteral("sqrt(X)")});
}
BENCHMARK(BM_RedrawThreeCurvesWithPoles)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
