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

// The number followed by the unit raised to the power ("314 cm²"); the number alone for no
// unit (index 0) or power 0.
[[nodiscard]] std::string WithUnit(std::string_view number, std::size_t unit, int power);

// The formula, the formula with the values put in for the letters A, B, C, D (and pi's value
// for a π), and the result: "A² × 3.14 = 10² × 3.14 = 314". A value that does not read as a
// plain number on its own next to an operator (a sign, an exponent) is put in parentheses.
[[nodiscard]] std::string Working(std::string_view formula, std::span<const std::string> values,
                                  std::string_view result, std::string_view pi = "π");

} // namespace geometry
