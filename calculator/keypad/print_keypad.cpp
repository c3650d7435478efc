// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// tallybox-keypad: prints the five keypad layouts as JSON, for the help generator.
#include "KeypadLayouts.h"

#include <cstdio>
#include <string>

namespace {

using namespace tallybox::keypad;

// Wraps the text in double quotes and puts a backslash before each `"` and each backslash; every
// other byte, control characters included, passes through unchanged. For example, a"b comes out as
// "a\"b".
std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

// Writes one box as a single JSON object on one line, with `last` leaving off the trailing comma
// so the array stays valid. It prints only the toggles' captions; their names and descriptions,
// and the box's pixel fields x, width and inset, are left out.
void PrintBox(const Box& box, bool last)
{
    std::printf("      {\"kind\": %s, \"name\": %s, \"first\": %d, \"span\": %d, \"columns\": %d, "
                "\"toggles\": [",
                box.kind == BoxKind::Angle ? "\"angle\"" : "\"modifiers\"",
                Quoted(box.name).c_str(), box.first, box.span, box.columns);
    for (std::size_t i = 0; i < box.toggles.size(); ++i)
        std::printf("%s%s", i ? ", " : "", Quoted(box.toggles[i].caption).c_str());
    std::printf("]}%s\n", last ? "" : ",");
}

void PrintRow(const Row& row, bool last)
{
    // Each key goes on its own line, and the comma after a key depends on i + 1 < size, so the
    // row's final key has none.
    std::printf("      {\"columns\": %d, \"first\": %d, \"keys\": [\n", row.columns, row.first);
    for (std::size_t i = 0; i < row.keys.size(); ++i) {
        const Key& k = row.keys[i];
        std::printf("        {\"caption\": %s, \"action\": %s, \"text\": %s, \"colour\": %s, "
                    "\"description\": %s}%s\n",
                    Quoted(k.caption).c_str(), Quoted(ActionName(k.action)).c_str(),
                    Quoted(k.text).c_str(), Quoted(ColourName(k.colour)).c_str(),
                    Quoted(k.description).c_str(), i + 1 < row.keys.size() ? "," : "");
    }
    std::printf("      ]}%s\n", last ? "" : ",");
}

} // namespace

// Walks Layouts() in index order and nests each layout's boxes and rows inside it. Every level
// decides its separating comma with the same last-element test. The program takes no arguments and
// returns 0 on every path.
int main()
{
    std::printf("[\n");
    const auto& layouts = Layouts();
    for (std::size_t l = 0; l < layouts.size(); ++l) {
        const Layout& layout = layouts[l];
        std::printf("  {\"name\": %s, \"width\": %d, \"height\": %d,\n    \"boxes\": [\n",
                    Quoted(layout.name).c_str(), layout.width, layout.height);
        for (std::size_t b = 0; b < layout.boxes.size(); ++b)
            PrintBox(layout.boxes[b], b + 1 == layout.boxes.size());
        std::printf("    ],\n    \"rows\": [\n");
        for (std::size_t r = 0; r < layout.rows.size(); ++r)
            PrintRow(layout.rows[r], r + 1 == layout.rows.size());
        std::printf("    ]}%s\n", l + 1 < layouts.size() ? "," : "");
    }
    std::printf("]\n");
    return 0;
}
