// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The statistical and combinatorial built-ins. The statistical ones read every argument as a
// number into a value list that grows with the call, so any count of values is accepted.
#include "functions/Apply.h"
#include "functions/CommonFunctionsUnit.h"

namespace tallybox {

namespace cfu = CommonFunctionsUnit;

namespace {

// The rows of this family, in the order the lists show them.
constexpr BuiltinRow kRows[] = {
    {"avedev", OneOrMore(), 300, Apply<cfu::AveDev>, Family::Statistical, "avedev(x1, x2, ...)",
     "Average of the distances of the values from their mean.", "avedev(1, 2, 3, 4)", "1"},
    {"average", OneOrMore(), 301, Apply<cfu::Average>, Family::Statistical, "average(x1, x2, ...)",
     "Arithmetic mean.", "average(1, 2, 3, 4)", "2.5"},
    {"combin", Exactly(2), 302, Apply<cfu::Combin>, Family::Statistical, "combin(n, k)",
     "Number of ways to choose k items out of n, order not counting.", "combin(5, 2)", "10"},
    {"kurt", OneOrMore(), 303, Apply<cfu::Kurt>, Family::Statistical, "kurt(x1, x2, ...)",
     "Excess kurtosis of a sample (how peaked the values are, compared with a normal "
     "distribution). Needs at least 4 values, not all equal.",
     "kurt(1, 2, 3, 4)", "-1.2"},
    {"max", OneOrMore(), 304, Apply<cfu::Max>, Family::Statistical, "max(x1, x2, ...)",
     "The largest value.", "max(3, 7, 7, 2)", "7", "Max.", "Max."},
    {"median", OneOrMore(), 305, Apply<cfu::Median>, Family::Statistical, "median(x1, x2, ...)",
     "The middle value in order of size; for an even count, the mean of the two middle values.",
     "median(4, 1, 3, 2)", "2.5"},
    {"min", OneOrMore(), 306, Apply<cfu::Min>, Family::Statistical, "min(x1, x2, ...)",
     "The smallest value.", "min(-1, -5, 0)", "-5"},
    {"mode", OneOrMore(), 307, Apply<cfu::Mode>, Family::Statistical, "mode(x1, x2, ...)",
     "The most frequent value; on a tie the one that comes first. 0 when no value occurs twice: "
     "{{mode(1, 2, 3) ~ 0}}.",
     "mode(1, 2, 2, 3, 3)", "2"},
    {"permut", Exactly(2), 308, Apply<cfu::Permut>, Family::Statistical, "permut(n, k)",
     "Number of ordered arrangements of k items out of n.", "permut(5, 2)", "20"},
    {"stdev", OneOrMore(), 309, Apply<cfu::Stdev>, Family::Statistical, "stdev(x1, x2, ...)",
     "Standard deviation of a sample (divides by n - 1); needs two values or more.",
     "stdev(2, 4, 4, 4, 5, 5, 7, 9)", "2.1380899352994"},
    {"stdevp", OneOrMore(), 310, Apply<cfu::Stdevp>, Family::Statistical, "stdevp(x1, x2, ...)",
     "Standard deviation of a whole population (divides by n).", "stdevp(2, 4, 4, 4, 5, 5, 7, 9)",
     "2"},
    {"var", OneOrMore(), 311, Apply<cfu::Var>, Family::Statistical, "var(x1, x2, ...)",
     "Variance of a sample (divides by n - 1); needs two values or more.", "var(1, 2, 3, 4)",
     "1.66666666666667"},
    {"varp", OneOrMore(), 312, Apply<cfu::Varp>, Family::Statistical, "varp(x1, x2, ...)",
     "Variance of a whole population (divides by n).", "varp(1, 2, 3, 4)", "1.25"},
};

} // namespace

// Hands out the whole table as a read-only view. kRows is a constexpr array with static storage in
// an anonymous namespace, so the span stays valid for the life of the program and the rows are
// never copied. Callers see the rows in array order. Of the 13 rows, combin and permut take
// exactly two arguments and the rest take one or more.
std::span<const BuiltinRow> StatisticalBuiltins()
{
    // The array converts to the span implicitly, with its length taken from the array type, so a
    // row added to kRows is published with no count to update. The example results follow from the
    // two divisors. For 1, 2, 3, 4 the mean is 2.5 and the squared distances sum to 5, so var
    // gives 5 / 3 and varp gives 5 / 4 = 1.25. For 2, 4, 4, 4, 5, 5, 7, 9 the mean is 5 and the
    // squares sum to 32, so stdevp is the root of 32 / 8, which is 2.
    return kRows;
}

} // namespace tallybox
