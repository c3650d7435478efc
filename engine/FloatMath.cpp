// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "FloatMath.h"

namespace tallybox::fp {

long double Power(long double base, long double exponent)
{
    Check(base);
    Check(exponent);
    if (exponent == 0)
        return 1;
    if (base == 0 && exponent > 0)
        return 0;
    // A whole exponent up to 2^31 - 1 is a double: the test and the conversion go through
    // SSE, since truncating in the extended format switches its rounding mode, a slow step.
    long long whole = 0;
    if (std::fabs(exponent) <= 2147483647.0L) {
        const double d = static_cast<double>(exponent);
        whole = static_cast<long long>(d);
        if (static_cast<long double>(d) != exponent || static_cast<double>(whole) != d)
            whole = 0; // not whole (0 itself was answered above)
    }
    if (whole != 0) {
        // Binary powering: the same product as repeated multiplication, in O(log n) steps.
        unsigned long long n = static_cast<unsigned long long>(whole < 0 ? -whole : whole);
        long double result = 1, factor = base;
        bool overflowed = false;
        while (n) {
            if (n & 1)
                result *= factor;
            n >>= 1;
            if (n)
                factor *= factor;
            if (std::isinf(result) || (n && std::isinf(factor))) {
                overflowed = true;
                break;
            }
        }
        if (exponent < 0) {
            if (overflowed)
                return 0; // the reciprocal underflows
            return Div(1, result);
        }
        if (overflowed)
            Overflow();
        return result;
    }
    if (base == 0)
        DivisionByZero(); // ln 0
    if (base < 0)
        Invalid();
    return Check(std::exp(exponent * std::log(base)));
}

} // namespace tallybox::fp
