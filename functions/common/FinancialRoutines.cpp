// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "functions/common/FinancialRoutines.h"

#include "engine/EngineError.h"
#include "engine/FloatMath.h"
#include "engine/Limits.h"
#include "functions/common/MathRoutines.h"

#include <cmath>
#include <optional>

namespace tallybox::CommonFunctionsUnit {

namespace {

void Require(bool valid, const char* message)
{
    if (!valid)
        throw EngineError(message);
}

bool IsPaymentType(std::int32_t type)
{
    return type == 0 || type == 1;
}

long double IntPower(long double base, std::int32_t n)
{
    return fp::Power(base, static_cast<long double>(n));
}

// (1 + rate)^n by squaring and multiplying, stored as a double.
double CompoundFactor(double rate, std::int32_t n)
{
    return fp::ToDouble(IntPower(1.0L + rate, n));
}

// The payment and starting balance shared by Ipmt and Ppmt. The payment keeps its sign, so an
// investment (pv negative) mirrors a loan instead of growing its balance by both flows.
struct Annuity
{
    double payment;
    double balance;
};

Annuity StartAnnuity(double rate, std::int32_t nper, double pv, double fv, std::int32_t type)
{
    const double payment = -Pmt(rate, nper, pv, fv, type);
    const double balance = type == 1 ? fp::ToDouble(static_cast<long double>(pv) - payment) : pv;
    return {payment, balance};
}

// Negating a zero share would write "-0".
double Negated(double share)
{
    return share == 0 ? 0.0 : -share;
}

// The time-value equation of Rate at r, whose zero is the rate sought.
long double RateBalance(double r, std::int32_t nper, double pmt, double pv, double fv,
                        std::int32_t type)
{
    const long double g = CompoundFactor(r, nper);
    const long double flows =
        fp::Div((1.0L + static_cast<long double>(r) * type) * pmt * (g - 1), r);
    return fp::Check(pv * g + flows + fv);
}

// Fixes r one decimal place at a time, keeping each step that leaves sign × V at or below 0.
// Succeeds only when it saw V on both sides of 0: otherwise the all-nines or zero it ends
// with is no rate at all.
std::optional<double> DigitSearch(std::int32_t nper, double pmt, double pv, double fv,
                                  std::int32_t type, long double sign)
{
    double r = 0;
    bool sawAbove = false;
    bool sawAtOrBelow = false;
    for (std::int32_t place = 1; place <= 15; ++place) {
        const double step = fp::ToDouble(1.0L / IntPower(10.0L, place));
        for (int digit = 1; digit <= 9; ++digit) {
            r = fp::ToDouble(static_cast<long double>(r) + step);
            if (sign * RateBalance(r, nper, pmt, pv, fv, type) > 0) {
                sawAbove = true;
                r = fp::ToDouble(static_cast<long double>(r) - step);
                break;
            }
            sawAtOrBelow = true;
        }
    }
    if (!sawAbove || !sawAtOrBelow)
        return std::nullopt;
    return r;
}

// The declining-balance amounts of successive periods. Walking forward keeps the sum of the
// earlier uncapped amounts, so asking for periods in rising order costs one term each.
class DecliningBalance
{
public:
    DecliningBalance(double cost, double salvage, std::int32_t life, double factor)
        : cost_(cost)
        , salvage_(salvage)
        , ratio_(fp::ToDouble(fp::Div(factor, life)))
    {}

    double Amount(std::int32_t period)
    {
        if (period < next_) {
            prior_ = 0;
            next_ = 1;
        }
        if (period > next_)
            work::ChargePeriods(static_cast<std::uint64_t>(period - next_));
        for (; next_ < period; ++next_)
            prior_ = fp::Check(prior_ + Uncapped(next_));
        const long double amount = Uncapped(period);
        const long double remaining =
            fp::Check(static_cast<long double>(cost_) - salvage_ - prior_);
        const long double capped = amount <= remaining ? amount : remaining;
        // Once the earlier periods have taken cost - salvage, nothing is left to depreciate:
        // a negative amount would raise the book value again.
        return capped < 0 ? 0.0 : fp::ToDouble(capped);
    }

private:
    long double Uncapped(std::int32_t period)
    {
        if (period != cachedPeriod_) {
            cachedAmount_ = fp::Check(cost_ * static_cast<long double>(ratio_) *
                                      IntPower(1.0L - ratio_, period - 1));
            cachedPeriod_ = period;
        }
        return cachedAmount_;
    }

    double cost_;
    double salvage_;
    double ratio_;
    long double prior_ = 0; // uncapped amounts of the periods before next_
    std::int32_t next_ = 1;
    std::int32_t cachedPeriod_ = 0;
    long double cachedAmount_ = 0;
};

} // namespace

double Fv(double rate, std::int32_t nper, double pmt, double pv, std::int32_t type)
{
    Require(IsPaymentType(type) && nper >= 0, FigConstants::Fv);
    const long double g = CompoundFactor(rate, nper);
    const long double h = type == 1 ? 1.0L + rate : 1.0L;
    return fp::ToDouble(-(fp::Div(g - 1, rate) * pmt * h + pv * g));
}

double Pmt(double rate, std::int32_t nper, double pv, double fv, std::int32_t type)
{
    Require(IsPaymentType(type) && nper >= 0, FigConstants::Pmt);
    const long double g = CompoundFactor(rate, nper);
    long double payment = fp::Div(-(pv * g * rate + static_cast<long double>(fv) * rate), g - 1);
    if (type == 1)
        payment = fp::Div(payment, 1.0L + rate);
    return fp::ToDouble(payment);
}

double Pv(double rate, std::int32_t nper, double pmt, double fv, std::int32_t type)
{
    Require(nper >= 0 && IsPaymentType(type), FigConstants::Pv);
    const long double g = CompoundFactor(rate, nper);
    const long double h = type == 1 ? 1.0L + rate : 1.0L;
    return fp::ToDouble(fp::Div(-(h * pmt * (g - 1)), rate * g) - fp::Div(fv, g));
}

double Nper(double rate, double pmt, double pv, double fv, std::int32_t type)
{
    Require(IsPaymentType(type), FigConstants::NperType);
    const long double q = type == 1 ? pmt * (1.0L + rate) : static_cast<long double>(pmt);
    const long double toFuture = fp::Check(q - static_cast<long double>(fv) * rate);
    const long double fromPresent = fp::Check(q + static_cast<long double>(pv) * rate);
    const long double base = std::fabs(1.0L + rate);
    if (toFuture == 0 || fromPresent == 0 || base == 0)
        fp::Invalid(); // the logarithm of 0
    // (1 + rate)^nper is their quotient: of opposite signs, no count of periods gives it.
    Require((toFuture < 0) == (fromPresent < 0), FigConstants::NperNoSolution);
    const long double logQuotient =
        std::log10(std::fabs(toFuture)) - std::log10(std::fabs(fromPresent));
    return fp::ToDouble(fp::Div(logQuotient, std::log10(base)));
}

double Rate(std::int32_t nper, double pmt, double pv, double fv, std::int32_t type, double)
{
    Require(nper >= 0 && IsPaymentType(type), FigConstants::Rate);
    // The search assumes V rises with r, as for a loan; when V falls (an investment) the
    // same search runs on -V, so mirrored cash flows give the same rate.
    if (const auto r = DigitSearch(nper, pmt, pv, fv, type, 1.0L))
        return *r;
    if (const auto r = DigitSearch(nper, pmt, pv, fv, type, -1.0L))
        return *r;
    throw EngineError(FigConstants::RateNotFound);
}

double Ipmt(double rate, std::int32_t per, std::int32_t nper, double pv, double fv,
            std::int32_t type)
{
    Require(IsPaymentType(type) && nper >= per && per >= 1 && nper >= 1, FigConstants::Ipmt);
    Require(per <= kMaxWalkedPeriods, FigConstants::Ipmt);
    work::ChargePeriods(static_cast<std::uint64_t>(per));
    auto [payment, balance] = StartAnnuity(rate, nper, pv, fv, type);
    double interest = 0;
    for (std::int32_t k = per - type; k > 0; --k) {
        interest = fp::ToDouble(static_cast<long double>(balance) * rate);
        balance = fp::ToDouble(static_cast<long double>(balance) - payment + interest);
    }
    return Negated(interest);
}

double Ppmt(double rate, std::int32_t per, std::int32_t nper, double pv, double fv,
            std::int32_t type)
{
    Require(IsPaymentType(type) && nper >= per && per >= 1 && nper >= 1, FigConstants::Ppmt);
    Require(per <= kMaxWalkedPeriods, FigConstants::Ppmt);
    work::ChargePeriods(static_cast<std::uint64_t>(per));
    auto [payment, balance] = StartAnnuity(rate, nper, pv, fv, type);
    double principal = payment;
    for (std::int32_t k = per - type; k > 0; --k) {
        principal = fp::ToDouble(payment - static_cast<long double>(balance) * rate);
        balance = fp::ToDouble(static_cast<long double>(balance) - principal);
    }
    return Negated(principal);
}

double Sln(double cost, double salvage, std::int32_t life)
{
    return fp::ToDouble(fp::Div(static_cast<long double>(cost) - salvage, life));
}

double Syd(double cost, double salvage, std::int32_t life, std::int32_t period)
{
    Require(period <= life && life >= 1, FigConstants::Syd);
    // In extended precision: life * (life + 1) and life - period + 1 overflow 32 bits.
    const long double lifeLength = life;
    const long double periodsLeft = lifeLength - period + 1;
    return fp::ToDouble(fp::Div((static_cast<long double>(cost) - salvage) * periodsLeft * 2,
                                lifeLength * (lifeLength + 1)));
}

double Ddb(double cost, double salvage, std::int32_t life, std::int32_t period, double factor)
{
    Require(cost >= 0 && salvage >= 0 && life >= 1 && period >= 1 && period <= life && factor >= 0,
            FigConstants::Ddb);
    Require(period <= kMaxWalkedPeriods, FigConstants::Ddb);
    return DecliningBalance(cost, salvage, life, factor).Amount(period);
}

double Db(double cost, double salvage, std::int32_t life, std::int32_t period, std::int32_t month)
{
    Require(month >= 0 && month <= 12, FigConstants::DbMonths);
    if (month == 0)
        month = 12;
    const std::int64_t lastPeriod = month == 12 ? life : std::int64_t{life} + 1;
    Require(period >= 1 && period <= lastPeriod, FigConstants::DbPeriod);

    const long double exponent = fp::Div(1, life);
    const long double ratio = fp::Div(salvage, cost);
    long double remainingShare = 0; // (salvage / cost)^(1 / life)
    if (ratio != 0 && life == 1)
        remainingShare = ratio;
    if (ratio != 0 && life != 1) {
        if (ratio < 0)
            fp::Invalid();
        remainingShare = fp::Check(std::exp(exponent * std::log(ratio)));
    }
    const long double rate = RoundDigits(3, fp::ToDouble(1.0L - remainingShare));
    const long double months = month;

    const auto amount = [&](std::int32_t p) -> long double {
        if (p == 1)
            return cost * rate * months / 12;
        return fp::Check(cost * (1.0L - rate * months / 12) * rate * IntPower(1.0L - rate, p - 2));
    };
    // With month 12 the period equal to life is a whole year like the others.
    if (period <= life)
        return fp::ToDouble(amount(period));

    Require(life <= kMaxWalkedPeriods, FigConstants::DbPeriod);
    work::ChargePeriods(static_cast<std::uint64_t>(life));
    long double prior = 0;
    for (std::int32_t p = 1; p <= life; ++p)
        prior = fp::Check(prior + amount(p));
    return fp::ToDouble((cost - prior) * rate * (12 - months) / 12);
}

double Vdb(double cost, double salvage, std::int32_t life, std::int32_t start, std::int32_t end,
           double factor, std::int32_t noSwitch)
{
    Require(cost >= 0 && salvage >= 0 && life >= 1 && start >= 0 && start <= end && end <= life &&
                factor >= 0 && (noSwitch == 0 || noSwitch == 1),
            FigConstants::Vdb);
    Require(end <= kMaxWalkedPeriods, FigConstants::Vdb);
    DecliningBalance declining(cost, salvage, life, factor);

    std::int32_t switchPeriod = life;
    long double book = cost;
    if (noSwitch == 0) {
        for (std::int32_t p = 1; p <= end; ++p) {
            work::ChargePeriods(1);
            const long double straight = p == life ? book : fp::Div(book - salvage, life - p);
            const double amount = declining.Amount(p);
            book -= amount;
            if (straight > amount) {
                switchPeriod = p;
                break;
            }
        }
    }
    const long double straightAmount =
        switchPeriod < life ? fp::Div(book - salvage, life - switchPeriod) : 0;

    long double sum = 0;
    for (std::int32_t p = start + 1; p <= end; ++p) {
        if (p > switchPeriod)
            work::ChargePeriods(1); // Amount charges its own walk
        sum = fp::Check(sum + (p > switchPeriod ? straightAmount : declining.Amount(p)));
    }
    return fp::ToDouble(sum);
}

} // namespace tallybox::CommonFunctionsUnit
