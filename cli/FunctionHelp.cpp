// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "cli/FunctionHelp.h"

#include "cli/Operators.h"
#include "engine/AsciiText.h"
#include "engine/EvalObject.h"
#include "engine/FigConstants.h"

#include <array>

namespace tallybox::cli {

namespace {

void ReplaceAll(std::string& s, std::string_view from, std::string_view to)
{
    // The next search starts after the inserted text, so a replacement that itself contains `from`
    // is not replaced again, as with "-" becoming "\-" in Roff.
    for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// The help's marks: {{expr | X=3 ~ value}} and [[expr ~ value]].
std::string FillMarks(std::string text)
{
    // Double-brace marks are filled first, as whole "expr gives value" phrases; double-bracket
    // marks follow and become the value alone.
    for (const auto& [open, close, full] :
         std::array{std::tuple{"{{", "}}", true}, std::tuple{"[[", "]]", false}}) {
        // After each replacement `at` sits past the inserted text and the search resumes there; an
        // opening mark with no closing one ends the pass and is left as written.
        for (auto at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
            const auto end = text.find(close, at);
            if (end == std::string::npos)
                break;
            std::string body = text.substr(at + 2, end - at - 2);
            std::string value;
            // The " ~ " split comes before the " | " split, so the bar is only looked for in the
            // expression; "{{X*2 | X=3 ~ 6}}" becomes "X*2 gives 6 with X=3".
            if (const auto tilde = body.find(" ~ "); tilde != std::string::npos) {
                value = body.substr(tilde + 3);
                body.resize(tilde);
            }
            std::string with;
            if (const auto bar = body.find(" | "); bar != std::string::npos) {
                with = " with " + body.substr(bar + 3);
                body.resize(bar);
            }
            // With no " ~ " the value is empty, so a double-bracket mark disappears and a
            // double-brace mark reads "expr gives " and nothing more.
            const std::string plain = full ? body + " gives " + value + with : value;
            text.replace(at, end + 2 - at, plain);
            at += plain.size();
        }
    }
    return text;
}

std::string FirstSentence(const std::string& text)
{
    const auto stop = text.find(". ");
    // Keeps the period; text without ". " is returned whole.
    return stop == std::string::npos ? text : text.substr(0, stop + 1);
}

std::string Arguments(const ArgRule& rule)
{
    // Only exactly 1 takes the singular.
    const auto count = [](int n) {
        return std::to_string(n) + (n == 1 ? " argument" : " arguments");
    };
    switch (rule.kind) {
    case ArgRule::Exact:
        return "exactly " + count(rule.min);
    case ArgRule::Range:
        // With min 1 and max 3 this gives "1 to 3 arguments".
        return std::to_string(rule.min) + " to " + count(rule.max);
    case ArgRule::AtLeastOne:
        return "one or more arguments";
    case ArgRule::EmptyOnly:
        return "no arguments: empty parentheses";
    }
    return {};
}

std::string Mismatch(const std::string& label)
{
    // Every "%s" in the error template becomes the label.
    std::string message = FigConstants::ParameterMismatch;
    ReplaceAll(message, "%s", label);
    return message;
}

// "RANDOM a b": a number in [a, b).
std::string ExampleValue(std::string_view expected)
{
    // Other expected values are shown as they stand; "RANDOM 0 1" becomes "a number from 0 to
    // below 1, by chance".
    if (!expected.starts_with("RANDOM "))
        return std::string(expected);
    const std::string range(expected.substr(7));
    const auto blank = range.find(' ');
    return "a number from " + range.substr(0, blank) + " to below " + range.substr(blank + 1) +
           ", by chance";
}

std::string Roff(std::string_view text)
{
    std::string out(text);
    // Backslashes are escaped first, so the backslashes that the following replacements add are
    // not doubled.
    ReplaceAll(out, "\\", "\\e");
    ReplaceAll(out, "-", "\\-");
    // Two multibyte UTF-8 characters become roff special-character escapes.
    ReplaceAll(out, "\xCF\x80", "\\(*p"); // pi
    ReplaceAll(out, "\xC3\x97", "\\(mu"); // times
    // A line starting with a period or an apostrophe would be a request.
    if (!out.empty() && (out[0] == '.' || out[0] == '\''))
        out.insert(0, "\\&");
    return out;
}

} // namespace

std::string PlainSummary(std::string_view summary)
{
    // Marks are filled before entities are turned into characters, and "&amp;" comes last, so
    // "&amp;lt;" ends as "&lt;" rather than "<".
    std::string text = FillMarks(std::string(summary));
    for (const auto& [from, to] :
         std::array<std::pair<std::string_view, std::string_view>, 8>{{{"<code>", ""},
                                                                       {"</code>", ""},
                                                                       {"&pi;", "\xCF\x80"},
                                                                       {"&times;", "\xC3\x97"},
                                                                       {"&lt;", "<"},
                                                                       {"&gt;", ">"},
                                                                       {"&quot;", "\""},
                                                                       {"&amp;", "&"}}})
        ReplaceAll(text, from, to);
    // A backslash before a quote is dropped, leaving the plain quote.
    ReplaceAll(text, "\\\"", "\"");
    return text;
}

std::string FunctionList(std::string_view filter)
{
    std::string out;
    for (const BuiltinRow& row : BuiltinTable()) {
        // A row is skipped only when the filter is non-empty, its name does not contain the filter
        // ignoring case, and its family's name is not the filter ignoring case; so a family's name
        // lists that whole family.
        if (!filter.empty() && LowerAscii(row.name).find(LowerAscii(filter)) == std::string::npos &&
            !EqualsIgnoreCase(FamilyName(row.family), filter))
            continue;
        std::string_view forms = row.forms;
        std::string first(forms.substr(0, forms.find('\n')));
        // The first call form is padded to 34 columns so that the summaries line up; a longer form
        // is followed by two spaces instead.
        if (first.size() < 34)
            first.resize(34, ' ');
        else
            first += "  ";
        out += first + FirstSentence(PlainSummary(row.summary)) + "\n";
        // Each further call form goes on its own line below, with no summary.
        for (auto nl = forms.find('\n'); nl != std::string_view::npos; nl = forms.find('\n')) {
            forms.remove_prefix(nl + 1);
            out += std::string(forms.substr(0, forms.find('\n'))) + "\n";
        }
    }
    return out;
}

std::string_view ResultKind(const BuiltinRow& row)
{
    // A random example is not evaluated, since its value is left to chance; it counts as a number.
    if (row.expected.starts_with("RANDOM "))
        return "a number";
    TccEvalObject ev;
    // An EngineError thrown while setting or evaluating the example is caught below, and the
    // result then counts as a number.
    ev.ErrorException = true;
    try {
        ev.SetExpression(std::string(row.example));
        // Only Boolean and Text have words of their own; every other kind counts as a number.
        switch (ev.Evaluate().GetKind()) {
        case Variant::Kind::Boolean:
            return "True or False";
        case Variant::Kind::Text:
            return "a text";
        default:
            return "a number";
        }
    } catch (const EngineError&) {
        return "a number";
    }
}

std::optional<std::string> DescribeFunction(std::string_view name)
{
    std::string call(name);
    // A "(" is appended when missing, so "NAME" and "NAME(" find the same row.
    if (call.empty() || call.back() != '(')
        call += '(';
    const BuiltinRow* row = FindBuiltin(call);
    if (!row)
        return std::nullopt;
    std::string out = std::string(row->forms) + "\n";
    out += "  " + PlainSummary(row->summary) + "\n";
    out += "  Family: " + std::string(FamilyName(row->family)) + ".\n";
    out += "  Arguments: " + Arguments(row->rule) + ".\n";
    out += "  Result: " + std::string(ResultKind(*row)) + ".\n";
    out += "  Errors: \"" + Mismatch(row->CountLabel()) + "\" for a wrong number of arguments";
    // When the guard label equals the count label, one message covers both a wrong count and a
    // wrong value; otherwise the second message is named separately.
    out += row->GuardLabel() == row->CountLabel()
               ? " or a value it cannot take"
               : "; \"" + Mismatch(row->GuardLabel()) + "\" for a value it cannot take";
    out += " (code " + std::to_string(row->code) + ").\n";
    out +=
        "  Example: " + std::string(row->example) + " gives " + ExampleValue(row->expected) + "\n";
    return out;
}

std::string OperatorsRoff()
{
    std::string out;
    for (const OperatorRow& row : kOperators)
        out += ".IP \"\\fB" + Roff(row.symbols) + "\\fR\" 16\n" + Roff(row.meaning) + " (" +
               Roff(row.example) + " is " + Roff(row.expected) + ")\n";
    return out;
}

std::string FunctionsManPage(std::string_view version)
{
    std::string out =
        ".\\\" SPDX-FileCopyrightText: The Tallybox authors\n"
        ".\\\" SPDX-License-Identifier: MIT\n"
        ".\\\" Made from the table of built-ins when the programs are built.\n"
        ".TH TALLYBOX-FUNCTIONS 7 \"2026-12-16\" \"Tallybox " +
        std::string(version) +
        "\" \"Tallybox\"\n"
        ".SH NAME\n"
        "tallybox-functions \\- the built-in functions of Tallybox expressions\n"
        ".SH DESCRIPTION\n"
        "Each function is called by its name followed at once by\n"
        ".BR ( ;\n"
        "names ignore case.\n"
        "Arguments are separated by\n"
        ".B ,\n"
        "or, where the comma is the decimal separator, by\n"
        ".BR ; .\n"
        "A function given a wrong number of arguments, or a value it cannot take, fails\n"
        "with its parameter mismatch error, which names it.\n"
        "The same entries are printed by\n"
        ".B tallybox\\-eval \\-\\-describe\n"
        ".IR name .\n";
    std::string_view family;
    for (const BuiltinRow& row : BuiltinTable()) {
        // A heading is written whenever the family differs from the previous row's, so the table's
        // order decides the sections: rows of one family placed apart would get two headings.
        if (FamilyName(row.family) != family) {
            family = FamilyName(row.family);
            out += ".SH " + UpperAscii(family) + " FUNCTIONS\n";
        }
        std::string_view forms = row.forms;
        out += ".TP\n";
        // The first form follows .TP and each further one gets .TQ, so all forms share one tag; a
        // last form with no newline takes the rest of the text.
        for (bool first = true; !forms.empty(); first = false) {
            const auto nl = forms.find('\n');
            out += std::string(first ? "" : ".TQ\n") + ".B " + Roff(forms.substr(0, nl)) + "\n";
            forms.remove_prefix(nl == std::string_view::npos ? forms.size() : nl + 1);
        }
        out += Roff(PlainSummary(row.summary)) + "\n";
        out += ".br\nArguments: " + Roff(Arguments(row.rule)) +
               "; result: " + Roff(ResultKind(row)) + ".\n";
        std::string errors = Mismatch(row.CountLabel());
        if (row.GuardLabel() != row.CountLabel())
            errors += " (a wrong count), " + Mismatch(row.GuardLabel()) + " (a wrong value)";
        out += ".br\nErrors: " + Roff(errors) + "; code " + std::to_string(row.code) + ".\n";
        out += ".br\nExample: \\fB" + Roff(row.example) + "\\fR gives \\fB" +
               Roff(ExampleValue(row.expected)) + "\\fR.\n";
    }
    out += ".SH SEE ALSO\n.BR tallybox\\-eval (1),\n.BR tallybox (1)\n";
    return out;
}

} // namespace tallybox::cli
