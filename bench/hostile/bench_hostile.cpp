// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The heavy shapes of expression an attacker would type, each evaluated with the evaluator's
// own limits in a child process of its own; the table gives the result or the error, the CPU
// time and the peak resident memory of each. Every expression of at most 64 KB should end
// within 1 s of CPU and 512 MB.
//
//   bench_hostile [NAME-PART]   runs the cases whose name contains NAME-PART (all without)
#include "cli/Session.h"
#include "engine/EvalObject.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace tallybox;

namespace {

// One benchmark row: the name that the command-line filter matches, a builder for the expression
// text, and an optional step that prepares the evaluator before the expression is set.
struct Case
{
    const char* name;
    // Only the child calls this, after setup, so the large text is built in the child and counts
    // toward the child's peak memory rather than the parent's.
    std::function<std::string()> expression;
    std::function<void(TccEvalObject&)> setup = nullptr;
};

// Joins the given number of copies of part, with glue between neighbours. Zero copies give an
// empty string. For example, Repeat("a", 3, "&") gives "a&a&a".
std::string Repeat(const std::string& part, std::size_t times, const std::string& glue = "")
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i) {
        if (i > 0)
            out += glue;
        out += part;
    }
    return out;
}

// As many copies of part, joined by glue, as fit into bytes.
std::string Fill(const std::string& part, std::size_t bytes, const std::string& glue)
{
    // n copies take n·part + (n−1)·glue bytes, so n = (bytes + glue) / (part + glue) is the
    // largest count that fits. For example, part "1", glue "+" and 65536 bytes give 32768 copies,
    // which is 65535 bytes.
    return Repeat(part, (bytes + glue.size()) / (part.size() + glue.size()), glue);
}

// A shared fragment, a rept call with a count of 100000000, that serves as the large text operand
// in many cases.
const std::string R = R"(rept("x",100000000))";
constexpr std::size_t k64K = 64 * 1024;

// Cases run and print in this order. An entry with a third member runs that setup on the evaluator
// before its expression is built and set.
const std::vector<Case> kCases = {
    {"concat-chain", [] { return "len(" + Repeat(R, 5, "&") + ")"; }},
    {"concat-append", [] { return R + Repeat(R"(&"a")", 100); }},
    {"substitute-grow",
     [] { return R"(len(substitute(rept("a",100000),"a",rept("b",100000),0)))"; }},
    {"substitute-dense", [] { return R"(len(substitute(rept("ab",50000000),"ab","c",0)))"; }},
    {"substitute-1char", [] { return "len(substitute(" + R + R"(,"x","y",0)))"; }},
    {"concat-1MB", [] { return Fill(R"("a")", 1 << 20, "&"); }},
    {"concat-64K", [] { return Fill(R"("a")", k64K, "&"); }},
    {"texts-alive", [] { return Repeat("if(1=1," + R + ",", 30) + "\"\"" + Repeat(")", 30); }},
    {"texts-built", [] { return Fill("len(" + R + ")", k64K, "+"); }},
    {"concatenate-many",
     [] { return "len(concatenate(" + Fill(R"(rept("y",1000000))", 60000, ",") + "))"; }},
    {"upper-lower", [] { return "len(upper(lower(proper(trim(clean(" + R + "))))))"; }},
    {"search-long", [] { return "search(\"y\"," + R + ",1)"; }},
    // Short texts that make a routine walk a long one: a late instance, a long near-miss
    // part, a growing substitution with many hits, a long card number.
    {"substitute-last", [] { return R"(substitute(rept("ab",50000000),"ab","ba",50000000)="x")"; }},
    {"substitute-grow-many",
     [] { return R"(len(substitute(rept("ab",25000000),"b",rept("c",3),0)))"; }},
    {"search-near-miss", [] { return R"(search(rept("a",5000)&"b",rept("a",99990000)&"b",1))"; }},
    {"search-long-part", [] { return R"(search(rept("a",50000)&"b",rept("a",99000000),1))"; }},
    {"find-near-miss", [] { return R"(find(rept("a",5000)&"b",rept("a",99990000)&"b",1))"; }},
    {"creditcard-long", [] { return R"(creditcardtype(rept("4",99999999)))"; }},
    {"exact-long", [] { return "exact(" + R + "," + R + ")"; }},
    {"vdb-walks",
     [] { return "sum(" + Repeat("vdb(1e300,0,1000000,0,1000000,0.0000001,1)", 40, ",") + ")"; }},
    {"vdb-switch", [] { return Fill("vdb(1e300,0,1000000,0,1000000,2,0)", k64K, "+"); }},
    {"ddb-walks", [] { return Fill("ddb(1e300,0,1000000,1000000,2)", k64K, "+"); }},
    {"db-walks", [] { return Fill("db(1e300,1,1000000,1000001,6)", k64K, "+"); }},
    {"ipmt-walks", [] { return Fill("ipmt(0.0000001,1000000,1000000,1000,0,0)", k64K, "+"); }},
    {"rate-64K", [] { return Fill("rate(360,-100,10000,0,0,0.1)", k64K, "+"); }},
    {"combin-64K", [] { return Fill("combin(1754,877)", k64K, "+"); }},
    {"fact-64K", [] { return Fill("fact(170)", k64K, "+"); }},
    {"sum-64K", [] { return Fill("1", k64K, "+"); }},
    {"sum-10MB", [] { return Fill("1", 10 << 20, "+"); }},
    {"nested-sum-10MB",
     [] {
         // Each "1+(" is three bytes and its closing ")" one more, so dividing 10 MiB by 4 gives
         // 2621440 groups and a text of 10485761 bytes.
         const std::size_t n = (10 << 20) / 4;
         return Repeat("1+(", n) + "1" + std::string(n, ')');
     }},
    {"parens-64K", [] { return std::string(k64K / 2, '(') + "1" + std::string(k64K / 2, ')'); }},
    {"signs-64K", [] { return std::string(k64K, '-') + "1"; }},
    {"power-64K", [] { return Fill("2", k64K, "^"); }},
    {"digits-64K", [] { return std::string(k64K, '9'); }},
    {"blanks-64K", [] { return "1+1" + std::string(k64K, ' ') + "+5"; }},
    {"commas-64K", [] { return "sum(" + std::string(k64K, ',') + ")"; }},
    {"var-args-64K", [] { return "var(" + Fill("1e15", k64K, ",") + ")"; }},
    {"median-args-64K",
     [] { return "median(" + Fill("7", k64K, ",") + ")+mode(" + Fill("7", k64K, ",") + ")"; }},
    {"kurt-args-64K", [] { return "kurt(" + Fill("0.1", k64K, ",") + ")"; }},
    {"roman-words-64K",
     [] { return Fill(R"(len(roman(3999)&numbertowords(999999999.99)))", k64K, "+"); }},
    {"functions-nested-64K",
     [] { return Repeat("abs(", k64K / 5) + "1" + std::string(k64K / 5, ')'); }},
    {"variables-60000", [] { return "V0+V59999"; },
     [](TccEvalObject& ev) {
         // Sets the variables directly on the evaluator. The expression then reads only the first
         // and the last.
         for (int i = 0; i < 60000; ++i)
             ev.SetVariable("V" + std::to_string(i), Variant::FromInt(i));
     }},
    // tallybox-eval's --set options, one by one as it takes them.
    {"set-options-60000", [] { return "V0+V59999"; },
     [](TccEvalObject& ev) {
         // Goes through the command-line session in batch mode, so that path's handling of each
         // option is timed too. The message filled by each call is not checked.
         cli::Session session(ev, cli::Session::Where::Batch);
         std::string message;
         for (int i = 0; i < 60000; ++i)
             session.SetVariable("V" + std::to_string(i), std::to_string(i), message);
     }},
    {"long-variable-value", [] { return Fill("X", k64K, "+"); },
     [](TccEvalObject& ev) {
         // A 131072-character text of ones as X. The expression refers to X 32768 times.
         ev.SetVariable("X", Variant::FromText(std::string(128 * 1024, '1')));
     }},
};

// The fixed-size record the child writes into the pipe as raw bytes. Both ends move exactly
// sizeof(Outcome). text holds at most 71 characters plus the terminator.
struct Outcome
{
    std::size_t bytes;
    char text[72];
};

void RunChild(const Case& c, int fd)
{
    // A 30 s CPU limit, soft and hard. Past it, the kernel signals the child, and the parent then
    // shows the row as died.
    rlimit cpu{30, 30};
    setrlimit(RLIMIT_CPU, &cpu);
    TccEvalObject ev;
    ev.ErrorException = true;
    std::string shown;
    // Zeroed, so bytes stays 0 if setup throws before the expression is built.
    Outcome o{};
    try {
        if (c.setup)
            c.setup(ev);
        const std::string expression = c.expression();
        o.bytes = expression.size();
        ev.SetExpression(expression);
        shown = ev.EvaluateText();
    } catch (const EngineError& e) {
        shown = std::string("error: ") + e.what();
    }
    // Truncates to the buffer and always terminates it.
    std::snprintf(o.text, sizeof o.text, "%s", shown.c_str());
    // A short write ends the child with status 3, which the parent reports as died.
    if (write(fd, &o, sizeof o) != static_cast<ssize_t>(sizeof o))
        _exit(3);
    // _exit skips destructors and atexit handlers, so the evaluator's state is not torn down and
    // stdio buffers copied from the parent are not flushed a second time.
    _exit(0);
}

} // namespace

int main(int argc, char** argv)
{
    // An optional substring filter. Without it, every case runs.
    const char* only = argc > 1 ? argv[1] : nullptr;
    std::printf("%-22s %9s %8s %9s  %s\n", "case", "bytes", "CPU s", "peak MB", "result");
    for (const Case& c : kCases) {
        if (only && !std::strstr(c.name, only))
            continue;
        // A fresh pipe for each case carries one Outcome from the child.
        int pipes[2];
        if (pipe(pipes) != 0)
            return 1;
        const pid_t pid = fork();
        if (pid == 0) {
            close(pipes[0]);
            // RunChild always ends in _exit, so the child never continues the loop.
            RunChild(c, pipes[1]);
        }
        close(pipes[1]);
        Outcome o{};
        // A read shorter than the record, as when the child dies before writing, leaves the zeroed
        // record marked "(no result)".
        if (read(pipes[0], &o, sizeof o) != static_cast<ssize_t>(sizeof o))
            std::snprintf(o.text, sizeof o.text, "(no result)");
        close(pipes[0]);
        int status = 0;
        rusage usage{};
        // wait4 reaps this child and returns its own usage, so the CPU time and peak memory belong
        // to this case alone.
        wait4(pid, &status, 0, &usage);
        // User plus system time. For example, 0 s 900000 µs of user time and 0 s 200000 µs of
        // system time give 1.10.
        const double cpu =
            static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
            static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        std::string text = o.text;
        // Long results are cut to 57 characters plus "..." so the column stays at 60.
        if (text.size() > 60)
            text = text.substr(0, 57) + "...";
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            text = "(died) " + text;
        // On Linux, ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes.
        std::printf("%-22s %9zu %8.2f %9.1f  %s\n", c.name, o.bytes, cpu,
                    static_cast<double>(usage.ru_maxrss) / 1024.0, text.c_str());
        // Flushed after each row so results appear while later cases are still running.
        std::fflush(stdout);
    }
    return 0;
}
