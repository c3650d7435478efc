// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "functions/common/MathRoutines.h"

#include "engine/EngineError.h"
#include "engine/FloatMath.h"
#include "engine/NumberText.h"

#include <cmath>
#include <cstdlib>

namespace tallybox::CommonFunctionsUnit {

namespace {

// A value as the user sees it: at most 15 significant digits, value = digits × 10^exponent,
// digits without trailing zeros. Scaling it by a power of ten is then exact.
struct Decimal15
{
    std::int64_t digits = 0;
    std::int64_t exponent = 0;
};

Decimal15 ToDecimal15(long double v)
{
    Decimal15 d;
    if (v == 0)
        return d;
    const Digits15 split = SignificantDigits15(v);
    for (const char c : split.Text())
        d.digits = d.digits * 10 + (c - '0');
    d.exponent = split.exp10 - (split.count - 1);
    if (v < 0)
        d.digits = -d.digits;
    return d;
}

constexpr std::int64_t kPow10[] = {1,
                                   10,
                                   100,
                                   1000,
                                   10000,
                                   100000,
                                   1000000,
                                   10000000,
                                   100000000,
                                   1000000000,
                                   10000000000,
                                   100000000000,
                                   1000000000000,
                                   10000000000000,
                                   100000000000000,
                                   1000000000000000,
                                   10000000000000000,
                                   100000000000000000,
                                   1000000000000000000};

// |x| × 10^shift split into its integer part and its fraction, compared with one half.
struct Scaled
{
    bool negative = false;
    bool huge = false; // the integer part is beyond every 32-bit value
    std::int64_t whole = 0;
    bool fraction = false;
    int versusHalf = -1; // the fraction is below (-1), at (0) or above (1) one half
};

Scaled Scale(const Decimal15& x, std::int64_t shift)
{
    Scaled s;
    s.negative = x.digits < 0;
    const std::int64_t m = s.negative ? -x.digits : x.digits;
    if (m == 0)
        return s;
    const std::int64_t p = x.exponent + shift;
    if (p >= 0) {
        // m has at most 15 digits; ten or more places make it at least 10^10.
        s.huge = p >= 10 || m > kPow10[18] / kPow10[p];
        if (!s.huge)
            s.whole = m * kPow10[p];
        return s;
    }
    s.fraction = true;
    if (-p > 18)
        return s; // below 10^-3: integer part 0, fraction below one half
    const std::int64_t unit = kPow10[-p];
    s.whole = m / unit;
    const std::int64_t rest = m % unit;
    s.fraction = rest != 0;
    s.versusHalf = 2 * rest < unit ? -1 : (2 * rest == unit ? 0 : 1);
    return s;
}

enum class Direction
{
    TowardZero,
    HalfEven,
    AwayFromZero
};

// The scaled value as a 32-bit integer in the given direction; beyond 32 bits is invalid.
std::int64_t ToInteger(const Scaled& s, Direction direction)
{
    if (s.huge)
        fp::Invalid();
    std::int64_t n = s.whole;
    switch (direction) {
    case Direction::TowardZero:
        break;
    case Direction::HalfEven:
        if (s.fraction && (s.versusHalf > 0 || (s.versusHalf == 0 && n % 2 != 0)))
            ++n;
        break;
    case Direction::AwayFromZero:
        if (s.fraction)
            ++n;
        break;
    }
    if (s.negative)
        n = -n;
    if (n < -2147483648LL || n > 2147483647LL)
        fp::Invalid();
    return n;
}

long double Pow10(std::int64_t n)
{
    if (n < static_cast<std::int64_t>(std::size(kPow10)))
        return static_cast<long double>(kPow10[n]);
    return std::pow(10.0L, static_cast<long double>(n));
}

// n × 10^-digits: a division for positive digits, which is exact where the quotient allows.
long double Unscale(std::int64_t n, std::int32_t digits)
{
    if (n == 0)
        return 0;
    if (digits > 0)
        return static_cast<long double>(n) / Pow10(digits);
    return static_cast<long double>(n) * Pow10(-static_cast<std::int64_t>(digits));
}

// The scale 10^|digits| is an extended value: from 10^4933 on it overflows, before any
// scaled value could be found too large for 32 bits.
void CheckPow10(std::int32_t digits)
{
    constexpr std::int64_t kLargestPow10 = 4932;
    if (std::abs(static_cast<std::int64_t>(digits)) > kLargestPow10)
        fp::Overflow();
}

double RoundToDigits(std::int32_t digits, long double x, Direction direction)
{
    const Scaled s = Scale(ToDecimal15(fp::Check(x)), digits);
    return fp::ToDouble(Unscale(ToInteger(s, direction), digits));
}

} // namespace

long double Factorial(std::int32_t n)
{
    if (n < 0)
        throw EngineError(FigConstants::FactorialNegative);
    long double product = 1;
    for (std::int32_t i = 2; i <= n; ++i) {
        product *= i;
        // Stops at the first overflow, so a huge n costs no more than 1755 steps.
        if (std::isinf(product))
            fp::Overflow();
    }
    return product;
}

double RoundDigits(std::int32_t digits, long double x)
{
    // Zero and fewer decimals: x itself, fraction included, to the nearest multiple of 10^-digits.
    if (digits <= 0) {
        CheckPow10(digits);
        return RoundToDigits(digits, x, Direction::HalfEven);
    }
    // More decimals: the whole part is kept and only the fraction is scaled, so the 32-bit
    // limit applies to each part on its own.
    const Decimal15 value = ToDecimal15(fp::Check(x));
    const std::int64_t whole = ToInteger(Scale(value, 0), Direction::TowardZero);
    CheckPow10(digits);
    Decimal15 fraction = value;
    if (value.exponent >= 0)
        fraction.digits = 0;
    else if (-value.exponent <= 18)
        fraction.digits = value.digits % kPow10[-value.exponent];
    const std::int64_t scaled = ToInteger(Scale(fraction, digits), Direction::HalfEven);
    return fp::ToDouble(static_cast<long double>(whole) + Unscale(scaled, digits));
}

double RoundDown(std::int32_t digits, double x)
{
    return RoundToDigits(digits, x, Direction::TowardZero);
}

double RoundUp(std::int32_t digits, double x)
{
    return RoundToDigits(digits, x, Direction::AwayFromZero);
}

long double FractionSeen(long double q)
{
    // From 10^15 on, 15 significant digits hold no fraction.
    if (q == 0 || std::fabs(q) >= 1e15L)
        return 0;
    if (ToDecimal15(q).exponent >= 0)
        return 0;
    return q - std::trunc(q);
}

// Every step is rounded to a double, as the routine is defined.
double Ceiling(double number, double significance)
{
    if (significance == 0)
        return 0;
    const double q = number / significance;
    if (std::isinf(q))
        fp::Overflow();
    if (q == 0 && number != 0) {
        // The quotient fell below the smallest double but is no whole number: a positive one
        // goes up to one significance, a negative one is truncated to 0.
        return (number > 0) == (significance > 0) ? number + significance : 0;
    }
    const double fraction = static_cast<double>(FractionSeen(q));
    if (fraction == 0)
        return number;
    if (q > 0) {
        const double up = significance * (1 - fraction);
        const double result = number + up;
        if (std::isinf(result))
            fp::Overflow();
        return result;
    }
    // A negative quotient is truncated toward zero: with a positive significance that is up.
    return std::trunc(q) * significance;
}

long double Floor(double number, double significance)
{
    if (significance == 0)
        return 0;
    const long double q = static_cast<long double>(number) / significance;
    return number - FractionSeen(q) * significance;
}

long double Mod(double a, double b)
{
    if (b == 0)
        fp::DivisionByZero();
    return FractionSeen(static_cast<long double>(a) / b) * b;
}

double SignOf(double x)
{
    return x >= 0 ? 1 : -1;
}

double Odd(double x)
{
    const double sign = SignOf(x);
    const double size = std::fabs(x);
    std::int64_t up = fp::TruncToInt(size);
    if (size > static_cast<double>(up))
        ++up;
    if (up % 2 == 0)
        ++up;
    return sign * static_cast<double>(up);
}

double Even(double x)
{
    return SignOf(x) * Ceiling(std::fabs(x), 2);
}

} // namespace tallybox::CommonFunctionsUnit
