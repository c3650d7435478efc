// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The plot's redraw, in milliseconds: new inputs, sampling of every curve on its worker
// thread, and the paint that follows. Run headless (QT_QPA_PLATFORM=offscreen) or under Xvfb.
#include "calculator/plot/PlotView.h"

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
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

// Curves that turn at nearly every column: no point can be left out of the drawing.
void BM_RedrawThreeWigglyCurves(benchmark::State& state)
{
    Redraw(state, {QStringLiteral("sin(X*2000)"), QStringLiteral("X*sin(X*3100)"),
                   QStringLiteral("cos(X*4700)")});
}
BENCHMARK(BM_RedrawThreeWigglyCurves)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// The parts of a redraw on their own: sampling one curve (on the calling thread), and
// painting three sampled curves into an image as large as the view.
void BM_SampleOneCurve(benchmark::State& state)
{
    const std::atomic<bool> never{false};
    for (auto _ : state) {
        auto s = SampleCurve("exp(-X^2/8)*cos(5*X)", -10, 10, 2000, {}, never);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_SampleOneCurve)->Unit(benchmark::kMillisecond);

// The sampler alone: three curves over 2,000 columns, one after the other on the calling
// thread (the window samples them on three threads; this measures the work itself).
void BM_SampleThreeCurves(benchmark::State& state)
{
    const std::atomic<bool> never{false};
    const char* const curves[] = {"sin(X)", "X^3/100-X", "exp(-X^2/8)*cos(5*X)"};
    std::size_t evaluations = 0;
    for (auto _ : state) {
        for (const char* c : curves) {
            auto s = SampleCurve(c, -10, 10, 2000, {}, never);
            evaluations += s.Samples.size();
            benchmark::DoNotOptimize(s);
        }
    }
    state.counters["points"] =
        benchmark::Counter(static_cast<double>(evaluations), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SampleThreeCurves)->Unit(benchmark::kMillisecond);

void BM_PaintThreeCurves(benchmark::State& state)
{
    PlotPicture picture;
    picture.X = Range{-10, 10};
    picture.Expressions = {QStringLiteral("sin(X)"), QStringLiteral("X^3/100-X"),
                           QStringLiteral("exp(-X^2/8)*cos(5*X)")};
    const std::atomic<bool> never{false};
    for (std::size_t i = 0; i < picture.Curves.size(); ++i)
        picture.Curves[i] =
            SampleCurve(picture.Expressions[i].toStdString(), -10, 10, 2000, {}, never);
    QImage image(2078, 600, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&image);
        DrawPlot(p, QRectF(image.rect()), picture);
    }
}
BENCHMARK(BM_PaintThreeCurves)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
