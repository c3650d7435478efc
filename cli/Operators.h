// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// The operators in the order they bind, tightest first: the one table that --help, the
// manual page and the desktop help (through tallybox_tables) print, and whose examples a
// test and the help generator run through the engine.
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
    {"**",
     "Power of ten: a**b is a times ten to the power b. Both sides must be numbers written out, "
     "and b a whole number.",
     "2**3", "2000"},
    {"^", "Power. Several in a row are worked out from the left.", "2^3^2", "64"},
    {"* /", "Multiply, divide; from the left, after the power.", "12/2^2", "3"},
    {"+ -", "Add, subtract; from the left.", "1+2*3", "7"},
    {"&", "Join texts.", "\"a\"&\"b\"", "ab"},
    {"= <> < > <= >=",
     "Compare: equal, not equal, less, greater, less or equal, greater or equal; True is -1.",
     "1+1=2", "-1"},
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
