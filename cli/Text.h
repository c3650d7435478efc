// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// The bridge between the terminal's UTF-8 and the engine's single-byte (Latin-1) texts, and
// the blanks and line breaks a line of input or output may hold.
#include "engine/NumberFormat.h"

#include <optional>
#include <string>
#include <string_view>

namespace tallybox::cli {

// UTF-8 into the engine's characters, in place. A character outside Latin-1, or bytes that
// are not UTF-8, give the message to report instead.
[[nodiscard]] std::optional<std::string> ToEngineText(std::string& text);

// Tabs, form feeds, vertical tabs and carriage returns outside strings become spaces, which
// the engine takes as blanks; one character stays one, so positions do not move.
void BlanksToSpaces(std::string& text);

// The money texts of the locale, which may lie outside Latin-1 (the euro sign, a narrow
// no-break space), stand in the engine's texts for characters of their own; the output puts
// them back.
class OutputText
{
public:
    // Changes the format's money texts to their stand-ins where they need one.
    void TakeMoneyTexts(NumberFormat& format);
    // An engine text as UTF-8; with escapeBreaks, line feed, carriage return and NUL become
    // \n, \r and \0, so that one result stays one line.
    [[nodiscard]] std::string ToUtf8(std::string_view text, bool escapeBreaks) const;
    // Whether ToUtf8 would give the text as it is: ASCII without a break to escape.
    [[nodiscard]] static bool IsPlain(std::string_view text, bool escapeBreaks);

private:
    std::string standsFor_[3]; // what the stand-ins \x80, \x81 and \x82 are written as
};

} // namespace tallybox::cli
