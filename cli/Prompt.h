// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// The interactive session on a terminal: line editing, a history kept between sessions,
// Tab completion, and Ctrl-C.
#include "cli/Options.h"
#include "cli/Session.h"
#include "cli/Text.h"

#include <string>

namespace tallybox::cli {

// $XDG_STATE_HOME/tallybox/eval_history, with ~/.local/state in place of an unset or
// relative XDG_STATE_HOME; empty when neither is known.
[[nodiscard]] std::string HistoryPath();

// Runs the prompt until Ctrl-D or quit; the exit status. Throws IOFailure.
[[nodiscard]] int RunPrompt(Session& session, TccEvalObject& ev, const OutputText& text,
                            const Options& options);

} // namespace tallybox::cli
