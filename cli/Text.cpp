// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "cli/Text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace tallybox::cli {

namespace {

// The stand-ins of the money texts: C1 control characters, which no keyboard types
// (and \x80 is the euro sign's place in the Windows code page).
constexpr char kStandIns[3] = {'\x80', '\x81', '\x82'};

// The code point of the UTF-8 sequence at text[at], with its length; nullopt when the bytes
// there are not UTF-8 (a stray continuation byte, a cut or overlong sequence, a surrogate).
std::optional<std::pair<char32_t, std::size_t>> Decode(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b = byte(at);
    std::size_t length;
    char32_t cp;
    if (b < 0x80)
        return std::pair{char32_t{b}, std::size_t{1}};
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        cp = b & 0x07;
    } else {
        return std::nullopt;
    }
    if (at + length > text.size())
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return std::nullopt;
        cp = cp << 6 | (byte(at + i) & 0x3F);
    }
    constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    return std::pair{cp, length};
}

// The text as Latin-1 when every character of it is one.
std::optional<std::string> Latin1(std::string_view utf8)
{
    std::string out;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto got = Decode(utf8, at);
        if (!got || got->first > 0xFF)
            return std::nullopt;
        out.push_back(static_cast<char>(got->first));
        at += got->second;
    }
    return out;
}

void AppendUtf8(std::string& out, unsigned char c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
        return;
    }
    out.push_back(static_cast<char>(0xC0 | c >> 6));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
}

} // namespace

std::optional<std::string> ToEngineText(std::string& text)
{
    std::size_t from = 0;
    // The usual line is ASCII: nothing to do.
    while (from < text.size() && static_cast<unsigned char>(text[from]) < 0x80)
        ++from;
    if (from == text.size())
        return std::nullopt;
    std::size_t to = from;
    long position = static_cast<long>(from) + 1; // in characters, as the user counts
    for (; from < text.size(); ++position) {
        const auto got = Decode(text, from);
        if (!got)
            return "invalid UTF-8 at position " + std::to_string(position);
        if (got->first > 0xFF) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(got->first));
            return "\"" + text.substr(from, got->second) + "\" (" + code + ") at position " +
                   std::to_string(position) + " is not a Latin-1 character, the only ones " +
                   "the calculator knows";
        }
        text[to++] = static_cast<char>(got->first);
        from += got->second;
    }
    text.resize(to);
    return std::nullopt;
}

void BlanksToSpaces(std::string& text)
{
    bool inString = false;
    for (char& c : text) {
        if (c == '"')
            inString = !inString;
        else if (!inString && (c == '\t' || c == '\r' || c == '\v' || c == '\f'))
            c = ' ';
    }
}

void OutputText::TakeMoneyTexts(NumberFormat& format)
{
    std::string* texts[3] = {&format.CurrencySymbol, &format.ThousandSeparator,
                             &format.CurrencyDecimalSeparator};
    for (int i = 0; i < 3; ++i) {
        if (std::optional<std::string> latin1 = Latin1(*texts[i])) {
            *texts[i] = std::move(*latin1);
            continue;
        }
        standsFor_[i] = *texts[i];
        texts[i]->assign(1, kStandIns[i]);
    }
}

bool OutputText::IsPlain(std::string_view text, bool escapeBreaks)
{
    const auto plain = [&](char c) {
        return static_cast<unsigned char>(c) < 0x80 &&
               (!escapeBreaks || (c != '\n' && c != '\r' && c != '\0'));
    };
    return std::all_of(text.begin(), text.end(), plain);
}

std::string OutputText::ToUtf8(std::string_view text, bool escapeBreaks) const
{
    // The usual result is plain ASCII without a line break: as it is.
    if (IsPlain(text, escapeBreaks))
        return std::string(text);
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 && u <= 0x82 && !standsFor_[u - 0x80].empty())
            out += standsFor_[u - 0x80];
        else if (escapeBreaks && (c == '\n' || c == '\r' || c == '\0'))
            out += c == '\n' ? "\\n" : c == '\r' ? "\\r" : "\\0";
        else
            AppendUtf8(out, u);
    }
    return out;
}

} // namespace tallybox::cli
