// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "functions/common/NotationRoutines.h"

#include "engine/EngineError.h"
#include "engine/FigConstants.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace tallybox::CommonFunctionsUnit {

namespace {

// One row of the Roman tables: taken when v >= atLeast, form >= minForm and v >= from
// (from == atLeast where the row has no extra condition).
struct RomanRow
{
    // Lower bound of the row's block; the rows that share it cover one hundreds or tens digit, and
    // the first matching row in the block takes the whole digit.
    int atLeast;
    // Lowest form that admits the row; the rows with 0 are the classic pieces, so every form falls
    // through to them when no shorter pair applies.
    int minForm;
    int from;
    const char* piece;
    // Equal to from in every row, so after a match v is left below 100 by kHundreds and below 10
    // by kTens.
    int value;
};

// Within a block of rows sharing atLeast, the first matching row wins; blocks run downward.
constexpr RomanRow kHundreds[] = {
    {900, 4, 999, "IM", 999},  {900, 3, 995, "VM", 995}, {900, 2, 990, "XM", 990},
    {900, 1, 950, "LM", 950},  {900, 0, 900, "CM", 900}, {800, 0, 800, "DCCC", 800},
    {700, 0, 700, "DCC", 700}, {600, 0, 600, "DC", 600}, {500, 0, 500, "D", 500},
    {400, 4, 499, "ID", 499},  {400, 3, 495, "VD", 495}, {400, 2, 490, "XD", 490},
    {400, 1, 450, "LD", 450},  {400, 0, 400, "CD", 400}, {300, 0, 300, "CCC", 300},
    {200, 0, 200, "CC", 200},  {100, 0, 100, "C", 100},
};
constexpr RomanRow kTens[] = {
    {90, 2, 99, "IC", 99},  {90, 1, 95, "VC", 95}, {90, 0, 90, "XC", 90},  {80, 0, 80, "LXXX", 80},
    {70, 0, 70, "LXX", 70}, {60, 0, 60, "LX", 60}, {50, 0, 50, "L", 50},   {40, 2, 49, "IL", 49},
    {40, 1, 45, "VL", 45},  {40, 0, 40, "XL", 40}, {30, 0, 30, "XXX", 30}, {20, 0, 20, "XX", 20},
    {10, 0, 10, "X", 10},
};
// Indexed by what kTens leaves, which is 0 to 9.
constexpr const char* kUnits[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};

// Appends at most one piece (the first matching row) and subtracts its value from v; when v is
// below every row, out and v stay as they are.
template <std::size_t N>
void AppendRoman(std::string& out, int& v, int form, const RomanRow (&rows)[N])
{
    for (const RomanRow& row : rows) {
        if (v >= row.atLeast && form >= row.minForm && v >= row.from) {
            out += row.piece;
            v -= row.value;
            return;
        }
    }
}

constexpr const char* kDigitWords[] = {"",     "One", "Two",   "Three", "Four",
                                       "Five", "Six", "Seven", "Eight", "Nine"};
constexpr const char* kTeenWords[] = {"Ten",     "Eleven",  "Twelve",    "Thirteen", "Fourteen",
                                      "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
constexpr const char* kTensWords[] = {"",      "",      "Twenty",  "Thirty", "Forty",
                                      "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};

// t and u are the tens and units digits: t 0 gives the unit word ("" for u 0), t 1 the teen word
// picked by u, a higher t the tens word plus the unit word, e.g. (4, 2) gives "Forty Two".
std::string TwoDigitWords(int t, int u)
{
    if (t == 0)
        return kDigitWords[u];
    if (t == 1)
        return kTeenWords[u];
    std::string out = kTensWords[t];
    if (u != 0)
        (out += ' ') += kDigitWords[u];
    return out;
}

// group is 0 to 999: 305 gives "Three Hundred Five", 15 gives "Fifteen", 0 gives "".
std::string GroupWords(int group)
{
    const int h = group / 100, t = group / 10 % 10, u = group % 10;
    std::string hundreds = h ? std::string(kDigitWords[h]) + " Hundred" : std::string();
    std::string rest = TwoDigitWords(t, u);
    if (!hundreds.empty() && !rest.empty())
        return hundreds + " " + rest;
    return hundreds.empty() ? rest : hundreds;
}

} // namespace

// Example: 1999 with form 0 gives M, CM, XC, IX = "MCMXCIX"; with form 4 the IM row takes all 999,
// giving "MIM".
std::string RomanNumeral(std::int32_t number, std::int32_t form)
{
    if (number < 0 || number > 3999 || form < 0 || form > 4)
        throw EngineError(FigConstants::RomanRange);
    std::string out;
    int v = number;
    // The thousands digit (at most 3) as that many M.
    out.append(static_cast<std::size_t>(v / 1000), 'M');
    v %= 1000;
    AppendRoman(out, v, form, kHundreds);
    AppendRoman(out, v, form, kTens);
    out += kUnits[v];
    return out;
}

std::int32_t CreditCardType(const std::string& cardNumber)
{
    // The digit sum of twice d, for d = 0 to 9.
    static constexpr unsigned char kDoubled[] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
    // One walk, no copy: the count decides which digits are doubled (never the last one), so
    // both sums are kept: digits at even places doubled, and digits at odd places doubled.
    std::uint64_t evenDoubled = 0;
    std::uint64_t oddDoubled = 0;
    std::size_t count = 0;
    // The leftmost digit, spaces skipped; returned when the check passes.
    int first = 0;
    for (const char ch : cardNumber) {
        if (ch == ' ')
            continue;
        if (ch < '0' || ch > '9')
            throw EngineError(FigConstants::CardCharacter);
        const int d = ch - '0';
        if (count == 0)
            first = d;
        // The doubled digits are every second one counting from the right, starting just before
        // the last; from the left they are the even places when count is even and the odd places
        // otherwise. Count is known only at the end, so both sums are kept. Example "18": count 2,
        // evenDoubled = 2 + 8 = 10, the check passes and 1 is returned.
        if (count % 2 == 0) {
            evenDoubled += kDoubled[d];
            oddDoubled += static_cast<unsigned>(d);
        } else {
            evenDoubled += static_cast<unsigned>(d);
            oddDoubled += kDoubled[d];
        }
        ++count;
    }
    if (count == 0)
        return 0;
    const std::uint64_t sum = count % 2 == 0 ? evenDoubled : oddDoubled;
    return sum % 10 == 0 ? first : 0;
}

std::string NumberToWords(double x)
{
    if (!std::isfinite(x))
        throw EngineError(FigConstants::WordsRange);
    const long double magnitude = std::fabs(static_cast<long double>(x));
    long double whole = std::truncl(magnitude);
    // Ties to the even neighbour (the default rounding mode).
    long double hundredths = std::nearbyintl((magnitude - whole) * 100.0L);
    if (hundredths >= 100) { // .995 and up: carries into the whole part
        whole += 1;
        hundredths = 0;
    }
    // The check follows the carry, so 2147483647.999 carries to 2147483648 and raises.
    if (whole >= 2147483648.0L)
        throw EngineError(FigConstants::WordsRange);
    const auto w = static_cast<std::int64_t>(whole);
    const int c = static_cast<int>(hundredths);

    std::string r;
    // Below the limit w is at most 2147483647, so billions is 0 to 2 and one digit word is enough.
    const int billions = static_cast<int>(w / 1000000000);
    if (billions)
        (r += kDigitWords[billions]) += " Billion,";
    static constexpr struct
    {
        std::int64_t scale;
        const char* label;
    } kGroups[] = {{1000000, " Million,"}, {1000, " Thousand,"}, {1, ""}};
    // Each three-digit group below the billions is spelled by GroupWords; empty groups are
    // skipped, so 2000000005 reads "Two Billion, Five".
    for (const auto& g : kGroups) {
        const std::string words = GroupWords(static_cast<int>(w / g.scale % 1000));
        if (words.empty())
            continue;
        if (!r.empty())
            r += ' ';
        (r += words) += g.label;
    }

    // c is 0 to 99: 0.5 gives "Fifty Hundredths", while 0 gives "" and leaves only the whole part.
    std::string cents = TwoDigitWords(c / 10, c % 10);
    if (!cents.empty())
        cents += c == 1 ? " Hundredth" : " Hundredths";

    if (!r.empty() && !cents.empty())
        return r + " and " + cents;
    if (!r.empty())
        return r;
    if (!cents.empty())
        return cents;
    // Reached only when the whole part and the hundredths are both 0, e.g. for 0 or 0.004.
    return "Zero";
}

} // namespace tallybox::CommonFunctionsUnit
