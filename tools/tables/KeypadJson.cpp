// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "Json.h"
#include "Sections.h"
#include "calculator/keypad/KeypadLayouts.h"

namespace tallybox::tables {

namespace {

using namespace tallybox::keypad;

// Items as one JSON array, each written by item.
template <typename T, typename Write> std::string Array(std::span<const T> items, Write item)
{
    // out starts as "[", so a size above 1 means an item is already written and a ", " is needed
    // first.
    std::string out = "[";
    for (const T& t : items) {
        if (out.size() > 1)
            out += ", ";
        out += item(t);
    }
    return out + "]";
}

// Any kind other than Angle is written as "modifiers". The toggles are written only as an array of
// their captions.
std::string BoxJson(const Box& box)
{
    return JsonObject()
        .Text("kind", box.kind == BoxKind::Angle ? "angle" : "modifiers")
        .Text("name", box.name)
        .Number("first", box.first)
        .Number("span", box.span)
        .Number("columns", box.columns)
        .Raw("toggles", Array(box.toggles, [](const Toggle& t) { return JsonString(t.caption); }))
        .Close();
}

// Action and colour are written by their names from ActionName and ColourName, not as numbers.
std::string KeyJson(const Key& key)
{
    return JsonObject()
        .Text("caption", key.caption)
        .Text("action", ActionName(key.action))
        .Text("text", key.text)
        .Text("colour", ColourName(key.colour))
        .Text("description", key.description)
        .Close();
}

// A row nests its keys as an array of KeyJson objects, each with its own caption, action, text,
// colour and description.
std::string RowJson(const Row& row)
{
    return JsonObject()
        .Number("columns", row.columns)
        .Number("first", row.first)
        .Raw("keys", Array(row.keys, KeyJson))
        .Close();
}

} // namespace

// Each layout becomes one object, with its boxes and rows nested inside. So one output line holds
// a whole layout.
std::vector<std::string> KeypadRows()
{
    std::vector<std::string> rows;
    for (const Layout& layout : Layouts())
        rows.push_back(JsonObject()
                           .Text("name", layout.name)
                           .Number("width", layout.width)
                           .Number("height", layout.height)
                           .Raw("boxes", Array(layout.boxes, BoxJson))
                           .Raw("rows", Array(layout.rows, RowJson))
                           .Close());
    return rows;
}

} // namespace tallybox::tables
