// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace tallybox {

// The one error type of the engine and the built-ins: a message and a numeric code
// (the help-context number; 0 where none applies).
class EngineError : public std::runtime_error
{
public:
    EngineError(const std::string& message, int code = 0)
        : std::runtime_error(message)
        , code_(code)
    {}
    int Code() const noexcept { return code_; }

private:
    int code_;
};

// Replaces the first "%s" of a message template.
inline std::string FormatMessage(std::string_view templ, std::string_view arg)
{
    std::string out(templ);
    if (auto at = out.find("%s"); at != std::string::npos)
        out.replace(at, 2, arg);
    return out;
}

} // namespace tallybox
