// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// tallybox-eval: evaluates expressions from the command line, from files or from standard
// input, or at an interactive prompt.
#include "cli/FunctionHelp.h"
#include "cli/LineIO.h"
#include "cli/Options.h"
#include "cli/Prompt.h"
#include "cli/RunAhead.h"
#include "cli/Session.h"
#include "cli/Text.h"
#include "engine/EvalObject.h"
#include "engine/FigConstants.h"

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <string>
#include <unistd.h>

using namespace tallybox;
using namespace tallybox::cli;

namespace {

// Whether one setting (LC_ALL, or LANG alone) names the locale of every category: loading
// LC_NUMERIC and LC_MONETARY alone then gives what loading them all would, and fails as that
// would. Loading all twelve is a good part of a short run's start-up.
bool OneLocaleForAll()
{
    if (const char* all = std::getenv("LC_ALL"); all && *all)
        return true;
    for (const char* name : {"LC_CTYPE", "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_MONETARY",
                             "LC_MESSAGES", "LC_PAPER", "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE",
                             "LC_MEASUREMENT", "LC_IDENTIFICATION"})
        if (const char* value = std::getenv(name); value && *value)
            return false;
    return true;
}

bool wholeLocale = false;

// Every category: for the prompt (the characters typed) and for the C library's messages.
void LoadWholeLocale()
{
    if (wholeLocale)
        return;
    wholeLocale = true;
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
}

// The regional settings of the C library's locale: numbers from LC_NUMERIC, money from
// LC_MONETARY as a whole. A locale without a currency (C, POSIX) keeps the defaults.
NumberFormat FormatFromLocale(bool prompt)
{
    NumberFormat f;
    if (prompt || !OneLocaleForAll()) {
        wholeLocale = true;
        std::setlocale(LC_ALL, "");
    } else if (!std::setlocale(LC_NUMERIC, "") || !std::setlocale(LC_MONETARY, "")) {
        std::setlocale(LC_NUMERIC, "C"); // all or nothing, as for LC_ALL
        std::setlocale(LC_MONETARY, "C");
    }
    const lconv* lc = std::localeconv();
    if (lc->decimal_point && std::strlen(lc->decimal_point) == 1)
        f.DecimalSeparator = lc->decimal_point[0];
    if (lc->currency_symbol && *lc->currency_symbol) {
        f.CurrencySymbol = lc->currency_symbol;
        if (lc->mon_decimal_point && *lc->mon_decimal_point)
            f.CurrencyDecimalSeparator = lc->mon_decimal_point;
        const bool grouped = lc->mon_grouping && *lc->mon_grouping > 0 &&
                             *lc->mon_grouping != CHAR_MAX && lc->mon_thousands_sep;
        f.ThousandSeparator = grouped ? lc->mon_thousands_sep : "";
        if (lc->frac_digits >= 0 && lc->frac_digits <= 9)
            f.CurrencyDecimals = lc->frac_digits;
        if (lc->p_cs_precedes >= 0 && lc->p_cs_precedes <= 1)
            f.SymbolBefore = lc->p_cs_precedes == 1;
        if (lc->p_sep_by_space >= 0 && lc->p_sep_by_space <= 2)
            f.SymbolSeparatedBySpace = lc->p_sep_by_space != 0;
        f.NegativeInParentheses = lc->n_sign_posn == 0;
    }
    // Numbers are read and written by the engine itself, never by the C library.
    std::setlocale(LC_NUMERIC, "C");
    return f;
}

void Configure(TccEvalObject& ev, OutputText& text, const Options& o, bool prompt)
{
    ev.ErrorException = true;
    ev.Format = FormatFromLocale(prompt);
    if (o.decimalPoint)
        ev.Format.DecimalSeparator = *o.decimalPoint;
    ev.AngleUnit = o.angle;
    ev.BoolStyle = o.boolStyle;
    text.TakeMoneyTexts(ev.Format);
}

// --set, in order; false after reporting a bad one, a usage error.
bool ApplySets(Session& session, TccEvalObject& ev, const OutputText& text, const Options& o)
{
    for (const auto& [name, value] : o.sets) {
        std::string message;
        try {
            if (session.SetVariable(name, value, message))
                continue;
        } catch (const EngineError&) {
            message = text.ToUtf8(ev.LastError(), true);
        }
        ReportError("--set " + name + ": " + message + " (try --help)");
        return false;
    }
    return true;
}

// What a result or a message looks like on the way out.
std::string Shown(const Session::Result& r, const OutputText& text, bool escapeBreaks)
{
    return r.utf8 ? r.text : text.ToUtf8(r.text, escapeBreaks);
}

// The first time each unset name is read as text, a note on stderr.
void ReportNotes(const Session::Result& r, std::string_view place, const Options& o)
{
    if (o.quiet)
        return;
    for (const std::string& name : r.unsetNames)
        ReportError(std::string(place) + "note: " + name + " is not set; read as the text \"" +
                    name + "\"");
}

// Expressions as arguments, in the language alone: the first failure ends the run.
int RunArguments(Session& session, const OutputText& text, const Options& o)
{
    Output out(false);
    for (const std::string& expression : o.expressions) {
        const Session::Result r = session.EvaluateInput(expression);
        if (!r.unsetNames.empty()) {
            out.Flush();
            ReportNotes(r, "", o);
        }
        if (r.kind == Session::Result::Kind::Failed) {
            out.Flush();
            ReportError(Shown(r, text, true));
            return kExitFailed;
        }
        out.Line(Shown(r, text, true));
    }
    out.Flush();
    return kExitOk;
}

// Where a message about a line of input goes: "LINE: " for standard input, "FILE:LINE: "
// for a file.
std::string Place(const std::string& file, long line)
{
    std::string place = file == "-" ? std::string() : file + ":";
    return place + std::to_string(line) + ": ";
}

struct BatchRun
{
    Session& session;
    const TccEvalObject& ev;
    Output& out;
    const OutputText& text;
    const Options& options;
    int status = kExitOk;
    bool quit = false;

    // One input, line by line; reading goes on after a failed line.
    void Read(int fd, const std::string& file)
    {
        LineReader reader(fd, options.maxLineBytes);
        std::optional<RunAhead> ahead;
        if (RunAhead::Helps())
            ahead.emplace(ev);
        unsigned long offered = 0;
        std::string line;
        while (!quit) {
            // The lines on offer are read where they are: no new read while they are.
            if (ahead && !reader.HoldsLine())
                ahead->Finish();
            const LineReader::Got got = reader.Next(line);
            if (got == LineReader::Got::End)
                break;
            using Kind = Session::Result::Kind;
            if (ahead && reader.Fills() != offered && session.MayRunAhead()) {
                offered = reader.Fills();
                ahead->Offer(reader.LineNumber(), reader.Buffered());
            }
            const Session::Result r =
                got == LineReader::Got::Line ? RunLine(ahead, line, reader.LineNumber())
                : got == LineReader::Got::TooLong
                    ? Session::Result{Kind::Failed, LineTooLong(reader.SkippedBytes())}
                    : Session::Result{Kind::Failed, FigConstants::OutOfMemory};
            try {
                Show(r, file, reader.LineNumber());
            } catch (const std::bad_alloc&) {
                Show({Kind::Failed, FigConstants::OutOfMemory}, file, reader.LineNumber());
            }
        }
    }

    Session::Result RunLine(std::optional<RunAhead>& ahead, std::string& line, long number)
    {
        if (ahead)
            if (std::optional<Session::Ahead> done = ahead->Take(number))
                return session.Adopt(std::move(*done));
        return session.Run(line);
    }

    // The place of a line is written only for a message about it.
    void Show(const Session::Result& r, const std::string& file, long line)
    {
        if (!r.unsetNames.empty() && !options.quiet) {
            out.Flush();
            ReportNotes(r, Place(file, line), options);
        }
        switch (r.kind) {
        case Session::Result::Kind::Skipped:
        case Session::Result::Kind::Help:
        case Session::Result::Kind::Said:
            // With --inline-errors every line of input has its line of output.
            if (options.inlineErrors)
                out.Line("");
            return;
        case Session::Result::Kind::Quit:
            quit = true;
            return;
        case Session::Result::Kind::Value:
            if (r.utf8 || text.IsPlain(r.text, true))
                out.Line(r.text); // the usual result, as it is
            else
                out.Line(text.ToUtf8(r.text, true));
            return;
        case Session::Result::Kind::Failed:
            status = kExitFailed;
            if (options.inlineErrors) {
                out.Line("error: " + Shown(r, text, true));
                return;
            }
            out.Flush(); // the two streams stay in order on a terminal
            ReportError(Place(file, line) + Shown(r, text, true));
            return;
        }
    }
};

// Each file in turn ("-" is standard input); a file that cannot be read ends the run.
int RunFiles(Session& session, const TccEvalObject& ev, const OutputText& text, const Options& o,
             const std::vector<std::string>& files)
{
    Output out(isatty(STDIN_FILENO) || isatty(STDOUT_FILENO));
    BatchRun run{session, ev, out, text, o};
    for (const std::string& file : files) {
        if (run.quit)
            break;
        if (file == "-") {
            run.Read(STDIN_FILENO, file);
            continue;
        }
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            throw IOFailure{true, errno, file};
        try {
            run.Read(fd, file);
        } catch (IOFailure& f) {
            ::close(fd);
            if (f.reading) // a write error is about the standard output
                f.file = file;
            throw;
        }
        ::close(fd);
    }
    out.Flush();
    return run.status;
}

int Run(Session& session, TccEvalObject& ev, const OutputText& text, const Options& o)
{
    try {
        if (!o.expressions.empty())
            return RunArguments(session, text, o);
        if (!o.files.empty())
            return RunFiles(session, ev, text, o, o.files);
        if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO))
            return RunPrompt(session, ev, text, o);
        return RunFiles(session, ev, text, o, {"-"});
    } catch (const IOFailure& f) {
        LoadWholeLocale(); // the reason comes from the C library, in the user's language
        return ReportIOFailure(f);
    } catch (const std::bad_alloc&) {
        // Every line catches its own; this is what is left when even that had no room.
        ReportError(FigConstants::OutOfMemory);
        return kExitTrouble;
    }
}

// --functions and --describe: the reference from the table of built-ins.
int RunReference(const Options& o)
{
    if (o.describe) {
        const std::optional<std::string> entry = DescribeFunction(*o.describe);
        if (!entry) {
            ReportError("no built-in function is called '" + *o.describe + "' (try --functions)");
            return kExitFailed;
        }
        return WriteNow(*entry);
    }
    const std::string list = FunctionList(o.functionFilter);
    if (list.empty()) {
        ReportError("no built-in function matches '" + o.functionFilter + "'");
        return kExitFailed;
    }
    return WriteNow(list);
}

} // namespace

int main(int argc, char** argv)
{
    const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
    if (parsed.exitNow)
        return *parsed.exitNow;
    const Options& o = parsed.options;
    if (o.listFunctions || o.describe)
        return RunReference(o);
    const bool prompt =
        o.expressions.empty() && o.files.empty() && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
    TccEvalObject ev;
    OutputText text;
    Configure(ev, text, o, prompt);
    Session session(ev, prompt ? Session::Where::Prompt : Session::Where::Batch);
    session.SetStrict(o.strict);
    if (!ApplySets(session, ev, text, o))
        return kExitTrouble;
    return Run(session, ev, text, o);
}
