// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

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

// A finite long double as an integer times a power of two: |v| = mantissa * 2^(exponent - 63).
// Only normal values (the mantissa's top bit set) are split; zero, subnormals, infinities and
// NaNs are left to the callers' general paths.
struct BinaryParts
{
    std::uint64_t mantissa;
    int exponent; // 2^exponent <= |v| < 2^(exponent + 1)
    bool negative;
};

bool SplitBinary(long double v, BinaryParts& out)
{
    static_assert(std::numeric_limits<long double>::digits == 64,
                  "the x87 extended format: 64-bit mantissa with its integer bit");
    std::uint64_t mantissa;
    std::uint16_t signExponent;
    std::memcpy(&mantissa, &v, 8);
    std::memcpy(&signExponent, reinterpret_cast<const char*>(&v) + 8, 2);
    const int biased = signExponent & 0x7fff;
    if (biased == 0 || biased == 0x7fff || (mantissa >> 63) == 0)
        return false;
    out.mantissa = mantissa;
    out.exponent = biased - 16383;
    out.negative = (signExponent & 0x8000) != 0;
    return true;
}

// Whole numbers below 1E15, which are written as their digits: their magnitude as an integer.
bool ShortInteger(const BinaryParts& p, std::uint64_t& whole)
{
    if (p.exponent < 0 || p.exponent > 49)
        return false;
    if ((p.mantissa << (p.exponent + 1)) != 0)
        return false; // bits below the point
    whole = p.mantissa >> (63 - p.exponent);
    return whole < 1000000000000000ULL;
}

// 5^0 to 5^27, the powers of five below 2^64.
constexpr auto kPow5Table = [] {
    std::array<std::uint64_t, 28> table{};
    table[0] = 1;
    for (std::size_t k = 1; k < table.size(); ++k)
        table[k] = table[k - 1] * 5;
    return table;
}();
constexpr std::uint64_t Pow5(std::size_t k)
{
    return kPow5Table[k];
}

// Division by 5^k without a divide instruction: m is a multiple of the odd 5^k exactly when m
// times its inverse modulo 2^64 is at most (2^64 - 1) / 5^k, and that product is the quotient.
struct InverseOfPow5
{
    std::uint64_t inverse;
    std::uint64_t maxQuotient;
};
constexpr auto kInversePow5 = [] {
    std::array<InverseOfPow5, kPow5Table.size()> table{};
    for (std::size_t k = 0; k < table.size(); ++k) {
        std::uint64_t inverse = Pow5(k); // Newton's steps, each doubling the correct bits
        for (int step = 0; step < 6; ++step)
            inverse *= 2 - Pow5(k) * inverse;
        table[k] = {inverse, ~std::uint64_t{0} / Pow5(k)};
    }
    return table;
}();

bool DividePow5(std::uint64_t m, std::size_t k, std::uint64_t& quotient)
{
    quotient = m * kInversePow5[k].inverse;
    return quotient <= kInversePow5[k].maxQuotient;
}

__extension__ typedef unsigned __int128 Wide; // exact products of a mantissa and a power of five

// The 15 significant digits of a normal value, rounded to nearest from its exact binary value:
// |v| ~ r * 10^(e - 14), 1E14 <= r < 1E15, and whether that is |v| exactly. Integer arithmetic
// only, so no near tie needs the slow conversion; an exact tie, and magnitudes outside about
// 1E-13 to 1E40 (where r * 10^(e - 14) is no longer one exact power of ten away), are false.
// Inlined: a call's saving and restoring of registers cost a fifth of its work.
[[gnu::always_inline]] inline bool ExactRound15(const BinaryParts& p, std::uint64_t& r, int& e,
                                                bool& whole)
{
    const int b = p.exponent;
    if (b < -48 || b > 136)
        return false;
    // 10^e <= |v| < 10^(e + 2): floor(b log10 2) is e or e - 1.
    e = (b * 78913) >> 18;
    if (e < -13 || e > 39)
        return false;
    const int s = 14 - e; // |v| * 10^s in [1E14, 1E16)
    std::uint64_t q;
    int above; // the dropped fraction against one half: -1, 0 or 1
    bool exact;
    if (s >= 0) {
        // |v| * 10^s = mantissa * 5^s * 2^(b - 63 + s), the product exact in 128 bits.
        const Wide product = static_cast<Wide>(p.mantissa) * Pow5(static_cast<std::size_t>(s));
        const int shift = 63 - b - s; // between about 10 and 85
        // In 64-bit words: shifts and masks of the 128-bit product cost several times more.
        const auto hi = static_cast<std::uint64_t>(product >> 64);
        const auto lo = static_cast<std::uint64_t>(product);
        if (shift < 64) {
            q = (hi << (64 - shift)) | (lo >> shift);
            const std::uint64_t frac = lo & ((std::uint64_t{1} << shift) - 1);
            const std::uint64_t half = std::uint64_t{1} << (shift - 1);
            above = frac > half ? 1 : (frac < half ? -1 : 0);
            exact = frac == 0;
        } else {
            // The dropped bits are hi's lowest h and all of lo; one half is 2^(shift - 1).
            const int h = shift - 64;
            q = hi >> h;
            const std::uint64_t fracHi = hi & ((std::uint64_t{1} << h) - 1);
            const std::uint64_t halfHi = h == 0 ? 0 : std::uint64_t{1} << (h - 1);
            const std::uint64_t halfLo = h == 0 ? std::uint64_t{1} << 63 : 0;
            if (fracHi != halfHi)
                above = fracHi > halfHi ? 1 : -1;
            else
                above = lo > halfLo ? 1 : (lo < halfLo ? -1 : 0);
            exact = fracHi == 0 && lo == 0;
        }
    } else {
        // |v| / 10^t = mantissa * 2^(b - 63 - t) / 5^t.
        const int t = -s;
        const int j = b - 63 - t;
        const std::uint64_t pow5 = Pow5(static_cast<std::size_t>(t));
        Wide rem, divisor;
        if (j < 0) {
            divisor = static_cast<Wide>(pow5) << -j;
            if (divisor >> 63)
                return false;
            const auto d = static_cast<std::uint64_t>(divisor);
            q = p.mantissa / d;
            rem = p.mantissa % d;
        } else {
            if (j > 63)
                return false;
            const Wide n = static_cast<Wide>(p.mantissa) << j;
            divisor = pow5;
            const Wide quotient = n / pow5;
            if (quotient >> 63)
                return false;
            q = static_cast<std::uint64_t>(quotient);
            rem = n - quotient * pow5;
        }
        const Wide twice = rem * 2;
        above = twice > divisor ? 1 : (twice < divisor ? -1 : 0);
        exact = rem == 0;
    }
    if (q >= 10000000000000000ULL)
        return false; // never: e is at most one too small
    if (q >= 1000000000000000ULL) {
        // One digit too many: its last digit and the fraction decide.
        const std::uint64_t last = q % 10;
        q /= 10;
        ++e;
        above = last > 5 ? 1 : (last < 5 ? -1 : (exact ? 0 : 1));
        exact = exact && last == 0;
    }
    if (q < 100000000000000ULL || above == 0)
        return false; // an exact tie goes the way the exact conversion takes it
    r = above > 0 ? q + 1 : q;
    whole = exact;
    if (r == 1000000000000000ULL) {
        r /= 10;
        ++e;
    }
    return true;
}

// SignificantDigits15 of a positive v, mostly without the slow exact conversion.
Digits15 FastDigits15(const BinaryParts& p, long double v)
{
    std::uint64_t r;
    int e;
    bool whole;
    if (!ExactRound15(p, r, e, whole))
        return SignificantDigits15(v);
    Digits15 out{};
    out.count = static_cast<int>(std::to_chars(out.digits, out.digits + sizeof out.digits, r).ptr -
                                 out.digits);
    while (out.count > 1 && out.digits[out.count - 1] == '0')
        --out.count;
    out.exp10 = e;
    return out;
}

} // namespace

void FloatToText15(long double value, char sep, std::string& text)
{
    BinaryParts parts;
    Digits15 split;
    bool negative;
    if (SplitBinary(value, parts)) {
        negative = parts.negative;
        // Integers up to 15 digits are common and need no formatting work.
        std::uint64_t whole;
        if (ShortInteger(parts, whole)) {
            char buf[24];
            char* begin = buf;
            if (negative)
                *begin++ = '-';
            auto r = std::to_chars(begin, buf + sizeof buf, whole);
            text.assign(buf, r.ptr);
            return;
        }
        split = FastDigits15(parts, value);
    } else {
        if (value == 0 || std::isnan(value) || std::isinf(value)) {
            text.assign("0");
            return;
        }
        negative = value < 0;
        split = SignificantDigits15(value); // the extended format's subnormal range
    }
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
    text.assign(out.text, out.size);
}

std::string FloatToText15(long double value, char sep)
{
    std::string text;
    FloatToText15(value, sep, text);
    return text;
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
    BinaryParts parts;
    if (SplitBinary(value, parts)) {
        std::uint64_t whole, r;
        int e;
        bool exact;
        if (ShortInteger(parts, whole)) {
            x = value;
            return true;
        }
        if (ExactRound15(parts, r, e, exact)) {
            if (exact) {
                x = value; // the text reads back as the value itself
                return true;
            }
            // r * 10^(e - 14) with both factors exact: one correctly rounded step, as reading
            // the text takes it.
            // The sign goes on the integer (a double, below 2^50: exact), so the result is
            // stored once.
            const double signedR =
                parts.negative ? -static_cast<double>(r) : static_cast<double>(r);
            const long double m = signedR;
            x = e < 14 ? m / kPow10[14 - e] : m * kPow10[e - 14];
            return true;
        }
    } else if (value == 0 || std::isnan(value) || std::isinf(value)) {
        x = 0;
        return true;
    }
    // Elsewhere the text is made and read; the value stands for it only if it prints the same.
    const std::string text = FloatToText15(value);
    if (!ParseNumber(text, '.', x))
        return false;
    return FloatToText15(x) == text;
}

bool HoldsDigits15(double value)
{
    if (value == 0)
        return true;
    std::uint64_t bits;
    std::memcpy(&bits, &value, 8);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    if (biased == 0 || biased == 0x7ff)
        return false; // subnormal or not finite: the general path decides
    const BinaryParts parts{(bits << 11) | (std::uint64_t{1} << 63), biased - 1023,
                            (bits >> 63) != 0};
    std::uint64_t whole, r;
    int e;
    bool exact;
    if (ShortInteger(parts, whole))
        return true;
    return ExactRound15(parts, r, e, exact) && exact;
}

bool ReadCanonical(std::string_view text, char sep, long double& x)
{
    double d;
    bool isDouble;
    if (!ReadCanonical(text, sep, x, d, isDouble))
        return false;
    if (isDouble)
        x = d;
    return true;
}

bool ReadCanonical(std::string_view text, char sep, long double& x, double& d, bool& isDouble)
{
    isDouble = false;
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
        d = static_cast<double>(m); // below 1E15: exact
        isDouble = true;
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
    const std::size_t places = n - i - 1; // at most 18
    std::uint64_t odd;
    if (DividePow5(m, places, odd)) {
        // A binary fraction (12.5, 0.75): m / 5^k / 2^k, exact in a double.
        d = static_cast<double>(odd) / static_cast<double>(std::uint64_t{1} << places);
        isDouble = true;
        return true;
    }
    x = static_cast<long double>(m) / kPow10[places];
    return true;
}

} // namespace tallybox
