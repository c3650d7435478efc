// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "cli/Completion.h"

#include "engine/AsciiText.h"
#include "functions/Builtins.h"

#include <algorithm>

namespace tallybox::cli {

namespace {

bool IsNameChar(char c)
{
    // ASCII letters, digits and the underscore only, so any other byte, including each byte of a
    // UTF-8 character, ends the word.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && EqualsIgnoreCase(s.substr(0, prefix.size()), prefix);
}

std::size_t CommonPrefixNoCase(std::string_view a, std::string_view b)
{
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && LowerAscii(a[n]) == LowerAscii(b[n]))
        ++n;
    return n;
}

} // namespace

std::string_view WordBeforeCursor(std::string_view text)
{
    std::size_t start = text.size();
    // Walks back over the trailing run of name characters: "2*ab" gives "ab", and text ending in a
    // space or an operator gives an empty word.
    while (start > 0 && IsNameChar(text[start - 1]))
        --start;
    return text.substr(start);
}

Completion Complete(std::string_view word, std::span<const std::string> variables)
{
    std::vector<std::string> matches;
    for (const BuiltinRow& row : BuiltinTable())
        if (StartsWithNoCase(row.name, word))
            matches.push_back(std::string(row.name) + "(");
    for (const std::string& name : variables)
        if (StartsWithNoCase(name, word))
            matches.push_back(name);
    if (matches.empty())
        return {};
    if (matches.size() == 1)
        return {matches.front(), {}};
    // Starting from the first match's length and taking the minimum over all matches, the first
    // included, yields their shared prefix ignoring case; for word "a" with matches "abc(" and
    // "abd(" it is 2.
    std::size_t common = matches.front().size();
    for (const std::string& m : matches)
        common = std::min(common, CommonPrefixNoCase(matches.front(), m));
    // The grown word keeps the first match's case; when the shared prefix adds nothing to the
    // word, the sorted matches are offered instead.
    if (common > word.size())
        return {matches.front().substr(0, common), {}};
    std::sort(matches.begin(), matches.end());
    return {{}, std::move(matches)};
}

} // namespace tallybox::cli
