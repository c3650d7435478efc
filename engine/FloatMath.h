// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// Checked floating-point arithmetic: faults become EngineError with the platform's messages,
// so no infinity or NaN ever reaches a token. Underflow passes silently as 0.
#include "EngineError.h"
#include "FigConstants.h"

#include <cmath>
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

// The engine's power rule: x^0 = 1, 0^y = 0 for y > 0, integral exponents by repeated
// multiplication (reciprocal for negative), otherwise exp(y ln x).
long double Power(long double base, long double exponent);

} // namespace tallybox::fp
