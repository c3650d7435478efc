// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Number to text for the answers.
#include "NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace geometry {

namespace {

// to_chars writes '.' and "e+05"; the answer wants the locale's separator and "E+5".
std::string Localise(std::string_view text, std::string_view decimalSeparator)
{
    std::string out;
    out.reserve(text.size() + decimalSeparator.size());
    // Everything before an 'e' is copied as is, except that each '.' becomes the given separator;
    // the scan stops at the exponent.
    size_t i = 0;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '.') {
            out += decimalSeparator;
            continue;
        }
        if (ch == 'e') {
            break;
        }
        out += ch;
    }
    // No 'e' was met, so the text had no exponent and is complete.
    if (i == text.size()) {
        return out;
    }
    out += 'E';
    // to_chars always writes a sign after the 'e', so that sign is the next character.
    out += text[i + 1];
    size_t digits = i + 2;
    // Leading zeros of the exponent are dropped but its last digit is kept: "1e+05" gives "1E+5",
    // and "1e-100" stays "1E-100".
    while (digits + 1 < text.size() && text[digits] == '0') {
        ++digits;
    }
    out.append(text.substr(digits));
    return out;
}

// "-0.0000" rounds a tiny negative value to nothing: no sign for it.
bool IsAllZero(std::string_view digits)
{
    // True for "0.0000" or "0", so the '-' that FormatFixed checks before them can go.
    return digits.find_first_not_of("0.") == std::string_view::npos;
}

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// The length of the run of ASCII digits starting at from; 0 when from is at or past the end.
size_t CountDigits(std::string_view text, size_t from)
{
    size_t end = from;
    while (end < text.size() && IsDigit(text[end])) {
        ++end;
    }
    return end - from;
}

std::string_view TrimBlanks(std::string_view text)
{
    // A text of blanks only gives an empty view.
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The integer digits with any group separators checked and dropped; nullopt when a group
// separator stands anywhere but between well-formed groups.
std::optional<std::string> IntegerDigits(std::string_view text, size_t& at, std::string_view group)
{
    // The first run of digits may be empty, as in ".5", and is then returned as is when no group
    // separator follows it.
    std::string digits;
    size_t count = CountDigits(text, at);
    digits.append(text.substr(at, count));
    at += count;
    if (group.empty() || !text.substr(at).starts_with(group)) {
        return digits;
    }
    // A grouped number must lead with one to three digits, not starting with 0, so "0,125" and
    // ",5" are rejected.
    if (count < 1 || count > 3 || digits.front() == '0') {
        return std::nullopt;
    }
    while (text.substr(at).starts_with(group)) {
        at += group.size();
        count = CountDigits(text, at);
        // Each later group must have exactly three digits: "12,34" has 2 and "1,2345" has 4.
        if (count != 3) {
            return std::nullopt;
        }
        digits.append(text.substr(at, 3));
        at += 3;
    }
    return digits;
}

} // namespace

TReadNumber ReadNumber(std::string_view text, std::string_view decimalSeparator,
                       std::string_view groupSeparator)
{
    text = TrimBlanks(text);
    std::string plain; // the number as from_chars reads it
    size_t at = 0;
    // A '-' is kept and a '+' is dropped, because from_chars does not accept a leading '+'.
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        if (text[at] == '-') {
            plain += '-';
        }
        ++at;
    }
    // at moves past the integer digits and any separators read, so the steps below continue from
    // there.
    const std::optional<std::string> whole = IntegerDigits(text, at, groupSeparator);
    if (!whole) {
        return {};
    }
    plain += *whole;
    size_t fraction = 0;
    if (!decimalSeparator.empty() && text.substr(at).starts_with(decimalSeparator)) {
        at += decimalSeparator.size();
        fraction = CountDigits(text, at);
        // plain always uses '.', the form from_chars reads whatever the locale's separator is.
        plain += '.';
        plain.append(text.substr(at, fraction));
        at += fraction;
    }
    // Neither integer nor fraction digits, as in "", "-" or ".", is no number; "5." and ".5" both
    // pass.
    if (whole->empty() && fraction == 0) {
        return {};
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        plain += 'e';
        ++at;
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
            plain += text[at];
            ++at;
        }
        const size_t exponent = CountDigits(text, at);
        // An exponent mark without digits after it, as in "1E" or "1E+", is no number.
        if (exponent == 0) {
            return {};
        }
        plain.append(text.substr(at, exponent));
        at += exponent;
    }
    // Anything left over, such as a unit or a second separator, makes the whole text no number.
    if (at != text.size()) {
        return {};
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // "1E400" reads but does not fit a double: no value, with outOfRange set.
    if (ec == std::errc::result_out_of_range) {
        return {std::nullopt, true};
    }
    if (ec != std::errc{} || end != plain.data() + plain.size() || !std::isfinite(value)) {
        return {};
    }
    return {value, false};
}

std::string FormatGeneral15(double value, std::string_view decimalSeparator)
{
    // Zero is returned directly; -0.0 compares equal to 0, so it also shows as "0".
    if (value == 0) {
        return "0";
    }
    std::array<char, 64> buffer{};
    // Up to 15 significant digits: 1e15 comes out as "1e+15" and becomes "1E+15".
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::general, 15);
    if (ec != std::errc{}) {
        return {};
    }
    return Localise(std::string_view(buffer.data(), static_cast<size_t>(end - buffer.data())),
                    decimalSeparator);
}

std::string FormatFixed(double value, int decimals, std::string_view decimalSeparator)
{
    if (!std::isfinite(value) || std::fabs(value) >= 1e15) {
        return FormatGeneral15(value, decimalSeparator);
    }
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::fixed, decimals);
    if (ec != std::errc{}) {
        return {};
    }
    std::string_view text(buffer.data(), static_cast<size_t>(end - buffer.data()));
    // For example, -0.00001 with 4 decimals gives "-0.0000", which is shown as "0.0000".
    if (text.front() == '-' && IsAllZero(text.substr(1))) {
        text.remove_prefix(1);
    }
    return Localise(text, decimalSeparator);
}

} // namespace geometry
