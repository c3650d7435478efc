// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// Financial routines behind the financial built-ins: the annuity equation (fv, pv, pmt,
// nper, rate), the interest and principal shares of a payment, and five depreciation methods.
#include <cstdint>

namespace tallybox::CommonFunctionsUnit {

// Each routine checks its values first and raises an EngineError with its own text
// (FigConstants); arithmetic faults raise the floating-point errors. Results are doubles.

// The routines that walk period by period (the balances of ipmt and ppmt, the earlier
// amounts of ddb, db and vdb) refuse to walk more periods than this, so that no call runs
// for minutes; the walk-free routines take any 32-bit count.
inline constexpr std::int32_t kMaxWalkedPeriods = 1'000'000;

// Money follows the cash-flow sign: paid out is negative, received positive. type 0: payments
// at the end of each period, 1: at the beginning.
double Fv(double rate, std::int32_t nper, double pmt, double pv, std::int32_t type);
double Pmt(double rate, std::int32_t nper, double pv, double fv, std::int32_t type);
double Pv(double rate, std::int32_t nper, double pmt, double fv, std::int32_t type);
// Periods needed (a real number); fails when no count of periods leads from pv to fv.
double Nper(double rate, double pmt, double pv, double fv, std::int32_t type);
// The rate found digit by digit to 15 decimals in 0 to 1; fails when none balances the
// equation there. guess is not used.
double Rate(std::int32_t nper, double pmt, double pv, double fv, std::int32_t type, double guess);
// Interest and principal shares of the payment in period per (from 1).
double Ipmt(double rate, std::int32_t per, std::int32_t nper, double pv, double fv,
            std::int32_t type);
double Ppmt(double rate, std::int32_t per, std::int32_t nper, double pv, double fv,
            std::int32_t type);

// Depreciation of one period (from 1), or of the periods after start up to end for Vdb.
double Sln(double cost, double salvage, std::int32_t life);
double Syd(double cost, double salvage, std::int32_t life, std::int32_t period);
double Ddb(double cost, double salvage, std::int32_t life, std::int32_t period, double factor);
// month: months in the first year, 0 meaning 12; a part-year period life + 1 follows when
// month is below 12.
double Db(double cost, double salvage, std::int32_t life, std::int32_t period, std::int32_t month);
// noSwitch 0 switches to straight line when that gives more, 1 never switches.
double Vdb(double cost, double salvage, std::int32_t life, std::int32_t start, std::int32_t end,
           double factor, std::int32_t noSwitch);

} // namespace tallybox::CommonFunctionsUnit
