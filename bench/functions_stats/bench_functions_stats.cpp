// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The statistical built-ins over 10^5 values: median, mode, stdev and kurt through the
// evaluator (the figure a user sees, in ms per call), and their routines alone.
#include "engine/EvalObject.h"
#include "functions/CommonFunctionsUnit.h"

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

using namespace tallybox;
namespace cfu = tallybox::CommonFunctionsUnit;

namespace {

constexpr int kValues = 100000;

// Eighths from 0 to 2500 in a scrambled order: every value occurs about five times, so mode
// has real counts to compare, and median a real selection to make.
std::vector<double> Values()
{
    std::vector<double> values;
    values.reserve(kValues);
    for (long long i = 0; i < kValues; ++i)
        values.push_back(static_cast<double>((i * 7919) % 20011) / 8);
    return values;
}

std::string WideCall(const std::string& name)
{
    std::string s = name + "(";
    for (const double v : Values()) {
        if (s.size() > name.size() + 1)
            s += ",";
        s += std::to_string(v);
    }
    return s + ")";
}

// The expression is converted once; a variable change makes every Evaluate run the postfix
// again (collecting the 10^5 arguments and converting each) instead of returning the cache.
void Evaluated(benchmark::State& state, const std::string& name)
{
    TccEvalObject ev;
    ev.ErrorException = true;
    ev.SetExpression(WideCall(name));
    for (auto _ : state) {
        ev.SetVariable("Z", Variant::FromInt(0));
        benchmark::DoNotOptimize(ev.EvaluateText());
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}

void BM_MedianEvaluated(benchmark::State& state)
{
    Evaluated(state, "median");
}
void BM_ModeEvaluated(benchmark::State& state)
{
    Evaluated(state, "mode");
}
void BM_StdevEvaluated(benchmark::State& state)
{
    Evaluated(state, "stdev");
}
void BM_KurtEvaluated(benchmark::State& state)
{
    Evaluated(state, "kurt");
}
BENCHMARK(BM_MedianEvaluated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModeEvaluated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdevEvaluated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KurtEvaluated)->Unit(benchmark::kMillisecond);

template <double (*Routine)(std::span<const double>)> void BM_Routine(benchmark::State& state)
{
    const std::vector<double> values = Values();
    for (auto _ : state)
        benchmark::DoNotOptimize(Routine(values));
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_Routine<cfu::Median>)->Name("BM_MedianRoutine")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Routine<cfu::Mode>)->Name("BM_ModeRoutine")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Routine<cfu::Stdev>)->Name("BM_StdevRoutine")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Routine<cfu::Kurt>)->Name("BM_KurtRoutine")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
