// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
#include <string>

namespace tallybox {

// The regional number and currency settings the engine reads and writes numbers with.
// The desktop program fills it from the system locale, the command-line evaluator from the
// C library's locale; the defaults are the United States settings.
struct NumberFormat
{
    char DecimalSeparator = '.'; // numbers read and written
    // Money (dollar) has separators of its own, possibly several bytes long (a narrow
    // no-break space in UTF-8, for one).
    std::string CurrencyDecimalSeparator = ".";
    std::string ThousandSeparator = ","; // empty: no grouping
    std::string CurrencySymbol = "$";
    int CurrencyDecimals = 2;
    bool SymbolBefore = true; // $1.00 rather than 1.00$
    bool SymbolSeparatedBySpace = false;
    bool NegativeInParentheses = true; // ($5.00) rather than -$5.00
};

} // namespace tallybox
