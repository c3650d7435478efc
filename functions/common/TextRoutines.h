// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// Text routines behind the text built-ins. Texts are single-byte; positions count from 1;
// case rules touch only the ASCII letters (engine/AsciiText.h). Every routine is linear in its
// texts; one that takes a std::string works in that text's memory.
#include "engine/NumberFormat.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tallybox::CommonFunctionsUnit {

// The part of s that starts at position start and is count characters long: a start below 1
// counts as 1 (count unchanged), a start beyond the end or a negative count gives "", a
// count past the end takes the rest.
std::string_view SubText(std::string_view s, std::int64_t start, std::int64_t count);
// Position (from 1) of the first occurrence of part in s; 0 when absent or either is empty.
std::int64_t SearchText(std::string_view part, std::string_view s);

// Drops the control characters 0-31 and 128-159.
std::string CleanText(std::string s);
// Lower case, then an upper-case letter at the start of every run of ASCII letters.
std::string ProperCase(std::string s);
// The ASCII letters made small or capital.
std::string LowerText(std::string s);
std::string UpperText(std::string s);
// instance 0: every occurrence replaced; n >= 1: the n-th only; below 0: unchanged.
// Occurrences never overlap; an empty oldPart changes nothing. One instance, or a shorter or
// equal newPart, replaces in the text's own memory; otherwise the result is made once.
std::string SubstituteText(std::string text, std::string_view oldPart, std::string_view newPart,
                           std::int32_t instance);
// The length of SubstituteText's result, found without building it.
std::size_t SubstitutedLength(std::string_view text, std::string_view oldPart,
                              std::string_view newPart, std::int32_t instance);
// The same, given that length when every occurrence grows (instance 0, a longer newPart), so
// that the occurrences are not counted twice; otherwise length is not read.
std::string SubstituteText(std::string text, std::string_view oldPart, std::string_view newPart,
                           std::int32_t instance, std::size_t length);
// Each run of spaces shrinks to one space.
std::string TrimSpaces(std::string s);

// Longest text rept builds unless told otherwise; beyond it the call fails rather than
// exhaust memory.
inline constexpr std::size_t MaxRepeatBytes = 100'000'000;
// s repeated times times; fails for a negative times or a result beyond maxBytes.
std::string RepeatText(std::string_view s, std::int32_t times,
                       std::size_t maxBytes = MaxRepeatBytes);

// An amount written as money by the regional currency settings: 15 significant digits,
// rounded half away from zero to the currency decimals, grouped, symbol placed, and the
// negative form applied (an amount that rounds to zero is not negative).
std::string CurrencyText(double amount, const NumberFormat& fmt);

} // namespace tallybox::CommonFunctionsUnit
