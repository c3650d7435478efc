// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The mathematical built-ins: sum and product of 10^5 arguments, a mix of twenty calls per
// expression, and single calls. Each figure is given per built-in call ("per_call").
#include "engine/EvalObject.h"

#include <string>

#include <benchmark/benchmark.h>

using namespace tallybox;

namespace {

constexpr int kWide = 100000;

std::string WideCall(const std::string& name, const std::string& a, const std::string& b)
{
    std::string s = name + "(";
    s.reserve(static_cast<std::size_t>(kWide) * (a.size() + 2));
    for (int i = 0; i < kWide; ++i) {
        if (i > 0)
            s += ",";
        s += i % 2 == 0 ? a : b;
    }
    return s + ")";
}

// Twenty calls from every corner of the family.
const char* const kMix =
    "sin(30)+cos(60)+tan(45)+asin(0.5)+atan2(1,2)+sinh(1)+exp(1)+ln(10)+log(8,2)+sqrt(2)"
    "+power(2,10)+fact(10)+abs(-3)+round(2.675,2)+rounddown(3.14159,2)+ceiling(7,2)"
    "+floor(0.3,0.1)+mod(10,3)+int(-2.5)+sum(1,2,3)";
constexpr int kMixCalls = 20;

void PerCall(benchmark::State& state, double callsPerIteration)
{
    state.counters["per_call"] =
        benchmark::Counter(callsPerIteration * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Evaluation only: the expression is converted once, and a variable change makes every
// Evaluate run the postfix again instead of returning the cached result.
void EvaluateOnly(benchmark::State& state, const std::string& expr, double calls)
{
    TccEvalObject ev;
    ev.ErrorException = true;
    ev.SetExpression(expr);
    for (auto _ : state) {
        ev.SetVariable("Z", Variant::FromInt(0));
        benchmark::DoNotOptimize(ev.EvaluateText());
    }
    PerCall(state, calls);
}

void ConvertAndEvaluate(benchmark::State& state, const std::string& expr, double calls)
{
    TccEvalObject ev;
    ev.ErrorException = true;
    for (auto _ : state) {
        ev.SetExpression(expr);
        benchmark::DoNotOptimize(ev.EvaluateText());
    }
    PerCall(state, calls);
}

void BM_SumWide(benchmark::State& state)
{
    EvaluateOnly(state, WideCall("sum", "1.5", "2"), 1);
    state.SetItemsProcessed(state.iterations() * kWide);
}
BENCHMARK(BM_SumWide)->Unit(benchmark::kMillisecond);

void BM_ProductWide(benchmark::State& state)
{
    EvaluateOnly(state, WideCall("product", "2", "0.5"), 1);
    state.SetItemsProcessed(state.iterations() * kWide);
}
BENCHMARK(BM_ProductWide)->Unit(benchmark::kMillisecond);

void BM_SumWideWithConversion(benchmark::State& state)
{
    ConvertAndEvaluate(state, WideCall("sum", "1.5", "2"), 1);
    state.SetItemsProcessed(state.iterations() * kWide);
}
BENCHMARK(BM_SumWideWithConversion)->Unit(benchmark::kMillisecond);

void BM_Mix(benchmark::State& state)
{
    EvaluateOnly(state, kMix, kMixCalls);
}
BENCHMARK(BM_Mix);

void BM_MixWithConversion(benchmark::State& state)
{
    ConvertAndEvaluate(state, kMix, kMixCalls);
}
BENCHMARK(BM_MixWithConversion);

// Single calls, to spot an expensive routine.
const char* const kSingle[] = {"sin(30)",        "exp(1)",    "fact(170)",
                               "round(2.675,2)", "mod(10,3)", "ceiling(0.07,0.01)"};

void BM_Single(benchmark::State& state)
{
    const char* expr = kSingle[state.range(0)];
    EvaluateOnly(state, expr, 1);
    state.SetLabel(expr);
}
BENCHMARK(BM_Single)->DenseRange(0, static_cast<int>(std::size(kSingle)) - 1);

} // namespace

BENCHMARK_MAIN();
