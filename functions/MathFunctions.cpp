// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The mathematical, trigonometric and rounding built-ins: each reads its arguments, calls the
// numeric routine and writes the result held as a double, an extended value or an integer.
#include "engine/FloatMath.h"
#include "functions/Builtins.h"
#include "functions/CommonFunctionsUnit.h"

#include <cmath>
#include <cstdint>

namespace tallybox {

namespace {

namespace cfu = CommonFunctionsUnit;

constexpr long double kPi = 3.1415926535897932385L;
constexpr long double kDegreesToRadians = kPi / 180;
constexpr long double kGradiansToRadians = kPi / 200;
constexpr long double kRadiansToDegrees = 180 / kPi;
constexpr long double kRadiansToGradians = 200 / kPi;
// From 2^63 radians on the sine and cosine are taken as 0 and the tangent is invalid.
constexpr long double kLargestAngle = 9223372036854775808.0L;
// Beyond this e^2x - 1 and e^2x + 1 are equal in extended precision.
constexpr long double kTanhSaturation = 5678.22249441322L;

// Whole quarter turns (0 to 3) when the angle is a whole multiple of 90 degrees or 100
// gradians, else -1. Such angles get exact values: through pi, sin(180) would be 1.2E-16.
int QuarterTurns(double angle, TAngleTypes unit)
{
    if (unit == Radians)
        return -1;
    const double quarter = unit == Degrees ? 90 : 100;
    if (std::fmod(angle, quarter) != 0)
        return -1;
    const int turns = static_cast<int>(std::fmod(angle, 4 * quarter) / quarter);
    return (turns + 4) % 4;
}

long double ToRadians(double angle, TAngleTypes unit)
{
    switch (unit) {
    case Degrees:
        return fp::ToDouble(angle * kDegreesToRadians);
    case Gradians:
        return fp::ToDouble(angle * kGradiansToRadians);
    case Radians:
        break;
    }
    return angle;
}

// The angle is rounded to a double before it is converted, as every stored angle is.
long double FromRadians(long double radians, TAngleTypes unit)
{
    const double angle = fp::ToDouble(radians);
    switch (unit) {
    case Degrees:
        return angle * kRadiansToDegrees;
    case Gradians:
        return angle * kRadiansToGradians;
    case Radians:
        break;
    }
    return angle;
}

// Overflows exactly where e^|x| leaves the extended range, as the textbook formulas of sinh
// and cosh do; the library functions then give the same values more accurately near 0.
void CheckExpOfSize(double x)
{
    fp::Check(std::exp(std::fabs(static_cast<long double>(x))));
}

// Uniform in [0, 1): the top 53 bits of one draw, so 1 itself never comes out.
long double Draw(BuiltinCall& c)
{
    return static_cast<long double>(c.Evaluator().RandomGenerator()() >> 11) * 0x1p-53L;
}

std::int32_t PopDigits(BuiltinCall& c)
{
    return fp::TruncToInt(c.PopDouble());
}

} // namespace

void Fn_abs(BuiltinCall& c)
{
    c.SetExtended(std::fabs(c.PopExtended()));
}

void Fn_acos(BuiltinCall& c)
{
    const long double x = c.PopDouble();
    if (x < -1 || x > 1)
        fp::Invalid();
    c.SetDouble(FromRadians(std::atan2(std::sqrt(1 - x * x), x), c.Evaluator().AngleUnit));
}

void Fn_acosh(BuiltinCall& c)
{
    const long double x = c.PopDouble();
    if (x < 1)
        fp::Invalid();
    c.AfterGuard([x](BuiltinCall& r) { r.SetDouble(std::acosh(x)); });
}

void Fn_asin(BuiltinCall& c)
{
    const long double x = c.PopDouble();
    if (x < -1 || x > 1)
        fp::Invalid();
    c.SetDouble(FromRadians(std::atan2(x, std::sqrt(1 - x * x)), c.Evaluator().AngleUnit));
}

void Fn_asinh(BuiltinCall& c)
{
    const long double x = c.PopDouble();
    c.AfterGuard([x](BuiltinCall& r) { r.SetDouble(std::asinh(x)); });
}

void Fn_atan(BuiltinCall& c)
{
    const long double x = c.PopDouble();
    c.SetDouble(FromRadians(std::atan(x), c.Evaluator().AngleUnit));
}

void Fn_atan2(BuiltinCall& c)
{
    // The first argument is the x coordinate. Adding 0 clears the sign of a zero, which the
    // user cannot see but which would turn atan2(0, 0) into a half turn.
    const long double x = c.PopDouble() + 0.0L;
    const long double y = c.PopDouble() + 0.0L;
    const long double angle = x == 0 && y == 0 ? 0 : std::atan2(y, x);
    c.SetDouble(FromRadians(angle, c.Evaluator().AngleUnit));
}

void Fn_atanh(BuiltinCall& c)
{
    const long double x = c.PopDouble();
    if (x < -1 || x > 1)
        fp::Invalid();
    c.AfterGuard([x](BuiltinCall& r) {
        // At ±1 the value is the largest extended one, which no double holds.
        if (std::fabs(x) == 1)
            fp::Overflow();
        r.SetDouble(std::atanh(x));
    });
}

void Fn_ceiling(BuiltinCall& c)
{
    const double number = c.PopDouble();
    const double significance = c.PopDouble();
    c.SetDouble(cfu::Ceiling(number, significance));
}

void Fn_cos(BuiltinCall& c)
{
    constexpr int kCosine[] = {1, 0, -1, 0};
    const double angle = c.PopDouble();
    const TAngleTypes unit = c.Evaluator().AngleUnit;
    if (const int turns = QuarterTurns(angle, unit); turns >= 0) {
        c.SetExtended(kCosine[turns]);
        return;
    }
    const long double radians = ToRadians(angle, unit);
    c.SetExtended(std::fabs(radians) >= kLargestAngle ? 0 : std::cos(radians));
}

void Fn_cosh(BuiltinCall& c)
{
    const double x = c.PopDouble();
    c.AfterGuard([x](BuiltinCall& r) {
        CheckExpOfSize(x);
        r.SetExtended(std::cosh(static_cast<long double>(x)));
    });
}

void Fn_degrees(BuiltinCall& c)
{
    const double x = c.PopDouble();
    c.AfterGuard([x](BuiltinCall& r) { r.SetExtended(x * kRadiansToDegrees); });
}

void Fn_even(BuiltinCall& c)
{
    c.SetDouble(cfu::Even(c.PopDouble()));
}

void Fn_exp(BuiltinCall& c)
{
    c.SetExtended(std::exp(static_cast<long double>(c.PopDouble())));
}

void Fn_fact(BuiltinCall& c)
{
    const std::int32_t n = fp::TruncToInt(c.PopExtended());
    if (n == 0) {
        c.SetInteger(1);
        return;
    }
    c.SetExtended(cfu::Factorial(n));
}

void Fn_fix(BuiltinCall& c)
{
    c.SetInteger(fp::RoundToInt(c.PopDouble()));
}

void Fn_floor(BuiltinCall& c)
{
    const double number = c.PopDouble();
    const double significance = c.PopDouble();
    if (significance == 0) {
        c.SetInteger(0);
        return;
    }
    c.SetExtended(cfu::Floor(number, significance));
}

void Fn_int(BuiltinCall& c)
{
    const double x = c.PopDouble();
    const std::int64_t whole = fp::TruncToInt(x);
    c.SetInteger(x < static_cast<double>(whole) ? whole - 1 : whole);
}

void Fn_ln(BuiltinCall& c)
{
    const long double x = c.PopDouble();
    if (x <= 0)
        fp::Invalid();
    c.SetExtended(std::log(x));
}

void Fn_log(BuiltinCall& c)
{
    const long double x = c.PopDouble();
    const long double base = c.PopDouble();
    if (x <= 0 || base <= 0)
        fp::Invalid();
    c.SetExtended(fp::Div(std::log(x), std::log(base)));
}

void Fn_log10(BuiltinCall& c)
{
    const long double x = c.PopDouble();
    if (x <= 0)
        fp::Invalid();
    c.SetExtended(std::log10(x));
}

void Fn_mod(BuiltinCall& c)
{
    const double a = c.PopDouble();
    const double b = c.PopDouble();
    c.SetExtended(cfu::Mod(a, b));
}

void Fn_odd(BuiltinCall& c)
{
    c.SetDouble(cfu::Odd(c.PopDouble()));
}

// The one entry (empty or not) is neither read nor converted.
void Fn_pi(BuiltinCall& c)
{
    c.SetExtended(kPi);
}

void Fn_power(BuiltinCall& c)
{
    const double base = c.PopDouble();
    const double exponent = c.PopDouble();
    c.AfterGuard([base, exponent](BuiltinCall& r) { r.SetExtended(fp::Power(base, exponent)); });
}

// The running value of the aggregates is a double: beyond the double range is an overflow.
void Fn_product(BuiltinCall& c)
{
    double product = 1;
    while (c.Count() > 0)
        product = fp::ToDouble(product * c.PopExtended());
    c.SetDouble(product);
}

void Fn_radians(BuiltinCall& c)
{
    c.SetExtended(c.PopDouble() * kDegreesToRadians);
}

// rand() in [0, 1), rand(limit) in [0, limit), rand(a, b) in [a, b) with a <= b.
void Fn_rand(BuiltinCall& c)
{
    if (c.Count() == 1) {
        const Token t = c.PopToken();
        if (t.kind == tkEmptyArg) {
            c.SetExtended(Draw(c));
            return;
        }
        const double limit = fp::ToDouble(c.Evaluator().TokenToFloat(t.text, t.kind));
        c.SetExtended(Draw(c) * limit);
        return;
    }
    const long double a = c.PopDouble();
    const long double b = c.PopDouble();
    if (a > b)
        fp::Invalid();
    c.SetExtended(a + Draw(c) * (b - a));
}

void Fn_round(BuiltinCall& c)
{
    const double x = c.PopDouble();
    const std::int32_t digits = PopDigits(c);
    c.AfterGuard([x, digits](BuiltinCall& r) { r.SetDouble(cfu::RoundDigits(digits, x)); });
}

void Fn_rounddown(BuiltinCall& c)
{
    const double x = c.PopDouble();
    c.SetDouble(cfu::RoundDown(PopDigits(c), x));
}

void Fn_roundup(BuiltinCall& c)
{
    const double x = c.PopDouble();
    c.SetDouble(cfu::RoundUp(PopDigits(c), x));
}

void Fn_sign(BuiltinCall& c)
{
    const double x = c.PopDouble();
    c.SetInteger(x > 0 ? 1 : (x < 0 ? -1 : 0));
}

void Fn_sin(BuiltinCall& c)
{
    constexpr int kSine[] = {0, 1, 0, -1};
    const double angle = c.PopDouble();
    const TAngleTypes unit = c.Evaluator().AngleUnit;
    if (const int turns = QuarterTurns(angle, unit); turns >= 0) {
        c.SetExtended(kSine[turns]);
        return;
    }
    const long double radians = ToRadians(angle, unit);
    c.SetExtended(std::fabs(radians) >= kLargestAngle ? 0 : std::sin(radians));
}

void Fn_sinh(BuiltinCall& c)
{
    const double x = c.PopDouble();
    CheckExpOfSize(x);
    c.SetExtended(std::sinh(static_cast<long double>(x)));
}

void Fn_sqrt(BuiltinCall& c)
{
    const long double x = c.PopDouble();
    if (x < 0)
        fp::Invalid();
    c.SetExtended(std::sqrt(x));
}

void Fn_sum(BuiltinCall& c)
{
    double sum = 0;
    while (c.Count() > 0)
        sum = fp::ToDouble(sum + c.PopExtended());
    c.SetDouble(sum);
}

// Each value is rounded to a double before it is squared.
void Fn_sumsq(BuiltinCall& c)
{
    double sum = 0;
    while (c.Count() > 0) {
        const long double x = c.PopDouble();
        sum = fp::ToDouble(sum + x * x);
    }
    c.SetDouble(sum);
}

void Fn_tan(BuiltinCall& c)
{
    const double angle = c.PopDouble();
    const TAngleTypes unit = c.Evaluator().AngleUnit;
    if (const int turns = QuarterTurns(angle, unit); turns >= 0) {
        // An odd number of quarter turns has no tangent.
        if (turns % 2 != 0)
            fp::Invalid();
        c.SetExtended(0);
        return;
    }
    const long double radians = ToRadians(angle, unit);
    if (std::fabs(radians) >= kLargestAngle)
        fp::Invalid();
    c.SetExtended(std::tan(radians));
}

void Fn_tanh(BuiltinCall& c)
{
    const long double x = c.PopDouble();
    if (x > kTanhSaturation) {
        c.SetExtended(1);
        return;
    }
    if (x < -kTanhSaturation) {
        c.SetExtended(-1);
        return;
    }
    c.SetExtended(std::tanh(x));
}

// With one argument trunc cuts to a whole number, as the keypad's trunc key expects.
void Fn_trunc(BuiltinCall& c)
{
    const double x = c.PopDouble();
    const std::int32_t digits = c.Count() > 0 ? PopDigits(c) : 0;
    c.SetDouble(cfu::RoundDown(digits, x));
}

} // namespace tallybox
