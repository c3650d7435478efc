#pragma once
#include <cstdint>

namespace tallybox::CommonFunctionsUnit {

// n! in extended precision; fails for n below 0 or too large for the extended range.
long double Factorial(std::int32_t n);
// x rounded to digits decimals (a tie to the even neighbour), as a double.
double RoundDigits(std::int32_t digits, long double x);
// number rounded up to a multiple of significance.
double Ceiling(double number, double significance);
// 1 when x >= 0, else -1.
double SignOf(double x);
// x away from zero to an odd integer.
double Odd(double x);

}  // namespace tallybox::CommonFunctionsUnit
