// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// tallybox-eval: evaluates expressions from the command line, from files or from standard
// input, or at an interactive prompt.
#include "cli/LineIO.h"
#include "cli/Options.h"
#include "cli/Prompt.h"
#include "cli/Session.h"
#include "engine/EvalObject.h"

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <string>
#include <unistd.h>

using namespace tallybox;
using namespace tallybox::cli;

namespace {

// The regional settings of the C library's locale: numbers from LC_NUMERIC, money from
// LC_MONETARY as a whole. A locale without a currency (C, POSIX) keeps the defaults.
NumberFormat FormatFromLocale()
{
    NumberFormat f;
    std::setlocale(LC_ALL, "");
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

void Configure(TccEvalObject& ev, const Options& o)
{
    ev.ErrorException = true;
    ev.Format = FormatFromLocale();
    if (o.decimalPoint)
        ev.Format.DecimalSeparator = *o.decimalPoint;
    ev.AngleUnit = o.angle;
    ev.BoolStyle = o.boolStyle;
}

// --set, in order; false after reporting a bad one.
bool ApplySets(Session& session, TccEvalObject& ev, const Options& o)
{
    for (const auto& [name, value] : o.sets) {
        try {
            session.SetVariable(name, value);
        } catch (const EngineError&) {
            ReportError(ev.LastError());
            return false;
        }
    }
    return true;
}

// Expressions as arguments, in the language alone: the first failure ends the run.
int RunArguments(Session& session, const Options& o)
{
    Output out(false);
    for (const std::string& expression : o.expressions) {
        const Session::Result r = session.Evaluate(expression);
        if (r.kind == Session::Result::Kind::Failed) {
            out.Flush();
            ReportError(r.text);
            return kExitFailed;
        }
        out.Line(r.text);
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
    Output& out;
    bool inlineErrors;
    int status = kExitOk;
    bool quit = false;

    // One input, line by line; reading goes on after a failed line.
    void Read(int fd, const std::string& file)
    {
        LineReader reader(fd);
        std::string line;
        for (LineReader::Got got; !quit && (got = reader.Next(line)) != LineReader::Got::End;) {
            const Session::Result r =
                got == LineReader::Got::Line
                    ? session.Run(line)
                    : Session::Result{Session::Result::Kind::Failed, "Out of memory"};
            const std::string place = Place(file, reader.LineNumber());
            try {
                Show(r, place);
            } catch (const std::bad_alloc&) {
                Show({Session::Result::Kind::Failed, "Out of memory"}, place);
            }
        }
    }

    void Show(const Session::Result& r, const std::string& place)
    {
        switch (r.kind) {
        case Session::Result::Kind::Skipped:
        case Session::Result::Kind::Help:
            return;
        case Session::Result::Kind::Quit:
            quit = true;
            return;
        case Session::Result::Kind::Value:
            out.Line(r.text);
            return;
        case Session::Result::Kind::Failed:
            status = kExitFailed;
            if (inlineErrors) {
                out.Line("error: " + r.text);
                return;
            }
            out.Flush(); // the two streams stay in order on a terminal
            ReportError(place + r.text);
            return;
        }
    }
};

// Each file in turn ("-" is standard input); a file that cannot be read ends the run.
int RunFiles(Session& session, const Options& o, const std::vector<std::string>& files)
{
    Output out(isatty(STDIN_FILENO) || isatty(STDOUT_FILENO));
    BatchRun run{session, out, o.inlineErrors};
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
            f.file = file;
            throw;
        }
        ::close(fd);
    }
    out.Flush();
    return run.status;
}

int Run(Session& session, TccEvalObject& ev, const Options& o)
{
    try {
        if (!o.expressions.empty())
            return RunArguments(session, o);
        if (!o.files.empty())
            return RunFiles(session, o, o.files);
        if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO))
            return RunPrompt(session, ev);
        return RunFiles(session, o, {"-"});
    } catch (const IOFailure& f) {
        return ReportIOFailure(f);
    } catch (const std::bad_alloc&) {
        // Every line catches its own; this is what is left when even that had no room.
        ReportError("Out of memory");
        return kExitTrouble;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
    if (parsed.exitNow)
        return *parsed.exitNow;
    const Options& o = parsed.options;
    const bool prompt =
        o.expressions.empty() && o.files.empty() && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
    TccEvalObject ev;
    Configure(ev, o);
    Session session(ev, prompt ? Session::Where::Prompt : Session::Where::Batch);
    if (!ApplySets(session, ev, o))
        return kExitFailed;
    return Run(session, ev, o);
}
