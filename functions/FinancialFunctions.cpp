// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The financial built-ins: each row names its routine, whose parameters say how each argument
// is read (amounts and rates as doubles, counts and switches as 32-bit integers).
#include "functions/Apply.h"
#include "functions/CommonFunctionsUnit.h"

namespace tallybox {

namespace cfu = CommonFunctionsUnit;

namespace {

// The rows of this family, in the order the lists show them.
constexpr BuiltinRow kRows[] = {
    {"db", Exactly(5), 200, Apply<cfu::Db>, Family::Financial,
     "db(cost, salvage, life, period, month)",
     "Fixed declining-balance depreciation for period, at a rate rounded to three decimals. month "
     "is the number of months in the first year (0 means 12); below 12 there is a short last "
     "period, life + 1.",
     "db(10000, 1000, 5, 1, 12)", "3690"},
    {"ddb", Exactly(5), 201, Apply<cfu::Ddb>, Family::Financial,
     "ddb(cost, salvage, life, period, factor)",
     "Declining-balance depreciation for period, each period taking factor / life of the book "
     "value. Factor 2 is double declining balance; the book value never goes below salvage.",
     "ddb(1000, 100, 5, 1, 2)", "400"},
    {"fv", Exactly(5), 202, Apply<cfu::Fv>, Family::Financial, "fv(rate, nper, pmt, pv, type)",
     "Future value: the balance after nper payments of pmt, starting from pv. Example: saving 100 "
     "a month for a year at 0.5% a month.",
     "fv(0.005, 12, -100, 0, 0)", "1233.55623728999"},
    {"pmt", Exactly(5), 205, Apply<cfu::Pmt>, Family::Financial, "pmt(rate, nper, pv, fv, type)",
     "Payment per period of a loan or an annuity. Example: a loan of 1000 over 12 months at 1% a "
     "month.",
     "pmt(0.01, 12, 1000, 0, 0)", "-88.8487886783417"},
    {"ppmt", Exactly(6), 206, Apply<cfu::Ppmt>, Family::Financial,
     "ppmt(rate, per, nper, pv, fv, type)",
     "The repayment (principal) part of the payment in period per; ipmt + ppmt is the whole "
     "payment.",
     "ppmt(0.01, 1, 12, 1000, 0, 0)", "-78.8487886783417"},
    {"ipmt", Exactly(6), 203, Apply<cfu::Ipmt>, Family::Financial,
     "ipmt(rate, per, nper, pv, fv, type)",
     "The interest part of the payment in period per. Example: first month of a loan of 1000 over "
     "12 months at 1% a month.",
     "ipmt(0.01, 1, 12, 1000, 0, 0)", "-10"},
    {"nper", Exactly(5), 204, Apply<cfu::Nper>, Family::Financial, "nper(rate, pmt, pv, fv, type)",
     "Number of periods needed (not rounded to whole periods). Fails when no number of periods can "
     "balance the payments.",
     "nper(0.01, -100, 1000, 0, 0)", "10.5886444594232"},
    {"pv", Exactly(5), 207, Apply<cfu::Pv>, Family::Financial, "pv(rate, nper, pmt, fv, type)",
     "Present value: what nper payments of pmt (and a final balance fv) are worth today.",
     "pv(0.005, 12, -100, 0, 0)", "1161.89320668164"},
    {"rate", Exactly(6), 208, Apply<cfu::Rate>, Family::Financial,
     "rate(nper, pmt, pv, fv, type, guess)",
     "Interest rate per period, to 15 decimals. Only rates from 0 up to 1 (100%) are found; "
     "otherwise the function fails. guess must be a number but is not used.",
     "rate(12, -100, 1000, 0, 0, 0)", "0.029228540769133"},
    {"sln", Exactly(3), 209, Apply<cfu::Sln>, Family::Financial, "sln(cost, salvage, life)",
     "Straight-line depreciation per period.", "sln(1000, 100, 9)", "100"},
    {"syd", Exactly(4), 210, Apply<cfu::Syd>, Family::Financial, "syd(cost, salvage, life, period)",
     "Sum-of-years'-digits depreciation for period.", "syd(1000, 100, 5, 1)", "300"},
    {"vdb", Exactly(7), 211, Apply<cfu::Vdb>, Family::Financial,
     "vdb(cost, salvage, life, start, end, factor, no_switch)",
     "Declining-balance depreciation (as ddb) added up over the periods after start, end included. "
     "no_switch 0 switches to straight line when that gives more; 1 never switches.",
     "vdb(2400, 300, 10, 0, 1, 2, 0)", "480"},
};

} // namespace

// Returns the financial rows to BuiltinTable, which places them after the math rows. Each row
// pairs a name with an exact argument count, a numeric code and an Apply instantiation of the
// matching CommonFunctionsUnit routine. It also carries the help syntax, a description, a sample
// expression and the result that sample shows. The rows are listed in help order, not in code
// order: pmt (205) comes before ipmt (203). Lookup goes through the name index in FindBuiltin, so
// this order affects only the listing.
std::span<const BuiltinRow> FinancialBuiltins()
{
    // kRows is a constexpr array with static storage, so the span stays valid and refers to the
    // same rows on every call. BuiltinTable calls this twice and pairs begin and end from those
    // calls, which relies on this.
    return kRows;
}

} // namespace tallybox
