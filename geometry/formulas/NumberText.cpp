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
    if (i == text.size()) {
        return out;
    }
    out += 'E';
    out += text[i + 1];
    size_t digits = i + 2;
    while (digits + 1 < text.size() && text[digits] == '0') {
        ++digits;
    }
    out.append(text.substr(digits));
    return out;
}

// "-0.0000" rounds a tiny negative value to nothing: no sign for it.
bool IsAllZero(std::string_view digits)
{
    return digits.find_first_not_of("0.") == std::string_view::npos;
}

} // namespace

std::string FormatGeneral15(double value, std::string_view decimalSeparator)
{
    if (value == 0) {
        return "0";
    }
    std::array<char, 64> buffer{};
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
    if (text.front() == '-' && IsAllZero(text.substr(1))) {
        text.remove_prefix(1);
    }
    return Localise(text, decimalSeparator);
}

} // namespace geometry
