// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// Numeric routines behind the mathematical built-ins: factorial, the rounding family and the
// rounding of the financial functions. The rounding routines work on the decimal value the
// user sees (15 significant digits), so 0.29 stays 0.29 where binary would make it 0.2899….
#include <cstdint>

namespace tallybox::CommonFunctionsUnit {

// n! in extended precision; fails for n below 0 or too large for the extended range.
long double Factorial(std::int32_t n);
// x rounded to digits decimals (a tie to the even neighbour), as a double. A digits of 0 or
// below rounds to tens, hundreds and so on. Integer parts beyond 32 bits are invalid; more
// than 4932 digits either way overflow (10^4933 leaves the extended range).
double RoundDigits(std::int32_t digits, long double x);
// x truncated toward zero to digits decimals, as a double.
double RoundDown(std::int32_t digits, double x);
// x rounded away from zero to digits decimals, as a double; whole values stay.
double RoundUp(std::int32_t digits, double x);
// number rounded up to a multiple of significance, every step in doubles.
double Ceiling(double number, double significance);
// number truncated toward zero to a multiple of significance.
long double Floor(double number, double significance);
// Remainder of a / b with the sign of a; fails for b = 0.
long double Mod(double a, double b);
// 1 when x >= 0, else -1.
double SignOf(double x);
// x away from zero to an odd integer.
double Odd(double x);
// x away from zero to an even integer.
double Even(double x);
// Fraction of q (with the sign of q), or 0 when q rounded to 15 significant digits is whole:
// a quotient such as 0.3 / 0.1 = 2.9999999999999996 counts as the whole 3.
long double FractionSeen(long double q);

} // namespace tallybox::CommonFunctionsUnit
