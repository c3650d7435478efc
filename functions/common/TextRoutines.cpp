// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "functions/common/TextRoutines.h"

#include "engine/AsciiText.h"
#include "engine/EngineError.h"
#include "engine/FigConstants.h"
#include "engine/Limits.h"
#include "engine/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string.h> // memmem: linear-time search (two-way algorithm for long parts)

namespace tallybox::CommonFunctionsUnit {

namespace {

// Offset of the first occurrence of part in s at or after from, or npos. The text is searched
// in windows a little longer than part, so that a call that finds part early never touches
// (or has a checker touch) the rest of a long text: repeated searches stay linear in total.
std::size_t FindFrom(std::string_view s, std::string_view part, std::size_t from)
{
    const std::size_t m = part.size();
    if (m == 0)
        return std::string_view::npos;
    if (from <= s.size() && s.size() - from >= m &&
        std::memcmp(s.data() + from, part.data(), m) == 0)
        return from; // dense matches: found without a search
    const std::size_t window = 2 * m + 4096;
    while (from <= s.size() && s.size() - from >= m) {
        work::CheckCancelled();
        const std::size_t len = std::min(window, s.size() - from);
        if (const void* hit = ::memmem(s.data() + from, len, part.data(), m))
            return static_cast<std::size_t>(static_cast<const char*>(hit) - s.data());
        if (len < window)
            break;
        from += len - m + 1; // the next window overlaps by m - 1 characters
    }
    return std::string_view::npos;
}

// Adds one unit in the last place of a digit string; true when it carries out of the front.
bool IncrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

} // namespace

std::string_view SubText(std::string_view s, std::int64_t start, std::int64_t count)
{
    const auto size = static_cast<std::int64_t>(s.size());
    if (s.empty() || count < 0)
        return {};
    if (start < 1)
        start = 1;
    if (start > size)
        return {};
    const std::int64_t avail = size - (start - 1);
    return s.substr(static_cast<std::size_t>(start - 1),
                    static_cast<std::size_t>(std::min(count, avail)));
}

std::int64_t SearchText(std::string_view part, std::string_view s)
{
    const std::size_t at = FindFrom(s, part, 0);
    return at == std::string_view::npos ? 0 : static_cast<std::int64_t>(at) + 1;
}

std::string CleanText(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (char ch : s) {
        const auto code = static_cast<unsigned char>(ch);
        if (code <= 31 || (code >= 128 && code <= 159))
            continue;
        out.push_back(ch);
    }
    return out;
}

std::string ProperCase(std::string_view s)
{
    std::string out = LowerAscii(s);
    bool inWord = false;
    for (char& ch : out) {
        if (!IsAsciiLetter(ch)) {
            inWord = false;
            continue;
        }
        if (!inWord)
            ch = UpperAscii(ch);
        inWord = true;
    }
    return out;
}

std::size_t SubstitutedLength(std::string_view text, std::string_view oldPart,
                              std::string_view newPart, std::int32_t instance)
{
    if (instance < 0 || oldPart.empty())
        return text.size();
    std::size_t found = 0;
    if (instance == 0 && oldPart.size() == 1) {
        found = static_cast<std::size_t>(std::count(text.begin(), text.end(), oldPart[0]));
        return text.size() - found + found * newPart.size();
    }
    for (std::size_t at = FindFrom(text, oldPart, 0); at != std::string_view::npos;
         at = FindFrom(text, oldPart, at + oldPart.size())) {
        ++found;
        if (instance != 0 && found == static_cast<std::size_t>(instance))
            break;
        if ((found & 0xFFF) == 0)
            work::CheckCancelled();
    }
    if (instance != 0)
        found = found == static_cast<std::size_t>(instance) ? 1 : 0;
    return text.size() - found * oldPart.size() + found * newPart.size();
}

namespace {

// Every occurrence replaced by a part no longer than it, in the text's own memory: what is
// written never passes what is still to be read, so no second text is built.
std::string ReplaceShorter(std::string text, std::string_view oldPart, std::string_view newPart)
{
    const std::string_view source(text);
    char* const begin = text.data();
    char* out = begin;
    std::size_t read = 0;
    std::size_t seen = 0;
    for (;;) {
        const std::size_t at = FindFrom(source, oldPart, read);
        if (at == std::string_view::npos)
            break;
        if ((++seen & 0xFFF) == 0)
            work::CheckCancelled();
        if (at != read)
            std::memmove(out, begin + read, at - read);
        out += at - read;
        for (const char c : newPart) // short parts: a loop costs less than a call
            *out++ = c;
        read = at + oldPart.size();
    }
    std::memmove(out, begin + read, text.size() - read);
    out += text.size() - read;
    text.resize(static_cast<std::size_t>(out - begin));
    return text;
}

} // namespace

std::string SubstituteText(std::string text, std::string_view oldPart, std::string_view newPart,
                           std::int32_t instance)
{
    if (instance < 0 || oldPart.empty())
        return text;
    if (instance == 0 && oldPart.size() == 1 && newPart.size() == 1) {
        std::replace(text.begin(), text.end(), oldPart[0], newPart[0]);
        return text;
    }
    if (instance == 0 && newPart.size() <= oldPart.size())
        return ReplaceShorter(std::move(text), oldPart, newPart);
    std::string out;
    std::size_t copied = 0; // text before this offset is already in out
    std::size_t from = 0;
    std::int64_t seen = 0;
    bool replaced = false;
    for (;;) {
        const std::size_t at = FindFrom(text, oldPart, from);
        if (at == std::string_view::npos)
            break;
        from = at + oldPart.size();
        ++seen;
        if ((seen & 0xFFF) == 0)
            work::CheckCancelled();
        if (instance == 0 || seen == instance) {
            out.append(text.substr(copied, at - copied));
            out.append(newPart);
            copied = from;
            replaced = true;
            if (instance != 0)
                break;
        }
    }
    if (!replaced)
        return text;
    out.append(text.substr(copied));
    return out;
}

std::string TrimSpaces(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    bool afterSpace = false;
    for (char ch : s) {
        if (ch == ' ') {
            if (afterSpace)
                continue;
            afterSpace = true;
        } else {
            afterSpace = false;
        }
        out.push_back(ch);
    }
    return out;
}

std::string RepeatText(std::string_view s, std::int32_t times, std::size_t maxBytes)
{
    if (times < 0)
        throw EngineError(FigConstants::NegativeRepeat);
    if (s.empty() || times == 0)
        return {};
    const std::size_t size = s.size() * static_cast<std::size_t>(times);
    if (size / static_cast<std::size_t>(times) != s.size() || size > maxBytes)
        throw EngineError(FigConstants::RepeatTooLong);
    // Doubling: a few long copies instead of one short copy per repetition.
    std::string out;
    out.reserve(size);
    out.append(s);
    while (out.size() < size) {
        work::CheckCancelled();
        out.append(out, 0, std::min(out.size(), size - out.size()));
    }
    return out;
}

std::string CurrencyText(double amount, const NumberFormat& fmt)
{
    if (!std::isfinite(amount))
        throw EngineError(FigConstants::AmountRange);
    const int decimals = std::clamp(fmt.CurrencyDecimals, 0, 30);

    // The 15 significant digits every number carries, and the place of the decimal point.
    std::string digits = "0";
    int point = 1;
    if (amount != 0) {
        const Digits15 split = SignificantDigits15(amount);
        digits.assign(split.Text());
        point = split.exp10 + 1;
    }
    if (point < 1) {
        digits.insert(0, static_cast<std::size_t>(1 - point), '0');
        point = 1;
    }
    if (static_cast<int>(digits.size()) < point)
        digits.append(static_cast<std::size_t>(point) - digits.size(), '0');

    // Round half away from zero to the currency decimals.
    const std::size_t keep = static_cast<std::size_t>(point + decimals);
    if (digits.size() > keep) {
        const bool up = digits[keep] >= '5';
        digits.resize(keep);
        if (up && IncrementDigits(digits)) {
            digits.insert(digits.begin(), '1');
            ++point;
        }
    } else {
        digits.append(keep - digits.size(), '0');
    }
    const bool negative = amount < 0 && digits.find_first_not_of('0') != std::string::npos;

    std::string whole = digits.substr(0, static_cast<std::size_t>(point));
    std::string number;
    number.reserve(whole.size() * 2 + static_cast<std::size_t>(decimals) + 2);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            number.append(fmt.ThousandSeparator);
        number.push_back(whole[i]);
    }
    if (decimals > 0) {
        number.append(fmt.CurrencyDecimalSeparator);
        number.append(digits, static_cast<std::size_t>(point));
    }

    const std::string gap = fmt.SymbolSeparatedBySpace ? " " : "";
    std::string money =
        fmt.SymbolBefore ? fmt.CurrencySymbol + gap + number : number + gap + fmt.CurrencySymbol;
    if (!negative)
        return money;
    return fmt.NegativeInParentheses ? "(" + money + ")" : "-" + money;
}

} // namespace tallybox::CommonFunctionsUnit
