// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// tallybox-eval: evaluates expressions from the command line or from standard input.
#include "engine/EvalObject.h"

#include <climits>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <iostream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

using namespace tallybox;

namespace {

constexpr const char* kUsage =
    "usage: tallybox-eval [--angle deg|rad|grad] [--bool boolean|numeric|string]\n"
    "                     [--set NAME=VALUE]... [--] [EXPRESSION]...\n"
    "\n"
    "Evaluates each EXPRESSION in order and prints its result on a line of its own.\n"
    "Without EXPRESSION, reads one expression per line from standard input.\n"
    "\n"
    "  --angle UNIT      angle unit of the trigonometric functions (default deg)\n"
    "  --bool STYLE      how a true/false result is shown: boolean (-1/0, default),\n"
    "                    numeric (1/0) or string (True/False)\n"
    "  --set NAME=VALUE  give a variable a value before evaluating\n"
    "  --help            show this help\n"
    "  --version         show the version\n";

int UsageError(const std::string& message)
{
    std::cerr << "tallybox-eval: " << message << " (try --help)\n";
    return 2;
}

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

bool EvaluateLine(TccEvalObject& ev, const std::string& line, std::string& out)
{
    try {
        ev.SetExpression(line);
        out = ev.EvaluateText();
        return true;
    } catch (const EngineError&) {
        out = ev.LastError();
        return false;
    }
}

// Line editing comes from libedit, loaded only for an interactive session so that a
// one-shot evaluation starts as fast as possible.
struct LineEditor
{
    using ReadlineFn = char* (*)(const char*);
    using AddHistoryFn = int (*)(const char*);
    ReadlineFn readline = nullptr;
    AddHistoryFn addHistory = nullptr;

    LineEditor()
    {
        for (const char* lib : {"libedit.so.2", "libedit.so"}) {
            if (void* h = dlopen(lib, RTLD_NOW | RTLD_LOCAL)) {
                readline = reinterpret_cast<ReadlineFn>(dlsym(h, "readline"));
                addHistory = reinterpret_cast<AddHistoryFn>(dlsym(h, "add_history"));
                if (readline)
                    return;
            }
        }
    }

    bool Read(std::string& line)
    {
        if (readline) {
            char* input = readline("> ");
            if (!input)
                return false;
            line = input;
            std::free(input);
            if (addHistory && !line.empty())
                addHistory(line.c_str());
            return true;
        }
        std::cout << "> " << std::flush;
        return static_cast<bool>(std::getline(std::cin, line));
    }
};

int RunStream(TccEvalObject& ev)
{
    int status = 0;
    std::string line, out;
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
        std::cout
            << "Tallybox expression evaluator. Type an expression and press Enter; Ctrl+D ends.\n"
            << std::flush;
        LineEditor editor;
        while (editor.Read(line)) {
            if (line.empty())
                continue;
            if (EvaluateLine(ev, line, out))
                std::cout << out << '\n';
            else {
                std::cout << "error: " << out << '\n';
                status = 1;
            }
            std::cout.flush();
        }
        std::cout << '\n';
        return status;
    }
    std::string buffer;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (EvaluateLine(ev, line, out)) {
            buffer += out;
            buffer += '\n';
        } else {
            std::cout << buffer << std::flush;
            buffer.clear();
            std::cerr << out << '\n';
            status = 1;
        }
        if (buffer.size() > 65536) {
            std::cout << buffer;
            buffer.clear();
        }
    }
    std::cout << buffer << std::flush;
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    TccEvalObject ev;
    ev.ErrorException = true;
    ev.Format = FormatFromLocale();
    std::vector<std::pair<std::string, std::string>> sets;
    std::vector<std::string> expressions;

    bool options = true;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (options && a == "--") {
            options = false;
            continue;
        }
        if (options && a.size() > 1 && a[0] == '-' && a[1] == '-') {
            std::string_view name = a, value;
            bool inlineValue = false;
            if (auto eq = a.find('='); eq != std::string_view::npos && a.substr(0, 5) != "--set") {
                name = a.substr(0, eq);
                value = a.substr(eq + 1);
                inlineValue = true;
            }
            if (name == "--help") {
                std::cout << kUsage;
                return 0;
            }
            if (name == "--version") {
                std::cout << "tallybox-eval 1.0.0\n";
                return 0;
            }
            if (name == "--angle" || name == "--bool" || name == "--set" ||
                a.substr(0, 6) == "--set=") {
                if (a.substr(0, 6) == "--set=") {
                    name = "--set";
                    value = a.substr(6);
                    inlineValue = true;
                }
                if (!inlineValue) {
                    if (i + 1 >= argc)
                        return UsageError(std::string("option ") + std::string(name) +
                                          " needs a value");
                    value = argv[++i];
                }
                if (name == "--angle") {
                    if (value == "deg")
                        ev.AngleUnit = Degrees;
                    else if (value == "rad")
                        ev.AngleUnit = Radians;
                    else if (value == "grad")
                        ev.AngleUnit = Gradians;
                    else
                        return UsageError("--angle takes deg, rad or grad, not '" +
                                          std::string(value) + "'");
                } else if (name == "--bool") {
                    if (value == "boolean")
                        ev.BoolStyle = ccBoolean;
                    else if (value == "numeric")
                        ev.BoolStyle = ccNumerical;
                    else if (value == "string")
                        ev.BoolStyle = ccString;
                    else
                        return UsageError("--bool takes boolean, numeric or string, not '" +
                                          std::string(value) + "'");
                } else {
                    auto eq = value.find('=');
                    if (eq == std::string_view::npos || eq == 0)
                        return UsageError("--set takes NAME=VALUE, not '" + std::string(value) +
                                          "'");
                    sets.emplace_back(value.substr(0, eq), value.substr(eq + 1));
                }
                continue;
            }
            return UsageError("unknown option '" + std::string(a) + "'");
        }
        expressions.emplace_back(a);
    }

    for (const auto& [name, value] : sets) {
        try {
            ev.SetVariable(name, Variant::FromText(value));
        } catch (const EngineError&) {
            std::cerr << ev.LastError() << '\n';
            return 1;
        }
    }

    if (expressions.empty())
        return RunStream(ev);

    std::string out;
    for (const auto& e : expressions) {
        if (!EvaluateLine(ev, e, out)) {
            std::cout.flush();
            std::cerr << out << '\n';
            return 1;
        }
        std::cout << out << '\n';
    }
    return 0;
}
