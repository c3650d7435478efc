// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "Json.h"

#include <charconv>

namespace tallybox::tables {

std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                static constexpr char kHex[] = "0123456789abcdef";
                out += "\\u00";
                out += kHex[(c >> 4) & 0xF];
                out += kHex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

JsonObject& JsonObject::Key(std::string_view key)
{
    // text_ starts as "{", so a size above 1 means a member is already written and needs a
    // separator.
    if (text_.size() > 1)
        text_ += ", ";
    text_ += JsonString(key);
    text_ += ": ";
    return *this;
}

JsonObject& JsonObject::Text(std::string_view key, std::string_view value)
{
    // Key returns this object, so the value goes straight after the "key": text it wrote.
    Key(key).text_ += JsonString(value);
    return *this;
}

JsonObject& JsonObject::Number(std::string_view key, long long value)
{
    // 24 bytes hold any long long, since the longest, the minimum value, is 20 characters.
    char buf[24];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    Key(key).text_.append(buf, end);
    return *this;
}

JsonObject& JsonObject::Null(std::string_view key)
{
    Key(key).text_ += "null";
    return *this;
}

JsonObject& JsonObject::Raw(std::string_view key, std::string_view json)
{
    // The json text is added unescaped, so the caller must pass valid JSON.
    Key(key).text_ += json;
    return *this;
}

} // namespace tallybox::tables
