// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "Json.h"
#include "Sections.h"
#include "functions/Builtins.h"

namespace tallybox::tables {

namespace {

// Turns the newline-separated forms into a JSON array with each piece escaped. For example,
// "f(x)\nf(x, y)" becomes ["f(x)", "f(x, y)"]. Empty input gives [""], and a trailing newline adds
// a final "".
std::string FormsArray(std::string_view forms)
{
    std::string out = "[";
    for (std::size_t start = 0;;) {
        const std::size_t end = forms.find('\n', start);
        if (start > 0)
            out += ", ";
        out += JsonString(forms.substr(start, end - start));
        // The last piece has end == npos, so substr takes the rest of the text.
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return out + "]";
}

} // namespace

std::vector<std::string> BuiltinRows()
{
    std::vector<std::string> rows;
    for (const BuiltinRow& row : BuiltinTable()) {
        JsonObject o;
        o.Text("name", row.name).Number("code", row.code).Text("family", FamilyName(row.family));
        // Each argument rule becomes a min and max count. Exact repeats min as max, and AtLeastOne
        // writes null for max because it has no upper bound.
        switch (row.rule.kind) {
        case ArgRule::Exact:
            o.Number("min", row.rule.min).Number("max", row.rule.min);
            break;
        case ArgRule::Range:
            o.Number("min", row.rule.min).Number("max", row.rule.max);
            break;
        case ArgRule::AtLeastOne:
            o.Number("min", 1).Null("max");
            break;
        case ArgRule::EmptyOnly:
            o.Number("min", 0).Number("max", 0);
            break;
        }
        // Raw is used here because FormsArray has already produced valid JSON.
        o.Raw("forms", FormsArray(row.forms))
            .Text("summary", row.summary)
            .Text("example", row.example)
            .Text("expected", row.expected)
            .Text("label", row.CountLabel())
            .Text("guardLabel", row.GuardLabel());
        rows.push_back(o.Close());
    }
    return rows;
}

} // namespace tallybox::tables
