// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Number to text for the answers: no Qt, the decimal separator is passed in.
#pragma once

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

} // namespace geometry
