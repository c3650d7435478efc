// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "functions/common/TextRoutines.h"

#include "engine/AsciiText.h"
#include "engine/EngineError.h"
#include "engine/FigConstants.h"
#include "engine/Limits.h"
#include "engine/NumberText.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string.h> // memmem: linear-time search (two-way algorithm for long parts)

namespace tallybox::CommonFunctionsUnit {

namespace {

// What a repeated text can grow by without being moved.
constexpr std::size_t kTailRoom = 4096;

// Long texts are walked in pieces of this size, so that a cancelled evaluation ends soon.
constexpr std::size_t kPiece = 1 << 20;

// Finds part in a text from left to right, call after call. A byte that is rare in part is
// looked for with memchr and every hit checked in full, which runs through a long text at
// memory speed. When the checks cost more than the skipping saves (texts made of the bytes of
// part), the rest is searched with memmem, whose two-way algorithm is linear in every case.
class Finder
{
public:
    Finder(std::string_view s, std::string_view part)
        : s_(s)
        , part_(part)
    {
        // The byte part holds least often; of equals, the last (a near miss differs late).
        std::size_t count[256] = {};
        for (const char c : part)
            ++count[static_cast<unsigned char>(c)];
        for (std::size_t i = 0; i < part.size(); ++i)
            if (count[static_cast<unsigned char>(part[i])] <=
                count[static_cast<unsigned char>(part[rare_])])
                rare_ = i;
    }

    // Offset of the first occurrence at or after from, or npos; occurrences may overlap.
    std::size_t Next(std::size_t from)
    {
        const std::size_t m = part_.size();
        if (m == 0 || from > s_.size() || s_.size() - from < m)
            return std::string_view::npos;
        if (s_[from] == part_[0] && std::memcmp(s_.data() + from, part_.data(), m) == 0)
            return from; // dense matches: found without a search
        return twoWay_ ? TwoWay(from) : Skipping(from);
    }

private:
    std::size_t Skipping(std::size_t from)
    {
        const std::size_t m = part_.size();
        const char key = part_[rare_];
        // Candidates start at from up to last; the key of a candidate at c sits at c + rare_.
        const std::size_t last = s_.size() - m;
        while (from <= last) {
            work::CheckCancelled();
            const std::size_t len = std::min(kPiece, last - from + 1);
            const void* hit = std::memchr(s_.data() + from + rare_, key, len);
            if (!hit) {
                skipped_ += len;
                from += len;
                continue;
            }
            const std::size_t at =
                static_cast<std::size_t>(static_cast<const char*>(hit) - s_.data()) - rare_;
            skipped_ += at - from;
            if (std::memcmp(s_.data() + at, part_.data(), m) == 0)
                return at;
            checked_ += m;
            if (checked_ > 4 * skipped_ + kPiece) {
                twoWay_ = true;
                return TwoWay(at + 1);
            }
            from = at + 1;
        }
        return std::string_view::npos;
    }

    // memmem over windows that grow from a little more than part: a call that finds part early
    // touches (or has a checker touch) no more of a long text than it must.
    std::size_t TwoWay(std::size_t from) const
    {
        const std::size_t m = part_.size();
        std::size_t window = 2 * m + 4096;
        while (from <= s_.size() && s_.size() - from >= m) {
            work::CheckCancelled();
            const std::size_t len = std::min(window, s_.size() - from);
            if (const void* hit = ::memmem(s_.data() + from, len, part_.data(), m))
                return static_cast<std::size_t>(static_cast<const char*>(hit) - s_.data());
            if (len < window)
                break;
            from += len - m + 1; // the next window overlaps by m - 1 characters
            if (window < m + kPiece)
                window = std::min(2 * window, m + kPiece);
        }
        return std::string_view::npos;
    }

    std::string_view s_;
    std::string_view part_;
    std::size_t rare_ = 0;      // offset in part of the byte looked for
    std::uint64_t skipped_ = 0; // bytes passed over without a check
    std::uint64_t checked_ = 0; // bytes compared by checks that failed
    bool twoWay_ = false;
};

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
    const std::size_t at = Finder(s, part).Next(0);
    return at == std::string_view::npos ? 0 : static_cast<std::int64_t>(at) + 1;
}

std::string CleanText(std::string s)
{
    // In the text's own memory: what is kept never passes what is still to be read.
    auto out = s.begin();
    for (const char ch : s) {
        const auto code = static_cast<unsigned char>(ch);
        if (code <= 31 || (code >= 128 && code <= 159))
            continue;
        *out++ = ch;
    }
    s.erase(out, s.end());
    return s;
}

std::string ProperCase(std::string s)
{
    bool inWord = false;
    for (char& ch : s) {
        if (!IsAsciiLetter(ch)) {
            inWord = false;
            continue;
        }
        ch = inWord ? LowerAscii(ch) : UpperAscii(ch);
        inWord = true;
    }
    return s;
}

std::string LowerText(std::string s)
{
    for (char& ch : s)
        ch = LowerAscii(ch);
    return s;
}

std::string UpperText(std::string s)
{
    for (char& ch : s)
        ch = UpperAscii(ch);
    return s;
}

namespace {

// Offsets of the occurrences that do not overlap, from left to right.
class Occurrences
{
public:
    Occurrences(std::string_view text, std::string_view part)
        : finder_(text, part)
        , size_(part.size())
    {}
    // The next occurrence, or npos once there is none.
    std::size_t Next()
    {
        const std::size_t at = finder_.Next(from_);
        if (at != std::string_view::npos) {
            from_ = at + size_;
            if ((++seen_ & 0xFFFF) == 0)
                work::CheckCancelled();
        }
        return at;
    }

private:
    Finder finder_;
    std::size_t size_;
    std::size_t from_ = 0;
    std::uint64_t seen_ = 0;
};

// Offset of the instance-th occurrence (from 1), or npos.
std::size_t NthOccurrence(std::string_view text, std::string_view part, std::int32_t instance)
{
    Occurrences found(text, part);
    std::size_t at = std::string_view::npos;
    for (std::int32_t n = 0; n < instance; ++n)
        if ((at = found.Next()) == std::string_view::npos)
            break;
    return at;
}

// How often the byte c occurs, eight bytes at a time.
std::size_t CountByte(std::string_view text, char c)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
    const std::uint64_t pattern = kOnes * static_cast<unsigned char>(c);
    std::size_t n = 0;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        if ((i & 0xFFFFF) == 0)
            work::CheckCancelled();
        std::uint64_t w;
        std::memcpy(&w, text.data() + i, 8);
        const std::uint64_t x = w ^ pattern; // a zero byte where c was
        // The top bit of each byte of y is set exactly where x has a byte that is not zero.
        const std::uint64_t y = ((x & kLow7) + kLow7) | x;
        n += static_cast<std::size_t>(std::popcount(~y & ~kLow7));
    }
    for (; i < text.size(); ++i)
        n += text[i] == c ? 1u : 0u;
    return n;
}

// How many occurrences do not overlap.
std::size_t CountOccurrences(std::string_view text, std::string_view part)
{
    if (part.size() == 1)
        return CountByte(text, part[0]);
    Occurrences found(text, part);
    std::size_t n = 0;
    while (found.Next() != std::string_view::npos)
        ++n;
    return n;
}

// Every occurrence replaced, into a text of the given size made once: a longer part cannot
// replace in the text's own memory. A size too small for the result is a fault of the caller.
std::string ReplaceAllInto(std::string_view text, std::string_view oldPart,
                           std::string_view newPart, std::size_t size)
{
    std::string out(size, '\0');
    char* o = out.data();
    const char* const end = o + size;
    const auto room = [&](std::size_t n) {
        if (static_cast<std::size_t>(end - o) < n)
            throw std::logic_error("substitution longer than counted");
    };
    if (oldPart.size() == 1) {
        const char old = oldPart[0];
        for (std::size_t i = 0; i < text.size(); ++i) {
            if ((i & 0xFFFFF) == 0)
                work::CheckCancelled();
            if (text[i] != old) {
                room(1);
                *o++ = text[i];
                continue;
            }
            room(newPart.size());
            for (const char c : newPart) // short parts: a loop costs less than a call
                *o++ = c;
        }
    } else {
        Occurrences found(text, oldPart);
        std::size_t read = 0;
        for (std::size_t at = found.Next(); at != std::string_view::npos; at = found.Next()) {
            room(at - read + newPart.size());
            std::memcpy(o, text.data() + read, at - read);
            o += at - read;
            std::memcpy(o, newPart.data(), newPart.size());
            o += newPart.size();
            read = at + oldPart.size();
        }
        room(text.size() - read);
        std::memcpy(o, text.data() + read, text.size() - read);
        o += text.size() - read;
    }
    if (o != end)
        throw std::logic_error("substitution shorter than counted");
    return out;
}

// Every occurrence replaced by a part no longer than it, in the text's own memory: what is
// written never passes what is still to be read, so no second text is built.
std::string ReplaceShorter(std::string text, std::string_view oldPart, std::string_view newPart)
{
    char* const begin = text.data();
    char* out = begin;
    std::size_t read = 0;
    Occurrences found(std::string_view(text), oldPart);
    for (std::size_t at = found.Next(); at != std::string_view::npos; at = found.Next()) {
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

std::size_t SubstitutedLength(std::string_view text, std::string_view oldPart,
                              std::string_view newPart, std::int32_t instance)
{
    if (instance < 0 || oldPart.empty())
        return text.size();
    const std::size_t found = instance == 0 ? CountOccurrences(text, oldPart)
                              : NthOccurrence(text, oldPart, instance) != std::string_view::npos
                                  ? 1
                                  : 0;
    return text.size() - found * oldPart.size() + found * newPart.size();
}

std::string SubstituteText(std::string text, std::string_view oldPart, std::string_view newPart,
                           std::int32_t instance)
{
    const std::size_t length = newPart.size() > oldPart.size() && instance == 0
                                   ? SubstitutedLength(text, oldPart, newPart, instance)
                                   : 0;
    return SubstituteText(std::move(text), oldPart, newPart, instance, length);
}

std::string SubstituteText(std::string text, std::string_view oldPart, std::string_view newPart,
                           std::int32_t instance, std::size_t length)
{
    if (instance < 0 || oldPart.empty())
        return text;
    if (instance > 0) {
        // One occurrence: replaced where it stands, the rest of the text moved at most once.
        const std::size_t at = NthOccurrence(text, oldPart, instance);
        if (at != std::string_view::npos)
            text.replace(at, oldPart.size(), newPart);
        return text;
    }
    if (oldPart.size() == 1 && newPart.size() == 1) {
        std::replace(text.begin(), text.end(), oldPart[0], newPart[0]);
        return text;
    }
    if (newPart.size() <= oldPart.size())
        return ReplaceShorter(std::move(text), oldPart, newPart);
    if (length == text.size())
        return text; // nothing found
    return ReplaceAllInto(text, oldPart, newPart, length);
}

std::string TrimSpaces(std::string s)
{
    auto out = s.begin();
    bool afterSpace = false;
    for (const char ch : s) {
        if (ch == ' ') {
            if (afterSpace)
                continue;
            afterSpace = true;
        } else {
            afterSpace = false;
        }
        *out++ = ch;
    }
    s.erase(out, s.end());
    return s;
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
    // Doubling: a few long copies instead of one short copy per repetition. Room for a short
    // tail is kept (memory not touched costs nothing), so that & appends one in place.
    std::string out;
    out.reserve(size + kTailRoom);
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
