// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// The little JSON the table printer writes: quoted texts, and objects written member by member.
#include <string>
#include <string_view>

namespace tallybox::tables {

// text as a JSON string, quotes included; bytes above 127 pass unchanged.
std::string JsonString(std::string_view text);

// Builds one JSON object: {"key": value, ...}.
class JsonObject
{
public:
    JsonObject& Text(std::string_view key, std::string_view value);
    JsonObject& Number(std::string_view key, long long value);
    JsonObject& Null(std::string_view key);
    JsonObject& Raw(std::string_view key, std::string_view json); // an array or object
    std::string Close() const { return text_ + "}"; }

private:
    JsonObject& Key(std::string_view key);
    std::string text_ = "{";
};

} // namespace tallybox::tables
