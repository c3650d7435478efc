// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Mathematical, trigonometric and rounding built-ins, driven through the evaluator.
#include "BuiltinTestSupport.h"
#include "engine/EngineError.h"
#include "functions/common/MathRoutines.h"

#include <string>
#include <tuple>

#include <gtest/gtest.h>

using namespace tallybox;
using tallybox::test::Case;
using tallybox::test::CaseTable;
using tallybox::test::Eval;
using tallybox::test::Repeat;
using tallybox::test::RowName;

namespace {

// The whole message rather than a label: some keep the routine's own spelling, such as "Sin. ".
struct MessageFailure
{
    std::string expr;
    std::string message;
    int code;
    // Set only by the rows with ten thousand arguments or nesting levels. The others leave it
    // empty.
    std::string name = {};
};

// gtest finds this overload by argument-dependent lookup and prints a failing parameter as its
// expression alone.
void PrintTo(const MessageFailure& f, std::ostream* os)
{
    *os << f.expr;
}

void InRadians(TccEvalObject& ev)
{
    // Changes the unit that sin, cos, tan and their inverses read and return. CaseTable rows are
    // in degrees, as sin(30) = 0.5 shows.
    ev.AngleUnit = Radians;
}

void InGradians(TccEvalObject& ev)
{
    ev.AngleUnit = Gradians;
}

using MessageFailureTable = test::RowTable<MessageFailure>;
using RadianCases = test::RowTable<Case, InRadians>;
using RadianFailures = test::RowTable<MessageFailure, InRadians>;
using GradianCases = test::RowTable<Case, InGradians>;
using GradianFailures = test::RowTable<MessageFailure, InGradians>;

void ExpectMessage(TccEvalObject& ev, const MessageFailure& f)
{
    // Passes the whole message and its code, so differences in spelling and spacing between
    // functions are checked too.
    test::ExpectFailure(ev, f.expr, f.message, f.code);
}

} // namespace

TEST_P(MessageFailureTable, RefusesWithItsMessage)
{
    ExpectMessage(ev_, GetParam());
}

TEST_P(RadianCases, Gives)
{
    test::ExpectCase(ev_, GetParam());
}

TEST_P(RadianFailures, RefusesWithItsMessage)
{
    ExpectMessage(ev_, GetParam());
}

TEST_P(GradianCases, Gives)
{
    test::ExpectCase(ev_, GetParam());
}

TEST_P(GradianFailures, RefusesWithItsMessage)
{
    ExpectMessage(ev_, GetParam());
}

// atan2 takes x first and y second: atan2(1, 2) = atan(2 / 1) = 63.43 degrees, and atan2(-1, 0) =
// 180. atan2(0, 0) gives 0 instead of failing. acos maps -1 to 1 onto 180 to 0.
const Case kTrigonometryDegrees[] = {
    {"sin(30)", "0.5"},
    {"cos(60)", "0.5"},
    {"tan(45)", "1"},
    {"sin(45)", "0.707106781186548"},
    {"acos(0.5)", "60"},
    {"acos(-0.5)", "120"},
    {"acos(1)", "0"},
    {"acos(-1)", "180"},
    {"asin(1)", "90"},
    {"asin(-1)", "-90"},
    {"atan(1)", "45"},
    {"atan2(1, 1)", "45"},
    {"atan2(-1, 0)", "180"},
    {"atan2(0, 0)", "0"},
    {"atan2(0, 1)", "90"},
    {"atan2(1, 2)", "63.434948822922"},
    {"atan2(-1, -1)", "-135"},
    // Whole quarter turns are exact.
    {"sin(180)", "0"},
    {"cos(90)", "0"},
    {"cos(180)", "-1"},
    {"tan(180)", "0"},
    {"sin(-90)", "-1"},
    {"sin(270)", "-1"},
    {"sin(450)", "1"},
    {"cos(-180)", "-1"},
    {"sin(720)", "0"},
    {"tan(-360)", "0"},
    {"sin(1E-10)", "1.74532925199433E-12"},
};
INSTANTIATE_TEST_SUITE_P(TrigonometryDegrees, CaseTable, ::testing::ValuesIn(kTrigonometryDegrees),
                         RowName());

// tan refuses 90 and -270 degrees, where the cosine is exactly zero. acos and asin refuse
// arguments outside -1 to 1.
const MessageFailure kTrigonometryDegreesFailures[] = {
    {"tan(90)", "Parameter mismatch for function TAN.", 141},
    {"tan(-270)", "Parameter mismatch for function TAN.", 141},
    {"acos(1.5)", "Parameter mismatch for function ACOS.", 102},
    {"asin(-1.5)", "Parameter mismatch for function ASIN.", 104},
};
INSTANTIATE_TEST_SUITE_P(TrigonometryDegrees, MessageFailureTable,
                         ::testing::ValuesIn(kTrigonometryDegreesFailures), RowName());

// The same expressions read as radians here, so sin(30) is the sine of 30 radians and acos(0.5)
// returns pi / 3.
const Case kTrigonometryRadians[] = {
    {"sin(30)", "-0.988031624092862"},
    {"sin(180)", "-0.80115263573383"},
    {"cos(1)", "0.54030230586814"},
    {"tan(1)", "1.5574077246549"},
    {"acos(0.5)", "1.0471975511966"},
    {"asin(0.5)", "0.523598775598299"},
    {"atan(1)", "0.785398163397448"},
    {"atan2(-1, 0)", "3.14159265358979"},
    // From 2^63 radians on the sine and cosine are 0.
    {"cos(1E19)", "0"},
    {"sin(-1E19)", "0"},
};
INSTANTIATE_TEST_SUITE_P(Trigonometry, RadianCases, ::testing::ValuesIn(kTrigonometryRadians),
                         RowName());

// Past 2^63 radians, tan is refused with its label, whereas sin and cos give 0.
const MessageFailure kTrigonometryRadiansFailures[] = {
    {"tan(1E19)", "Parameter mismatch for function TAN.", 141}};
INSTANTIATE_TEST_SUITE_P(Trigonometry, RadianFailures,
                         ::testing::ValuesIn(kTrigonometryRadiansFailures), RowName());

// A full turn is 400 gradians, so sin(100) = 1 and cos(200) = -1. atan2(1, 2) = 63.434948822922 *
// 400 / 360 = 70.4832764699133.
const Case kTrigonometryGradians[] = {
    {"sin(100)", "1"},
    {"sin(300)", "-1"},
    {"cos(200)", "-1"},
    {"sin(50)", "0.707106781186548"},
    {"asin(1)", "100"},
    {"atan2(1, 1)", "50"},
    {"atan2(1, 2)", "70.4832764699133"},
};
INSTANTIATE_TEST_SUITE_P(Trigonometry, GradianCases, ::testing::ValuesIn(kTrigonometryGradians),
                         RowName());

// 100 gradians is a quarter turn, refused like tan(90) in degrees.
const MessageFailure kTrigonometryGradiansFailures[] = {
    {"tan(100)", "Parameter mismatch for function TAN.", 141}};
INSTANTIATE_TEST_SUITE_P(Trigonometry, GradianFailures,
                         ::testing::ValuesIn(kTrigonometryGradiansFailures), RowName());

// The same in every angle unit.
const Case kAngleConversions[] = {
    {"degrees(1)", "57.2957795130823"},
    {"degrees(pi())", "180"},
    {"radians(180)", "3.14159265358979"},
    {"radians(1)", "0.0174532925199433"},
};

// Every unit is combined with every row, so degrees and radians give the same result whatever
// AngleUnit holds.
class AngleConversions : public ::testing::TestWithParam<std::tuple<TAngleTypes, Case>>
{
};

TEST_P(AngleConversions, IgnoreTheUnit)
{
    TccEvalObject ev;
    ev.AngleUnit = std::get<0>(GetParam());
    test::ExpectCase(ev, std::get<1>(GetParam()));
}

std::string UnitAndExpression(const ::testing::TestParamInfo<std::tuple<TAngleTypes, Case>>& info)
{
    // Indexed by the enum value, so Degrees, Radians and Gradians must convert to 0, 1 and 2 in
    // that order.
    static const char* const kUnits[] = {"Degrees", "Radians", "Gradians"};
    return std::string(kUnits[std::get<0>(info.param)]) + "_" +
           test::CaseName(std::get<1>(info.param).expr);
}

INSTANTIATE_TEST_SUITE_P(Trigonometry, AngleConversions,
                         ::testing::Combine(::testing::Values(Degrees, Radians, Gradians),
                                            ::testing::ValuesIn(kAngleConversions)),
                         UnitAndExpression);

// tanh saturates to 1 and -1 at 6000 without failing. asinh(-1E20) and acosh(1E20) are both about
// ln(2E20) = 0.693 + 46.052 = 46.745 in size. acosh(1) and atanh(0) are exactly 0.
const Case kHyperbolic[] = {
    {"sinh(1)", "1.1752011936438"},
    {"cosh(1)", "1.54308063481524"},
    {"tanh(0.5)", "0.46211715726001"},
    {"tanh(6000)", "1"},
    {"tanh(-6000)", "-1"},
    {"asinh(1)", "0.881373587019543"},
    {"asinh(0)", "0"},
    {"asinh(-1E20)", "-46.7448490404409"},
    {"acosh(2)", "1.31695789692482"},
    {"acosh(1)", "0"},
    {"acosh(1E20)", "46.7448490404409"},
    {"atanh(0.5)", "0.549306144334055"},
    {"atanh(0)", "0"},
    // Accurate near 0, where e^x - e^-x would cancel.
    {"sinh(1E-10)", "1E-10"},
    {"asinh(1E-10)", "1E-10"},
    {"tanh(1E-10)", "1E-10"},
    // The extended range holds what no double can.
    {"cosh(11356)", "3.52457289999283E4931"},
    {"sinh(-11356)", "-3.52457289999283E4931"},
};
INSTANTIATE_TEST_SUITE_P(Hyperbolic, CaseTable, ::testing::ValuesIn(kHyperbolic), RowName());

// sinh and cosh differ at 12000: sinh is refused with its own code, while cosh reaches the
// calculation and overflows. atanh refuses 1.5, but 1 and -1 reach the calculation.
const MessageFailure kHyperbolicFailures[] = {
    {"acosh(0.5)", "Parameter mismatch for function ACOSH.", 103},
    {"atanh(1.5)", "Parameter mismatch for function ATANH.", 108},
    {"sinh(12000)", "Parameter mismatch for function SINH.", 135},
    {"sinh(-12000)", "Parameter mismatch for function SINH.", 135},
    // After the guard: the platform's own message.
    {"atanh(1)", "Floating point overflow", 0},
    {"atanh(-1)", "Floating point overflow", 0},
    {"cosh(12000)", "Floating point overflow", 0},
    {"cosh(-12000)", "Floating point overflow", 0},
};
INSTANTIATE_TEST_SUITE_P(Hyperbolic, MessageFailureTable, ::testing::ValuesIn(kHyperbolicFailures),
                         RowName());

// exp(1000), about 1.97E434, is printed although it lies beyond the double range. exp(-100000)
// gives 0 instead of failing. log takes the number first and the base second: log(8, 2) = 3 and
// log(100, 3) = 4.605 / 1.099 = 4.19.
const Case kExponentialAndLogarithms[] = {
    {"exp(1)", "2.71828182845905"},
    {"exp(-1)", "0.367879441171442"},
    {"exp(0)", "1"},
    {"exp(1000)", "1.97007111401705E434"},
    {"exp(-100000)", "0"},
    {"ln(10)", "2.30258509299405"},
    {"ln(1)", "0"},
    {"log(8, 2)", "3"},
    {"log(100, 3)", "4.19180654857877"},
    {"log10(1000)", "3"},
    {"log10(0.001)", "-3"},
    {"sqrt(2)", "1.4142135623731"},
    {"sqrt(0)", "0"},
    {"sqrt(16)", "4"},
};
INSTANTIATE_TEST_SUITE_P(ExponentialAndLogarithms, CaseTable,
                         ::testing::ValuesIn(kExponentialAndLogarithms), RowName());

// log refuses a base of 1, since ln 1 = 0. It also refuses a zero number or base.
const MessageFailure kExponentialAndLogarithmsFailures[] = {
    {"exp(12000)", "Parameter mismatch for function EXP.", 114},
    {"ln(0)", "Parameter mismatch for function LN.", 119},
    {"ln(-1)", "Parameter mismatch for function LN.", 119},
    {"log(5, 1)", "Parameter mismatch for function LOG.", 120},
    {"log(0, 2)", "Parameter mismatch for function LOG.", 120},
    {"log(2, 0)", "Parameter mismatch for function LOG.", 120},
    {"log10(0)", "Parameter mismatch for function LOG10.", 121},
    {"sqrt(-1)", "Parameter mismatch for function SQRT.", 136},
};
INSTANTIATE_TEST_SUITE_P(ExponentialAndLogarithms, MessageFailureTable,
                         ::testing::ValuesIn(kExponentialAndLogarithmsFailures), RowName());

// power(0, 0) is 1, and power(10, 400) is printed as 1E400. pi ignores a single argument of any
// kind. fact truncates, so fact(3.9) = 3! = 6. 1754 is the largest factorial accepted, since 1755
// is refused below. Function names are matched regardless of case.
const Case kPowersFactorialsAndConstants[] = {
    {"power(2, 10)", "1024"},
    {"power(2, 0.5)", "1.4142135623731"},
    {"power(0, 0)", "1"},
    {"power(0, 5)", "0"},
    {"power(2, -1)", "0.5"},
    {"power(-2, 3)", "-8"},
    {"power(10, 400)", "1E400"},
    {"power(2, -20000)", "0"},
    {"pi()", "3.14159265358979"},
    {"pi(7)", "3.14159265358979"},
    {"PI(\"x\")", "3.14159265358979"},
    {"fact(0)", "1"},
    {"fact(1)", "1"},
    {"fact(5)", "120"},
    {"fact(3.9)", "6"},
    {"fact(20)", "2.43290200817664E18"},
    {"fact(1754)", "1.97926189010501E4930"},
    {"abs(-3)", "3"},
    {"ABS(-3)", "3"},
    {"Abs(-3)", "3"},
    {"2 + abs(-1)", "3"},
    // abs reads its argument in extended precision.
    {"abs(exp(1000))", "1.97007111401705E434"},
};
INSTANTIATE_TEST_SUITE_P(PowersFactorialsAndConstants, CaseTable,
                         ::testing::ValuesIn(kPowersFactorialsAndConstants), RowName());

// These power failures carry the platform's messages with code 0. The exception is a text
// argument, which gets POWER's label. power(10, 5000) exceeds even the extended range. pi refuses
// two arguments.
const MessageFailure kPowersFactorialsAndConstantsFailures[] = {
    {"power(-8, 0.5)", "Invalid floating point operation", 0},
    {"power(0, -1)", "Floating point division by zero", 0},
    {"power(0, -0.5)", "Floating point division by zero", 0},
    {"power(10, 5000)", "Floating point overflow", 0},
    {"power(\"a\", 2)", "Parameter mismatch for function POWER.", 125},
    {"fact(-1)", "Parameter mismatch for function FACT.", 115},
    {"fact(1755)", "Parameter mismatch for function FACT.", 115},
    {"fact(3000000000)", "Parameter mismatch for function FACT.", 115},
    {"pi(1, 2)", "Parameter mismatch for function PI.", 124},
    {"abs()", "Parameter mismatch for function ABS.", 101},
};
INSTANTIATE_TEST_SUITE_P(PowersFactorialsAndConstants, MessageFailureTable,
                         ::testing::ValuesIn(kPowersFactorialsAndConstantsFailures), RowName());

const Case kRoundingToDecimals[] = {
    {"round(0.125, 2)", "0.12"},
    {"round(0.375, 2)", "0.38"},
    {"round(1234, -2)", "1200"},
    {"round(1299, -2)", "1300"},
    {"round(2.7, 0)", "3"},
    {"round(-2.7, 0)", "-3"},
    {"round(2.5, 0)", "2"},
    {"round(3.5, 0)", "4"},
    {"round(1245.7, -1)", "1250"},
    {"round(1245, -1)", "1240"},
    {"round(3000000000, -1)", "3000000000"},
    // The decimal the user typed decides, not its binary neighbour.
    {"round(2.675, 2)", "2.68"},
    {"round(12.675, 2)", "12.68"},
    {"round(-2.675, 2)", "-2.68"},
    {"round(1.005, 2)", "1"},
    {"round(1.015, 2)", "1.02"},
    {"round(123456.675, 2)", "123456.68"},
    {"round(3, 40)", "3"},
    {"rounddown(3.14159, 2)", "3.14"},
    {"rounddown(-3.14159, 2)", "-3.14"},
    {"rounddown(1234, -2)", "1200"},
    {"rounddown(3.14159, 2.9)", "3.14"},
    {"rounddown(0.29, 2)", "0.29"},
    {"rounddown(1E-300, 300)", "1E-300"},
    {"roundup(3.14159, 2)", "3.15"},
    {"roundup(-3.14159, 2)", "-3.15"},
    {"roundup(2, 0)", "2"},
    {"roundup(1201, -2)", "1300"},
    {"roundup(0.28, 2)", "0.28"},
    {"trunc(3.789, 1)", "3.7"},
    {"trunc(3.7)", "3"},
    {"trunc(-3.7)", "-3"},
    {"trunc(1234.5, -2)", "1200"},
};
INSTANTIATE_TEST_SUITE_P(RoundingToDecimals, CaseTable, ::testing::ValuesIn(kRoundingToDecimals),
                         RowName());

// round(0.5, 10) fails because 0.5 * 10^10 = 5000000000 passes 2147483647. roundup(2147483647.5,
// 0) would give 2147483648 and is refused with ROUNDUP's own label. rounddown refuses 3000000000
// with its own label too.
const MessageFailure kRoundingToDecimalsFailures[] = {
    // After the guard: the 32-bit limit of each rounded part.
    {"round(3000000000, 0)", "Invalid floating point operation", 0},
    {"round(0.5, 10)", "Invalid floating point operation", 0},
    {"round(1.5, 4932)", "Invalid floating point operation", 0},
    {"round(3000000000.5, 4933)", "Invalid floating point operation", 0},
    // 10^4933 leaves the extended range before anything is scaled by it.
    {"round(1.5, 4933)", "Floating point overflow", 0},
    {"round(0, 5000)", "Floating point overflow", 0},
    {"round(1.5, -4933)", "Floating point overflow", 0},
    {"round(1.5, -2147483648)", "Floating point overflow", 0},
    {"round(\"a\", 1)", "Parameter mismatch for function ROUND.", 130},
    {"round(1)", "Parameter mismatch for function ROUND.", 130},
    {"rounddown(3000000000, 0)", "Parameter mismatch for function ROUNDDOWN.", 131},
    {"rounddown(1)", "Parameter mismatch for function ROUNDDOWN.", 131},
    {"roundup(1, 2, 3)", "Parameter mismatch for function ROUNDUP.", 132},
    {"roundup(2147483647.5, 0)", "Parameter mismatch for function ROUNDUP.", 132},
    {"trunc()", "Parameter mismatch for function TRUNC.", 139},
    {"trunc(1, 2, 3)", "Parameter mismatch for function TRUNC.", 139},
    {"trunc(1, 3000000000)", "Parameter mismatch for function TRUNC.", 139},
};
INSTANTIATE_TEST_SUITE_P(RoundingToDecimals, MessageFailureTable,
                         ::testing::ValuesIn(kRoundingToDecimalsFailures), RowName());

const Case kRoundingToIntegers[] = {
    {"int(2.5)", "2"},    {"int(-2.5)", "-3"}, {"int(-3)", "-3"},       {"fix(2.5)", "2"},
    {"fix(3.5)", "4"},    {"fix(-2.5)", "-2"}, {"odd(0)", "1"},         {"odd(2)", "3"},
    {"odd(3)", "3"},      {"odd(-1.5)", "-3"}, {"odd(-0.5)", "-1"},     {"even(3)", "4"},
    {"even(4)", "4"},     {"even(0.5)", "2"},  {"even(0)", "0"},        {"even(-3)", "-4"},
    {"even(-0.5)", "-2"}, {"even(-4)", "-4"},  {"sign(-0.0001)", "-1"}, {"sign(0)", "0"},
    {"sign(5)", "1"},
};
INSTANTIATE_TEST_SUITE_P(RoundingToIntegers, CaseTable, ::testing::ValuesIn(kRoundingToIntegers),
                         RowName());

// int, fix and odd refuse 3000000000, which is above 2147483647.
const MessageFailure kRoundingToIntegersFailures[] = {
    {"int(3000000000)", "Parameter mismatch for function INT.", 118},
    {"fix(3000000000)", "Parameter mismatch for function FIX.", 116},
    {"odd(3000000000)", "Parameter mismatch for function ODD.", 123},
    {"even()", "Parameter mismatch for function EVEN.", 113},
    {"even(1, 2)", "Parameter mismatch for function EVEN.", 113},
    {"sign()", "Parameter mismatch for function SIGN.", 133},
};
INSTANTIATE_TEST_SUITE_P(RoundingToIntegers, MessageFailureTable,
                         ::testing::ValuesIn(kRoundingToIntegersFailures), RowName());

// ceiling goes up towards positive infinity: -2.5 by 1 gives -2. floor keeps the sign and goes
// towards zero: floor(-7, 2) is -6. A step of 0 gives 0. Quotients that fall just short of a whole
// number in binary still count as whole, so ceiling, floor and mod of 0.3 by 0.1 give 0.3, 0.3 and
// 0. mod takes the sign of the dividend: mod(-7, 3) is -1.
const Case kRoundingToMultiplesAndRemainders[] = {
    {"ceiling(7, 2)", "8"},
    {"ceiling(8, 2)", "8"},
    {"ceiling(7, 0)", "0"},
    {"ceiling(-2.5, 1)", "-2"},
    {"ceiling(-7, 2)", "-6"},
    {"ceiling(-0.5, 1)", "0"},
    {"ceiling(0.07, 0.01)", "0.07"},
    {"ceiling(0.071, 0.01)", "0.08"},
    // Each step rounded to a double: in extended precision this gives ...0218511.
    {"ceiling(0.396, 32175812.02185115)", "32175812.0218512"},
    {"ceiling(0.3, 0.1)", "0.3"},
    {"ceiling(-0.3, 0.1)", "-0.3"},
    // A quotient below the smallest double is still no whole number.
    {"ceiling(1E-300, 1E300)", "1E300"},
    {"ceiling(-1E-300, 1E300)", "0"},
    {"even(1E-300)", "2"},
    {"floor(7, 2)", "6"},
    {"floor(-7, 2)", "-6"},
    {"floor(7, 0)", "0"},
    {"floor(0.3, 0.1)", "0.3"},
    {"floor(1.25, 0.1)", "1.2"},
    {"mod(7, 3)", "1"},
    {"mod(-7, 3)", "-1"},
    {"mod(7, -3)", "1"},
    {"mod(7.5, 2)", "1.5"},
    {"mod(0.3, 0.1)", "0"},
    {"mod(10, 3)", "1"},
    {"mod(1E-300, 1E300)", "1E-300"},
};
INSTANTIATE_TEST_SUITE_P(RoundingToMultiplesAndRemainders, CaseTable,
                         ::testing::ValuesIn(kRoundingToMultiplesAndRemainders), RowName());

// mod refuses a zero divisor, whereas ceiling and floor give 0 for a zero step. ceiling(1E300,
// 1E-300) would need the quotient 1E600.
const MessageFailure kRoundingToMultiplesAndRemaindersFailures[] = {
    {"mod(5, 0)", "Parameter mismatch for function MOD.", 122},
    {"ceiling(1)", "Parameter mismatch for function CEILING.", 109},
    // The quotient is a double too.
    {"ceiling(1E300, 1E-300)", "Parameter mismatch for function CEILING.", 109},
    {"floor(1, 2, 3)", "Parameter mismatch for function FLOOR.", 117},
};
INSTANTIATE_TEST_SUITE_P(RoundingToMultiplesAndRemainders, MessageFailureTable,
                         ::testing::ValuesIn(kRoundingToMultiplesAndRemaindersFailures), RowName());

// sum(0.1, 0.2) prints 0.3, and Booleans add as 1.
const Case kAggregates[] = {
    {"sum(1, 2, 3)", "6"}, {"sum(0.1, 0.2)", "0.3"},   {"sum(True, True)", "2"},
    {"sumsq(3, 4)", "25"}, {"product(2, 3, 4)", "24"}, {"product(0.5)", "0.5"},
};
INSTANTIATE_TEST_SUITE_P(Aggregates, CaseTable, ::testing::ValuesIn(kAggregates), RowName());

// sum(1E308, 1E308) = 2E308 and sumsq(1E200) = 1E400 pass the largest double and are refused with
// the function's label. product(Y) fails because Y was never set.
const MessageFailure kAggregatesFailures[] = {
    {"sum()", "Parameter mismatch for function SUM.", 137},
    {"sum(1, \"a\")", "Parameter mismatch for function SUM.", 137},
    {"sum(1E308, 1E308)", "Parameter mismatch for function SUM.", 137},
    {"sumsq(1E200)", "Parameter mismatch for function SUMSQ.", 138},
    {"sumsq()", "Parameter mismatch for function SUMSQ.", 138},
    {"product(1E200, 1E200)", "Parameter mismatch for function PRODUCT.", 126},
    {"product(Y)", "Parameter mismatch for function PRODUCT.", 126},
};
INSTANTIATE_TEST_SUITE_P(Aggregates, MessageFailureTable, ::testing::ValuesIn(kAggregatesFailures),
                         RowName());

// A variable as an argument of an aggregate.
TEST(Aggregates, VariableArgument)
{
    TccEvalObject ev;
    ev.SetVariable("X", Variant::FromText("4"));
    // X holds the text "4", and sumsq reads it as 4: 16 + 9 = 25.
    EXPECT_EQ(Eval(ev, "sumsq(X, 3)"), "25");
}

// Messages for sin keep the spelling "Sin.". With a text or no argument they end in a space, which
// the two-argument message lacks. Every other function uses its upper-case name.
const MessageFailure kLabels[] = {
    {"sin(\"x\")", "Parameter mismatch for function Sin. ", 134},
    {"sin()", "Parameter mismatch for function Sin. ", 134},
    {"sin(1, 2)", "Parameter mismatch for function Sin.", 134},
    {"atan2(1)", "Parameter mismatch for function ATAN2.", 107},
    {"atan2(1, 2, 3)", "Parameter mismatch for function ATAN2.", 107},
    {"atan()", "Parameter mismatch for function ATAN.", 106},
    {"cos(\"x\")", "Parameter mismatch for function COS.", 110},
    {"tan(1, 2)", "Parameter mismatch for function TAN.", 141},
    {"tanh()", "Parameter mismatch for function TANH.", 142},
    {"sinh(1, 2)", "Parameter mismatch for function SINH.", 135},
    {"cosh(\"x\")", "Parameter mismatch for function COSH.", 111},
    {"asinh(\"x\")", "Parameter mismatch for function ASINH.", 105},
    {"acosh()", "Parameter mismatch for function ACOSH.", 103},
    {"abs(1, 2)", "Parameter mismatch for function ABS.", 101},
    {"degrees(\"x\")", "Parameter mismatch for function DEGREES.", 112},
    {"radians()", "Parameter mismatch for function RADIANS.", 127},
    {"exp()", "Parameter mismatch for function EXP.", 114},
    {"power(1)", "Parameter mismatch for function POWER.", 125},
    {"log(1)", "Parameter mismatch for function LOG.", 120},
    {"log10()", "Parameter mismatch for function LOG10.", 121},
    {"ln(1, 2)", "Parameter mismatch for function LN.", 119},
    {"sqrt()", "Parameter mismatch for function SQRT.", 136},
};
INSTANTIATE_TEST_SUITE_P(LabelsOfCountAndGuardFailures, MessageFailureTable,
                         ::testing::ValuesIn(kLabels), RowName());

TEST(Random, DrawsStayInTheirRanges)
{
    TccEvalObject ev;
    ev.ErrorException = true;
    // Each of the 200 rounds checks rand() in [0, 1), rand(10) in [0, 10) and rand(5, 7) in [5,
    // 7).
    for (int i = 0; i < 200; ++i) {
        ev.SetExpression("rand()");
        const double r = ev.Evaluate().AsDouble();
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 1);
        ev.SetExpression("rand(10)");
        const double limit = ev.Evaluate().AsDouble();
        EXPECT_GE(limit, 0);
        EXPECT_LT(limit, 10);
        ev.SetExpression("rand(5, 7)");
        const double between = ev.Evaluate().AsDouble();
        EXPECT_GE(between, 5);
        EXPECT_LT(between, 7);
    }
}

TEST(Random, EveryDrawAdvancesTheGenerator)
{
    TccEvalObject ev;
    // Both draws fall within the same millisecond.
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(Eval(ev, "rand() - rand()"), "0");
}

// rand(3, 3) and rand(0) have empty ranges yet return their bound. Only a reversed range such as
// rand(2, 1) is refused.
const Case kRandomBounds[] = {{"rand(3, 3)", "3"}, {"rand(0)", "0"}};
INSTANTIATE_TEST_SUITE_P(RandomBounds, CaseTable, ::testing::ValuesIn(kRandomBounds), RowName());

const MessageFailure kRandomFailures[] = {
    {"rand(2, 1)", "Parameter mismatch for function RAND.", 128},
    {"rand(1, 2, 3)", "Parameter mismatch for function RAND.", 128},
    {"rand(\"a\")", "Parameter mismatch for function RAND.", 128},
};
INSTANTIATE_TEST_SUITE_P(RandomBounds, MessageFailureTable, ::testing::ValuesIn(kRandomFailures),
                         RowName());

// Repeat joins ten thousand copies with ", " between them. 2 squared ten thousand times gives
// 40000.
const Case kTenThousandArguments[] = {
    {"sum(" + Repeat("1", 10000, ", ") + ")", "10000", "SumOfTenThousand"},
    {"sumsq(" + Repeat("2", 10000, ", ") + ")", "40000", "SumsqOfTenThousand"},
    {"product(" + Repeat("1", 10000, ", ") + ")", "1", "ProductOfTenThousandOnes"},
};
INSTANTIATE_TEST_SUITE_P(TenThousandArguments, CaseTable,
                         ::testing::ValuesIn(kTenThousandArguments), RowName());

// The product of ten thousand 2s, 2^10000, is refused with PRODUCT's label. atan2 and sin refuse
// ten thousand arguments through their count checks, and the sin message has no trailing space.
const MessageFailure kTenThousandArgumentsFailures[] = {
    {"product(" + Repeat("2", 10000, ", ") + ")", "Parameter mismatch for function PRODUCT.", 126,
     "ProductOfTenThousandTwos"},
    {"atan2(" + Repeat("1", 10000, ", ") + ")", "Parameter mismatch for function ATAN2.", 107,
     "Atan2OfTenThousand"},
    {"sin(" + Repeat("1", 10000, ", ") + ")", "Parameter mismatch for function Sin.", 134,
     "SinOfTenThousand"},
};
INSTANTIATE_TEST_SUITE_P(TenThousandArguments, MessageFailureTable,
                         ::testing::ValuesIn(kTenThousandArgumentsFailures), RowName());

// Ten thousand nested calls. abs of -1 and then of 1 stays 1. The square roots take 2 to
// 2^(1/2^10000), which prints as 1.
const Case kTenThousandDeep[] = {
    {Repeat("abs(", 10000) + "-1" + std::string(10000, ')'), "1", "Abs"},
    {Repeat("sqrt(", 10000) + "2" + std::string(10000, ')'), "1", "Sqrt"},
};
INSTANTIATE_TEST_SUITE_P(TenThousandDeep, CaseTable, ::testing::ValuesIn(kTenThousandDeep),
                         RowName());

// ln(0.5) is negative, so the next ln out is refused. exp(1) = 2.718, exp(2.718) = 15.15 and
// exp(15.15) is about 3.8 million, so the exp after that is refused like exp(12000).
const MessageFailure kTenThousandDeepFailures[] = {
    {Repeat("ln(", 10000) + "0.5" + std::string(10000, ')'), "Parameter mismatch for function LN.",
     119, "Ln"},
    {Repeat("exp(", 10000) + "1" + std::string(10000, ')'), "Parameter mismatch for function EXP.",
     114, "Exp"},
};
INSTANTIATE_TEST_SUITE_P(TenThousandDeep, MessageFailureTable,
                         ::testing::ValuesIn(kTenThousandDeepFailures), RowName());

TEST(Routines, FactorialAndRounding)
{
    namespace cfu = CommonFunctionsUnit;
    // Factorial returns long double, compared here against long double literals.
    EXPECT_EQ(cfu::Factorial(0), 1.0L);
    EXPECT_EQ(cfu::Factorial(1), 1.0L);
    EXPECT_EQ(cfu::Factorial(10), 3628800.0L);
    try {
        cfu::Factorial(-1);
        ADD_FAILURE() << "Factorial(-1) returned";
    } catch (const EngineError& e) {
        EXPECT_EQ(std::string(e.what()), "Factorials cannot be negative.");
    }
    EXPECT_THROW(cfu::Factorial(1755), EngineError);
    // Three decimals, a tie to the even neighbour.
    EXPECT_EQ(cfu::RoundDigits(3, 0.1585L), 0.158);
    // 0.1595 sits halfway between 0.159 and 0.160, and the even last digit gives 0.16. 0.15849
    // lies below the half and rounds down. The digit count comes first and the value second.
    EXPECT_EQ(cfu::RoundDigits(3, 0.1595L), 0.16);
    EXPECT_EQ(cfu::RoundDigits(3, 0.15849L), 0.158);
}
