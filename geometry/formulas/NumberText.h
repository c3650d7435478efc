// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Number to text for the answers: no Qt, the decimal separator is passed in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace geometry {

// The general number format: at most 15 significant digits, no trailing zeros, no
// separator for whole numbers, no grouping, and exponent form ("1E+15", "1E-5") when the
// decimal exponent is 15 or more, or below -4.
[[nodiscard]] std::string FormatGeneral15(double value, std::string_view decimalSeparator);

// A fixed number of decimals ("0.5000"); magnitudes of 1E+15 and beyond, where fixed
// form would print a long tail of meaningless digits, fall back to the general format.
[[nodiscard]] std::string FormatFixed(double value, int decimals,
                                      std::string_view decimalSeparator);

// The outcome of reading a typed number: a finite value, or why not.
struct TReadNumber
{
    std::optional<double> value;
    bool outOfRange = false;
};

// Reads a number as typed in a locale: blanks around it, a sign, the decimal separator and a
// decimal exponent ("1E3"). The group separator may only stand between groups of exactly
// three digits after a leading group of one to three digits that does not start with 0
// ("1,250" but never "0,125", ",5", "1,2,3" or "12,34"): anything else is no number, so a
// separator typed for the other locale is never read as grouping.
[[nodiscard]] TReadNumber ReadNumber(std::string_view text, std::string_view decimalSeparator,
                                     std::string_view groupSeparator);

} // namespace geometry
