// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Financial built-ins, driven through the evaluator, and the checks of their routines.
// Expected values are worked out by hand or from the closed annuity formulas.
#include "BuiltinTestSupport.h"
#include "functions/CommonFunctionsUnit.h"

#include <cmath>

#include <gtest/gtest.h>

namespace cfu = tallybox::CommonFunctionsUnit;
using namespace tallybox::test;

namespace {

// Half a cent: a result printed to two decimals matches the row when it lies within this of it.
constexpr double kCent = 0.005;

} // namespace

// Worked from the annuity formulas. fv(0.1, 2, -100, 0, 0) is 100 * 1.1 + 100 = 210; paying at the
// start (type 1) grows each payment once more, 110 + 121 = 231. pmt(0.1, 2, 1000, 0, 0) is 1000 *
// 0.1 / (1 - 1.1^-2) = 576.19 paid out, hence negative; type 1 divides that by 1.1, giving 523.81.
// With 0 periods, fv returns -pv and pv returns -fv. pv(0.1, 1, 0, 100, 0) discounts 100 once, to
// -90.91.
const tallybox::test::Approx kAnnuityValuesToTheCent[] = {
    {"fv(0.1, 2, -100, 0, 0)", 210, kCent},
    {"fv(0.1, 2, -100, 0, 1)", 231, kCent},
    {"fv(0.05/12, 120, -100, -1000, 1)", 17239.94, kCent},
    {"fv(0.1, 0, -100, -1000, 0)", 1000, kCent},
    {"pmt(0.1, 2, 1000, 0, 0)", -576.19, kCent},
    {"pmt(0.1, 2, 1000, 0, 1)", -523.81, kCent},
    {"pmt(0.005, 360, 200000, 0, 0)", -1199.10, kCent},
    {"pmt(0.06/12, 60, 0, 10000, 1)", -142.61, kCent},
    {"pv(0.1, 2, pmt(0.1, 2, 1000, 0, 0), 0, 0)", 1000, kCent},
    {"pv(0.1, 1, 0, 100, 0)", -90.91, kCent},
    {"pv(0.005, 360, -1199.10, 0, 0)", 199999.82, kCent},
    {"pv(0.1, 2, -100, 0, 1)", 190.91, kCent},
    {"pv(0.1, 0, -100, 500, 0)", -500, kCent},
};
// The suite name only prefixes the test names. RowName builds each row's name from its expression
// unless the row gives one.
INSTANTIATE_TEST_SUITE_P(AnnuityValuesToTheCent, ApproxTable,
                         ::testing::ValuesIn(kAnnuityValuesToTheCent), RowName());

// nper keeps its fraction. nper(0.1, -100, 0, 1000, 0) is ln(1 + 1000 * 0.1 / 100) / ln 1.1 = ln 2
// / ln 1.1 = 7.2725408973, not 8. Feeding pmt's own result back must give 2 to within 1e-12, at
// either payment type.
const tallybox::test::Approx kAnnuityNperIsNotRounded[] = {
    {"nper(0.1, pmt(0.1, 2, 1000, 0, 0), 1000, 0, 0)", 2, 1e-12},
    {"nper(0.1, -100, 0, 1000, 0)", 7.2725408973, kTenDecimals},
    {"nper(0.005, -1199.10, 200000, 0, 0)", 360.0008820661, kTenDecimals},
    {"nper(0.1, pmt(0.1, 2, 1000, 0, 1), 1000, 0, 1)", 2, 1e-12},
};
INSTANTIATE_TEST_SUITE_P(AnnuityNperIsNotRounded, ApproxTable,
                         ::testing::ValuesIn(kAnnuityNperIsNotRounded), RowName());

// Period by period on the two-year loan of 1000 at 10%. The first interest is 10% of 1000, -100,
// and the principal is the rest of the -576.19 payment, -476.19. That leaves 523.81 owing, whose
// interest is -52.38 and whose principal is -523.81. With payments at the start (type 1), the
// first payment is all principal.
const tallybox::test::Approx kAnnuityInterestAndPrincipalShares[] = {
    {"ipmt(0.1, 1, 2, 1000, 0, 0)", -100, kCent},
    {"ipmt(0.1, 2, 2, 1000, 0, 0)", -52.38, kCent},
    {"ppmt(0.1, 1, 2, 1000, 0, 0)", -476.19, kCent},
    {"ppmt(0.1, 2, 2, 1000, 0, 0)", -523.81, kCent},
    {"ppmt(0.1, 1, 2, 1000, 0, 1)", -523.81, kCent},
    {"ipmt(0.005, 120, 360, 200000, 0, 0)", -838.66, kCent},
    {"ppmt(0.005, 120, 360, 200000, 0, 0)", -360.44, kCent},
    {"ipmt(0.005, 360, 360, 200000, 0, 0)", -5.97, kCent},
    {"ppmt(0.005, 360, 360, 200000, 0, 0)", -1193.14, kCent},
    // The payment keeps its sign: an investment mirrors the loan.
    {"ipmt(0.1, 2, 2, -1000, 0, 0)", 52.38, kCent},
    {"ppmt(0.1, 1, 2, -1000, 0, 0)", 476.19, kCent},
};
INSTANTIATE_TEST_SUITE_P(AnnuityInterestAndPrincipalShares, ApproxTable,
                         ::testing::ValuesIn(kAnnuityInterestAndPrincipalShares), RowName());

// A comparison gives -1 for true, so interest plus principal must equal the payment exactly, not
// just to the cent. With type 1, the first period's interest is exactly 0.
const tallybox::test::Case kAnnuitySharesAddUp[] = {
    {"ipmt(0.1, 1, 2, 1000, 0, 1)", "0"},
    {"ipmt(0.1, 1, 2, 1000, 0, 0) + ppmt(0.1, 1, 2, 1000, 0, 0) = pmt(0.1, 2, 1000, 0, 0)", "-1"},
};
// This reuses the suite name of the approximate rows, which works because the fixture differs:
// CaseTable rather than ApproxTable.
INSTANTIATE_TEST_SUITE_P(AnnuityInterestAndPrincipalShares, CaseTable,
                         ::testing::ValuesIn(kAnnuitySharesAddUp), RowName());

// 576.19 is the payment rounded to the cent, so the rate found is a little under 0.1. rate(10, 0,
// -1000, 5000, 0, 0) is the tenth root of 5 less 1, which is 0.1746189431.
const tallybox::test::Approx kAnnuityRateFoundDigitByDigit[] = {
    {"rate(2, -576.19, 1000, 0, 0, 0)", 0.0999993842, kTenDecimals},
    {"rate(360, -1199.10, 200000, 0, 0, 0.5)", 0.0049999932, kTenDecimals},
    // V falls as r rises: the search runs on -V.
    {"rate(2, 576.19, -1000, 0, 0, 0)", 0.0999993842, kTenDecimals},
    {"rate(10, 0, -1000, 5000, 0, 0)", 0.1746189431, kTenDecimals},
    // A true rate of 0 is found as nearly 0, where rounding of G lets V change sign.
    {"rate(2, -500, 1000, 0, 0, 0)", 0, 1e-8},
};
INSTANTIATE_TEST_SUITE_P(AnnuityRateFoundDigitByDigit, ApproxTable,
                         ::testing::ValuesIn(kAnnuityRateFoundDigitByDigit), RowName());

// The rates must agree exactly. Flipping every sign leaves the rate as it was, and the last
// argument, even at 99, does not change the result.
const tallybox::test::Case kAnnuityRateAgrees[] = {
    {"rate(2, 576.19, -1000, 0, 0, 0) = rate(2, -576.19, 1000, 0, 0, 0)", "-1"},
    {"rate(2, -576.19, 1000, 0, 0, 0) = rate(2, -576.19, 1000, 0, 0, 99)", "-1"},
};
INSTANTIATE_TEST_SUITE_P(AnnuityRateFoundDigitByDigit, CaseTable,
                         ::testing::ValuesIn(kAnnuityRateAgrees), RowName());

// All refusals of one function share its code. A rate of 0, a payment type other than 0 or 1, and
// a negative or fractional period count are refused throughout. rate only accepts a result between
// 0 and 1, so true rates outside that range fail too. In nper(0.1, -100, 1000, 0, 0), the interest
// of 100 a period equals the payment, so the balance never falls.
const tallybox::test::Failure kAnnuityFailures[] = {
    {"pmt(0, 12, 1000, 0, 0)", "PMT.", 205},
    {"pmt(0.1, 0, 1000, 0, 0)", "PMT.", 205},
    {"pmt(0.1, -1, 1000, 0, 0)", "PMT.", 205},
    {"pmt(0.1, 2, 1000, 0, 2)", "PMT.", 205},
    {"pmt(0.1, 2.5, 1000, 0, 0)", "PMT.", 205},
    {"fv(0.1, 2, -100, 0, 2)", "FV.", 202},
    {"fv(0.1, -1, -100, 0, 0)", "FV.", 202},
    {"fv(0, 2, -100, 0, 0)", "FV.", 202},
    {"fv(0.1, 2, \"x\", 0, 0)", "FV.", 202},
    {"pv(0.1, -1, -100, 0, 0)", "PV.", 207},
    {"pv(0.1, 2, -100, 0, -1)", "PV.", 207},
    {"pv(0, 2, -100, 0, 0)", "PV.", 207},
    {"pv(-1, 2, -100, 0, 0)", "PV.", 207},
    {"nper(0.1, -100, 1000, 0, 3)", "NPER.", 204},
    {"nper(0, -100, 1000, 0, 0)", "NPER.", 204},
    {"nper(0.1, -100, 1000, 0, 0)", "NPER.", 204},
    // Interest of 100 a period outgrows a payment of 50: the loan is never repaid.
    {"nper(0.1, -50, 1000, 0, 0)", "NPER.", 204},
    {"nper(0.1, -50, 1000, 0, 0.5)", "NPER.", 204},
    {"ipmt(0.1, 0, 2, 1000, 0, 0)", "IPMT.", 203},
    {"ipmt(0.1, 3, 2, 1000, 0, 0)", "IPMT.", 203},
    {"ipmt(0.1, 1, 2, 1000, 0, 2)", "IPMT.", 203},
    {"ipmt(0, 1, 2, 1000, 0, 0)", "IPMT.", 203},
    {"ipmt(0.1, 1.5, 2, 1000, 0, 0)", "IPMT.", 203},
    {"ppmt(0.1, 0, 2, 1000, 0, 0)", "PPMT.", 206},
    {"ppmt(0.1, 3, 2, 1000, 0, 0)", "PPMT.", 206},
    {"ppmt(0.1, 1, 2, 1000, 0, -1)", "PPMT.", 206},
    {"ppmt(0, 1, 2, 1000, 0, 0)", "PPMT.", 206},
    {"rate(-1, -100, 1000, 0, 0, 0)", "RATE.", 208},
    {"rate(2, -576.19, 1000, 0, 2, 0)", "RATE.", 208},
    {"rate(2, -576.19, 1000, 0, 0, \"guess\")", "RATE.", 208},
    {"rate(2, -576.19, 1000, 0, 0, )", "RATE.", 208},
    // The true rate is negative: V stays above 0 on (0, 1).
    {"rate(2, -400, 1000, 0, 0, 0)", "RATE.", 208},
    // The true rate is 2: V never rises above 0 below 1.
    {"rate(1, -3000, 1000, 0, 0, 0)", "RATE.", 208},
    {"rate(0, -100, 1000, 0, 0, 0)", "RATE.", 208},
    // Results beyond the double range.
    {"fv(1, 2000, -1, 0, 0)", "FV.", 202},
    {"pv(0.5, 2000, -1, 1E300, 0)", "PV.", 207},
};
INSTANTIATE_TEST_SUITE_P(AnnuityFailures, FailureTable, ::testing::ValuesIn(kAnnuityFailures),
                         RowName());

// sln(1000, 100, 9) is (1000 - 100) / 9 = 100, and a negative life is accepted, giving -2250. syd
// weights each period by the years left over the sum of years. Period 1 of 5 is 900 * 5 / 15 = 300
// and period 5 is 900 * 1 / 15 = 60; period 0 weighs 6, giving 360. With a life of 2000000000, the
// sum of years is about 2E18, beyond any 32-bit integer. That result, 1800 / 2000000001, is scaled
// by 1E9 so it can be compared.
const tallybox::test::Approx kStraightLineAndSumOfYears[] = {
    {"sln(1000, 100, 9)", 100, kCent},
    {"sln(30000, 7500, -10)", -2250, kCent},
    {"syd(1000, 100, 5, 1)", 300, kCent},
    {"syd(1000, 100, 5, 5)", 60, kCent},
    {"syd(30000, 7500, 10, 10)", 409.09, kCent},
    {"syd(1000, 100, 5, 0)", 360, kCent},
    {"syd(1000, 100, 2000000000, 1) * 1E9", 899.99999955, 1e-6},
};
INSTANTIATE_TEST_SUITE_P(StraightLineAndSumOfYears, ApproxTable,
                         ::testing::ValuesIn(kStraightLineAndSumOfYears), RowName());

// A zero or fractional life is refused, and syd takes no period past the life, though period 0 is
// accepted above.
const tallybox::test::Failure kStraightLineAndSumOfYearsFailures[] = {
    {"sln(1000, 100, 0)", "SLN.", 209},
    {"sln(1000, 100, 2.5)", "SLN.", 209},
    {"syd(1000, 100, 5, 6)", "SYD.", 210},
    {"syd(1000, 100, 0, 0)", "SYD.", 210},
};
INSTANTIATE_TEST_SUITE_P(StraightLineAndSumOfYears, FailureTable,
                         ::testing::ValuesIn(kStraightLineAndSumOfYearsFailures), RowName());

// The rate per period is factor / life, 0.4 here, applied to what is left of the cost. That gives
// 1000 * 0.4 = 400, then 600 * 0.4 = 240, 360 * 0.4 = 144 and 216 * 0.4 = 86.4. In period 5, the
// 51.84 this would give is cut to 129.6 - 100 = 29.6. With a factor of 1.5 over 10 years, the rate
// is 0.15, and period 3 is 10000 * 0.85^2 * 0.15 = 1083.75.
const tallybox::test::Approx kDoubleDecliningBalance[] = {
    {"ddb(1000, 100, 5, 1, 2)", 400, kCent},
    {"ddb(1000, 100, 5, 2, 2)", 240, kCent},
    {"ddb(1000, 100, 5, 3, 2)", 144, kCent},
    {"ddb(1000, 100, 5, 4, 2)", 86.4, kCent},
    // Capped by what is left of cost - salvage.
    {"ddb(1000, 100, 5, 5, 2)", 29.6, kCent},
    {"ddb(10000, 1000, 10, 3, 1.5)", 1083.75, kCent},
    {"ddb(1000, 100, 5, 1, 0)", 0, kCent},
    {"ddb(1000, 100, 2000000000, 3, 2) * 1E7", 9.99999998, 1e-8},
};
INSTANTIATE_TEST_SUITE_P(DoubleDecliningBalance, ApproxTable,
                         ::testing::ValuesIn(kDoubleDecliningBalance), RowName());

const tallybox::test::Case kDoubleDecliningBalanceExact[] = {
    // Earlier periods have taken cost - salvage: nothing is left, never a negative amount.
    {"ddb(1000, 500, 5, 3, 2)", "0"},
    {"ddb(1000, 500, 5, 5, 2)", "0"},
};
INSTANTIATE_TEST_SUITE_P(DoubleDecliningBalance, CaseTable,
                         ::testing::ValuesIn(kDoubleDecliningBalanceExact), RowName());

// Negative cost or salvage, a period out of range, a negative factor and a fractional life are
// refused. A life and period of 2000000 are refused too, though a life of 2000000000 with period 3
// is accepted above.
const tallybox::test::Failure kDoubleDecliningBalanceFailures[] = {
    {"ddb(-1, 100, 5, 1, 2)", "DDB.", 201},
    {"ddb(1000, -1, 5, 1, 2)", "DDB.", 201},
    {"ddb(1000, 100, 0, 1, 2)", "DDB.", 201},
    {"ddb(1000, 100, 5, 0, 2)", "DDB.", 201},
    {"ddb(1000, 100, 5, 6, 2)", "DDB.", 201},
    {"ddb(1000, 100, 5, 1, -2)", "DDB.", 201},
    {"ddb(1000, 100, 5.5, 1, 2)", "DDB.", 201},
    {"ddb(1000, 100, 2000000, 2000000, 2)", "DDB.", 201},
};
INSTANTIATE_TEST_SUITE_P(DoubleDecliningBalance, FailureTable,
                         ::testing::ValuesIn(kDoubleDecliningBalanceFailures), RowName());

// Rate 0.319; a first year of 7 months and a last part-year of 5.
const tallybox::test::Approx kFixedDecliningBalance[] = {
    {"db(1000000, 100000, 6, 1, 7)", 186083.33, kCent},
    {"db(1000000, 100000, 6, 2, 7)", 259639.42, kCent},
    {"db(1000000, 100000, 6, 3, 7)", 176814.44, kCent},
    {"db(1000000, 100000, 6, 4, 7)", 120410.64, kCent},
    {"db(1000000, 100000, 6, 5, 7)", 81999.64, kCent},
    {"db(1000000, 100000, 6, 6, 7)", 55841.76, kCent},
    {"db(1000000, 100000, 6, 7, 7)", 15845.10, kCent},
    // Rate 0.369; with 12 months the last period is a whole year like the others.
    {"db(10000, 1000, 5, 1, 12)", 3690, kCent},
    {"db(10000, 1000, 5, 5, 12)", 584.98, kCent},
    {"db(10000, 1000, 5, 5, 0)", 584.98, kCent},
    {"db(1000, 100, 1, 1, 12)", 900, kCent},
    {"db(1000, 100, 1, 1, 6)", 450, kCent},
    {"db(1000, 100, 1, 2, 6)", 247.5, kCent},
    {"db(1000, 0, 5, 1, 6)", 500, kCent},
    {"db(1000, -100, 1, 1, 12)", 1100, kCent},
};
// Rate 0.319 on 1000000 for 7 months gives 1000000 * 0.319 * 7 / 12 = 186083.33; period 2 takes
// 0.319 of the 813916.67 left, 259639.42. With salvage 100 on 1000 over one year, the rate is 1 -
// 0.1 = 0.9. Six months then give 900 * 6 / 12 = 450, and the next period 550 * 0.9 * 6 / 12 =
// 247.5. A salvage of -100 makes the rate 1.1, giving 1100.
INSTANTIATE_TEST_SUITE_P(FixedDecliningBalance, ApproxTable,
                         ::testing::ValuesIn(kFixedDecliningBalance), RowName());

// A month count of 0 gives exactly what 12 does.
const tallybox::test::Case kFixedDecliningBalanceExact[] = {
    {"db(1000000, 100000, 6, 3, 0) = db(1000000, 100000, 6, 3, 12)", "-1"},
};
INSTANTIATE_TEST_SUITE_P(FixedDecliningBalance, CaseTable,
                         ::testing::ValuesIn(kFixedDecliningBalanceExact), RowName());

// Period life + 1 exists only when the first year is partial, so period 7 of 6 fails with 12 or 0
// months. Months must lie in 0 to 12. A negative salvage is refused with life 5, though it is
// accepted above with life 1.
const tallybox::test::Failure kFixedDecliningBalanceFailures[] = {
    {"db(1000000, 100000, 6, 7, 12)", "DB.", 200},
    {"db(1000000, 100000, 6, 7, 0)", "DB.", 200},
    {"db(1000000, 100000, 6, 8, 7)", "DB.", 200},
    {"db(1000000, 100000, 6, 0, 7)", "DB.", 200},
    {"db(1000000, 100000, 6, 1, 13)", "DB.", 200},
    {"db(1000000, 100000, 6, 1, -1)", "DB.", 200},
    {"db(0, 100000, 6, 1, 7)", "DB.", 200},
    {"db(1000, 100, 0, 1, 7)", "DB.", 200},
    {"db(1000, -100, 5, 1, 12)", "DB.", 200},
    {"db(1000, 100, 6, 1, 7.5)", "DB.", 200},
    {"db(1000, 100, 2000000, 2000001, 6)", "DB.", 200},
};
INSTANTIATE_TEST_SUITE_P(FixedDecliningBalance, FailureTable,
                         ::testing::ValuesIn(kFixedDecliningBalanceFailures), RowName());

const tallybox::test::Approx kVariableDecliningBalance[] = {
    {"vdb(2400, 300, 10, 0, 10, 2, 0)", 2100, kCent},
    {"vdb(2400, 300, 10, 0, 1, 2, 0)", 480, kCent},
    // Periods 6 to 8 still decline; the switch to straight line comes after period 8.
    {"vdb(2400, 300, 10, 5, 8, 2, 0)", 383.78, kCent},
    {"vdb(2400, 300, 10, 8, 10, 2, 0)", 102.65, kCent},
    {"vdb(2400, 300, 10, 8, 10, 2, 1)", 102.65, kCent},
    {"vdb(2400, 300, 10, 8, 9, 2, 0)", 51.33, kCent},
    {"vdb(2400, 300, 10, 8, 9, 2, 1)", 80.53, kCent},
    {"vdb(2400, 300, 10, 0, 10, 2, 1)", 2100, kCent},
    // No negative periods: the sum stops at cost - salvage.
    {"vdb(1000, 500, 5, 0, 5, 2, 1)", 500, kCent},
    {"vdb(1000, 500, 5, 0, 5, 2, 0)", 500, kCent},
};
INSTANTIATE_TEST_SUITE_P(VariableDecliningBalance, ApproxTable,
                         ::testing::ValuesIn(kVariableDecliningBalance), RowName());

// The empty range from 3 to 3 is exactly 0, and the first period without switching equals ddb's
// exactly.
const tallybox::test::Case kVariableDecliningBalanceExact[] = {
    {"vdb(2400, 300, 10, 3, 3, 2, 0)", "0"},
    {"vdb(2400, 300, 10, 0, 1, 2, 1) = ddb(2400, 300, 10, 1, 2)", "-1"},
};
INSTANTIATE_TEST_SUITE_P(VariableDecliningBalance, CaseTable,
                         ::testing::ValuesIn(kVariableDecliningBalanceExact), RowName());

// A fractional start is refused like a negative one. A life of 2000000 fails even though its
// periods lie in range.
const tallybox::test::Failure kVariableDecliningBalanceFailures[] = {
    {"vdb(-1, 300, 10, 0, 1, 2, 0)", "VDB.", 211},
    {"vdb(2400, -1, 10, 0, 1, 2, 0)", "VDB.", 211},
    {"vdb(2400, 300, 0, 0, 0, 2, 0)", "VDB.", 211},
    {"vdb(2400, 300, 10, -1, 1, 2, 0)", "VDB.", 211},
    {"vdb(2400, 300, 10, 2, 1, 2, 0)", "VDB.", 211},
    {"vdb(2400, 300, 10, 0, 11, 2, 0)", "VDB.", 211},
    {"vdb(2400, 300, 10, 0, 1, -2, 0)", "VDB.", 211},
    {"vdb(2400, 300, 10, 0, 1, 2, 2)", "VDB.", 211},
    {"vdb(2400, 300, 10, 0.5, 1, 2, 0)", "VDB.", 211},
    {"vdb(2400, 300, 2000000, 0, 2000000, 2, 0)", "VDB.", 211},
};
INSTANTIATE_TEST_SUITE_P(VariableDecliningBalance, FailureTable,
                         ::testing::ValuesIn(kVariableDecliningBalanceFailures), RowName());

// Each function takes a fixed number of arguments, and one more or one fewer is refused. So is an
// empty argument or a number passed as a string. A period count written as 1E3 is refused, though
// its value is whole.
const tallybox::test::Failure kFinancialArgumentCounts[] = {
    {"fv(0.1, 2, -100, 0)", "FV.", 202},
    {"fv(0.1, 2, -100, 0, 0, 0)", "FV.", 202},
    {"pmt(0.1, 2, 1000, 0)", "PMT.", 205},
    {"pv(0.1, 2, -100, 0, 0, 0)", "PV.", 207},
    {"nper(0.1, -100, 1000, 0)", "NPER.", 204},
    {"rate(2, -576.19, 1000, 0, 0)", "RATE.", 208},
    {"ipmt(0.1, 1, 2, 1000, 0)", "IPMT.", 203},
    {"ppmt(0.1, 1, 2, 1000, 0, 0, 0)", "PPMT.", 206},
    {"sln(1000, 100)", "SLN.", 209},
    {"syd(1000, 100, 5)", "SYD.", 210},
    {"ddb(1000, 100, 5, 1)", "DDB.", 201},
    {"db(1000, 100, 5, 1)", "DB.", 200},
    {"vdb(2400, 300, 10, 0, 1, 2)", "VDB.", 211},
    {"sln()", "SLN.", 209},
    {"sln(1000, , 9)", "SLN.", 209},
    {"pmt(\"0.1\", 2, 1000, 0, 0)", "PMT.", 205},
    {"fv(0.1, 1E3, -100, 0, 0)", "FV.", 202},
};
INSTANTIATE_TEST_SUITE_P(FinancialArgumentCountsAndConversions, FailureTable,
                         ::testing::ValuesIn(kFinancialArgumentCounts), RowName());

// False and True stand for payment types 0 and 1, and function names match in any case.
const tallybox::test::Approx kFinancialConversions[] = {
    {"FV(0.1, 2, -100, 0, False)", 210, kCent},
    {"Pmt(0.1, 2, 1000, 0, True)", -523.81, kCent},
};
INSTANTIATE_TEST_SUITE_P(FinancialArgumentCountsAndConversions, ApproxTable,
                         ::testing::ValuesIn(kFinancialConversions), RowName());

// These call the routines directly, without the evaluator. Each raises its own message with code
// 0, whereas the evaluator reports the function's code. For db, period life + 1 passes only with a
// partial first year. ipmt at rate 0 fails with a floating-point message rather than its own.
const tallybox::test::RoutineFailure kFinancialRoutineChecks[] = {
    {"db month 13", [] { cfu::Db(1000, 100, 5, 1, 13); },
     "Months in the first year must be from 1-12 for DB()", 0},
    {"db month -1", [] { cfu::Db(1000, 100, 5, 1, -1); },
     "Months in the first year must be from 1-12 for DB()", 0},
    {"db period 0", [] { cfu::Db(1000, 100, 5, 0, 7); },
     "The period for DB must be between 1 and the Life", 0},
    {"db period life+1, month 12", [] { cfu::Db(1000, 100, 5, 6, 12); },
     "The period for DB must be between 1 and the Life", 0},
    {"db period life+2", [] { cfu::Db(1000, 100, 5, 7, 7); },
     "The period for DB must be between 1 and the Life", 0},
    {"ddb cost", [] { cfu::Ddb(-1, 100, 5, 1, 2); }, "DDB parameter out of bounds.", 0},
    {"ddb salvage", [] { cfu::Ddb(1000, -1, 5, 1, 2); }, "DDB parameter out of bounds.", 0},
    {"ddb life", [] { cfu::Ddb(1000, 100, 0, 1, 2); }, "DDB parameter out of bounds.", 0},
    {"ddb period 0", [] { cfu::Ddb(1000, 100, 5, 0, 2); }, "DDB parameter out of bounds.", 0},
    {"ddb period > life", [] { cfu::Ddb(1000, 100, 5, 6, 2); }, "DDB parameter out of bounds.", 0},
    {"ddb factor", [] { cfu::Ddb(1000, 100, 5, 1, -0.5); }, "DDB parameter out of bounds.", 0},
    {"fv type", [] { cfu::Fv(0.1, 2, -100, 0, 2); }, "Error in FV Payment or Periods parameter.",
     0},
    {"fv nper", [] { cfu::Fv(0.1, -1, -100, 0, 0); }, "Error in FV Payment or Periods parameter.",
     0},
    {"ipmt type", [] { cfu::Ipmt(0.1, 1, 2, 1000, 0, 2); }, "Error in IPMT parameter values.", 0},
    {"ipmt per > nper", [] { cfu::Ipmt(0.1, 3, 2, 1000, 0, 0); }, "Error in IPMT parameter values.",
     0},
    {"ipmt per 0", [] { cfu::Ipmt(0.1, 0, 2, 1000, 0, 0); }, "Error in IPMT parameter values.", 0},
    {"ipmt nper 0", [] { cfu::Ipmt(0.1, 0, 0, 1000, 0, 0); }, "Error in IPMT parameter values.", 0},
    {"ipmt through pmt at rate 0", [] { cfu::Ipmt(0, 1, 2, 1000, 0, 0); },
     "Invalid floating point operation", 0},
    {"nper type", [] { cfu::Nper(0.1, -100, 1000, 0, -1); }, "NPER, Payment type not 1 or 0.", 0},
    {"nper no solution", [] { cfu::Nper(0.1, -50, 1000, 0, 0); },
     "NPER, no number of periods reaches the future value.", 0},
    {"pmt type", [] { cfu::Pmt(0.1, 2, 1000, 0, 2); }, "Error in PMT parameter values.", 0},
    {"pmt nper", [] { cfu::Pmt(0.1, -1, 1000, 0, 0); }, "Error in PMT parameter values.", 0},
    {"ppmt type", [] { cfu::Ppmt(0.1, 1, 2, 1000, 0, 2); }, "Error in PPMT parameter values.", 0},
    {"ppmt per > nper", [] { cfu::Ppmt(0.1, 3, 2, 1000, 0, 0); }, "Error in PPMT parameter values.",
     0},
    {"ppmt per 0", [] { cfu::Ppmt(0.1, 0, 2, 1000, 0, 0); }, "Error in PPMT parameter values.", 0},
    {"pv nper", [] { cfu::Pv(0.1, -1, -100, 0, 0); }, "PV periods < 0 or PaymentType <> 0,1", 0},
    {"pv type", [] { cfu::Pv(0.1, 2, -100, 0, 2); }, "PV periods < 0 or PaymentType <> 0,1", 0},
    {"rate nper", [] { cfu::Rate(-1, -100, 1000, 0, 0, 0); },
     "Rate Periods<0 or PaymentType <> 0,1", 0},
    {"rate type", [] { cfu::Rate(2, -100, 1000, 0, 2, 0); }, "Rate Periods<0 or PaymentType <> 0,1",
     0},
    {"rate not found", [] { cfu::Rate(2, -400, 1000, 0, 0, 0); },
     "RATE, no rate between 0 and 1 balances the payments.", 0},
    {"syd period > life", [] { cfu::Syd(1000, 100, 5, 6); },
     "SYD parameter error. Life<1 or Period>Life", 0},
    {"syd life 0", [] { cfu::Syd(1000, 100, 0, 0); }, "SYD parameter error. Life<1 or Period>Life",
     0},
    {"vdb cost", [] { cfu::Vdb(-1, 300, 10, 0, 1, 2, 0); }, "VDB parameter out of bounds.", 0},
    {"vdb salvage", [] { cfu::Vdb(2400, -1, 10, 0, 1, 2, 0); }, "VDB parameter out of bounds.", 0},
    {"vdb life", [] { cfu::Vdb(2400, 300, 0, 0, 0, 2, 0); }, "VDB parameter out of bounds.", 0},
    {"vdb start", [] { cfu::Vdb(2400, 300, 10, -1, 1, 2, 0); }, "VDB parameter out of bounds.", 0},
    {"vdb start > end", [] { cfu::Vdb(2400, 300, 10, 2, 1, 2, 0); }, "VDB parameter out of bounds.",
     0},
    {"vdb end > life", [] { cfu::Vdb(2400, 300, 10, 0, 11, 2, 0); }, "VDB parameter out of bounds.",
     0},
    {"vdb factor", [] { cfu::Vdb(2400, 300, 10, 0, 1, -1, 0); }, "VDB parameter out of bounds.", 0},
    {"vdb no_switch", [] { cfu::Vdb(2400, 300, 10, 0, 1, 2, -1); }, "VDB parameter out of bounds.",
     0},
};
INSTANTIATE_TEST_SUITE_P(FinancialRoutines, RoutineFailureTable,
                         ::testing::ValuesIn(kFinancialRoutineChecks), RowName());
