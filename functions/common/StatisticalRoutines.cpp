// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "functions/common/StatisticalRoutines.h"

#include "engine/EngineError.h"
#include "engine/FigConstants.h"
#include "engine/FloatMath.h"
#include "functions/common/MathRoutines.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tallybox::CommonFunctionsUnit {

namespace {

// x1 + ... + xn, each partial sum stored as a double.
double SumOf(std::span<const double> values)
{
    double sum = 0;
    for (const double x : values)
        sum = fp::ToDouble(static_cast<long double>(sum) + x);
    return sum;
}

long double Count(std::span<const double> values)
{
    return static_cast<long double>(values.size());
}

// The sum of squared deviations from the mean, in two passes over the values: never
// negative, and exactly 0 for equal values (the one-pass n S2 - S1^2 loses everything to
// rounding when the values are large against their spread).
long double SquaredDeviations(std::span<const double> values)
{
    if (values.empty())
        fp::Invalid(); // no mean to deviate from
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    if (*low == *high)
        return 0;
    long double sum = 0;
    for (const double x : values)
        sum += x;
    const long double n = Count(values);
    const long double mean = sum / n;
    long double squares = 0, deviations = 0;
    for (const double x : values) {
        const long double d = x - mean;
        squares += d * d;
        deviations += d;
    }
    // The second term corrects for the rounding of the mean.
    const long double result = squares - deviations * deviations / n;
    return fp::Check(result < 0 ? 0 : result);
}

long double SampleVariance(std::span<const double> values)
{
    const long double n = Count(values);
    return fp::Div(SquaredDeviations(values), n - 1);
}

long double PopulationVariance(std::span<const double> values)
{
    const long double n = Count(values);
    return fp::Div(SquaredDeviations(values), n);
}

long double SquareRoot(long double v)
{
    if (v < 0)
        fp::Invalid();
    return std::sqrt(v);
}

double Mean(std::span<const double> values)
{
    return fp::ToDouble(fp::Div(SumOf(values), Count(values)));
}

} // namespace

double Average(std::span<const double> values)
{
    if (values.empty())
        return 0;
    return Mean(values);
}

double AveDev(std::span<const double> values)
{
    if (values.empty())
        return 0;
    const double m = Mean(values);
    double deviations = 0;
    for (const double x : values)
        deviations = fp::ToDouble(deviations + std::fabs(static_cast<long double>(x) - m));
    return fp::ToDouble(fp::Div(deviations, Count(values)));
}

double Var(std::span<const double> values)
{
    return fp::ToDouble(SampleVariance(values));
}
double Varp(std::span<const double> values)
{
    return fp::ToDouble(PopulationVariance(values));
}
double Stdev(std::span<const double> values)
{
    return fp::ToDouble(SquareRoot(SampleVariance(values)));
}
double Stdevp(std::span<const double> values)
{
    return fp::ToDouble(SquareRoot(PopulationVariance(values)));
}

double Kurt(std::span<const double> values)
{
    if (values.size() < 4)
        throw EngineError(FigConstants::KurtCount);
    const double s = fp::ToDouble(SquareRoot(SampleVariance(values)));
    if (s == 0)
        throw EngineError(FigConstants::KurtZero);
    const double m = Mean(values);
    double fourthPowers = 0;
    for (const double x : values) {
        const long double t = (static_cast<long double>(x) - m) / s;
        fourthPowers = fp::ToDouble(fourthPowers + t * t * t * t);
    }
    const long double n = Count(values);
    const long double scale = n * (n + 1) / ((n - 1) * (n - 2) * (n - 3));
    const long double correction = 3 * (n - 1) * (n - 1) / ((n - 2) * (n - 3));
    return fp::ToDouble(scale * fourthPowers - correction);
}

double Max(std::span<const double> values)
{
    if (values.empty())
        return 0;
    double result = values.front();
    for (const double x : values)
        if (x > result)
            result = x;
    return result;
}

double Min(std::span<const double> values)
{
    if (values.empty())
        return 0;
    double result = values.front();
    for (const double x : values)
        if (x < result)
            result = x;
    return result;
}

double Median(std::span<const double> values)
{
    if (values.empty())
        throw EngineError(FigConstants::MedianEmpty);
    // Selection gives the same middle values as sorting the whole copy, in linear time.
    std::vector<double> copy(values.begin(), values.end());
    const auto middle = copy.begin() + static_cast<std::ptrdiff_t>(copy.size() / 2);
    std::nth_element(copy.begin(), middle, copy.end());
    if (copy.size() % 2 == 1)
        return *middle;
    const double lower = *std::max_element(copy.begin(), middle);
    return fp::ToDouble((static_cast<long double>(lower) + *middle) * 0.5L);
}

double Mode(std::span<const double> values)
{
    // Scanning in argument order keeps the first value whose count is the highest, since no
    // later value can exceed it. So sort (value, position) pairs and take, among the runs of
    // equal values (0 and -0 are equal), the longest run that starts earliest: the same value
    // as comparing every pair, in n log n.
    struct Entry
    {
        double value;
        std::size_t position;
    };
    std::vector<Entry> entries;
    entries.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        entries.push_back({values[i], i});
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.value < b.value; });

    std::size_t bestCount = 0;
    std::size_t bestPosition = 0;
    for (std::size_t first = 0; first < entries.size();) {
        std::size_t last = first;
        std::size_t position = entries[first].position;
        for (; last < entries.size() && entries[last].value == entries[first].value; ++last)
            position = std::min(position, entries[last].position);
        const std::size_t count = last - first;
        if (count > bestCount || (count == bestCount && position < bestPosition)) {
            bestCount = count;
            bestPosition = position;
        }
        first = last;
    }
    return bestCount < 2 ? 0 : values[bestPosition];
}

double Combin(std::int32_t n, std::int32_t k)
{
    if (n < 1 || k < 0 || k > n)
        throw EngineError(FigConstants::Combin);
    const long double all = Factorial(n);
    return fp::ToDouble(fp::Div(all, Factorial(k) * Factorial(n - k)));
}

double Permut(std::int32_t n, std::int32_t k)
{
    if (n < 1 || k < 0 || k > n)
        throw EngineError(FigConstants::Permut);
    const long double all = Factorial(n);
    return fp::ToDouble(fp::Div(all, Factorial(n - k)));
}

} // namespace tallybox::CommonFunctionsUnit
