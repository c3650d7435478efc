// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The working and the units.
#include "Working.h"

namespace geometry {

namespace {

bool IsLetter(char ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

std::string Operand(const std::string& value)
{
    if (value.find_first_of("-+Ee") == std::string::npos) {
        return value;
    }
    return "(" + value + ")";
}

} // namespace

std::string WithUnit(std::string_view number, std::size_t unit, int power)
{
    std::string out(number);
    if (unit == 0 || unit >= kUnits.size() || power <= 0) {
        return out;
    }
    out += ' ';
    out += kUnits[unit];
    if (power == 2) {
        out += "²";
    }
    if (power == 3) {
        out += "³";
    }
    return out;
}

std::string Working(std::string_view formula, std::span<const std::string> values,
                    std::string_view result, std::string_view pi)
{
    constexpr std::string_view kPiSymbol = "π";
    std::string filled;
    for (std::size_t i = 0; i < formula.size(); ++i) {
        if (formula.substr(i).starts_with(kPiSymbol)) {
            filled += pi;
            i += kPiSymbol.size() - 1;
            continue;
        }
        const char ch = formula[i];
        const bool alone = (i == 0 || !IsLetter(formula[i - 1])) &&
                           (i + 1 == formula.size() || !IsLetter(formula[i + 1]));
        const auto index = static_cast<std::size_t>(ch - 'A');
        if (ch >= 'A' && ch <= 'D' && alone && index < values.size()) {
            filled += Operand(values[index]);
            continue;
        }
        filled += ch;
    }
    std::string out(formula);
    out += " = ";
    out += filled;
    out += " = ";
    out += result;
    return out;
}

} // namespace geometry
