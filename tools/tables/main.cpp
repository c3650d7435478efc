// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// tallybox_tables: prints the program's tables as one JSON object, a section per table, one
// row per line. calculator/app/help/make-help.py reads it.
#include "Json.h"
#include "Sections.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Section
{
    std::string_view name;
    std::vector<std::string> (*rows)();
};

constexpr Section kSections[] = {
    {"builtins", tallybox::tables::BuiltinRows},
    {"keypad", tallybox::tables::KeypadRows},
    {"operators", tallybox::tables::OperatorRows},
};

} // namespace

int main()
{
    std::string out = "{";
    for (const Section& section : kSections) {
        if (out.size() > 1)
            out += ",";
        out += "\n" + tallybox::tables::JsonString(section.name) + ": [";
        const std::vector<std::string> rows = section.rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            out += (i ? ",\n  " : "\n  ") + rows[i];
        out += "\n]";
    }
    out += "\n}\n";
    return std::fwrite(out.data(), 1, out.size(), stdout) == out.size() ? 0 : 1;
}
