// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The mathematical, trigonometric and rounding built-ins: each reads its arguments, calls the
// numeric routine and writes the result held as a double, an extended value or an integer.
#include "engine/FloatMath.h"
#include "functions/Apply.h"
#include "functions/Builtins.h"
#include "functions/CommonFunctionsUnit.h"

#include <cmath>
#include <cstdint>

namespace tallybox {

namespace {

namespace cfu = CommonFunctionsUnit;

// Pi is held in extended precision, so the conversion factors below are computed in long double.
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
    // Radians never count as quarter turns, since a whole quarter turn is not a whole number of
    // radians.
    if (unit == Radians)
        return -1;
    const double quarter = unit == Degrees ? 90 : 100;
    if (std::fmod(angle, quarter) != 0)
        return -1;
    // For example, -90 degrees gives fmod -90, then -1 quarter, and (-1 + 4) % 4 = 3. So sin is
    // -1. 450 degrees gives 1, so cos is 0.
    const int turns = static_cast<int>(std::fmod(angle, 4 * quarter) / quarter);
    return (turns + 4) % 4;
}

long double ToRadians(double angle, TAngleTypes unit)
{
    switch (unit) {
    case Degrees:
        // The converted angle is rounded to a double, as stored angles are.
        return fp::ToDouble(angle * kDegreesToRadians);
    case Gradians:
        return fp::ToDouble(angle * kGradiansToRadians);
    case Radians:
        break;
    }
    // An angle in radians is returned unchanged.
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
    // e^|x| is passed through fp::Check only to fail at the same size where the textbook formula
    // would. The value itself is discarded.
    fp::Check(std::exp(std::fabs(static_cast<long double>(x))));
}

// Uniform in [0, 1): the top 53 bits of one draw, so 1 itself never comes out.
long double Draw(BuiltinCall& c)
{
    // The shift by 11 keeps the top 53 bits of the draw, and scaling by 2^-53 maps them into [0,
    // 1). The largest result is (2^53 - 1) / 2^53.
    return static_cast<long double>(c.Evaluator().RandomGenerator()() >> 11) * 0x1p-53L;
}

std::int32_t PopDigits(BuiltinCall& c)
{
    // The value is rounded to a double and then cut with fp::TruncToInt, so 2.9 digits gives 2.
    return fp::TruncToInt(c.PopDouble());
}

void Fn_abs(BuiltinCall& c)
{
    // Keeps extended precision, unlike the functions that pop a double.
    c.SetExtended(std::fabs(c.PopExtended()));
}

void Fn_acos(BuiltinCall& c)
{
    // Domain errors are raised inside the routine, so they become this function's parameter
    // mismatch.
    const long double x = c.PopDouble();
    if (x < -1 || x > 1)
        fp::Invalid();
    // Uses atan2(sqrt(1 - x^2), x) rather than acos. For x = 0.5 this is pi/3, which is 60 in
    // degrees.
    c.SetDouble(FromRadians(std::atan2(std::sqrt(1 - x * x), x), c.Evaluator().AngleUnit));
}

void Fn_acosh(BuiltinCall& c)
{
    const long double x = c.PopDouble();
    if (x < 1)
        fp::Invalid();
    // The check runs under the guard, but acosh itself runs in the deferred step. A failure there
    // passes on unconverted.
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
    // At the origin the angle is 0 by rule, because atan2 alone would depend on the signs of zero.
    const long double angle = x == 0 && y == 0 ? 0 : std::atan2(y, x);
    c.SetDouble(FromRadians(angle, c.Evaluator().AngleUnit));
}

void Fn_atanh(BuiltinCall& c)
{
    const long double x = c.PopDouble();
    if (x < -1 || x > 1)
        fp::Invalid();
    // ±1 passes the domain check above. The overflow is then raised in the deferred step, outside
    // the guard.
    c.AfterGuard([x](BuiltinCall& r) {
        // At ±1 the value is the largest extended one, which no double holds.
        if (std::fabs(x) == 1)
            fp::Overflow();
        r.SetDouble(std::atanh(x));
    });
}

void Fn_cos(BuiltinCall& c)
{
    constexpr int kCosine[] = {1, 0, -1, 0};
    const double angle = c.PopDouble();
    const TAngleTypes unit = c.Evaluator().AngleUnit;
    if (const int turns = QuarterTurns(angle, unit); turns >= 0) {
        // The exact table value is used, so cos(180) in degrees is exactly -1.
        c.SetExtended(kCosine[turns]);
        return;
    }
    const long double radians = ToRadians(angle, unit);
    // Beyond kLargestAngle the cosine is taken as 0, as the constant's comment states.
    c.SetExtended(std::fabs(radians) >= kLargestAngle ? 0 : std::cos(radians));
}

void Fn_cosh(BuiltinCall& c)
{
    const double x = c.PopDouble();
    // Both the size check and cosh run after the guard, so their failures are not turned into a
    // parameter mismatch.
    c.AfterGuard([x](BuiltinCall& r) {
        CheckExpOfSize(x);
        r.SetExtended(std::cosh(static_cast<long double>(x)));
    });
}

void Fn_degrees(BuiltinCall& c)
{
    const double x = c.PopDouble();
    // The multiplication is done in extended precision in the deferred step.
    c.AfterGuard([x](BuiltinCall& r) { r.SetExtended(x * kRadiansToDegrees); });
}

void Fn_exp(BuiltinCall& c)
{
    // An overflowing result is caught by fp::Check inside SetExtended.
    c.SetExtended(std::exp(static_cast<long double>(c.PopDouble())));
}

void Fn_fact(BuiltinCall& c)
{
    const std::int32_t n = fp::TruncToInt(c.PopExtended());
    // 0! gives the integer 1 directly. Every other n goes to cfu::Factorial.
    if (n == 0) {
        c.SetInteger(1);
        return;
    }
    c.SetExtended(cfu::Factorial(n));
}

void Fn_fix(BuiltinCall& c)
{
    // The result is stored as an integer through SetInteger.
    c.SetInteger(fp::RoundToInt(c.PopDouble()));
}

void Fn_floor(BuiltinCall& c)
{
    const double number = c.PopDouble();
    const double significance = c.PopDouble();
    // A significance of 0 gives the integer 0 without calling cfu::Floor.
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
    // Truncation moves negative values up, so one is subtracted when x lies below the cut value.
    // For example, -2.5 cuts to -2 and gives -3, while 2.5 stays 2.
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
    // The quotient goes through fp::Div, so base 1 (log of 0) is left to that routine's handling.
    c.SetExtended(fp::Div(std::log(x), std::log(base)));
}

void Fn_log10(BuiltinCall& c)
{
    const long double x = c.PopDouble();
    if (x <= 0)
        fp::Invalid();
    c.SetExtended(std::log10(x));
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
    // fp::Power runs in the deferred step, outside the guard.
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
    // With one entry, an empty argument means rand(). Any other single entry is a limit.
    if (c.Count() == 1) {
        const Operand t = c.PopToken();
        if (t.Kind() == tkEmptyArg) {
            c.SetExtended(Draw(c));
            return;
        }
        const double limit = fp::ToDouble(c.Evaluator().OperandToFloat(t));
        // A negative limit gives values in (limit, 0].
        c.SetExtended(Draw(c) * limit);
        return;
    }
    const long double a = c.PopDouble();
    const long double b = c.PopDouble();
    // a equal to b is allowed and always gives a.
    if (a > b)
        fp::Invalid();
    c.SetExtended(a + Draw(c) * (b - a));
}

void Fn_round(BuiltinCall& c)
{
    const double x = c.PopDouble();
    const std::int32_t digits = PopDigits(c);
    // cfu::RoundDigits takes the digits first. Both values are read before the step is deferred.
    c.AfterGuard([x, digits](BuiltinCall& r) { r.SetDouble(cfu::RoundDigits(digits, x)); });
}

void Fn_rounddown(BuiltinCall& c)
{
    const double x = c.PopDouble();
    // x is popped on its own line, so it is read before the digits whatever order the call's
    // arguments are evaluated in.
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
    // -0 gives 0, because neither comparison holds.
    c.SetInteger(x > 0 ? 1 : (x < 0 ? -1 : 0));
}

void Fn_sin(BuiltinCall& c)
{
    constexpr int kSine[] = {0, 1, 0, -1};
    const double angle = c.PopDouble();
    const TAngleTypes unit = c.Evaluator().AngleUnit;
    if (const int turns = QuarterTurns(angle, unit); turns >= 0) {
        // Exact values at quarter turns. For example, sin(180) in degrees is exactly 0, and
        // sin(-90) is -1.
        c.SetExtended(kSine[turns]);
        return;
    }
    const long double radians = ToRadians(angle, unit);
    c.SetExtended(std::fabs(radians) >= kLargestAngle ? 0 : std::sin(radians));
}

void Fn_sinh(BuiltinCall& c)
{
    const double x = c.PopDouble();
    // Unlike cosh, the size check and sinh both run under the guard.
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
        // x is already a double, but x * x is formed in extended precision before the sum is
        // rounded. For example, 3, 4 gives 9 and then 25.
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
        // An even number of quarter turns, such as 180 or 360 degrees, gives exactly 0.
        c.SetExtended(0);
        return;
    }
    const long double radians = ToRadians(angle, unit);
    // Beyond kLargestAngle the tangent fails instead of being taken as 0, unlike sin and cos.
    if (std::fabs(radians) >= kLargestAngle)
        fp::Invalid();
    c.SetExtended(std::tan(radians));
}

void Fn_tanh(BuiltinCall& c)
{
    const long double x = c.PopDouble();
    // Past the saturation point, ±1 is given directly instead of calling tanh.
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
    // x has already been popped, so any entry still left is the digits.
    const std::int32_t digits = c.Count() > 0 ? PopDigits(c) : 0;
    // For example, trunc(-3.7) uses 0 digits and gives -3. trunc(3.789, 1) gives 3.7.
    c.SetDouble(cfu::RoundDown(digits, x));
}

// The rows of this family, in the order the lists show them.
constexpr BuiltinRow kRows[] = {
    {"abs", Exactly(1), 101, Fn_abs, Family::Math, "abs(x)", "Absolute value: x without its sign.",
     "abs(-3)", "3"},
    {"acos", Exactly(1), 102, Fn_acos, Family::Math, "acos(x)",
     "Arc cosine of x (from -1 to 1): an angle from 0 to 180 degrees.", "acos(0.5)", "60"},
    {"acosh", Exactly(1), 103, Fn_acosh, Family::Math, "acosh(x)",
     "Inverse hyperbolic cosine; x must be 1 or more.", "acosh(2)", "1.31695789692482"},
    {"asin", Exactly(1), 104, Fn_asin, Family::Math, "asin(x)",
     "Arc sine of x (from -1 to 1): an angle from -90 to 90 degrees.", "asin(0.5)", "30"},
    {"asinh", Exactly(1), 105, Fn_asinh, Family::Math, "asinh(x)", "Inverse hyperbolic sine.",
     "asinh(1)", "0.881373587019543"},
    {"atan", Exactly(1), 106, Fn_atan, Family::Math, "atan(x)",
     "Arc tangent of x: an angle from -90 to 90 degrees.", "atan(1)", "45"},
    {"atan2", Exactly(2), 107, Fn_atan2, Family::Math, "atan2(x, y)",
     "Angle from the positive x axis to the point (x, y), from -180 to 180 degrees. The x "
     "coordinate comes first. atan2(0, 0) is 0.",
     "atan2(0, 1)", "90"},
    {"atanh", Exactly(1), 108, Fn_atanh, Family::Math, "atanh(x)",
     "Inverse hyperbolic tangent; x must lie between -1 and 1 (both excluded).", "atanh(0.5)",
     "0.549306144334055"},
    {"ceiling", Exactly(2), 109, Apply<cfu::Ceiling>, Family::Math, "ceiling(number, significance)",
     "Rounds number up to a multiple of significance. Up means towards plus infinity for a "
     "positive significance: {{ceiling(-2.5, 1) ~ -2}}. A significance of 0 gives 0.",
     "ceiling(4.42, 0.05)", "4.45"},
    {"cos", Exactly(1), 110, Fn_cos, Family::Math, "cos(angle)",
     "Cosine of an angle in the angle unit chosen (Deg, Rad or Grad).", "cos(60)", "0.5"},
    {"cosh", Exactly(1), 111, Fn_cosh, Family::Math, "cosh(x)", "Hyperbolic cosine.", "cosh(1)",
     "1.54308063481524"},
    {"degrees", Exactly(1), 112, Fn_degrees, Family::Math, "degrees(x)",
     "Converts an angle in radians to degrees.", "degrees(pi())", "180"},
    {"even", Exactly(1), 113, Apply<cfu::Even>, Family::Math, "even(x)",
     "Rounds x away from zero to an even whole number. A negative x goes down: {{even(-3) ~ -4}}.",
     "even(3)", "4"},
    {"exp", Exactly(1), 114, Fn_exp, Family::Math, "exp(x)", "e (2.71828...) to the power x.",
     "exp(1)", "2.71828182845905"},
    {"fact", Exactly(1), 115, Fn_fact, Family::Math, "fact(n)",
     "Factorial: the product of the whole numbers from 1 to n. A fraction of n is dropped; n from "
     "0 to 1754.",
     "fact(5)", "120"},
    {"fix", Exactly(1), 116, Fn_fix, Family::Math, "fix(x)",
     "Rounds x to the nearest whole number. Exactly halfway goes to the even one: {{fix(2.5) ~ "
     "2}}.",
     "fix(3.5)", "4"},
    {"floor", Exactly(2), 117, Fn_floor, Family::Math, "floor(number, significance)",
     "Rounds number towards zero to a multiple of significance. A negative number goes up: "
     "{{floor(-7, 2) ~ -6}}. A significance of 0 gives 0.",
     "floor(4.42, 0.05)", "4.4"},
    {"int", Exactly(1), 118, Fn_int, Family::Math, "int(x)",
     "The largest whole number not above x (rounds down).", "int(-2.5)", "-3"},
    {"ln", Exactly(1), 119, Fn_ln, Family::Math, "ln(x)", "Natural logarithm (base e); x above 0.",
     "ln(10)", "2.30258509299405"},
    {"log", Exactly(2), 120, Fn_log, Family::Math, "log(x, base)",
     "Logarithm of x to the given base; both above 0, base not 1.", "log(8, 2)", "3"},
    {"log10", Exactly(1), 121, Fn_log10, Family::Math, "log10(x)",
     "Common logarithm (base 10); x above 0.", "log10(1000)", "3"},
    {"mod", Exactly(2), 122, Apply<cfu::Mod>, Family::Math, "mod(a, b)",
     "Remainder of a divided by b, with the sign of a. Thus {{mod(-7, 3) ~ -1}}. b must not be 0.",
     "mod(7, 3)", "1"},
    {"odd", Exactly(1), 123, Apply<cfu::Odd>, Family::Math, "odd(x)",
     "Rounds x away from zero to an odd whole number; odd(0) is 1.", "odd(2)", "3"},
    {"pi", Exactly(1), 124, Fn_pi, Family::Math, "pi()",
     "The number pi, the ratio of a circle's circumference to its diameter.", "pi()",
     "3.14159265358979"},
    {"power", Exactly(2), 125, Fn_power, Family::Math, "power(base, exponent)",
     "base to the power exponent. The same as <code>^</code>; the x^y key inserts "
     "<code>Power(</code>.",
     "power(2, 10)", "1024"},
    {"product", OneOrMore(), 126, Fn_product, Family::Math, "product(x1, x2, ...)",
     "Multiplies all its arguments.", "product(2, 3, 4)", "24"},
    {"radians", Exactly(1), 127, Fn_radians, Family::Math, "radians(x)",
     "Converts an angle in degrees to radians.", "radians(180)", "3.14159265358979"},
    {"rand", Between(1, 2), 128, Fn_rand, Family::Math, "rand()\nrand(limit)\nrand(a, b)",
     "A random number, new at every call. rand() lies from 0 up to 1, rand(limit) from 0 up to "
     "limit, rand(a, b) from a up to b (the upper end excluded; a must not be greater than b).",
     "rand(10)", "RANDOM 0 10"},
    {"round", Exactly(2), 130, Fn_round, Family::Math, "round(x, digits)",
     "Rounds x to the given number of decimals; exactly halfway goes to the even neighbour. 0 "
     "digits round to a whole number, negative digits to tens, hundreds, ...: {{round(1245.7, -1) "
     "~ 1250}}, {{round(2.5, 0) ~ 2}}.",
     "round(2.675, 2)", "2.68"},
    {"rounddown", Exactly(2), 131, Fn_rounddown, Family::Math, "rounddown(x, digits)",
     "Cuts x to the given number of decimals, towards zero; negative digits cut to tens, hundreds, "
     "...",
     "rounddown(3.14159, 2)", "3.14"},
    {"roundup", Exactly(2), 132, Fn_roundup, Family::Math, "roundup(x, digits)",
     "Rounds x away from zero to the given number of decimals.", "roundup(3.14159, 2)", "3.15"},
    {"sign", Exactly(1), 133, Fn_sign, Family::Math, "sign(x)",
     "1 for a positive x, -1 for a negative x, 0 for 0.", "sign(-0.0001)", "-1"},
    {"sin", Exactly(1), 134, Fn_sin, Family::Math, "sin(angle)",
     "Sine of an angle in the angle unit chosen (Deg, Rad or Grad).", "sin(30)", "0.5", "Sin.",
     "Sin. "},
    {"sinh", Exactly(1), 135, Fn_sinh, Family::Math, "sinh(x)", "Hyperbolic sine.", "sinh(1)",
     "1.1752011936438"},
    {"sqrt", Exactly(1), 136, Fn_sqrt, Family::Math, "sqrt(x)",
     "Square root; x must not be negative.", "sqrt(2)", "1.4142135623731"},
    {"sum", OneOrMore(), 137, Fn_sum, Family::Math, "sum(x1, x2, ...)", "Adds all its arguments.",
     "sum(1, 2, 3)", "6"},
    {"sumsq", OneOrMore(), 138, Fn_sumsq, Family::Math, "sumsq(x1, x2, ...)",
     "Adds the squares of its arguments.", "sumsq(3, 4)", "25"},
    {"tan", Exactly(1), 141, Fn_tan, Family::Math, "tan(angle)",
     "Tangent of an angle in the angle unit chosen (Deg, Rad or Grad). Fails at 90, 270, ... "
     "degrees, where the tangent has no value.",
     "tan(45)", "1"},
    {"tanh", Exactly(1), 142, Fn_tanh, Family::Math, "tanh(x)", "Hyperbolic tangent.", "tanh(0.5)",
     "0.46211715726001"},
    {"trunc", Between(1, 2), 139, Fn_trunc, Family::Math, "trunc(x)\ntrunc(x, digits)",
     "Cuts x towards zero to the given number of decimals, or to a whole number when digits is "
     "left out. The same as rounddown: {{trunc(-3.7) ~ -3}}.",
     "trunc(3.789, 1)", "3.7"},
};

} // namespace

// Returns the static math rows, which BuiltinTable places first. The span refers to the same
// constexpr array on every call.
std::span<const BuiltinRow> MathBuiltins()
{
    return kRows;
}

} // namespace tallybox
