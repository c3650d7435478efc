// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// The command line of tallybox-eval: what the options ask for, read with getopt_long.
#include "engine/EvalObject.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tallybox::cli {

struct Options
{
    TAngleTypes angle = Degrees;
    TBoolStyles boolStyle = ccBoolean;
    std::optional<char> decimalPoint; // unset: the locale's
    bool inlineErrors = false;
    bool strict = false;
    bool quiet = false; // no notes on stderr
    std::size_t maxLineBytes = 64u << 20;
    std::vector<std::pair<std::string, std::string>> sets; // in the order given
    std::vector<std::string> files;                        // "-" is standard input
    std::vector<std::string> expressions;
    bool listFunctions = false; // --functions, with functionFilter
    std::string functionFilter;
    std::optional<std::string> describe; // --describe NAME
};

// Exit statuses, as --help states them.
enum ExitStatus : int
{
    kExitOk = 0,
    kExitFailed = 1,  // an expression failed
    kExitTrouble = 2, // bad usage, or a read or write error
};

// What the command line asks for: run with the options, or stop at once with a status
// (after --help, --version, or a usage error already reported on stderr).
struct ParsedCommandLine
{
    Options options;
    std::optional<int> exitNow;
};

[[nodiscard]] ParsedCommandLine ParseCommandLine(int argc, char** argv);

// The short help, printed by --help and by "help" at the prompt; ends in a newline.
[[nodiscard]] std::string Usage();

} // namespace tallybox::cli
