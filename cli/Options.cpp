// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "cli/Options.h"

#include "ProjectVersion.h"
#include "cli/LineIO.h"

#include <getopt.h>
#include <string_view>

namespace tallybox::cli {

// One screen: what a user of bc would trip over comes first.
const char* const kUsage =
    "usage: tallybox-eval [OPTION]... [--] [EXPRESSION]...\n"
    "Prints the value of each EXPRESSION, or else of each line of the input.\n"
    "  -a, --angle=UNIT         deg (default), rad or grad for trigonometry\n"
    "  -b, --bool=STYLE         show truth as boolean (-1/0), numeric (1/0) or string\n"
    "  -s, --set=NAME=VALUE     give a variable a value first (repeatable)\n"
    "  -f, --file=FILE          read lines from FILE, - for stdin (repeatable)\n"
    "      --decimal-point=.|,  read and write numbers so, whatever the locale\n"
    "      --inline-errors      print \"error: MESSAGE\" in place of a failed result\n"
    "  -h, --help               show this help\n"
    "  -V, --version            show the version\n"
    "Input lines: # starts a comment; NAME := EXPRESSION stores the value in NAME;\n"
    "Ans holds the last result (replacing any variable Ans); quit or exit ends.\n"
    "At the prompt: help shows this, Tab completes names, Ctrl-C cancels a line.\n"
    "Unlike bc: ^ groups from the left (2^3^2 = 64); ** is a power of ten\n"
    "(2**3 = 2000); % is percent (50% = 0.5); True is -1; & joins texts; where the\n"
    "decimal point is a comma, ; separates arguments (max(1,5;2) = 2).\n"
    "Exit status: 0 all lines gave a value, 1 some expression failed, 2 bad usage\n"
    "or a read or write error. A closed output pipe ends it quietly (SIGPIPE).\n";

namespace {

enum LongOnly : int
{
    kDecimalPoint = 256,
    kInlineErrors,
};

constexpr option kLongOptions[] = {
    {"angle", required_argument, nullptr, 'a'},
    {"bool", required_argument, nullptr, 'b'},
    {"set", required_argument, nullptr, 's'},
    {"file", required_argument, nullptr, 'f'},
    {"decimal-point", required_argument, nullptr, kDecimalPoint},
    {"inline-errors", no_argument, nullptr, kInlineErrors},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

// A leading ':' lets getopt report a missing value apart from an unknown option.
constexpr const char* kShortOptions = ":a:b:s:f:hV";

int UsageError(const std::string& message)
{
    ReportError(message + " (try --help)");
    return kExitTrouble;
}

// The option as the user wrote it, for the messages: getopt names an unknown short option
// in optopt; a long one, or one that lacks its value, is the argument just read.
std::string Spelling(int opt, char** argv)
{
    if (opt == '?' && optopt > 0 && optopt < 256)
        return std::string("-") + static_cast<char>(optopt);
    const std::string_view word = argv[optind - 1];
    return std::string(word.substr(0, word.find('=')));
}

std::optional<int> TakeChoice(int opt, std::string_view value, Options& o)
{
    using Choice = std::pair<std::string_view, int>;
    constexpr Choice kAngles[] = {{"deg", Degrees}, {"rad", Radians}, {"grad", Gradians}};
    constexpr Choice kBools[] = {
        {"boolean", ccBoolean}, {"numeric", ccNumerical}, {"string", ccString}};
    if (opt == 'a') {
        for (const auto& [name, unit] : kAngles)
            if (value == name) {
                o.angle = static_cast<TAngleTypes>(unit);
                return std::nullopt;
            }
        return UsageError("--angle takes deg, rad or grad, not '" + std::string(value) + "'");
    }
    for (const auto& [name, style] : kBools)
        if (value == name) {
            o.boolStyle = static_cast<TBoolStyles>(style);
            return std::nullopt;
        }
    return UsageError("--bool takes boolean, numeric or string, not '" + std::string(value) + "'");
}

// One option with its value; a status when the program stops here.
std::optional<int> TakeOption(int opt, const char* arg, char** argv, Options& o)
{
    const std::string_view value = arg ? arg : "";
    switch (opt) {
    case 'a':
    case 'b':
        return TakeChoice(opt, value, o);
    case 's': {
        const auto eq = value.find('=');
        if (eq == std::string_view::npos || eq == 0)
            return UsageError("--set takes NAME=VALUE, not '" + std::string(value) + "'");
        o.sets.emplace_back(value.substr(0, eq), value.substr(eq + 1));
        return std::nullopt;
    }
    case 'f':
        o.files.emplace_back(value);
        return std::nullopt;
    case kDecimalPoint:
        if (value != "." && value != ",")
            return UsageError("--decimal-point takes . or , not '" + std::string(value) + "'");
        o.decimalPoint = value[0];
        return std::nullopt;
    case kInlineErrors:
        o.inlineErrors = true;
        return std::nullopt;
    case 'h':
        return WriteNow(kUsage);
    case 'V':
        return WriteNow("tallybox-eval " PROJECT_VERSION_STRING "\n");
    case ':':
        return UsageError("option " + Spelling(opt, argv) + " needs a value");
    default:
        return UsageError("unknown option '" + Spelling(opt, argv) + "'");
    }
}

} // namespace

ParsedCommandLine ParseCommandLine(int argc, char** argv)
{
    ParsedCommandLine parsed;
    opterr = 0; // the messages are ours, one line each
    int opt;
    while ((opt = getopt_long(argc, argv, kShortOptions, kLongOptions, nullptr)) != -1) {
        parsed.exitNow = TakeOption(opt, optarg, argv, parsed.options);
        if (parsed.exitNow)
            return parsed;
    }
    for (int i = optind; i < argc; ++i)
        parsed.options.expressions.emplace_back(argv[i]);
    if (!parsed.options.files.empty() && !parsed.options.expressions.empty())
        parsed.exitNow = UsageError("give expressions or --file, not both");
    return parsed;
}

} // namespace tallybox::cli
