// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "functions/common/ConversionRoutines.h"

#include "engine/FloatMath.h"

namespace tallybox::CommonFunctionsUnit {

namespace {

// The constants, in extended precision.
constexpr long double kCmPerInch = 2.54L;
// 30.48 is 12 × 2.54. MFeet and CmFeet divide by it through its reciprocal, while FeetCm and FeetM
// multiply 12 by kCmPerInch instead.
constexpr long double kCmPerFoot = 30.48L;
constexpr long double kLitresPerGallon = 4.54609L;
constexpr long double kPoundsPerKg = 2.2L;
constexpr long double kMilesPerKm = 0.62138L;
constexpr long double kMlPerOunce = 28.4L;
constexpr long double kSqFeetPerSqM = 10.76391L;

// 1/k rounded to extended precision.
constexpr long double Inverse(long double k)
{
    return 1.0L / k;
}

// Two's complement both ways, as C++20 defines the conversions.
std::uint32_t Pattern(std::int32_t v)
{
    // Working on the unsigned pattern keeps shifts defined for negative values: Pattern(-1) is
    // 0xFFFFFFFF, and Signed turns it back into -1.
    return static_cast<std::uint32_t>(v);
}
std::int32_t Signed(std::uint32_t p)
{
    return static_cast<std::int32_t>(p);
}

} // namespace

double CmFeet(double x)
{
    return fp::ToDouble(x * Inverse(kCmPerFoot));
}
double CmInch(double x)
{
    return fp::ToDouble(x * Inverse(kCmPerInch));
}
double CToF(double x)
{
    // 100 °C gives 100 × 1.8 + 32 = 212.
    return fp::ToDouble(x * 1.8L + 32.0L);
}
double CToK(double x)
{
    return fp::ToDouble(x + 273.0L);
}
double FeetCm(double x)
{
    return fp::ToDouble(x * 12.0L * kCmPerInch);
}
double FeetM(double x)
{
    return fp::ToDouble(x * 12.0L * kCmPerInch * 0.01L);
}
double FToC(double x)
{
    // 212 °F gives (212 - 32) × 5 / 9 = 100, undoing CToF.
    return fp::ToDouble((x - 32.0L) * (5.0L / 9.0L));
}
double GalLtr(double x)
{
    return fp::ToDouble(x * kLitresPerGallon);
}
double InCm(double x)
{
    return fp::ToDouble(x * kCmPerInch);
}
double KgPound(double x)
{
    return fp::ToDouble(x * kPoundsPerKg);
}
double KmMile(double x)
{
    return fp::ToDouble(x * kMilesPerKm);
}
double LtrGal(double x)
{
    return fp::ToDouble(x * Inverse(kLitresPerGallon));
}
double MFeet(double x)
{
    return fp::ToDouble(x * 100.0L * Inverse(kCmPerFoot));
}
double MileKm(double x)
{
    return fp::ToDouble(x * Inverse(kMilesPerKm));
}
double MlOz(double x)
{
    return fp::ToDouble(x * Inverse(kMlPerOunce));
}
double OzMl(double x)
{
    return fp::ToDouble(x * kMlPerOunce);
}
double PoundKg(double x)
{
    return fp::ToDouble(x * Inverse(kPoundsPerKg));
}
double SqFeetSqM(double x)
{
    return fp::ToDouble(x * Inverse(kSqFeetPerSqM));
}
double SqMSqFeet(double x)
{
    return fp::ToDouble(x * kSqFeetPerSqM);
}

std::int32_t BitsLeft(std::int32_t value, std::int32_t n)
{
    // Only the low five bits of n count, so n = 33 shifts by 1 and n = -1 (pattern 0xFFFFFFFF)
    // shifts by 31.
    return Signed(Pattern(value) << (Pattern(n) & 31u));
}

std::int32_t BitsRight(std::int32_t value, std::int32_t n)
{
    // The shift is on the unsigned pattern, so zeros enter at the top: BitsRight(-8, 1) turns
    // 0xFFFFFFF8 into 0x7FFFFFFC, which is 2147483644.
    return Signed(Pattern(value) >> (Pattern(n) & 31u));
}

std::int32_t BitsOff(std::int32_t value, std::int32_t n)
{
    // The guard also keeps the shift count n - 1 within 0 to 31, where 1u << (n - 1) is defined.
    if (n < 1 || n > 32)
        return value;
    // BitsOff(7, 2) clears the mask 2 from 7 and gives 5.
    return Signed(Pattern(value) & ~(1u << (n - 1)));
}

std::int32_t BitsOn(std::int32_t value, std::int32_t n)
{
    if (n < 1 || n > 32)
        return value;
    // Bit 32 is the sign bit, so BitsOn(0, 32) gives -2147483648.
    return Signed(Pattern(value) | (1u << (n - 1)));
}

} // namespace tallybox::CommonFunctionsUnit
