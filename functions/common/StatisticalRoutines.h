// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// Statistical and combinatorial routines behind their built-ins. The statistical routines
// take the values in argument order; the running sum of the mean adds in extended precision
// and stores each partial sum as a double, in that order.
#include <cstdint>
#include <span>

namespace tallybox::CommonFunctionsUnit {

// No values give 0 for Average, AveDev, Max, Min and Mode.
double Average(std::span<const double> values);
double AveDev(std::span<const double> values);
// The sum of squared deviations from the mean, taken in two passes, over n - 1 and over n:
// never negative, exactly 0 for equal values.
double Var(std::span<const double> values);
double Varp(std::span<const double> values);
double Stdev(std::span<const double> values);
double Stdevp(std::span<const double> values);
// Sample excess kurtosis; needs 4 values that are not all equal.
double Kurt(std::span<const double> values);
double Max(std::span<const double> values);
double Min(std::span<const double> values);
// The middle value, or the mean of the two middle values; no values raise.
double Median(std::span<const double> values);
// The first value in argument order whose count of equal values exceeds that of every value
// before it; 0 when no value occurs twice.
double Mode(std::span<const double> values);

// n! / (k! (n - k)!) and n! / (n - k)! from full factorials: n above 1754 overflows.
double Combin(std::int32_t n, std::int32_t k);
double Permut(std::int32_t n, std::int32_t k);

} // namespace tallybox::CommonFunctionsUnit
