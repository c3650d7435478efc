// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The working and the units.
#include "Working.h"

#include "NumberText.h"

#include <cmath>

namespace geometry {

namespace {

bool IsLetter(char ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

// A value with a sign or an exponent is wrapped: "-2" becomes "(-2)", and "1E+5" becomes "(1E+5)".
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
    // An index of 0, an index past the table, or a power of 0 or less leaves the number without a
    // unit.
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

double Convert(double value, std::size_t from, std::size_t to, int power)
{
    // Otherwise, for 314 cm² to m², the result is 314 × 10² / 1000² = 0.0314.
    if (from == to || from == 0 || to == 0) {
        return value; // no unit converts to nothing else
    }
    // Whole powers of the exact factors, so 10 cm to m is 10 × 10 / 1000.
    return value * std::pow(kUnitMillimetres[from], power) / std::pow(kUnitMillimetres[to], power);
}

std::string ConversionStep(std::string_view value, std::size_t from, std::size_t to, int power,
                           std::string_view result, std::string_view decimalSeparator)
{
    // From cm to m, up is "0.01" and down is "100", so the step divides by 100. From in to cm, up
    // is "2.54" and beats down's "0.393700787401575".
    const std::string up =
        FormatGeneral15(kUnitMillimetres[from] / kUnitMillimetres[to], decimalSeparator);
    const std::string down =
        FormatGeneral15(kUnitMillimetres[to] / kUnitMillimetres[from], decimalSeparator);
    // A plain factor reads better than an exponent, a short one better than a long one.
    const auto weight = [](const std::string& factor) {
        // The extra 100 makes any factor with an exponent lose to one without, whatever their
        // lengths.
        return factor.size() + (factor.find('E') == std::string::npos ? 0 : 100);
    };
    // On a tie the step multiplies.
    const bool times = weight(up) <= weight(down);
    std::string step = WithUnit(value, from, power);
    step += " = ";
    step += Operand(std::string(value));
    step += times ? " × " : " / ";
    step += Operand(times ? up : down);
    if (power == 2) {
        step += "²";
    }
    if (power == 3) {
        step += "³";
    }
    step += ' ';
    // WithUnit returns " m²" for an empty number; substr(1) drops its leading space.
    step += WithUnit("", to, power).substr(1);
    step += " = ";
    step += WithUnit(result, to, power);
    return step;
}

std::string Working(std::string_view formula, std::span<const std::string> values,
                    std::string_view result, std::string_view pi)
{
    constexpr std::string_view kPiSymbol = "π";
    std::string filled;
    for (std::size_t i = 0; i < formula.size(); ++i) {
        // π is more than one byte in UTF-8, so it is matched as a substring; the skip here plus
        // the loop's ++i passes over all of its bytes.
        if (formula.substr(i).starts_with(kPiSymbol)) {
            filled += pi;
            i += kPiSymbol.size() - 1;
            continue;
        }
        const char ch = formula[i];
        // A letter is replaced only when it stands alone, so a letter inside a word stays as
        // written.
        const bool alone = (i == 0 || !IsLetter(formula[i - 1])) &&
                           (i + 1 == formula.size() || !IsLetter(formula[i + 1]));
        const auto index = static_cast<std::size_t>(ch - 'A');
        // A letter with no value given stays as the letter.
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
