// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// Number text: reading and writing numbers in the engine's decimal notation, independent of
// the process locale (the separator is passed in).
#include <cstdint>
#include <string>
#include <string_view>

namespace tallybox {

// A whole text as a number: blanks, sign, digits with at most one separator, optional
// exponent ("E" alone means exponent 0), blanks. A lone separator reads as 0. Fails on
// values beyond the extended range.
bool ParseNumber(std::string_view text, char decimalSeparator, long double& value);
// A whole text as a 32-bit integer: blanks, sign, digits.
bool ParseInteger(std::string_view text, std::int32_t& value);
// Length of the longest prefix of text (starting at a digit or the separator) that the
// lexer accepts as a number literal: the first unacceptable prefix ends the literal.
std::size_t NumberLiteralLength(std::string_view text, char decimalSeparator);

// Rounded to 15 significant digits; fixed for 0.0001 <= |v| < 1E15, else 1.5E-7 / 1E20.
std::string FloatToText15(long double value, char decimalSeparator = '.');
// The same into a string whose room is reused.
void FloatToText15(long double value, char decimalSeparator, std::string& text);

// The value FloatToText15(value) reads back as, without making the text where that can be
// proven: false when that value would not print as the same text again (only the text can
// then stand for the number).
bool Rounded15(long double value, long double& x);
// Whether a double is exactly a decimal of at most 15 significant digits, and so its own
// Rounded15 (whole numbers below 1E15, 12.5, 0.75).
bool HoldsDigits15(double value);
// A text exactly as FloatToText15 writes a number of at most 15 digits in fixed notation
// ("12", "0.5", "12.25"), read as ParseNumber reads it: false for any other text.
bool ReadCanonical(std::string_view text, char decimalSeparator, long double& x);
// The same, telling whether a double holds the value exactly: then d is that double and x is
// not set (the extended format costs a slow store), else x is the value.
bool ReadCanonical(std::string_view text, char decimalSeparator, long double& x, double& d,
                   bool& isDouble);

// The 15 significant digits of |value| as to_chars rounds them, trailing zeros dropped:
// |value| = 0.d1d2... * 10^(exp10 + 1), i.e. d1 stands at 10^exp10. value must be finite and
// not 0.
struct Digits15
{
    char digits[15];
    int count;
    int exp10;
    std::string_view Text() const { return {digits, static_cast<std::size_t>(count)}; }
};
Digits15 SignificantDigits15(long double value);

} // namespace tallybox
