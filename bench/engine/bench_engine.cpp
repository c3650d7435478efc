// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// SetExpression + EvaluateText of keypad expressions, beside muParser's parse + evaluate,
// and the growth of the engine's work with the size of the expression.
#include "engine/EvalObject.h"

#include <muParser.h>
#include <string>

#include <benchmark/benchmark.h>

using namespace tallybox;

namespace {

const char* const kExpressions[] = {"1+2*3", "12.5*(3+4)/7-2^3", "X*2+Y", "sum100"};

std::string HundredTermSum()
{
    std::string s = "1";
    for (int i = 2; i <= 100; ++i)
        s += "+" + std::to_string(i);
    return s;
}

std::string ExpressionAt(int i)
{
    return i == 3 ? HundredTermSum() : kExpressions[i];
}

void BM_Tallybox(benchmark::State& state)
{
    const std::string expr = ExpressionAt(static_cast<int>(state.range(0)));
    TccEvalObject ev;
    ev.ErrorException = true;
    ev.SetVariable("X", Variant::FromText("3"));
    ev.SetVariable("Y", Variant::FromText("4"));
    for (auto _ : state) {
        ev.SetExpression(expr);
        benchmark::DoNotOptimize(ev.EvaluateText());
    }
    state.SetLabel(kExpressions[state.range(0)]);
}
BENCHMARK(BM_Tallybox)->DenseRange(0, 3);

void BM_MuParser(benchmark::State& state)
{
    const std::string expr = ExpressionAt(static_cast<int>(state.range(0)));
    mu::Parser p;
    double x = 3, y = 4;
    p.DefineVar("X", &x);
    p.DefineVar("Y", &y);
    for (auto _ : state) {
        p.SetExpr(expr);
        benchmark::DoNotOptimize(p.Eval());
    }
    state.SetLabel(kExpressions[state.range(0)]);
}
BENCHMARK(BM_MuParser)->DenseRange(0, 3);

// Growth: time per term should stay flat from 10^3 to 10^6 terms. One evaluator is reused, as
// the calculator reuses its own, so steady state is measured (MinTime amortises the first
// run's page faults of fresh memory).
void Grow(benchmark::State& state, const std::string& expr)
{
    TccEvalObject ev;
    ev.ErrorException = true;
    for (auto _ : state) {
        ev.SetExpression(expr);
        benchmark::DoNotOptimize(ev.EvaluateText());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SumOfN(benchmark::State& state)
{
    std::string s = "1";
    for (int64_t i = 1; i < state.range(0); ++i)
        s += "+1";
    Grow(state, s);
}
BENCHMARK(BM_SumOfN)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

void BM_NestedParens(benchmark::State& state)
{
    const auto n = static_cast<std::size_t>(state.range(0));
    Grow(state, std::string(n, '(') + "1" + std::string(n, ')'));
}
BENCHMARK(BM_NestedParens)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

void BM_LongLiteral(benchmark::State& state)
{
    // Fraction digits: the literal is read whole whatever its length.
    Grow(state, "0." + std::string(static_cast<std::size_t>(state.range(0)), '3'));
}
BENCHMARK(BM_LongLiteral)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

void BM_MuParserSumOfN(benchmark::State& state)
{
    std::string s = "1";
    for (int64_t i = 1; i < state.range(0); ++i)
        s += "+1";
    mu::Parser p;
    for (auto _ : state) {
        p.SetExpr(s);
        benchmark::DoNotOptimize(p.Eval());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MuParserSumOfN)
    ->RangeMultiplier(10)
    ->Range(1000, 10000)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
