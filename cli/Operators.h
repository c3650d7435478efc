// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// The operators in the order they bind, tightest first: the one table that --help and the
// manual page print, and whose examples a test runs through the engine.
#include <string>
#include <string_view>

namespace tallybox::cli {

struct OperatorRow
{
    std::string_view symbols; // blank-separated, those of one level
    std::string_view meaning;
    std::string_view example;
    std::string_view expected; // what the example gives, True as -1
};

inline constexpr OperatorRow kOperators[] = {
    {"**", "a power of ten: a**b is a times ten to the power b", "2**3", "2000"},
    {"^", "power, from the left", "2^3^2", "64"},
    {"* /", "multiply and divide, from the left; after ^", "12/2^2", "3"},
    {"+ -", "add and subtract, from the left", "1+2*3", "7"},
    {"&", "joins texts", "\"a\"&\"b\"", "ab"},
    {"= <> < > <= >=", "compare: True (-1) or False (0)", "1+1=2", "-1"},
};

// "**, ^, * /, ...": the levels in one line.
inline std::string OperatorLevels()
{
    std::string out;
    for (const OperatorRow& row : kOperators) {
        if (!out.empty())
            out += ", ";
        out += row.symbols;
    }
    return out;
}

} // namespace tallybox::cli
