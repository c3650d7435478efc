// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// Tab completion at the prompt: the built-in function names (from the engine's own table)
// and the variables given a value so far.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tallybox::cli {

struct Completion
{
    std::string replacement;          // the word becomes this; empty: leave it
    std::vector<std::string> choices; // shown when the word cannot grow
};

// The name being typed ends the text before the cursor.
[[nodiscard]] std::string_view WordBeforeCursor(std::string_view textBeforeCursor);
// Functions complete with their "(". Case is ignored, as in the language.
[[nodiscard]] Completion Complete(std::string_view word, std::span<const std::string> variables);

} // namespace tallybox::cli
