// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace tallybox {

namespace {

constexpr long double kExtendedMax = 1.18973149535723176502e4932L;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Powers of ten that the extended format holds exactly.
constexpr long double kPow10[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                  1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                  1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

// Builds a compact decimal text of the same value: at most 40 significant digits (with a
// sticky digit for the rest), so that reading it costs the same for a 100,000-digit literal.
// Returns false when the value is beyond the extended range.
bool CompactValue(std::string_view digitsBefore, std::string_view digitsAfter, long long exponent,
                  long double& value)
{
    char buf[96];
    std::size_t n = 0;
    long long pointShift = static_cast<long long>(digitsBefore.size());
    std::size_t i = 0;
    // Skip leading zeros of the integer part.
    while (i < digitsBefore.size() && digitsBefore[i] == '0') {
        ++i;
        --pointShift;
    }
    bool sticky = false;
    auto take = [&](char d) {
        if (n < 40)
            buf[n++] = d;
        else if (d != '0')
            sticky = true;
    };
    bool any = false;
    for (; i < digitsBefore.size(); ++i) {
        take(digitsBefore[i]);
        any = true;
    }
    std::size_t j = 0;
    if (!any) {
        while (j < digitsAfter.size() && digitsAfter[j] == '0') {
            ++j;
            --pointShift;
        }
    }
    for (; j < digitsAfter.size(); ++j)
        take(digitsAfter[j]);
    if (n == 0) {
        value = 0;
        return true;
    }
    if (sticky)
        buf[n++] = '1'; // stands for the dropped nonzero digits
    // value = 0.d1d2... * 10^(pointShift + exponent); sticky digit counted as one more place.
    long long e10 = pointShift + exponent - static_cast<long long>(n);
    if (static_cast<long long>(n) + e10 > 4940)
        return false;
    if (static_cast<long long>(n) + e10 < -5000) {
        value = 0;
        return true;
    }
    if (n <= 19 && e10 >= -27 && e10 <= 27) {
        // The digits and the power of ten are both exact: one correctly rounded operation.
        std::uint64_t m = 0;
        for (std::size_t k = 0; k < n; ++k)
            m = m * 10 + static_cast<std::uint64_t>(buf[k] - '0');
        const long double p = kPow10[e10 < 0 ? -e10 : e10];
        value = e10 < 0 ? static_cast<long double>(m) / p : static_cast<long double>(m) * p;
        return true;
    }
    buf[n++] = 'e';
    auto r = std::to_chars(buf + n, buf + sizeof buf, e10);
    n = static_cast<std::size_t>(r.ptr - buf);
    long double v = 0;
    auto res = std::from_chars(buf, buf + n, v);
    if (res.ec == std::errc::result_out_of_range) {
        // Underflow reads as 0; overflow is out of range.
        if (static_cast<long long>(n) + e10 > 0)
            return false;
        v = 0;
    } else if (res.ec != std::errc()) {
        return false;
    }
    if (std::isinf(v) || std::fabs(v) > kExtendedMax)
        return false;
    value = v;
    return true;
}

} // namespace

// Longest acceptable prefix by the lexer's rule: grow the prefix one character at a time and
// stop at the first one that is not an acceptable number (shape or range).
std::size_t NumberLiteralLength(std::string_view text, char sep)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    std::size_t beforeStart = 0, beforeEnd = 0, afterStart = 0, afterEnd = 0;
    while (i < n && IsDigit(text[i]))
        ++i;
    beforeEnd = i;
    bool point = false;
    // A decimal comma belongs to the number only before a digit: a comma elsewhere is an
    // error where it stands, never read as a second separator.
    const bool sepHere =
        i < n && text[i] == sep && (sep != ',' || (i + 1 < n && IsDigit(text[i + 1])));
    if (sepHere) {
        point = true;
        ++i;
        afterStart = i;
        while (i < n && IsDigit(text[i]))
            ++i;
        afterEnd = i;
    }
    if (beforeEnd == beforeStart && !point)
        return 0;
    std::string_view before = text.substr(beforeStart, beforeEnd - beforeStart);
    std::string_view after =
        point ? text.substr(afterStart, afterEnd - afterStart) : std::string_view{};
    long double value;
    // The mantissa alone may already exceed the range: then the literal ends at the first
    // digit that makes it so. Fewer integer digits than that can't overflow.
    if (before.size() >= 4900 && !CompactValue(before, after, 0, value)) {
        // Only integer digits can overflow, from a fixed count of significant digits on.
        std::size_t z = 0;
        while (z < before.size() && before[z] == '0')
            ++z;
        std::size_t lo = before.size();
        for (std::size_t k = z + 4900; k <= before.size(); ++k) {
            if (!CompactValue(before.substr(0, k), {}, 0, value)) {
                lo = k;
                break;
            }
        }
        return lo - 1 + beforeStart; // the prefix before the first that failed
    }
    std::size_t mantissaEnd = i;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negative = false;
        if (j < n && (text[j] == '+' || text[j] == '-')) {
            negative = text[j] == '-';
            ++j;
        }
        // "1e" and "1e-" are acceptable (exponent 0): the prefix grows through them.
        long long exponent = 0;
        std::size_t accepted = j;
        while (j < n && IsDigit(text[j])) {
            long long next = exponent < 100000000 ? exponent * 10 + (text[j] - '0') : exponent;
            // Only a large positive exponent can leave the range (tiny values read as 0).
            if (!negative && next + static_cast<long long>(before.size()) >= 4900 &&
                !CompactValue(before, after, next, value))
                break;
            exponent = next;
            ++j;
            accepted = j;
        }
        return accepted;
    }
    return mantissaEnd;
}

namespace {

// The text without its surrounding blanks and its sign; negative tells which sign it had.
std::string_view UnsignedPart(std::string_view text, bool& negative)
{
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ')
        ++b;
    while (e > b && text[e - 1] == ' ')
        --e;
    std::string_view t = text.substr(b, e - b);
    negative = !t.empty() && t[0] == '-';
    if (!t.empty() && (t[0] == '+' || t[0] == '-'))
        t.remove_prefix(1);
    return t;
}

} // namespace

bool ParseNumber(std::string_view text, char sep, long double& value)
{
    bool negative;
    std::string_view t = UnsignedPart(text, negative);
    if (t.empty())
        return false;
    std::size_t i = 0;
    while (i < t.size() && IsDigit(t[i]))
        ++i;
    std::string_view before = t.substr(0, i);
    std::string_view after;
    bool point = false;
    if (i < t.size() && t[i] == sep) {
        point = true;
        std::size_t s = ++i;
        while (i < t.size() && IsDigit(t[i]))
            ++i;
        after = t.substr(s, i - s);
    }
    if (before.empty() && !point)
        return false;
    long long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool eneg = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            eneg = t[i] == '-';
            ++i;
        }
        while (i < t.size() && IsDigit(t[i])) {
            if (exponent < 100000000)
                exponent = exponent * 10 + (t[i] - '0');
            ++i;
        }
        if (eneg)
            exponent = -exponent;
    }
    if (i != t.size())
        return false;
    long double v;
    if (!CompactValue(before, after, exponent, v))
        return false;
    value = negative ? -v : v;
    return true;
}

bool ParseInteger(std::string_view text, std::int32_t& value)
{
    bool negative;
    std::string_view t = UnsignedPart(text, negative);
    if (t.empty())
        return false;
    long long v = 0;
    for (char c : t) {
        if (!IsDigit(c))
            return false;
        v = v * 10 + (c - '0');
        if (v > 2147483648LL)
            return false;
    }
    if (negative)
        v = -v;
    if (v > 2147483647LL || v < -2147483648LL)
        return false;
    value = static_cast<std::int32_t>(v);
    return true;
}

namespace {

// The 15 significant digits of a positive v as an integer r with |v| ~ r * 10^(e - 14), found
// without the slow exact conversion: false where that cannot be proven.
bool FastRound15(long double v, std::uint64_t& r, int& e)
{
    // Scale into [1E14, 1E15) with one exact power of ten and round. The scaled value is off by
    // less than 1E-4, so only a near tie needs the exact conversion.
    if (!(v >= 1e-9L && v < 1e20L))
        return false;
    // 10^e <= v < 10^(e + 1): from the binary exponent b (2^b <= v < 2^(b + 1)), e is
    // floor(b log10 2) or one more; a wrong guess fails the range check below. Integers pass
    // between the x87 and the other registers through doubles: their own conversions stall.
    const double approx = static_cast<double>(v);
    std::uint64_t bits;
    std::memcpy(&bits, &approx, 8);
    const int b = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
    e = (b * 78913) >> 18; // floor(b * 0.30103), exact enough for |b| < 100
    if (e >= 0 ? v >= kPow10[e + 1] : v * kPow10[-e - 1] >= 1)
        ++e;
    const int shift = 14 - e;
    if (shift < -27 || shift > 27)
        return false;
    const long double scaled = shift >= 0 ? v * kPow10[shift] : v / kPow10[-shift];
    if (!(scaled >= 1e14L && scaled < 1e15L))
        return false;
    // Truncating conversion, not floorl: no rounding-mode switch on the hot path. Below 2^53
    // a double holds the integer part; step back if rounding went up.
    auto whole = static_cast<std::uint64_t>(static_cast<double>(scaled));
    long double wholeValue = static_cast<double>(whole);
    if (wholeValue > scaled) {
        --whole;
        wholeValue -= 1;
    }
    const long double frac = scaled - wholeValue;
    if (!(frac < 0.499L || frac > 0.501L))
        return false;
    r = frac > 0.5L ? whole + 1 : whole;
    if (r == 1000000000000000ULL) {
        r /= 10;
        ++e;
    }
    return true;
}

// SignificantDigits15 of a positive v, mostly without the slow exact conversion.
Digits15 FastDigits15(long double v)
{
    std::uint64_t r;
    int e;
    if (!FastRound15(v, r, e))
        return SignificantDigits15(v);
    Digits15 out{};
    out.count = static_cast<int>(std::to_chars(out.digits, out.digits + sizeof out.digits, r).ptr -
                                 out.digits);
    while (out.count > 1 && out.digits[out.count - 1] == '0')
        --out.count;
    out.exp10 = e;
    return out;
}

// Integers up to 15 digits, written as they are.
bool IsShortInteger(long double value, double& asDouble)
{
    asDouble = static_cast<double>(value);
    return asDouble > -1e15 && asDouble < 1e15 && static_cast<long double>(asDouble) == value &&
           asDouble == static_cast<double>(static_cast<long long>(asDouble));
}

} // namespace

std::string FloatToText15(long double value, char sep)
{
    if (value == 0 || std::isnan(value) || std::isinf(value))
        return "0";
    // Integers up to 15 digits are common and need no formatting work.
    // Integral values go through a double: converting a long double to an integer directly
    // switches the x87 rounding mode, which is slow.
    double asDouble;
    if (IsShortInteger(value, asDouble)) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(asDouble));
        return std::string(buf, r.ptr);
    }
    const bool negative = value < 0;
    const Digits15 split = FastDigits15(negative ? -value : value);
    const char* digits = split.digits;
    const int n = split.count;
    const int exp10 = split.exp10;
    // Built in place: a reserved string would allocate for every text, short as it is.
    struct Builder
    {
        char text[48];
        std::size_t size = 0;
        void push_back(char c) { text[size++] = c; }
        void operator+=(char c) { push_back(c); }
        void append(std::size_t count, char c)
        {
            for (std::size_t k = 0; k < count; ++k)
                push_back(c);
        }
        void append(const char* from, std::size_t count)
        {
            std::memcpy(text + size, from, count);
            size += count;
        }
        void append(const char* from, const char* to)
        {
            append(from, static_cast<std::size_t>(to - from));
        }
    } out;
    if (negative)
        out.push_back('-');
    if (exp10 >= -4 && exp10 < 15) {
        if (exp10 < 0) {
            out += '0';
            out += sep;
            out.append(static_cast<std::size_t>(-exp10 - 1), '0');
            out.append(digits, static_cast<std::size_t>(n));
        } else {
            const int intDigits = exp10 + 1;
            for (int k = 0; k < intDigits; ++k)
                out.push_back(k < n ? digits[k] : '0');
            if (n > intDigits) {
                out += sep;
                out.append(digits + intDigits, static_cast<std::size_t>(n - intDigits));
            }
        }
    } else {
        out.push_back(digits[0]);
        if (n > 1) {
            out += sep;
            out.append(digits + 1, static_cast<std::size_t>(n - 1));
        }
        out.push_back('E');
        char buf[16];
        auto r = std::to_chars(buf, buf + sizeof buf, exp10);
        out.append(buf, r.ptr);
    }
    return std::string(out.text, out.size);
}

Digits15 SignificantDigits15(long double value)
{
    char buf[64];
    const auto end =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14)
            .ptr;
    // Shape: d.ddddddddddddddde[+-]xx
    Digits15 out{};
    const char* p = buf;
    out.digits[out.count++] = *p++;
    if (*p == '.')
        for (++p; *p != 'e'; ++p)
            out.digits[out.count++] = *p;
    ++p; // 'e'
    std::from_chars(*p == '+' ? p + 1 : p, end, out.exp10);
    while (out.count > 1 && out.digits[out.count - 1] == '0')
        --out.count;
    return out;
}

bool Rounded15(long double value, long double& x)
{
    if (value == 0 || std::isnan(value) || std::isinf(value)) {
        x = 0;
        return true;
    }
    double asDouble;
    if (IsShortInteger(value, asDouble)) {
        x = value;
        return true;
    }
    const bool negative = value < 0;
    std::uint64_t r;
    int e;
    if (FastRound15(negative ? -value : value, r, e)) {
        // r * 10^(e - 14) with both factors exact: one correctly rounded step, as reading the
        // text takes it.
        const long double m = static_cast<double>(r); // below 2^50: exact
        const long double v = e < 14 ? m / kPow10[14 - e] : m * kPow10[e - 14];
        x = negative ? -v : v;
        return true;
    }
    // Elsewhere the text is made and read; the value stands for it only if it prints the same.
    const std::string text = FloatToText15(value);
    if (!ParseNumber(text, '.', x))
        return false;
    return FloatToText15(x) == text;
}

bool ReadCanonical(std::string_view text, char sep, long double& x)
{
    // Digits without a leading zero, or "0"; then a separator and digits not ending in 0.
    const std::size_t n = text.size();
    std::size_t i = 0;
    std::uint64_t m = 0;
    while (i < n && i <= 15 && IsDigit(text[i]))
        m = m * 10 + static_cast<std::uint64_t>(text[i++] - '0');
    const std::size_t intDigits = i;
    if (intDigits == 0 || intDigits > 15 || (text[0] == '0' && intDigits > 1))
        return false;
    if (i == n) {
        x = static_cast<long double>(m);
        return true;
    }
    if (text[i] != sep || i + 1 == n || text[n - 1] == '0')
        return false;
    std::size_t significant = m == 0 ? 0 : intDigits;
    std::size_t zeros = 0; // leading zeros of the fraction of 0.xxx
    for (std::size_t k = i + 1; k < n; ++k) {
        if (!IsDigit(text[k]))
            return false;
        if (m == 0 && text[k] == '0' && significant == 0)
            ++zeros;
        else if (++significant > 15)
            return false;
        m = m * 10 + static_cast<std::uint64_t>(text[k] - '0');
    }
    // Fixed notation from 0.0001 on.
    if (zeros > 3)
        return false;
    x = static_cast<long double>(m) / kPow10[n - i - 1];
    return true;
}

} // namespace tallybox
