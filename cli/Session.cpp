// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "cli/Session.h"

#include "cli/Text.h"
#include "engine/AsciiText.h"
#include "engine/FigConstants.h"
#include "functions/Builtins.h"

#include <algorithm>
#include <array>
#include <new>

namespace tallybox::cli {

namespace {

constexpr std::string_view kBlanks = " \t\r\v\f";

std::string_view Trim(std::string_view s)
{
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Where a mark starts outside every string literal; a doubled quote inside a literal is a
// quote, which toggling at each '"' already treats right.
std::size_t FindOutsideStrings(std::string_view line, std::string_view mark)
{
    if (line.find(mark) == std::string_view::npos)
        return std::string_view::npos; // the usual line: no scan
    bool inString = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            inString = !inString;
        else if (!inString && line.substr(i, mark.size()) == mark)
            return i;
    }
    return std::string_view::npos;
}

// The words of the prompt: "help", "help NAME", "strict on".
bool TakeWord(std::string_view& text, std::string_view word)
{
    if (!text.starts_with(word))
        return false;
    const std::string_view rest = text.substr(word.size());
    if (!rest.empty() && rest.find_first_of(kBlanks) != 0)
        return false;
    text = Trim(rest);
    return true;
}

// Whether the expression may name Ans: a variable's name stands in it as typed, in any
// letter case.
bool MayNameAns(std::string_view text)
{
    for (const char n : {'n', 'N'}) {
        for (std::size_t i = text.find(n, 1); i != std::string_view::npos && i + 1 < text.size();
             i = text.find(n, i + 1))
            if ((text[i - 1] | 0x20) == 'a' && (text[i + 1] | 0x20) == 's')
                return true;
    }
    return false;
}

// What a line holds that needs a pass of its own; the usual line is ASCII with spaces only.
enum Marks : unsigned char
{
    kNonAscii = 1,
    kOtherBlanks = 2 // tab, carriage return, vertical tab, form feed
};

constexpr auto kMarkOf = [] {
    std::array<unsigned char, 256> marks{};
    for (std::size_t c = 0x80; c < 256; ++c)
        marks[c] = kNonAscii;
    for (const char c : {'\t', '\r', '\v', '\f'})
        marks[static_cast<unsigned char>(c)] = kOtherBlanks;
    return marks;
}();

unsigned MarksOf(std::string_view text)
{
    unsigned marks = 0;
    for (const char c : text)
        marks |= kMarkOf[static_cast<unsigned char>(c)];
    return marks;
}

std::string NotDefined(std::string_view name)
{
    std::string message = FigConstants::VariableNotDefined;
    return message.replace(message.find("%s"), 2, name);
}

} // namespace

Session::Session(TccEvalObject& ev, Where where)
    : ev_(ev)
    , where_(where)
{}

std::optional<Session::Result> Session::Prepare(std::string& line, std::string_view& text)
{
    // The comment goes first: it may hold any character.
    if (const auto hash = FindOutsideStrings(line, "#"); hash != std::string_view::npos)
        line.resize(hash);
    const unsigned marks = MarksOf(line);
    if (marks & kNonAscii)
        if (std::optional<std::string> bad = ToEngineText(line))
            return Result{Result::Kind::Failed, std::move(*bad), true};
    if (marks & kOtherBlanks)
        BlanksToSpaces(line);
    text = Trim(line);
    if (text.empty())
        return Result{Result::Kind::Skipped, {}};
    if (text == "quit" || text == "exit")
        return Result{Result::Kind::Quit, {}};
    return {};
}

Session::Result Session::Run(std::string& line)
{
    std::string_view text;
    if (std::optional<Result> done = Prepare(line, text))
        return std::move(*done);
    if (where_ == Where::Prompt) {
        if (TakeWord(text, "help"))
            return {Result::Kind::Help, std::string(text)};
        if (TakeWord(text, "strict")) {
            if (text == "on" || text == "off")
                strict_ = text == "on";
            else if (!text.empty())
                return {Result::Kind::Failed, "strict takes on or off"};
            return {Result::Kind::Said, strict_ ? "strict is on" : "strict is off"};
        }
    }
    if (const auto at = FindOutsideStrings(line, ":="); at != std::string_view::npos)
        return Evaluate(line.substr(at + 2), Trim(std::string_view(line).substr(0, at)));
    return Evaluate(line, {});
}

Session::Result Session::EvaluateInput(std::string expression)
{
    if (std::optional<std::string> bad = ToEngineText(expression))
        return {Result::Kind::Failed, std::move(*bad), true};
    BlanksToSpaces(expression);
    return Evaluate(expression, {});
}

// The value of one expression, stored in a variable first when the line names one; Ans
// follows only a line that succeeded. Both keep the value's kind, so that a stored truth
// still counts as 1 and a stored text is still a text.
Session::Result Session::Evaluate(const std::string& expression, std::string_view assignTo)
{
    try {
        if (ans_ && MayNameAns(expression))
            StoreAns();
        ev_.SetExpression(expression);
        Result r{Result::Kind::Value, {}};
        if (!CheckNames(expression, r))
            return r;
        r.text = ev_.EvaluateText();
        // Only a line that gave a value read its unset names as text.
        std::erase_if(r.unsetNames, [&](const std::string& name) {
            return !reported_.insert(LowerAscii(name)).second;
        });
        Token value = ev_.ResultToken();
        if (!assignTo.empty()) {
            ev_.SetVariable(std::string(assignTo), value);
            Remember(assignTo);
        }
        KeepAns(std::move(value));
        return r;
    } catch (const EngineError&) {
        return {Result::Kind::Failed, ev_.LastError()};
    } catch (const std::bad_alloc&) {
        return {Result::Kind::Failed, FigConstants::OutOfMemory};
    }
}

bool Session::CheckNames(const std::string& expression, Result& r)
{
    // The engine has read the expression: most lines name no variable at all.
    if (!strict_ && !ev_.NamesVariables())
        return true;
    const LexerContext context{ev_.Format.DecimalSeparator};
    int open = 0;
    try {
        for (int pos = 1;;) {
            const TLexeme t = ReadLexeme(expression, pos, context);
            pos = t.kind == tkSign ? t.next + 1 : t.next; // a sign is not read
            if (t.kind == tkEnd)
                break;
            if (t.kind == tkOpenParen || t.kind == tkFunction)
                ++open;
            else if (t.kind == tkCloseParen)
                --open;
            if (t.kind != tkVariable)
                continue;
            const std::string name = expression.substr(t.start, t.length);
            try {
                (void)ev_.VariableValue(name);
                continue;
            } catch (const EngineError&) {
            }
            if (strict_) {
                r = {Result::Kind::Failed, NotDefined(name)};
                return false;
            }
            r.unsetNames.push_back(name);
        }
    } catch (const EngineError&) {
        // The conversion read it; should the lexer still object, the evaluation speaks.
    }
    if (strict_ && open > 0) {
        // At the end, counted as the engine counts its positions.
        r = {Result::Kind::Failed, std::string(FigConstants::UnmatchedOpen) +
                                       FigConstants::AtPosition +
                                       std::to_string(expression.size())};
        return false;
    }
    return true;
}

void Session::KeepAns(Token value)
{
    ans_ = std::move(value);
    if (!ansRemembered_) {
        Remember("Ans");
        ansRemembered_ = true;
    }
}

std::optional<Session::Ahead> Session::RunAhead(std::string& line)
{
    // A quote may open a text, and other characters than ASCII ask for their conversion:
    // such a line is left to Run.
    if (line.find('"') != std::string::npos || (MarksOf(line) & kNonAscii))
        return {};
    std::string_view text;
    if (std::optional<Result> done = Prepare(line, text)) // a blank line, or a word
        return done->kind == Result::Kind::Skipped ? std::optional(Ahead{done->kind, {}})
                                                   : std::nullopt;
    if (line.find(":=") != std::string::npos || MayNameAns(line))
        return {};
    try {
        ev_.SetExpression(line);
        // rand draws from its evaluator's sequence; the others of these read only their
        // arguments, and make no text longer than the line (two evaluations at once must not
        // take the room one alone would have).
        const auto readsArgumentsAlone = [](const BuiltinRow* row) {
            return row && row->name != "rand" &&
                   (row->family == Family::Math || row->family == Family::Statistical ||
                    row->family == Family::Financial || row->family == Family::Bits);
        };
        if (ev_.NamesVariables() || !std::ranges::all_of(ev_.Calls(), readsArgumentsAlone))
            return {};
        Ahead ahead{Result::Kind::Value, ev_.EvaluateText()};
        ahead.value = ev_.ResultToken();
        return ahead;
    } catch (const EngineError&) {
        return Ahead{Result::Kind::Failed, ev_.LastError()};
    } catch (const std::bad_alloc&) {
        return {}; // alone, the line may find the room
    }
}

Session::Result Session::Adopt(Ahead&& ahead)
{
    if (ahead.value)
        KeepAns(std::move(*ahead.value));
    return {ahead.kind, std::move(ahead.text)};
}

void Session::StoreAns()
{
    ev_.SetVariable("Ans", *ans_);
    ans_.reset();
}

bool Session::SetVariable(const std::string& name, std::string value, std::string& message)
{
    if (ans_) // a later value of the same name wins
        StoreAns();
    if (std::optional<std::string> bad = ToEngineText(value)) {
        message = std::move(*bad);
        return false;
    }
    long double number;
    Token token{value, tkString};
    if (ev_.TextToFloat(value, number))
        token.kind = tkNumber;
    else if (EqualsIgnoreCase(value, "true") || EqualsIgnoreCase(value, "false"))
        token.kind = tkVariable;
    ev_.SetVariable(name, token);
    Remember(name);
    return true;
}

void Session::Remember(std::string_view name)
{
    if (EqualsIgnoreCase(name, "true") || EqualsIgnoreCase(name, "false"))
        truthsSet_ = true;
    // Variable names ignore case, as the engine's do; thousands of --set options must not
    // each scan the names before them.
    if (folded_.insert(LowerAscii(name)).second)
        names_.emplace_back(name);
}

} // namespace tallybox::cli
