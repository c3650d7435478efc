// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// Unit conversions and bit operations behind their built-ins.
#include <cstdint>

namespace tallybox::CommonFunctionsUnit {

// Each conversion works in extended precision and returns the result rounded to a double;
// a result beyond the double range raises. Opposite conversions share one constant and
// its reciprocal, so that converting forth and back returns the value up to rounding.
double CmFeet(double x);
double CmInch(double x);
double CToF(double x);
double CToK(double x);
double FeetCm(double x);
double FeetM(double x);
double FToC(double x);
double GalLtr(double x);
double InCm(double x);
double KgPound(double x);
double KmMile(double x);
double LtrGal(double x);
double MFeet(double x);
double MileKm(double x);
double MlOz(double x);
double OzMl(double x);
double PoundKg(double x);
double SqFeetSqM(double x);
double SqMSqFeet(double x);

// Values are 32-bit two's-complement patterns; bit 1 is the lowest, bit 32 the sign bit.
// Shifts count n mod 32 (n taken as a pattern); the right shift lets zeros in at the top.
std::int32_t BitsLeft(std::int32_t value, std::int32_t n);
std::int32_t BitsRight(std::int32_t value, std::int32_t n);
// Bit n cleared or set; value unchanged when n lies outside 1 to 32.
std::int32_t BitsOff(std::int32_t value, std::int32_t n);
std::int32_t BitsOn(std::int32_t value, std::int32_t n);

} // namespace tallybox::CommonFunctionsUnit
