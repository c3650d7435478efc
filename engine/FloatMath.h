// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// Checked floating-point arithmetic: faults become EngineError with the platform's messages,
// so no infinity or NaN ever reaches a token. Underflow passes silently as 0.
#include "EngineError.h"
#include "FigConstants.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace tallybox::fp {

[[noreturn]] inline void DivisionByZero()
{
    throw EngineError(FigConstants::FloatDivByZero, 0);
}
[[noreturn]] inline void Overflow()
{
    throw EngineError(FigConstants::FloatOverflow, 0);
}
[[noreturn]] inline void Invalid()
{
    throw EngineError(FigConstants::FloatInvalid, 0);
}

// An extended result: NaN is invalid, infinity an overflow.
inline long double Check(long double v)
{
    if (std::isnan(v))
        Invalid();
    if (std::isinf(v))
        Overflow();
    return v;
}

// Rounds to a double; beyond the double range is an overflow.
inline double ToDouble(long double v)
{
    Check(v);
    double d = static_cast<double>(v);
    if (std::isinf(d))
        Overflow();
    return d;
}

inline long double Div(long double a, long double b)
{
    if (b == 0) {
        if (a == 0 || std::isnan(a))
            Invalid();
        DivisionByZero();
    }
    return Check(a / b);
}

// Round half to even into a 32-bit integer; outside the range is invalid.
inline std::int32_t RoundToInt(long double v)
{
    Check(v);
    long double r = std::nearbyintl(v); // default rounding mode: ties to even
    if (r < -2147483648.0L || r > 2147483647.0L)
        Invalid();
    return static_cast<std::int32_t>(r);
}

inline std::int32_t TruncToInt(long double v)
{
    Check(v);
    long double r = std::truncl(v);
    if (r < -2147483648.0L || r > 2147483647.0L)
        Invalid();
    return static_cast<std::int32_t>(r);
}

// Exact operations on doubles: where a double holds the exact sum, product or quotient, the
// extended operation gives that same value, so it is found without the x87 and without the
// 15-digit rounding's general path. False where it would round, fault or leave the normal
// range: the extended operation then decides.
inline bool ExactSum(double a, double b, double& s)
{
    s = a + b;
    if (!std::isfinite(s))
        return false;
    const double bv = s - a; // the error of the sum, found without rounding (two-sum)
    return (a - (s - bv)) + (b - bv) == 0;
}

namespace detail {
// The odd integer of a finite nonzero double's magnitude, odd * 2^k.
inline std::uint64_t OddSignificand(double d)
{
    std::uint64_t bits;
    std::memcpy(&bits, &d, 8);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    if ((bits >> 52 & 0x7ff) != 0)
        m |= std::uint64_t{1} << 52;
    return m >> __builtin_ctzll(m);
}
inline bool Normal(double d)
{
    const double a = std::fabs(d);
    return a >= std::numeric_limits<double>::min() && a <= std::numeric_limits<double>::max();
}
} // namespace detail

inline bool ExactProduct(double a, double b, double& p)
{
    p = a * b;
    if (a == 0 || b == 0)
        return true;
    if (!detail::Normal(p))
        return false;
    std::uint64_t odd;
    return !__builtin_mul_overflow(detail::OddSignificand(a), detail::OddSignificand(b), &odd) &&
           odd < (std::uint64_t{1} << 53);
}

inline bool ExactQuotient(double a, double b, double& q)
{
    if (b == 0)
        return false;
    q = a / b;
    if (a == 0)
        return true;
    return detail::Normal(q) && detail::OddSignificand(a) % detail::OddSignificand(b) == 0;
}

// The engine's power rule: x^0 = 1, 0^y = 0 for y > 0, integral exponents by repeated
// multiplication (reciprocal for negative), otherwise exp(y ln x).
long double Power(long double base, long double exponent);

} // namespace tallybox::fp
