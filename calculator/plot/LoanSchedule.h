// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// A loan's schedule, period by period, computed with the engine's own pmt, ipmt and ppmt so
// that every figure is the text the calculator would show for the same call.
#include "PlotSampler.h"

#include <string>
#include <vector>

namespace tallybox::plot {

// The fields as typed: each is an expression (0.06/12 is a monthly rate).
struct LoanInputs
{
    std::string Rate = "0.05/12";
    std::string Periods = "36";
    std::string PresentValue = "10000";
    std::string FutureValue = "0";
    int Type = 0; // 0: payments at the end of each period, 1: at the beginning
};

// Amounts rounded to cents (half away from zero, as the engine's round does), as shown.
struct LoanCents
{
    double Payment = 0, Interest = 0, Principal = 0, Balance = 0;
};

struct LoanRow
{
    int Period = 0;
    std::string Payment, Interest, Principal, Balance; // full precision
    double InterestValue = 0, PrincipalValue = 0;
    LoanCents Cents;
};

struct LoanSchedule
{
    std::string Error; // the inputs cannot make a schedule; nothing else is set
    // The same in its parts, for a window that speaks the user's language: the field at fault
    // (English, marked for translation; null when none) and the engine's message (empty when
    // the number of periods is out of range).
    const char* ErrorField = nullptr;
    std::string ErrorMessage;
    std::string Note; // English, marked for translation
    std::string Payment;
    std::vector<LoanRow> Rows;
    std::string TotalPayment, TotalInterest, TotalPrincipal; // full precision
    // The sums of the rows' cents, so that the totals shown add up to the rows shown.
    LoanCents TotalCents;
};

constexpr int kMaxLoanPeriods = 1000;

LoanSchedule ComputeLoan(const LoanInputs& inputs, const EvalContext& context);

} // namespace tallybox::plot
