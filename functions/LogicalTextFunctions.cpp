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
    Token t = c.PopToken();
    if (t.kind == tkVariable)
        return c.Evaluator().VariableValue(t.text);
    if (t.kind == tkString)
        return t.text;
    throw EngineError(FigConstants::NotTruthValue);
}

// find and search: where find_text first occurs in within_text from start, counted from
// start; -1 when it does not occur.
std::int64_t FindFrom(const std::string& findText, const std::string& within, std::int32_t start)
{
    const std::string_view part =
        cfu::SubText(within, start, static_cast<std::int64_t>(within.size()));
    return cfu::SearchText(findText, part) - 1;
}

// A routine whose result is no longer than its argument, made in the argument's memory.
void SetFromText(BuiltinCall& c, std::string (*routine)(std::string))
{
    std::string s = c.PopText();
    c.CheckTextSize(s.size());
    c.SetText(routine(std::move(s)));
}

void SetPart(BuiltinCall& c, std::string_view part)
{
    c.CheckTextSize(part.size());
    c.SetText(std::string(part));
}

} // namespace

void Fn_true(BuiltinCall& c)
{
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
    const Token condition = c.PopToken();
    if (condition.kind != tkVariable)
        throw EngineError(FigConstants::ConditionNotBoolean);
    bool chooseFirst;
    if (EqualsIgnoreCase(condition.text, "True"))
        chooseFirst = true;
    else if (EqualsIgnoreCase(condition.text, "False"))
        chooseFirst = false;
    else
        throw EngineError(FigConstants::ConditionNotBoolean);
    Token first = c.PopToken();
    c.SetToken(chooseFirst ? std::move(first) : c.PopToken());
}

void Fn_not(BuiltinCall& c)
{
    const std::string x = PopTruthText(c);
    if (EqualsIgnoreCase(x, c.Evaluator().VariableValue("True")))
        c.SetBool(false);
    else if (EqualsIgnoreCase(x, c.Evaluator().VariableValue("False")))
        c.SetBool(true);
    else
        throw EngineError(FigConstants::NotTruthValue);
}

void Fn_and(BuiltinCall& c)
{
    const std::string f = c.Evaluator().VariableValue("False");
    while (c.Count() > 0)
        if (EqualsIgnoreCase(PopTruthText(c), f)) {
            c.SetBool(false); // the rest is not examined
            return;
        }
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
    c.SetBool(false);
}

void Fn_exact(BuiltinCall& c)
{
    const std::string a = c.PopText();
    const std::string b = c.PopText();
    c.SetBool(a == b);
}

void Fn_char(BuiltinCall& c)
{
    const auto code = static_cast<std::uint32_t>(c.PopInteger());
    c.SetText(std::string(1, static_cast<char>(code & 0xFFu)));
}

void Fn_code(BuiltinCall& c)
{
    const std::string s = c.PopText();
    if (s.size() != 1)
        throw EngineError(FigConstants::NotOneCharacter);
    c.SetInteger(static_cast<unsigned char>(s[0]));
}

void Fn_clean(BuiltinCall& c)
{
    SetFromText(c, cfu::CleanText);
}

void Fn_concatenate(BuiltinCall& c)
{
    std::size_t size = 0;
    for (const Token& t : c.Arguments().Entries())
        size += t.text.size();
    c.CheckTextSize(size);
    std::string out;
    out.reserve(size);
    while (c.Count() > 0)
        out += c.PopText();
    c.SetText(std::move(out));
}

void Fn_dollar(BuiltinCall& c)
{
    c.SetText(cfu::CurrencyText(c.PopDouble(), c.Evaluator().Format));
}

void Fn_find(BuiltinCall& c)
{
    const std::string findText = c.PopText();
    const std::string within = c.PopText();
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

void Fn_left(BuiltinCall& c)
{
    const std::string s = c.PopText();
    const std::int32_t count = c.PopInteger();
    SetPart(c, cfu::SubText(s, 1, count));
}

void Fn_right(BuiltinCall& c)
{
    const std::string s = c.PopText();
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
    const std::int64_t start = c.PopInteger();
    const std::int64_t count = c.PopInteger();
    const std::string replacement = c.PopText();
    if (start < 0 || count < 0)
        throw EngineError(FigConstants::NegativePositionOrCount);
    const auto size = static_cast<std::int64_t>(old.size());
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
    c.SetText(cfu::SubstituteText(std::move(text), oldPart, newPart, instance, length));
}

void Fn_trim(BuiltinCall& c)
{
    SetFromText(c, cfu::TrimSpaces);
}

} // namespace tallybox
