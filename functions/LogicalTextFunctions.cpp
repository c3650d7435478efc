// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Logical and text built-ins. Every failure here becomes the function's parameter mismatch.
#include "engine/AsciiText.h"
#include "engine/FigConstants.h"
#include "functions/Builtins.h"
#include "functions/common/TextRoutines.h"

#include <cstdint>
#include <string>

namespace tallybox {

namespace cfu = CommonFunctionsUnit;

namespace {

// What and, or and not read: a variable's value (True and False give "1" and "0") or a
// string's own text. Numbers and empty arguments have none.
std::string PopTruthText(BuiltinCall& c)
{
    // For example, the variable True is replaced by its stored value, while a string such as "abc"
    // is returned as its own text.
    Operand t = c.PopToken();
    if (t.Kind() == tkVariable)
        return c.Evaluator().VariableValue(std::string(t.Text()));
    if (t.Kind() == tkString)
        return t.TakeText();
    // CallBuiltin turns this EngineError into the function's parameter mismatch.
    throw EngineError(FigConstants::NotTruthValue);
}

// find and search: where find_text first occurs in within_text from start, counted from
// start; -1 when it does not occur.
std::int64_t FindFrom(const std::string& findText, const std::string& within, std::int32_t start)
{
    // part starts at position start of within and runs to its end.
    const std::string_view part =
        cfu::SubText(within, start, static_cast<std::int64_t>(within.size()));
    // SearchText gives a position counted from 1, and the -1 turns it into characters passed over.
    // For example, find("b", "abcabc", 3): part is "cabc", the match is at 3, and the result is 2.
    // search("B", "abcabc", 1) matches at 2 in "ABCABC" and gives 1.
    return cfu::SearchText(findText, part) - 1;
}

// A routine whose result is no longer than its argument, made in the argument's memory.
void SetFromText(BuiltinCall& c, std::string (*routine)(std::string))
{
    // The argument's size is a bound on the result, so the check can be made before the routine
    // runs. The string is then moved into the routine.
    std::string s = c.PopText();
    c.CheckTextSize(s.size());
    c.SetText(routine(std::move(s)));
}

// part views the caller's popped string, which outlives this call. The copy is made only after the
// size check passes.
void SetPart(BuiltinCall& c, std::string_view part)
{
    c.CheckTextSize(part.size());
    c.SetText(std::string(part));
}

void Fn_true(BuiltinCall& c)
{
    // The single empty entry that EmptyOnly admits is popped and ignored.
    c.PopToken();
    c.SetBool(true);
}

void Fn_false(BuiltinCall& c)
{
    c.PopToken();
    c.SetBool(false);
}

void Fn_if(BuiltinCall& c)
{
    // Arguments come off the stack in the order written, so the condition is popped first.
    const Operand condition = c.PopToken();
    if (condition.Kind() != tkVariable)
        throw EngineError(FigConstants::ConditionNotBoolean);
    bool chooseFirst;
    // This compares the variable's name, not its value. Only a variable named True or False, in
    // any letter case, is accepted.
    if (EqualsIgnoreCase(condition.Text(), "True"))
        chooseFirst = true;
    else if (EqualsIgnoreCase(condition.Text(), "False"))
        chooseFirst = false;
    else
        throw EngineError(FigConstants::ConditionNotBoolean);
    // The first branch is always popped, because the second lies beneath it.
    Operand first = c.PopToken();
    c.SetToken(chooseFirst ? std::move(first) : c.PopToken());
}

void Fn_not(BuiltinCall& c)
{
    const std::string x = PopTruthText(c);
    // The text is compared with the values of True and False. With the values the rows show, not(1
    // > 2) reads "0" and gives True.
    if (EqualsIgnoreCase(x, c.Evaluator().VariableValue("True")))
        c.SetBool(false);
    else if (EqualsIgnoreCase(x, c.Evaluator().VariableValue("False")))
        c.SetBool(true);
    else
        throw EngineError(FigConstants::NotTruthValue);
}

void Fn_and(BuiltinCall& c)
{
    // Only a text equal to the value of False counts as false. Any other string, such as "abc",
    // counts as true here, whereas not rejects it.
    const std::string f = c.Evaluator().VariableValue("False");
    while (c.Count() > 0)
        if (EqualsIgnoreCase(PopTruthText(c), f)) {
            c.SetBool(false); // the rest is not examined
            return;
        }
    // Reached only when every argument has been read and none was false. Entries left by an early
    // return stay on the stack unpopped.
    c.SetBool(true);
}

void Fn_or(BuiltinCall& c)
{
    const std::string f = c.Evaluator().VariableValue("False");
    while (c.Count() > 0)
        if (!EqualsIgnoreCase(PopTruthText(c), f)) {
            c.SetBool(true); // the rest is not examined
            return;
        }
    // Reached only when every argument read equals the value of False.
    c.SetBool(false);
}

void Fn_exact(BuiltinCall& c)
{
    const std::string a = c.PopText();
    const std::string b = c.PopText();
    // A plain byte comparison, so "abc" and "ABC" differ.
    c.SetBool(a == b);
}

void Fn_char(BuiltinCall& c)
{
    // Only the low 8 bits are kept. For example, 321 gives 65 ("A") and -1 gives 255.
    const auto code = static_cast<std::uint32_t>(c.PopInteger());
    c.SetText(std::string(1, static_cast<char>(code & 0xFFu)));
}

void Fn_code(BuiltinCall& c)
{
    const std::string s = c.PopText();
    if (s.size() != 1)
        throw EngineError(FigConstants::NotOneCharacter);
    // Reading the byte as unsigned char gives 0 to 255, so a byte of 200 gives 200 rather than a
    // negative value.
    c.SetInteger(static_cast<unsigned char>(s[0]));
}

void Fn_clean(BuiltinCall& c)
{
    SetFromText(c, cfu::CleanText);
}

void Fn_concatenate(BuiltinCall& c)
{
    // The sizes of all entries are summed before any pop. Nothing has been popped yet, so the
    // inputs CheckTextSize counts equal this total.
    std::size_t size = 0;
    for (const Operand& t : c.Arguments().Entries())
        size += t.TextSize(c.Evaluator().Format.DecimalSeparator);
    c.CheckTextSize(size);
    std::string out;
    out.reserve(size);
    // Popping in stack order appends the texts in the order written.
    while (c.Count() > 0)
        out += c.PopText();
    c.SetText(std::move(out));
}

void Fn_dollar(BuiltinCall& c)
{
    // The amount is rounded to a double and written in the evaluator's currency format.
    c.SetText(cfu::CurrencyText(c.PopDouble(), c.Evaluator().Format));
}

void Fn_find(BuiltinCall& c)
{
    const std::string findText = c.PopText();
    const std::string within = c.PopText();
    // Arguments are popped in written order: find_text, within_text, start.
    const std::int32_t start = c.PopInteger();
    c.SetInteger(FindFrom(findText, within, start));
}

void Fn_search(BuiltinCall& c)
{
    // Capitals in the texts' own memory: a long text is not copied to be compared.
    const std::string findText = cfu::UpperText(c.PopText());
    const std::string within = cfu::UpperText(c.PopText());
    const std::int32_t start = c.PopInteger();
    c.SetInteger(FindFrom(findText, within, start));
}

// Takes count characters from position 1.
void Fn_left(BuiltinCall& c)
{
    const std::string s = c.PopText();
    const std::int32_t count = c.PopInteger();
    SetPart(c, cfu::SubText(s, 1, count));
}

void Fn_right(BuiltinCall& c)
{
    const std::string s = c.PopText();
    // Held as 64-bit so that size - start + 1 cannot overflow. For example, right("abcdef", 3)
    // takes 6 - 3 + 1 = 4 characters, "cdef".
    const std::int64_t start = c.PopInteger();
    SetPart(c, cfu::SubText(s, start, static_cast<std::int64_t>(s.size()) - start + 1));
}

void Fn_mid(BuiltinCall& c)
{
    const std::string s = c.PopText();
    const std::int32_t start = c.PopInteger();
    const std::int32_t count = c.PopInteger();
    SetPart(c, cfu::SubText(s, start, count));
}

void Fn_len(BuiltinCall& c)
{
    c.SetInteger(static_cast<std::int64_t>(c.PopText().size()));
}

void Fn_lower(BuiltinCall& c)
{
    SetFromText(c, cfu::LowerText);
}

void Fn_upper(BuiltinCall& c)
{
    SetFromText(c, cfu::UpperText);
}

void Fn_proper(BuiltinCall& c)
{
    SetFromText(c, cfu::ProperCase);
}

void Fn_replace(BuiltinCall& c)
{
    const std::string old = c.PopText();
    // start and count are widened to 64-bit so that start + count cannot overflow.
    const std::int64_t start = c.PopInteger();
    const std::int64_t count = c.PopInteger();
    const std::string replacement = c.PopText();
    if (start < 0 || count < 0)
        throw EngineError(FigConstants::NegativePositionOrCount);
    const auto size = static_cast<std::int64_t>(old.size());
    // For example, replace("abcdef", 2, 3, "XY"): before is "a" and after starts at position 5,
    // giving "ef". The result is "aXYef".
    const std::string_view before = cfu::SubText(old, 1, start - 1);
    const std::string_view after = cfu::SubText(old, start + count, size);
    c.CheckTextSize(before.size() + replacement.size() + after.size());
    std::string out;
    out.reserve(before.size() + replacement.size() + after.size());
    out += before;
    out += replacement;
    out += after;
    c.SetText(std::move(out));
}

void Fn_rept(BuiltinCall& c)
{
    const std::string s = c.PopText();
    const std::int32_t times = c.PopInteger();
    // The check runs only for positive counts. For example, rept("ab", 3) checks 6 bytes.
    // RepeatText also receives the MaxTextBytes cap.
    if (times > 0)
        c.CheckTextSize(s.size() * static_cast<std::size_t>(times));
    c.SetText(cfu::RepeatText(s, times, c.Evaluator().Limits.MaxTextBytes));
}

void Fn_substitute(BuiltinCall& c)
{
    std::string text = c.PopText();
    const std::string oldPart = c.PopText();
    const std::string newPart = c.PopText();
    const std::int32_t instance = c.PopInteger();
    // Only a growing substitution needs the count of occurrences first.
    const std::size_t length = newPart.size() <= oldPart.size()
                                   ? text.size()
                                   : cfu::SubstitutedLength(text, oldPart, newPart, instance);
    c.CheckTextSize(length);
    // The computed length is handed on with the moved text.
    c.SetText(cfu::SubstituteText(std::move(text), oldPart, newPart, instance, length));
}

void Fn_trim(BuiltinCall& c)
{
    // Runs of spaces are shortened in the argument's own memory, as with the other SetFromText
    // routines.
    SetFromText(c, cfu::TrimSpaces);
}

// The rows of this family, in the order the lists show them.
constexpr BuiltinRow kRows[] = {
    {"and", OneOrMore(), 400, Fn_and, Family::Logical, "and(x1, x2, ...)",
     "True when every argument is true. Stops at the first false one.", "and(1 < 2, 2 < 3)", "-1"},
    {"false", EmptyOnly(), 401, Fn_false, Family::Logical, "false()",
     "The truth value False. The parentheses stay empty.", "false()", "0"},
    {"if", Exactly(3), 402, Fn_if, Family::Logical, "if(condition, a, b)",
     "Chooses a when condition is true, otherwise b. a and b can be numbers or texts. Both are "
     "worked out first, so an error in either fails the whole expression.",
     "if(1 < 2, \"yes\", \"no\")", "yes"},
    {"not", Exactly(1), 403, Fn_not, Family::Logical, "not(x)", "The opposite truth value.",
     "not(1 > 2)", "-1"},
    {"or", OneOrMore(), 404, Fn_or, Family::Logical, "or(x1, x2, ...)",
     "True when at least one argument is true. Stops at the first true one.", "or(1 > 2, 2 < 3)",
     "-1"},
    {"true", EmptyOnly(), 405, Fn_true, Family::Logical, "true()",
     "The truth value True. The parentheses stay empty.", "true()", "-1"},
    {"char", Exactly(1), 500, Fn_char, Family::Text, "char(code)",
     "The character with the given code, 0 to 255 (Latin-1); other codes wrap around modulo 256.",
     "char(65)", "A"},
    {"clean", Exactly(1), 501, Fn_clean, Family::Text, "clean(text)",
     "Removes the control characters (codes 0 to 31 and 128 to 159).",
     "clean(\"a\" & char(9) & \"b\")", "ab"},
    {"code", Exactly(1), 502, Fn_code, Family::Text, "code(text)",
     "The code, 0 to 255, of a text of exactly one character.", "code(\"A\")", "65"},
    {"concatenate", OneOrMore(), 503, Fn_concatenate, Family::Text, "concatenate(t1, t2, ...)",
     "Joins the texts into one. The same as <code>&amp;</code>.",
     "concatenate(\"Tally\", \"box\", \"!\")", "Tallybox!"},
    {"dollar", Exactly(1), 504, Fn_dollar, Family::Text, "dollar(amount)",
     "The amount written as money, in the currency format of your regional settings. In the United "
     "States: {{dollar(-5) ~ ($5.00)}}.",
     "dollar(1234.5)", "$1,234.50"},
    {"exact", Exactly(2), 505, Fn_exact, Family::Text, "exact(t1, t2)",
     "True when the two texts are identical, letter case included.", "exact(\"abc\", \"ABC\")",
     "0"},
    {"find", Exactly(3), 506, Fn_find, Family::Text, "find(find_text, within_text, start)",
     "Looks for find_text in within_text from position start, letter case counting. Gives the "
     "number of characters passed over from start before the match (0 when it matches right at "
     "start), or -1 when there is none.",
     "find(\"b\", \"abcabc\", 3)", "2"},
    {"left", Exactly(2), 507, Fn_left, Family::Text, "left(text, count)",
     "The first count characters.", "left(\"abcdef\", 2)", "ab"},
    {"len", Exactly(1), 508, Fn_len, Family::Text, "len(text)", "The number of characters.",
     "len(\"Tallybox\")", "8"},
    {"lower", Exactly(1), 509, Fn_lower, Family::Text, "lower(text)", "Capital letters made small.",
     "lower(\"Hello\")", "hello"},
    {"mid", Exactly(3), 510, Fn_mid, Family::Text, "mid(text, start, count)",
     "Takes count characters from position start.", "mid(\"abcdef\", 2, 3)", "bcd"},
    {"proper", Exactly(1), 511, Fn_proper, Family::Text, "proper(text)",
     "A capital at the start of every word, small letters elsewhere. Any character other than a "
     "letter ends a word.",
     "proper(\"hello wORLD\")", "Hello World"},
    {"replace", Exactly(4), 512, Fn_replace, Family::Text,
     "replace(old_text, start, count, new_text)",
     "Replaces count characters from position start with new_text.",
     "replace(\"abcdef\", 2, 3, \"XY\")", "aXYef"},
    {"rept", Exactly(2), 513, Fn_rept, Family::Text, "rept(text, times)",
     "The text repeated times times.", "rept(\"ab\", 3)", "ababab"},
    {"right", Exactly(2), 514, Fn_right, Family::Text, "right(text, start)",
     "The text from position start to its end. Note: start is a position, not a count.",
     "right(\"abcdef\", 3)", "cdef"},
    {"search", Exactly(3), 515, Fn_search, Family::Text, "search(find_text, within_text, start)",
     "As find, but letter case does not count.", "search(\"B\", \"abcabc\", 1)", "1"},
    {"substitute", Exactly(4), 516, Fn_substitute, Family::Text,
     "substitute(text, old, new, instance)",
     "Replaces the instance-th occurrence of old with new, or every one when instance is 0. Thus "
     "{{substitute(\"abab\", \"b\", \"X\", 0) ~ aXaX}}.",
     "substitute(\"abab\", \"b\", \"X\", 2)", "abaX"},
    {"trim", Exactly(1), 517, Fn_trim, Family::Text, "trim(text)",
     "Shortens every run of spaces to a single space. A run at the start or the end leaves one "
     "space there.",
     "trim(\"a    b\")", "a b"},
    {"upper", Exactly(1), 518, Fn_upper, Family::Text, "upper(text)", "Small letters made capital.",
     "upper(\"abc\")", "ABC"},
};

} // namespace

// Returns the static logical and text rows. The span refers to the same constexpr array on every
// call, as BuiltinTable requires.
std::span<const BuiltinRow> LogicalTextBuiltins()
{
    return kRows;
}

} // namespace tallybox
