// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// Notation routines: Roman numerals, the card-number check, numbers in words.
#include <cstdint>
#include <string>

namespace tallybox::CommonFunctionsUnit {

// v (0 to 3999) as a Roman numeral; form 0 is the classic notation, each higher form up to 4
// admits shorter subtractive pairs. 0 gives "". Out-of-range values raise an error of their
// own, which roman's guard turns into its parameter mismatch.
std::string RomanNumeral(std::int32_t v, std::int32_t form);

// The leading digit of a card number that passes the Luhn check (spaces ignored), else 0;
// no digits at all give 0. A character other than a digit or a space raises an error of its
// own, which creditcardtype's guard turns into its parameter mismatch.
std::int32_t CreditCardType(const std::string& cardNumber);

// |x| in English words with its hundredths ("Twelve and Fifty Hundredths"); the sign is not
// spoken. Hundredths that round to 100 carry into the whole part; a whole part of
// 2147483648 or more raises.
std::string NumberToWords(double x);

} // namespace tallybox::CommonFunctionsUnit
