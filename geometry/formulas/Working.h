// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The working shown under an answer, and the units: plain text, no Qt.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace geometry {

// The unit choice of the shape windows; the first means no unit.
inline constexpr std::array<const char*, 8> kUnits{"none", "mm", "cm", "m", "km", "in", "ft", "yd"};

// Each unit in millimetres: exact decimal factors (1 in = 2.54 cm, 1 ft = 12 in, 1 yd = 3 ft).
inline constexpr std::array<double, 8> kUnitMillimetres{0, 1, 10, 1000, 1e6, 25.4, 304.8, 914.4};

// The value in one unit raised to the power, in another: 314 cm² is 0.0314 m².
[[nodiscard]] double Convert(double value, std::size_t from, std::size_t to, int power);

// The conversion's step as the working shows it, from the value's text to the result's:
// "314 cm² = 314 / 100² m² = 0.0314 m²". The factor is the shorter of the two ways round, one
// without an exponent first.
[[nodiscard]] std::string ConversionStep(std::string_view value, std::size_t from, std::size_t to,
                                         int power, std::string_view result,
                                         std::string_view decimalSeparator);

// The number followed by the unit raised to the power ("314 cm²"); the number alone for no
// unit (index 0) or power 0.
[[nodiscard]] std::string WithUnit(std::string_view number, std::size_t unit, int power);

// The formula, the formula with the values put in for the letters A, B, C, D (and pi's value
// for a π), and the result: "A² × 3.14 = 10² × 3.14 = 314". A value that does not read as a
// plain number on its own next to an operator (a sign, an exponent) is put in parentheses.
[[nodiscard]] std::string Working(std::string_view formula, std::span<const std::string> values,
                                  std::string_view result, std::string_view pi = "π");

} // namespace geometry
