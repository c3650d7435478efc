// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "cli/Options.h"

#include "ProjectVersion.h"
#include "cli/LineIO.h"
#include "cli/Operators.h"
#include "engine/Parser1.h"

#include <cerrno>
#include <cstdlib>
#include <getopt.h>
#include <string_view>

namespace tallybox::cli {

// One screen: what a user of bc would trip over comes first.
std::string Usage()
{
    return "usage: tallybox-eval [OPTION]... [--] [EXPRESSION]...\n"
           "Prints the value of each EXPRESSION, or else of each line of the input.\n"
           "  -a, --angle=UNIT         deg (default), rad or grad for trigonometry\n"
           "  -b, --bool=STYLE         show truth as boolean (-1/0), numeric (1/0) or string\n"
           "  -s, --set=NAME=VALUE     give a variable a value first (repeatable)\n"
           "  -f, --file=FILE          read lines from FILE, - for stdin (repeatable)\n"
           "      --strict             an unset name or an open parenthesis is an error\n"
           "  -q, --quiet              no note when an unset name is read as text\n"
           "      --decimal-point=.|,  read and write numbers so, whatever the locale\n"
           "      --inline-errors      print \"error: MESSAGE\" in place of a failed result\n"
           "      --max-line-bytes=N   refuse longer lines (default 64 MiB)\n"
           "      --functions [FILTER], --describe NAME: the built-ins; one in full\n"
           "  -h, --help; -V, --version\n"
           "Input lines: # starts a comment; NAME := EXPRESSION stores the value in NAME;\n"
           "Ans holds the last result; quit or exit ends. Input and output are UTF-8;\n"
           "a line feed, carriage return or NUL in a result is written \\n, \\r or \\0.\n"
           "At the prompt: help [NAME], strict on|off, Tab completes, Ctrl-C cancels.\n"
           "Operators, tightest first: " +
           OperatorLevels() +
           "\n"
           "Unlike bc: ^ groups from the left (2^3^2 = 64); ** is a power of ten\n"
           "(2**3 = 2000); % is percent (50% = 0.5); True is -1; & joins texts; where the\n"
           "decimal point is a comma, ; separates arguments (max(1,5;2) = 2).\n"
           "Exit status: 0 all lines gave a value, 1 some expression failed, 2 bad usage\n"
           "or a read or write error. A closed output pipe ends it quietly (SIGPIPE).\n";
}

namespace {

// Codes for the options that have no short letter. Starting at 256 puts them above every value a
// short option can return as a char, so TakeOption's switch can never mistake one for a letter.
enum LongOnly : int
{
    kDecimalPoint = 256,
    kInlineErrors,
    kStrict,
    kMaxLineBytes,
    kFunctions,
    kDescribe,
};

// Each long name maps to the value getopt_long returns for it: a short letter where there is one,
// so --angle and -a land in the same case. The all-null entry ends the table, as getopt_long
// requires.
constexpr option kLongOptions[] = {
    {"angle", required_argument, nullptr, 'a'},
    {"bool", required_argument, nullptr, 'b'},
    {"set", required_argument, nullptr, 's'},
    {"file", required_argument, nullptr, 'f'},
    {"decimal-point", required_argument, nullptr, kDecimalPoint},
    {"inline-errors", no_argument, nullptr, kInlineErrors},
    {"strict", no_argument, nullptr, kStrict},
    {"quiet", no_argument, nullptr, 'q'},
    {"max-line-bytes", required_argument, nullptr, kMaxLineBytes},
    {"functions", no_argument, nullptr, kFunctions},
    {"describe", required_argument, nullptr, kDescribe},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

// A leading ':' lets getopt report a missing value apart from an unknown option.
constexpr const char* kShortOptions = ":a:b:s:f:qhV";

// Reports one line on stderr and returns kExitTrouble (2), so every caller can hand the result
// straight back as the stop status.
int UsageError(const std::string& message)
{
    ReportError(message + " (try --help)");
    return kExitTrouble;
}

// The option as the user wrote it, for the messages: getopt names an unknown short option
// in optopt; a long one, or one that lacks its value, is the argument just read.
std::string Spelling(int opt, char** argv)
{
    // With the leading ':' in kShortOptions, an unknown option comes back as '?' and a missing
    // value as ':'. Only a '?' with optopt in 1..255 is spelled from optopt; anything else takes
    // the argument word, cut at '=', so "--colour=red" is named "--colour".
    if (opt == '?' && optopt > 0 && optopt < 256)
        return std::string("-") + static_cast<char>(optopt);
    const std::string_view word = argv[optind - 1];
    return std::string(word.substr(0, word.find('=')));
}

// Only 'a' and 'b' reach here; any opt other than 'a' is handled as --bool. Names must match
// exactly, so "Deg" is refused. nullopt means parsing goes on.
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
    // arg is null for the options declared no_argument; value is then empty.
    const std::string_view value = arg ? arg : "";
    switch (opt) {
    case 'a':
    case 'b':
        return TakeChoice(opt, value, o);
    case 's': {
        // The split is at the first '=', so the value may hold '=' itself: "x=a=b" gives the name
        // "x" and the value "a=b". eq == 0 refuses "=5", which has no name.
        const auto eq = value.find('=');
        if (eq == std::string_view::npos || eq == 0)
            return UsageError("--set takes NAME=VALUE, not '" + std::string(value) + "'");
        std::string name(value.substr(0, eq)), ignored;
        int next = 0;
        // ReadIdentifier, started at position 1, must stop with next at name.size()+1, one past
        // the whole name, so the name is read as a single piece with nothing left over. A name
        // ending in '(' is refused as well.
        if (!ReadIdentifier(name, 1, ignored, next) || next != static_cast<int>(name.size()) + 1 ||
            name.back() == '(')
            return UsageError("--set takes a variable's name, not '" + name + "'");
        // Repeated --set options are all kept, in the order given; nothing here merges duplicate
        // names.
        o.sets.emplace_back(std::move(name), value.substr(eq + 1));
        return std::nullopt;
    }
    case 'f':
        o.files.emplace_back(value);
        return std::nullopt;
    case kDecimalPoint:
        if (value != "." && value != ",")
            return UsageError("--decimal-point takes . or , not '" + std::string(value) + "'");
        // Safe to index because the check above leaves only "." or ",".
        o.decimalPoint = value[0];
        return std::nullopt;
    case kInlineErrors:
        o.inlineErrors = true;
        return std::nullopt;
    case kStrict:
        o.strict = true;
        return std::nullopt;
    case 'q':
        o.quiet = true;
        return std::nullopt;
    case kMaxLineBytes: {
        char* end = nullptr;
        errno = 0;
        // Each test refuses a different input: an empty value, trailing text such as "10k" (end
        // not at '\0'), overflow (errno set), a leading '-' (which strtoull would negate into a
        // huge value rather than reject), and zero.
        const unsigned long long n = std::strtoull(arg ? arg : "", &end, 10);
        if (value.empty() || *end != '\0' || errno != 0 || value[0] == '-' || n == 0)
            return UsageError("--max-line-bytes takes a number of bytes, not '" +
                              std::string(value) + "'");
        o.maxLineBytes = static_cast<std::size_t>(n);
        return std::nullopt;
    }
    case kFunctions:
        o.listFunctions = true;
        return std::nullopt;
    case kDescribe:
        o.describe = std::string(value);
        return std::nullopt;
    case 'h':
        // --help and --version print at once and stop parsing; the status is whatever WriteNow
        // returns.
        return WriteNow(Usage());
    case 'V':
        return WriteNow("tallybox-eval " PROJECT_VERSION_STRING "\n"
                        "Copyright (c) The Tallybox authors. License: MIT, with NO WARRANTY.\n");
    // getopt_long returns ':' only because kShortOptions starts with ':'.
    case ':':
        return UsageError("option " + Spelling(opt, argv) + " needs a value");
    default:
        return UsageError("unknown option '" + Spelling(opt, argv) + "'");
    }
}

} // namespace

// Options are taken in order, and the first one that yields a status ends parsing, so later
// options are never looked at. For example, "--help --bogus" prints the help and raises no
// complaint about --bogus.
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
    Options& o = parsed.options;
    // The words from optind on are the operands left after getopt_long has read the options.
    for (int i = optind; i < argc; ++i)
        o.expressions.emplace_back(argv[i]);
    // --functions with zero or one word treats that word as the filter: "--functions sin" lists
    // with the filter "sin" and runs no expression. Two or more words are a usage error.
    if (o.listFunctions && o.expressions.size() <= 1) {
        // --functions FILTER: the filter is the one word after it.
        o.functionFilter = o.expressions.empty() ? "" : o.expressions.front();
        o.expressions.clear();
    } else if (o.listFunctions) {
        parsed.exitNow = UsageError("--functions takes one FILTER at most");
    }
    // This check runs even when exitNow is already set, so both messages can be printed; the
    // status is 2 either way.
    if (!o.files.empty() && !o.expressions.empty())
        parsed.exitNow = UsageError("give expressions or --file, not both");
    return parsed;
}

} // namespace tallybox::cli
