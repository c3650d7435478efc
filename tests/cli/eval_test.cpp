// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// tallybox-eval as a process: arguments, standard input, files, options, locales, and the
// failures of reading and writing.
#include "ProjectVersion.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <sys/wait.h>

#include <gtest/gtest.h>

namespace {

// What one shell command left behind: its standard output and standard error as raw bytes, and its
// exit status.
struct Outcome
{
    std::string out, err;
    // Stays -1 when the shell did not exit normally, for example when a signal killed it, so no
    // real exit status can be mistaken for it.
    int status = -1;
};

// Reads a whole file in binary mode, so carriage returns and every other byte come back unchanged
// for exact comparison.
std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to)
{
    // The search resumes after the inserted text, so a replacement that itself holds from is not
    // replaced again; replacing "@IN@" with a path leaves the path alone.
    for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// A folder of this test process's own: other test programs run beside it.
std::string MakeFolder()
{
    // mkdtemp overwrites the six X characters in place and creates the folder, so the pattern must
    // be writable, which data() on a std::string gives; without the folder no test could run,
    // hence the abort.
    std::string pattern = ::testing::TempDir() + "cli_eval_XXXXXX";
    if (!::mkdtemp(pattern.data()))
        std::abort();
    // The trailing slash lets file names be appended directly, as in kDir + "in".
    return pattern + "/";
}

// Both are initialised before main runs, in the order written, so kIn can use kDir; every Shell
// call shares these paths.
const std::string kDir = MakeFolder();
const std::string kIn = kDir + "in";

struct RemoveFolderAtExit
{
    // Runs at normal exit as the destructor of a static object, removing the folder and every file
    // the tests left in it; the error_code form keeps a failure from throwing while the program
    // ends.
    ~RemoveFolderAtExit()
    {
        std::error_code ignored;
        std::filesystem::remove_all(kDir, ignored);
    }
} removeFolderAtExit;

// Runs a shell command in a clean environment (only LOCPATH and the given variables), with
// "EVAL" standing for tallybox-eval and "@IN@" for a file holding the input (a mark that no
// expression holds: "IN" alone would turn MIN( or SIN( into a path).
Outcome Shell(std::string command, const std::string& input = "",
              const std::string& env = "LC_ALL=C")
{
    // Output and error go to two files in the folder that every call overwrites, so calls must run
    // one after another and each result is read before the next call.
    const std::string out = kDir + "out", err = kDir + "err";
    // The input file is rewritten on every call, even with empty input, so @IN@ never holds an
    // earlier call's text.
    std::ofstream(kIn, std::ios::binary) << input;
    // Every occurrence of EVAL is replaced, so a command must not hold that word for any other
    // purpose.
    ReplaceAll(command, "EVAL", TALLYBOX_EVAL);
    ReplaceAll(command, "@IN@", kIn);
    // The outer shell of std::system expands $PATH and $LOCPATH before env -i runs, which is how
    // those values survive the emptied environment. The command sits inside single quotes, so
    // commands and their arguments may quote only with double quotes.
    const std::string cmd = "env -i PATH=\"$PATH\" LOCPATH=\"$LOCPATH\" " + env + " sh -c '" +
                            command + "' >" + out + " 2>" + err;
    Outcome r;
    const int raw = std::system(cmd.c_str());
    // std::system returns a wait status, decoded here to the exit code of sh -c, which is that of
    // its last command.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = Slurp(out);
    r.err = Slurp(err);
    return r;
}

// tallybox-eval with the given arguments (quoted as for sh -c '...') and input.
Outcome Eval(const std::string& args, const std::string& input = "",
             const std::string& env = "LC_ALL=C")
{
    // Standard input always comes from the input file, so a case with no input reads an empty file
    // rather than waiting on a terminal.
    return Shell("EVAL " + args + " <@IN@", input, env);
}

// One run of the program: its arguments and standard input, the exact standard output and error
// expected, and the exit status.
struct RunCase
{
    const char* name;
    const char* args;
    const char* input;
    const char* out;
    const char* err; // "@IN@" stands for the input file's path
    int status;
    // Defaulted so most rows run in the C locale; the locale rows give their own, such as
    // LC_ALL=de_DE.UTF-8.
    const char* env = "LC_ALL=C";
};

class Runs : public ::testing::TestWithParam<RunCase>
{
};

TEST_P(Runs, PrintAndReport)
{
    const RunCase& c = GetParam();
    const Outcome r = Eval(c.args, c.input, c.env);
    std::string err = c.err;
    // The input file's path differs on every run, so it is filled into the expected error before
    // comparing.
    ReplaceAll(err, "@IN@", kIn);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, err);
    EXPECT_EQ(r.status, c.status);
}

constexpr const char* kMixed = "1+1\n1/0\n# note\n\n2*3\n";
// Blanks, a comment, an error and a result holding line breaks: one line out for each in.
constexpr const char* kEveryKindOfLine =
    "1+1\n\n  # note\n1/0\n\"a\"&char(10)&\"b\"&char(13)\n\t\n7\n";

// The status stays 1 once any line has failed, even after later successes. quit and exit end
// reading with the status so far, across every file. LineTooLong refuses "12345678901+1", 13 bytes
// against a limit of 10, while LineAtTheLimit runs "1234567+10", exactly 10 bytes, so the limit is
// inclusive. The byte order mark is skipped at the start of each file, so reading the file twice
// prints 3 twice.
INSTANTIATE_TEST_SUITE_P(
    Lines, Runs,
    ::testing::Values(
        RunCase{"ErrorsNameTheirLine", "", kMixed, "2\n6\n",
                "tallybox-eval: 2: Floating point division by zero\n", 1},
        RunCase{"InlineErrorsKeepTheLinesInStep", "--inline-errors", kMixed,
                "2\nerror: Floating point division by zero\n\n\n6\n", "", 1},
        RunCase{"InlineErrorsOneLineOutForEachLineIn", "--inline-errors -f @IN@", kEveryKindOfLine,
                "2\n\n\nerror: Floating point division by zero\na\\nb\\r\n\n7\n", "", 1},
        RunCase{"AllWell", "", "1+2\n\"a\"&\"b\"\r\n2^10", "3\nab\n1024\n", "", 0},
        RunCase{"AssignmentAndLastResult", "", "X := 4\nX*2\nAns+1\n", "4\n8\n9\n", "", 0},
        RunCase{"LastResultReplacesAVariableOfThatName", "-s Ans=5", "Ans*2\nAns*2\n", "10\n20\n",
                "", 0},
        RunCase{"LastResultInAnyCaseAfterFailures", "",
                "2\n3*3\n1/0\n4+\nans+1\n\"Ans\"\nANS&\"!\"\nAns := 7\n5\naNs*2\n",
                "2\n9\n10\nAns\nAns!\n7\n5\n10\n",
                "tallybox-eval: 3: Floating point division by zero\n"
                "tallybox-eval: 4: Type mismatch for Addition. \n",
                1},
        RunCase{"AssignmentToABadName", "", "2X := 1\nAns\n", "",
                "tallybox-eval: 1: Invalid Variable Name. 2X\n"
                "tallybox-eval: 2: Variable not defined: Ans\n",
                1},
        RunCase{"MarksInsideTextAreText", "", "\"a#b\" & \":=\" # note\n\"\"\"#\"\n",
                "a#b:=\n\"#\n", "", 0},
        RunCase{"BlankAndCommentLinesGiveNoLine", "", "  \n\t\n   # x\n7\n", "7\n", "", 0},
        RunCase{"QuitKeepsTheStatusSoFar", "", "1/0\n quit \n2\n", "",
                "tallybox-eval: 1: Floating point division by zero\n", 1},
        RunCase{"Exit", "", "1\nexit\n2\n", "1\n", "", 0},
        RunCase{"ByteOrderMarkSkipped", "",
                "\xEF\xBB\xBF"
                "1+2\n",
                "3\n", "", 0},
        RunCase{"ByteOrderMarkSkippedInAFile", "-f @IN@ -f @IN@",
                "\xEF\xBB\xBF"
                "1+2\n",
                "3\n3\n", "", 0},
        RunCase{"FilesInOrderWithTheirNames", "-f @IN@ --file=-", "1\n1/0\n", "1\n1\n",
                "tallybox-eval: @IN@:2: Floating point division by zero\n"
                "tallybox-eval: 2: Floating point division by zero\n",
                1},
        RunCase{"QuitEndsEveryFile", "-f @IN@ -f @IN@", "1\nquit\n", "1\n", "", 0},
        RunCase{"SettingsApply", "--angle rad --bool string --set X=4", "X*2\n1<2\n", "8\nTrue\n",
                "", 0},
        RunCase{"DecimalPointWhateverTheLocale", "--decimal-point .", "max(1,2)\n1/4\n",
                "2\n0.25\n", "", 0, "LC_ALL=de_DE.UTF-8"},
        RunCase{"CommaLocale", "", "max(1;2,5)\n1/4\n", "2,5\n0,25\n", "", 0, "LC_ALL=de_DE.UTF-8"},
        RunCase{"MoneyKeepsItsLocaleWithAPointForNumbers", "--decimal-point .", "dollar(1234.5)\n",
                "1.234,50 \u20ac\n", "", 0, "LC_ALL=de_DE.UTF-8"},
        RunCase{"DecimalCommaInTheCLocale", "--decimal-point=,", "max(1;2,5)\n", "2,5\n", "", 0},
        RunCase{"LineTooLong", "--max-line-bytes 10", "1+1\n12345678901+1\n2+2\n", "2\n4\n",
                "tallybox-eval: 2: line too long (13 bytes)\n", 1},
        RunCase{"LineTooLongInline", "--inline-errors --max-line-bytes=10", "12345678901+1\n2\n",
                "error: line too long (13 bytes)\n2\n", "", 1},
        RunCase{"LineAtTheLimit", "--max-line-bytes 10", "1234567+10\n", "1234577\n", "", 0}),
    [](const auto& row) { return std::string(row.param.name); });

// Arguments share Ans, so "3 Ans^2" prints 3 then 9. "--" ends the options, letting "-1+0" be an
// expression. The first failing argument stops the run, so 5 after "2 3" is never evaluated.
// Options may also follow expressions, as the last row shows.
INSTANTIATE_TEST_SUITE_P(
    Arguments, Runs,
    ::testing::Values(RunCase{"InOrderWithSettings",
                              "--angle rad --bool string --set X=4 --set \"Y=a b\" -- X*2 \"1<2\" "
                              "\"Y&\\\"!\\\"\" -1+0 Y",
                              "", "8\nTrue\na b!\n-1\na b\n", "", 0},
                      RunCase{"ShortOptions", "-a grad -b numeric -s X=2 \"sin(100)\" \"X<3\"", "",
                              "1\n1\n", "", 0},
                      RunCase{"UpperCaseNames", "\"MIN(4,SIN(90)*3)\"", "", "3\n", "", 0},
                      RunCase{"FirstErrorStopsWithItsMessage", "1+1 \"2 3\" 5", "", "2\n",
                              "tallybox-eval: Syntax Error.  At position : 3\n", 1},
                      RunCase{"LastResultAcrossArguments", "3 Ans^2", "", "3\n9\n", "", 0},
                      RunCase{"ArgumentsAreExpressionsOnly", "\" \"", "", "",
                              "tallybox-eval: Unexpected end of Expression.  At position : 1\n", 1},
                      RunCase{"OptionsAfterExpressions", "1+1 --bool string 1=1", "", "2\nTrue\n",
                              "", 0}),
    [](const auto& row) { return std::string(row.param.name); });

// The first line sets rate; lines two and three read rte, which is never set, so its value is the
// text "rte".
constexpr const char* kTypo = "rate := 5\nif(rte>3,100,0)\nrte&\"!\"\n";
constexpr const char* kTypoNote =
    "tallybox-eval: 2: note: rte is not set; read as the text \"rte\"\n";

// A name nobody set: read as text with a note, or an error with --strict.
INSTANTIATE_TEST_SUITE_P(
    UnsetNames, Runs,
    ::testing::Values(
        RunCase{"NotedTheFirstTime", "", kTypo, "5\n100\nrte!\n", kTypoNote, 0},
        RunCase{"NotedInAFile", "-f @IN@", kTypo, "5\n100\nrte!\n",
                "tallybox-eval: @IN@:2: note: rte is not set; read as the text \"rte\"\n", 0},
        RunCase{"QuietHasNoNote", "--quiet", kTypo, "5\n100\nrte!\n", "", 0},
        RunCase{"QuietShort", "-q", kTypo, "5\n100\nrte!\n", "", 0},
        RunCase{"NoNoteForNamesSetOrInText", "-s Y=2", "Y*2\n\"rte\"\nTrue\nAns\n",
                "4\nrte\n-1\n-1\n", "", 0},
        RunCase{"NoNoteWhenTheLineFails", "", "rte\nrte&\"!\"\n", "rte!\n",
                "tallybox-eval: 1: Variable not defined: rte\n"
                "tallybox-eval: 2: note: rte is not set; read as the text \"rte\"\n",
                1},
        RunCase{"NotedFromArguments", "\"rte&\\\"x\\\"\"", "", "rtex\n",
                "tallybox-eval: note: rte is not set; read as the text \"rte\"\n", 0},
        RunCase{"StrictFailsOnTheLine", "--strict", kTypo, "5\n",
                "tallybox-eval: 2: Variable not defined: rte\n"
                "tallybox-eval: 3: Variable not defined: rte\n",
                1},
        RunCase{"StrictArgument", "--strict 1 \"if(rte>3,1,0)\"", "", "1\n",
                "tallybox-eval: Variable not defined: rte\n", 1},
        RunCase{"StrictOpenParenthesis", "--strict", "(1+2\nmax(1,2\n(1+2)\n", "3\n",
                "tallybox-eval: 1: Unmatched Open Parenthesis.  At position : 4\n"
                "tallybox-eval: 2: Unmatched Open Parenthesis.  At position : 7\n",
                1},
        RunCase{"OpenParenthesisClosedWithoutStrict", "", "(1+2\n", "3\n", "", 0}),
    [](const auto& row) { return std::string(row.param.name); });

// A stored value, and Ans, keep their kind: a truth counts as 1, a text stays a text.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Runs,
    ::testing::Values(
        RunCase{"TruthStaysTruth", "", "x := 3>2\nx*100\nx\nif(x,1,2)\n", "-1\n100\n-1\n1\n", "",
                0},
        RunCase{"TruthAsString", "--bool string", "x := 3>2\nx*100\nAns\n1>2\nAns+1\n",
                "True\n100\n100\nFalse\n1\n", "", 0},
        RunCase{"TruthAsNumber", "--bool numeric", "x := 1<2\nx*100\n", "1\n100\n", "", 0},
        RunCase{"TextStaysText", "", "y := \"abc\"\ny&\"d\"\n\"5\"\nAns&\"!\"\n",
                "abc\nabcd\n5\n5!\n", "", 0},
        RunCase{"NumberStaysNumber", "", "n := 2.5\nn*2\nAns/5\n", "2.5\n5\n1\n", "", 0},
        RunCase{"SetTakesKinds", "-s N=4 -s T=true -s S=\"a b\"", "N*2\nT*3\nS&\"!\"\n",
                "8\n3\na b!\n", "", 0}),
    [](const auto& row) { return std::string(row.param.name); });

// Characters, not bytes: UTF-8 in and out, the engine's Latin-1 between; blanks of every
// kind; line breaks inside a result written so that one result stays one line.
INSTANTIATE_TEST_SUITE_P(
    Characters, Runs,
    ::testing::Values(
        RunCase{"LengthInCharacters", "", "len(\"\303\244\303\266\")\nleft(\"\303\244bc\",1)\n",
                "2\n\303\244\n", "", 0},
        RunCase{"CharWritesUtf8", "", "char(233)\ncode(\"\303\251\")\n", "\303\251\n233\n", "", 0},
        RunCase{"ArgumentsToo", "\"len(\\\"\303\244\303\266\\\")\" \"\\\"\303\251\\\"&char(255)\"",
                "", "2\n\303\251\303\277\n", "", 0},
        RunCase{"OutsideLatin1", "", "len(\"\342\202\254\")\n1 # \342\202\254 in a comment\n",
                "1\n",
                "tallybox-eval: 1: \"\342\202\254\" (U+20AC) at position 6 is not a Latin-1 "
                "character, the only ones the calculator knows\n",
                1},
        RunCase{"InvalidUtf8", "--inline-errors", "\"\303\244\377\"\n\"\300\200\"\n2\n",
                "error: invalid UTF-8 at position 3\nerror: invalid UTF-8 at position 2\n2\n", "",
                1},
        RunCase{"BlanksOfEveryKind", "--inline-errors",
                "\t1+1\n1+1\t# total\nx := \t5\n\t\n\f\n\v\n\r\r\n2*3\r\r\n1\v+1\n2\f*2\n3\r-1\n",
                "2\n2\n5\n\n\n\n\n6\n2\n4\n2\n", "", 0},
        RunCase{"TabsInsideTextStay", "", "len(\"a\tb\")\n", "3\n", "", 0},
        RunCase{"PositionsCountAsTyped", "", "\t2 3\n\"\303\244\" 3\n", "",
                "tallybox-eval: 1: Syntax Error.  At position : 4\n"
                "tallybox-eval: 2: Syntax Error.  At position : 5\n",
                1},
        RunCase{"LineBreaksInAResult", "", "\"a\"&char(10)&\"b\"\n\"c\"&char(13)&char(0)\n",
                "a\\nb\nc\\r\\0\n", "", 0},
        RunCase{"LineBreaksFromArguments", "\"\\\"a\\\"&char(10)\"", "", "a\\n\n", "", 0}),
    [](const auto& row) { return std::string(row.param.name); });

// A usage error is one line on stderr and status 2; nothing runs.
class UsageErrors : public ::testing::TestWithParam<std::pair<const char*, const char*>>
{
};

TEST_P(UsageErrors, OneLineAndStatusTwo)
{
    // Called with empty input, so any output would have to come from the arguments; none is
    // expected.
    const Outcome r = Eval(GetParam().first);
    // Every usage message has the same prefix and " (try --help)" suffix, so the rows hold only
    // the words between.
    EXPECT_EQ(r.err, std::string("tallybox-eval: ") + GetParam().second + " (try --help)\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 2);
}

// An argument starting with a dash is read as an option, so "1 -1" fails with unknown option '-1'.
// Shell replaces @IN@ here as in any command. No name generator is given, so the instances are
// numbered.
INSTANTIATE_TEST_SUITE_P(
    Options, UsageErrors,
    ::testing::Values(
        std::pair{"--angle turns 1", "--angle takes deg, rad or grad, not 'turns'"},
        std::pair{"--frobnicate 1", "unknown option '--frobnicate'"},
        std::pair{"-x 1", "unknown option '-x'"},
        std::pair{"--set X 1", "--set takes NAME=VALUE, not 'X'"},
        std::pair{"1 --bool", "option --bool needs a value"},
        std::pair{"1 -b", "option -b needs a value"},
        std::pair{"--decimal-point \";\" 1", "--decimal-point takes . or , not ';'"},
        std::pair{"-f @IN@ 1", "give expressions or --file, not both"},
        std::pair{"1 -1", "unknown option '-1'"},
        std::pair{"-s 1x=3 1", "--set takes a variable's name, not '1x'"},
        std::pair{"--set \"f(=3\" 1", "--set takes a variable's name, not 'f('"},
        std::pair{"--max-line-bytes 0 1", "--max-line-bytes takes a number of bytes, not '0'"},
        std::pair{"--max-line-bytes -5 1", "--max-line-bytes takes a number of bytes, not '-5'"},
        std::pair{"--functions a b", "--functions takes one FILTER at most"},
        std::pair{"-s X=\"\342\202\254\" 1",
                  "--set X: \"\342\202\254\" (U+20AC) at position 1 is not a Latin-1 "
                  "character, the only ones the calculator knows"}));

// The help, read once for all the tests about it.
const Outcome& HelpOutput()
{
    // A function-local static: the program runs once, on the first call, and every later caller
    // gets the same result.
    static const Outcome help = Eval("--help");
    return help;
}

TEST(Help, OneScreen)
{
    const Outcome& r = HelpOutput();
    EXPECT_EQ(r.status, 0);
    // The short option must print exactly the same text.
    EXPECT_EQ(r.out, Eval("-h").out);
    // At most 24 line breaks and, below, at most 80 bytes on each line, so the help fits one 80 by
    // 24 screen.
    EXPECT_LE(std::count(r.out.begin(), r.out.end(), '\n'), 24);
    std::size_t start = 0;
    // Each pass measures from start to the next line break, so text after the last break is not
    // measured.
    for (auto nl = r.out.find('\n'); nl != std::string::npos; nl = r.out.find('\n', start)) {
        // Widths are counted in bytes, so a character that takes two bytes in UTF-8 uses two of
        // the 80.
        EXPECT_LE(nl - start, 80u) << r.out.substr(start, nl - start);
        start = nl + 1;
    }
}

// A fact the help must state: a name for the test and the text looked for in the help.
struct HelpLine
{
    const char* name;
    const char* text;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print a failing row's
// parameter, showing the text sought instead of the struct's bytes.
void PrintTo(const HelpLine& line, std::ostream* os)
{
    *os << line.text;
}

class HelpShows : public ::testing::TestWithParam<HelpLine>
{
};

// What a user of bc would trip over is in the help.
TEST_P(HelpShows, TheSurprise)
{
    // A plain substring search, so the text may sit anywhere in the help but must appear exactly,
    // case and spacing included.
    EXPECT_NE(HelpOutput().out.find(GetParam().text), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Help, HelpShows,
    ::testing::Values(HelpLine{"Usage", "usage: tallybox-eval"},
                      HelpLine{"PowerGroupsFromTheLeft", "2^3^2 = 64"},
                      HelpLine{"TensExponent", "2**3 = 2000"}, HelpLine{"Percent", "50% = 0.5"},
                      HelpLine{"TrueIsMinusOne", "True is -1"},
                      HelpLine{"Concatenation", "& joins"}, HelpLine{"ExitStatus", "Exit status"},
                      HelpLine{"DecimalPoint", "--decimal-point"}, HelpLine{"Strict", "--strict"},
                      HelpLine{"Quiet", "--quiet"}, HelpLine{"MaxLineBytes", "--max-line-bytes"},
                      HelpLine{"Reference", "--describe NAME"},
                      HelpLine{"LineBreaks", "written \\n, \\r or \\0"},
                      HelpLine{"Operators", "Operators, tightest first: **, ^, * /"}),
    [](const ::testing::TestParamInfo<HelpLine>& paramInfo) {
        return std::string(paramInfo.param.name);
    });

TEST(Version, ShortAndLongAgree)
{
    const Outcome r = Eval("--version");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "tallybox-eval " PROJECT_VERSION_STRING "\n"
                     "Copyright (c) The Tallybox authors. License: MIT, with NO WARRANTY.\n");
    EXPECT_EQ(Eval("-V").out, r.out);
}

// Failures to read or write: a message on stderr and status 2.
struct IOCase
{
    // One command, run through Shell as it stands with its own redirections, and the exact error
    // it must produce.
    const char* name;
    const char* command;
    const char* err;
};

class IOFailures : public ::testing::TestWithParam<IOCase>
{
};

TEST_P(IOFailures, StatusTwoWithTheReason)
{
    // "1\n" is written to the input file so that rows reading it have one line to evaluate; only
    // the error text and the status are checked.
    const Outcome r = Shell(GetParam().command, "1\n");
    EXPECT_EQ(r.err, GetParam().err);
    EXPECT_EQ(r.status, 2);
}

// /dev/full makes every write fail for lack of space, >&- and <&- close the descriptor, and </ or
// -f / hand the program a directory to read; each message must end in the system's text for that
// error.
INSTANTIATE_TEST_SUITE_P(
    Streams, IOFailures,
    ::testing::Values(
        IOCase{"FullDisk", "EVAL 1+1 >/dev/full",
               "tallybox-eval: write error: standard output: No space left on device\n"},
        IOCase{"FullDiskFromInput", "EVAL <@IN@ >/dev/full",
               "tallybox-eval: write error: standard output: No space left on device\n"},
        IOCase{"FullDiskFromAFile", "EVAL -f @IN@ >/dev/full",
               "tallybox-eval: write error: standard output: No space left on device\n"},
        IOCase{"HelpOnAFullDisk", "EVAL --help >/dev/full",
               "tallybox-eval: write error: standard output: No space left on device\n"},
        IOCase{"ClosedOutput", "EVAL 1 >&-",
               "tallybox-eval: write error: standard output: Bad file descriptor\n"},
        IOCase{"DirectoryAsInput", "EVAL </",
               "tallybox-eval: read error: standard input: Is a directory\n"},
        IOCase{"ClosedInput", "EVAL <&-",
               "tallybox-eval: read error: standard input: Bad file descriptor\n"},
        IOCase{"MissingFile", "EVAL -f /nonexistent/x",
               "tallybox-eval: read error: /nonexistent/x: No such file or directory\n"},
        IOCase{"DirectoryAsFile", "EVAL -f / <@IN@",
               "tallybox-eval: read error: /: Is a directory\n"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(IOFailures, ClosedPipeEndsQuietly)
{
    // The reader leaves after one line: SIGPIPE ends the writer (status 141 in the shell),
    // and where SIGPIPE is ignored the writer stops with status 2, without a message.
    const std::string lines = "seq 200000 > @IN@; ";
    // The pipeline's status is head's, so the program's own status is written to a file beside the
    // input, @IN@ becoming its path.
    Outcome r = Shell(lines + "{ EVAL <@IN@; echo $? >@IN@.status; } | head -n 1");
    EXPECT_EQ(r.out, "1\n");
    EXPECT_EQ(r.err, "");
    // 141 is what the shell reports for a process ended by a signal: 128 plus 13, the number of
    // SIGPIPE.
    EXPECT_EQ(Slurp(kIn + ".status"), "141\n");
    // An empty trap action makes the shell and the processes it starts ignore SIGPIPE, so a write
    // to the closed pipe fails with an error instead of ending the program.
    r = Shell(lines + "trap \"\" PIPE; { EVAL <@IN@; echo $? >@IN@.status; } | head -n 1");
    EXPECT_EQ(r.out, "1\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(Slurp(kIn + ".status"), "2\n");
}

// A batch of many lines runs those that depend on no earlier line on a second core: every
// line still reads what the lines before it left, and says so in turn.
TEST(ManyLines, EachAsInTurn)
{
    std::string input, out, err;
    long twice = 0; // Ans, doubled: every value is a whole number or a half
    // Turns a doubled value back into what the program prints: 7 gives "3.5" and 8 gives "4".
    const auto shown = [](long doubled) {
        return std::to_string(doubled / 2) + (doubled % 2 != 0 ? ".5" : "");
    };
    // Over 3000 lines the remainders mix failures, comments, lines that read Ans and lines that
    // read nothing written before them.
    for (long k = 0; k < 3000; ++k) {
        const std::string n = std::to_string(k);
        if (k % 97 == 5) {
            input += "1/0\n";
            err +=
                "tallybox-eval: " + std::to_string(k + 1) + ": Floating point division by zero\n";
            continue;
        }
        // A comment prints nothing and leaves Ans alone; k = 11 is the first such line.
        if (k % 83 == 11) {
            input += "  # note\n";
            continue;
        }
        // The only lines that read an earlier result: k = 7 doubles the 12 that k = 6 left,
        // printing 24.
        if (k % 50 == 7) {
            input += "Ans*2\n";
            twice *= 2;
        } else if (k % 4 == 0) {
            // The square root of k squared is k, so twice is 2k; k*k, at most 2999 squared, fits
            // in a long.
            input += "sqrt(" + std::to_string(k * k) + ")\n";
            twice = 2 * k;
        } else if (k % 4 == 1) {
            // k = 1 gives "1+0.5", that is 1.5, so twice is 3.
            input += n + "+0.5\n";
            twice = 2 * k + 1;
        } else if (k % 4 == 2) {
            // k = 2 gives max(2,3)*2 = 6, so twice is 12.
            input += "max(" + n + ",3)*2\n";
            twice = 4 * std::max(k, 3L);
        } else {
            // k = 3 gives (3-1)/2 = 1, so twice is 2.
            input += "(" + n + "-1)/2\n";
            twice = k - 1;
        }
        out += shown(twice) + "\n";
    }
    const Outcome r = Eval("", input);
    EXPECT_EQ(r.out, out);
    EXPECT_EQ(r.err, err);
    // Status 1 because some lines divided by zero, even though most succeeded.
    EXPECT_EQ(r.status, 1);
}

// True and False are read by every comparison's result: lines after an assignment to one of
// them, in the same read of the input or in later ones, see the new value.
TEST(ManyLines, AfterTrueIsAssigned)
{
    // Both parts repeat one comparison whose result depends on the value of True.
    std::string before, after;
    for (int k = 0; k < 400; ++k)
        before += "(1=1)+5\n";
    for (int k = 0; k < 20000; ++k) // more than one read of the input
        after += "(1=1)+5\n";
    std::string expected;
    for (int k = 0; k < 400; ++k)
        expected += "6\n";
    // The assignment line prints the value it stored.
    expected += "0\n";
    for (int k = 0; k < 20000; ++k)
        expected += "5\n";
    const Outcome r = Eval("", before + "True := 0\n" + after);
    // EXPECT_TRUE on a plain comparison keeps a failure from printing both outputs of about 40 KB;
    // mismatch gives iterators to the first difference, and the message reports that byte's offset
    // instead.
    EXPECT_TRUE(r.out == expected) << "the first difference at byte "
                                   << std::ranges::mismatch(r.out, expected).in1 - r.out.begin();
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

// No allocation failure ends the process: the line that needed it fails, the next go on.
TEST(OutOfMemory, TheLineFailsAndReadingGoesOn)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
    // 300 MB of blanks on one line, under a 300 MB limit of address space.
    Outcome r = Shell("{ head -c 300000000 /dev/zero | tr \"\\0\" \" \"; printf \"\\n1+1\\n\"; } "
                      "| (ulimit -v 300000; EVAL --max-line-bytes 400000000)");
    EXPECT_EQ(r.out, "2\n");
    EXPECT_EQ(r.err, "tallybox-eval: 1: Out of memory\n");
    EXPECT_EQ(r.status, 1);
    // Each rept makes 100,000,000 characters and joining them needs 200,000,000 more, under about
    // 410 MB of address space; only the line number is checked, since the expected message text is
    // not fixed here.
    r = Shell("(ulimit -v 400000; EVAL <@IN@)",
              "rept(\"x\",100000000)&rept(\"x\",100000000)\n1+1\n");
    EXPECT_EQ(r.out, "2\n");
    EXPECT_NE(r.err.find("tallybox-eval: 1: "), std::string::npos) << r.err;
    EXPECT_EQ(r.status, 1);
}

// A line past the default limit is refused without holding it, and reading goes on.
TEST(LongLines, TheDefaultLimitIs64MiB)
{
    // The first line is exactly 64 MiB of spaces, 67108864 bytes, and is accepted as a blank,
    // printing an empty line; the second is one byte longer and is refused, so the limit is
    // inclusive.
    const Outcome r =
        Shell("{ head -c 67108864 /dev/zero | tr \"\\0\" \" \"; printf \"\\n\"; "
              "head -c 67108865 /dev/zero | tr \"\\0\" \" \"; printf \"\\n1+1\\n\"; } "
              "| EVAL --inline-errors");
    EXPECT_EQ(r.out, "\nerror: line too long (67108865 bytes)\n2\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 1);
}

// A locale setting, an expression passed as one argument, and the exact money text it must print.
struct MoneyCase
{
    const char* name;
    const char* env;
    const char* expression;
    const char* money;
};

class Money : public ::testing::TestWithParam<MoneyCase>
{
};

// Money follows LC_MONETARY as a whole, numbers LC_NUMERIC, whatever the separators' length.
TEST_P(Money, FollowsTheMonetaryCategory)
{
    const MoneyCase& c = GetParam();
    // The expression is wrapped in double quotes so it stays one argument; no input is given.
    Outcome r = Eval(std::string("\"") + c.expression + "\"", "", c.env);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, std::string(c.money) + "\n");
}

// The expression's decimal separator follows LC_NUMERIC: rows with a German or French numeric
// locale write 1234567,5, while the row setting only LC_MONETARY writes 1234567.5. LOCPATH passes
// through Shell, so locales built into the folder it names can serve these rows.
INSTANTIATE_TEST_SUITE_P(
    Locales, Money,
    ::testing::Values(
        MoneyCase{"French", "LC_ALL=fr_FR.UTF-8", "dollar(1234567,5)",
                  "1\u202f234\u202f567,50 \u20ac"},
        MoneyCase{"FrenchNegative", "LC_ALL=fr_FR.UTF-8", "dollar(-0,5)", "-0,50 \u20ac"},
        MoneyCase{"German", "LC_ALL=de_DE.UTF-8", "dollar(1234567,5)", "1.234.567,50 \u20ac"},
        MoneyCase{"GermanNumbersOnly", "LC_NUMERIC=de_DE.UTF-8", "dollar(1234567,5)",
                  "$1,234,567.50"},
        MoneyCase{"GermanMoneyOnly", "LC_MONETARY=de_DE.UTF-8", "dollar(1234567.5)",
                  "1.234.567,50 \u20ac"},
        MoneyCase{"American", "LANG=en_US.UTF-8", "dollar(-1234.5)", "-$1,234.50"},
        MoneyCase{"GermanByLang", "LANG=de_DE.UTF-8", "dollar(1234567,5)", "1.234.567,50 \u20ac"},
        // A locale that cannot be loaded, even for a category never read, leaves them all C.
        MoneyCase{"MissingLocale", "LANG=xx_XX.UTF-8", "dollar(1234.5)", "$1,234.50"},
        MoneyCase{"MissingForOneCategory", "LANG=de_DE.UTF-8 LC_TIME=xx_XX.UTF-8", "dollar(1234.5)",
                  "$1,234.50"},
        MoneyCase{"MissingForAll", "LC_ALL=xx_XX.UTF-8 LANG=de_DE.UTF-8", "dollar(1234.5)",
                  "$1,234.50"},
        MoneyCase{"NoCurrency", "LC_ALL=C", "dollar(1234.5)", "$1,234.50"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
