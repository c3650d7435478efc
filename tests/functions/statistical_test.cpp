// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Statistical and combinatorial built-ins, driven through the evaluator, and the checks of
// their routines. Expected values are worked out by hand or with the textbook formulas.
#include "BuiltinTestSupport.h"
#include "functions/CommonFunctionsUnit.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace cfu = tallybox::CommonFunctionsUnit;
using namespace tallybox::test;

namespace {

// Builds a call with the arguments 1 to count, for example Call("max", 3) gives "max(1,2,3)"; a
// count of 0 gives "name()".
std::string Call(const std::string& name, int count)
{
    std::string expr = name + "(";
    for (int i = 1; i <= count; ++i)
        expr += (i > 1 ? "," : "") + std::to_string(i);
    return expr + ")";
}

// The plain algorithms the fast routines must agree with: an exchange sort of the copy, and
// every value compared with every other.
double ExchangeSortMedian(std::vector<double> v)
{
    // Sorts the copy ascending by swapping whenever a later value is smaller. This is quadratic,
    // but it shares nothing with the routine under test.
    for (std::size_t i = 0; i < v.size(); ++i)
        for (std::size_t j = i + 1; j < v.size(); ++j)
            if (v[j] < v[i])
                std::swap(v[i], v[j]);
    const std::size_t n = v.size();
    if (n % 2 == 1)
        return v[n / 2];
    // The two middle values are summed in long double before halving, so where long double has the
    // wider range a sum past the double range, as for 1E308 and 1.5E308, still halves to a finite
    // value.
    return static_cast<double>((static_cast<long double>(v[n / 2 - 1]) + v[n / 2]) * 0.5L);
}

// Counts each value's occurrences against the whole vector. Only a strictly larger count replaces
// the kept value, so a tie goes to the value met first: {3, 3, 2, 2} gives 3.
double AllPairsMode(const std::vector<double>& v)
{
    int best = 0;
    double kept = 0;
    for (const double x : v) {
        int count = 0;
        for (const double y : v)
            if (x == y)
                ++count;
        if (count > best) {
            best = count;
            kept = x;
        }
    }
    // With no repeated value, or no values at all, the mode is 0.
    return best < 2 ? 0 : kept;
}

} // namespace

const tallybox::test::Case kMeansAndSpread[] = {
    {"average(1, 2, 3, 4)", "2.5"},
    {"average(7)", "7"},
    {"average(-1, 1)", "0"},
    {"average(True, 2)", "1.5"},
    {"avedev(1, 2, 3, 4)", "1"},
    {"avedev(4, 5, 6, 7, 100)", "30.24"},
    {"avedev(3)", "0"},
    {"var(1, 2, 3, 4)", "1.66666666666667"},
    {"varp(1, 2, 3, 4)", "1.25"},
    {"stdevp(2, 4, 4, 4, 5, 5, 7, 9)", "2"},
    {"varp(5)", "0"},
    {"stdevp(5)", "0"},
    {"AVERAGE(2, 4)", "3"},
};
INSTANTIATE_TEST_SUITE_P(MeansAndSpread, CaseTable, ::testing::ValuesIn(kMeansAndSpread),
                         RowName());

// For stdev(2, 4, 4, 4, 5, 5, 7, 9), the squared deviations from the mean 5 sum to 32, and sqrt(32
// / 7) is 2.1380899353 to ten decimals.
const tallybox::test::Approx kMeansAndSpreadToTenDecimals[] = {
    {"stdev(2, 4, 4, 4, 5, 5, 7, 9)", 2.1380899353},
    {"var(1.5, 2.5, 2.5, 2.75, 3.25, 4.75)", 1.16875},
    {"varp(1.5, 2.5, 2.5, 2.75, 3.25, 4.75)", 0.9739583333},
    {"stdev(0.1, 0.2, 0.3)", 0.1},
};
INSTANTIATE_TEST_SUITE_P(MeansAndSpread, ApproxTable,
                         ::testing::ValuesIn(kMeansAndSpreadToTenDecimals), RowName());

const tallybox::test::Approx kKurtosis[] = {
    {"kurt(1, 2, 3, 4)", -1.2},
    {"kurt(3, 4, 5, 2, 3, 4, 5, 6, 4, 7)", -0.1517996372},
    {"kurt(2, 4, 4, 4, 5, 5, 7, 9)", 0.940625},
};
INSTANTIATE_TEST_SUITE_P(Kurtosis, ApproxTable, ::testing::ValuesIn(kKurtosis), RowName());

// Fewer than four values, zero spread and a text value all report KURT. with code 303.
const tallybox::test::Failure kKurtosisFailures[] = {
    {"kurt(1, 2, 3)", "KURT.", 303},
    {"kurt(1, 1, 1, 1)", "KURT.", 303},
    {"kurt(1, 2, 3, \"4\")", "KURT.", 303},
};
INSTANTIATE_TEST_SUITE_P(Kurtosis, FailureTable, ::testing::ValuesIn(kKurtosisFailures), RowName());

// median(9, 1, 5, 1) sorts to 1, 1, 5, 9 and averages 1 and 5 to give 3. mode returns the value
// that first reaches the highest count, as 3, 3, 2, 2 gives 3, and it returns 0 when nothing
// repeats.
const tallybox::test::Case kExtremesMedianAndMode[] = {
    {"max(3, 7, 7, 2)", "7"},
    {"max(-3)", "-3"},
    {"min(-1, -5, 0)", "-5"},
    {"min(2.5, 2.5)", "2.5"},
    {"median(3, 1, 2)", "2"},
    {"median(4, 1, 3, 2)", "2.5"},
    {"median(5)", "5"},
    {"median(9, 1, 5, 1)", "3"},
    // The two middle values are added beyond the double range before halving.
    {"median(1E308, 1.5E308)", "1.25E308"},
    {"mode(1, 2, 2, 3, 3)", "2"},
    {"mode(3, 3, 2, 2)", "3"},
    {"mode(1, 2, 3)", "0"},
    {"mode(4, 2, 2)", "2"},
    {"mode(5, 1, 1, 5, 5)", "5"},
    {"mode(7)", "0"},
};
INSTANTIATE_TEST_SUITE_P(ExtremesMedianAndMode, CaseTable,
                         ::testing::ValuesIn(kExtremesMedianAndMode), RowName());

// Each function reports its own name and its own code.
const tallybox::test::Failure kExtremesMedianAndModeFailures[] = {
    {"max(1, \"x\")", "Max.", 304},
    {"median(1, , 3)", "MEDIAN.", 305},
    {"min()", "MIN.", 306},
    {"mode(\"a\", \"a\")", "MODE.", 307},
};
INSTANTIATE_TEST_SUITE_P(ExtremesMedianAndMode, FailureTable,
                         ::testing::ValuesIn(kExtremesMedianAndModeFailures), RowName());

// More values than the classic list of 1024 held: the list grows.
const tallybox::test::Case kManyValues[] = {
    {Call("average", 2000), "1000.5", "AverageOf2000"},
    {Call("max", 2000), "2000", "MaxOf2000"},
    {Call("min", 2000), "1", "MinOf2000"},
    {Call("median", 2001), "1001", "MedianOf2001"},
    {Call("mode", 2000), "0", "ModeOf2000"},
    {Call("varp", 10000), "8333333.25", "VarpOf10000"},
};
// average of 1 to 2000 is 1000.5 and median of 1 to 2001 is 1001. mode is 0 because no value
// repeats. varp of 1 to 10000 is (10000² - 1) / 12 = 8333333.25. The third field names each row,
// since the expressions are too long to serve as names.
INSTANTIATE_TEST_SUITE_P(ManyValues, CaseTable, ::testing::ValuesIn(kManyValues), RowName());

// var and stdev of one value fail because they divide by n - 1. The code depends on the function.
const tallybox::test::Failure kStatisticsFailuresBecomeParameterMismatch[] = {
    {"average()", "AVERAGE.", 301},        {"average(1, , 3)", "AVERAGE.", 301},
    {"average(\"1\")", "AVERAGE.", 301},   {"average(1, Nowhere)", "AVERAGE.", 301},
    {"avedev(\"x\")", "AVEDEV.", 300},     {"var(5)", "VAR.", 311},
    {"stdev(5)", "STDEV.", 309},           {"var()", "VAR.", 311},
    {"varp(1, \"2\")", "VARP.", 312},      {"stdevp(,)", "STDEVP.", 310},
    {"varp(1E200, -1E200)", "VARP.", 312}, // the squared deviation overflows
};
INSTANTIATE_TEST_SUITE_P(StatisticsFailuresBecomeParameterMismatch, FailureTable,
                         ::testing::ValuesIn(kStatisticsFailuresBecomeParameterMismatch),
                         RowName());

// Values large against their spread: the variance comes from the deviations, so it is never
// negative and equal values give exactly 0.
struct StableCase
{
    // Becomes the test name, so it must be unique across the rows.
    const char* name;
    std::string expr;
    std::string expected; // empty: kurt fails as for zero spread
};

class StableVariance : public testing::TestWithParam<StableCase>
{
};

TEST_P(StableVariance, FromTheDeviations)
{
    const StableCase& c = GetParam();
    // A fresh evaluator is used for each row.
    tallybox::TccEvalObject ev;
    // An empty expectation stands for the zero-spread kurtosis failure, KURT. with code 303.
    if (c.expected.empty())
        ExpectFailure(ev, Failure{c.expr, "KURT.", 303});
    else
        ExpectCase(ev, Case{c.expr, c.expected});
}

// Both values in var(1000000000000001, 1000000000000003) are below 2^53, so they are exact as
// doubles. The mean 1000000000000002 leaves deviations of -1 and 1, whose squares sum to 2; over n
// - 1 = 1 that gives 2. Seven equal fractions must still count as zero spread for kurt.
INSTANTIATE_TEST_SUITE_P(
    Statistics, StableVariance,
    testing::Values(
        StableCase{"EqualLargeIntegers", "var(2147483647, 2147483647)", "0"},
        StableCase{"EqualNearTheLastDigit", "var(1e15, 1e15, 1e15)", "0"},
        StableCase{"OneLargeValue", "stdevp(1e15)", "0"},
        StableCase{"SmallSpreadOfLargeValues", "var(1000000000000001, 1000000000000003)", "2"},
        StableCase{"EqualLargeValuesNoOverflow", "varp(1E200, 1E200)", "0"},
        StableCase{"KurtOfEqualFractions", "kurt(0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1)", ""}),
    [](const testing::TestParamInfo<StableCase>& row) { return row.param.name; });

// combin(60, 30) is 118264581564861424, shown with 15 significant digits, and permut(1754, 2) is
// 1754 × 1753 = 3074762.
const tallybox::test::Case kCombinAndPermut[] = {
    {"combin(5, 2)", "10"},
    {"combin(5, 0)", "1"},
    {"combin(5, 5)", "1"},
    {"combin(10, 3)", "120"},
    {"combin(1, 1)", "1"},
    {"combin(1754, 1)", "1754"},
    {"combin(60, 30)", "1.18264581564861E17"},
    {"permut(5, 2)", "20"},
    {"permut(5, 0)", "1"},
    {"permut(5, 5)", "120"},
    {"permut(1, 1)", "1"},
    {"permut(1754, 2)", "3074762"},
};
INSTANTIATE_TEST_SUITE_P(CombinAndPermut, CaseTable, ::testing::ValuesIn(kCombinAndPermut),
                         RowName());

// n must be at least 1 and k must be between 0 and n. combin(1754, 877) also fails, since its
// result, near 10^526, lies far past the double range.
const tallybox::test::Failure kCombinAndPermutFailures[] = {
    {"combin(0, 0)", "COMBIN.", 302},
    {"combin(5, -1)", "COMBIN.", 302},
    {"combin(5, 6)", "COMBIN.", 302},
    // The factorials are formed in full: 1755! is beyond the extended range.
    {"combin(2000, 1)", "COMBIN.", 302},
    {"combin(1755, 1)", "COMBIN.", 302},
    {"combin(1754, 877)", "COMBIN.", 302},
    {"combin(5)", "COMBIN.", 302},
    {"combin(5, 2, 1)", "COMBIN.", 302},
    {"combin(5.5, 2)", "COMBIN.", 302},
    {"combin(5, \"2\")", "COMBIN.", 302},
    {"permut(3, 4)", "PERMUT.", 308},
    {"permut(0, 0)", "PERMUT.", 308},
    {"permut(5, -1)", "PERMUT.", 308},
    {"permut(2000, 1)", "PERMUT.", 308},
    {"permut(5, 2.5)", "PERMUT.", 308},
    {"permut(5)", "PERMUT.", 308},
    {"permut()", "PERMUT.", 308},
};
INSTANTIATE_TEST_SUITE_P(CombinAndPermut, FailureTable,
                         ::testing::ValuesIn(kCombinAndPermutFailures), RowName());

// Each entry calls a routine directly and gives the message it must throw, with code 0.
const tallybox::test::RoutineFailure kStatisticalRoutineChecks[] = {
    {"kurt of 3",
     [] {
         cfu::Kurt(std::vector<double>{1, 2, 3});
     },
     "KURT needs 4 or more args.", 0},
    {"kurt of equal values",
     [] {
         cfu::Kurt(std::vector<double>{1, 1, 1, 1});
     },
     "Kurt div by zero.", 0},
    {"combin n 0", [] { cfu::Combin(0, 0); }, "Combin error.", 0},
    {"combin k -1", [] { cfu::Combin(5, -1); }, "Combin error.", 0},
    {"combin k > n", [] { cfu::Combin(5, 6); }, "Combin error.", 0},
    {"permut n 0", [] { cfu::Permut(0, 0); }, "Permut error.", 0},
    {"permut k -1", [] { cfu::Permut(5, -1); }, "Permut error.", 0},
    {"permut k > n", [] { cfu::Permut(3, 4); }, "Permut error.", 0},
    {"median of none", [] { cfu::Median({}); }, "MEDIAN needs 1 or more args.", 0},
    {"var of one", [] { cfu::Var(std::vector<double>{5}); }, "Invalid floating point operation", 0},
    {"var of none", [] { cfu::Var({}); }, "Invalid floating point operation", 0},
    {"varp of none", [] { cfu::Varp({}); }, "Invalid floating point operation", 0},
    {"stdev of none", [] { cfu::Stdev({}); }, "Invalid floating point operation", 0},
    {"stdevp of none", [] { cfu::Stdevp({}); }, "Invalid floating point operation", 0},
};
INSTANTIATE_TEST_SUITE_P(StatisticalRoutines, RoutineFailureTable,
                         ::testing::ValuesIn(kStatisticalRoutineChecks), RowName());

// Average, AveDev, Max, Min and Mode return 0 for no values rather than throwing, unlike Median,
// Var, Varp, Stdev and Stdevp in the table above.
TEST(StatisticalRoutines, NoValues)
{
    EXPECT_EQ(cfu::Average({}), 0);
    EXPECT_EQ(cfu::AveDev({}), 0);
    EXPECT_EQ(cfu::Max({}), 0);
    EXPECT_EQ(cfu::Min({}), 0);
    EXPECT_EQ(cfu::Mode({}), 0);
}

TEST(StatisticalRoutines, MedianAndModeAgreeWithThePlainAlgorithms)
{
    // A fixed seed keeps the drawn values the same on every run.
    std::mt19937 random(20240611);
    // The values are quarters from -10 to 10. They are exact in binary, so the halved sum of two
    // middles is exact and EXPECT_EQ can compare, and with only 81 distinct values repeats and
    // ties are common.
    std::uniform_int_distribution<int> draw(-40, 40);
    // The sizes 1, 8, ..., 295 mix odd and even counts.
    for (int n = 1; n <= 300; n += 7) {
        std::vector<double> values;
        for (int i = 0; i < n; ++i)
            values.push_back(draw(random) * 0.25);
        // The streamed n reports the size of a failing vector.
        EXPECT_EQ(cfu::Median(values), ExchangeSortMedian(values)) << n;
        EXPECT_EQ(cfu::Mode(values), AllPairsMode(values)) << n;
    }
}
