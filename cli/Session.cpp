// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "cli/Session.h"

#include "engine/AsciiText.h"

#include <new>

namespace tallybox::cli {

namespace {

constexpr std::string_view kBlanks = " \t\r\v\f";
constexpr std::string_view kOutOfMemory = "Out of memory";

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

} // namespace

Session::Session(TccEvalObject& ev, Where where)
    : ev_(ev)
    , where_(where)
{}

Session::Result Session::Run(std::string& line)
{
    if (const auto hash = FindOutsideStrings(line, "#"); hash != std::string_view::npos)
        line.resize(hash);
    const std::string_view text = Trim(line);
    if (text.empty())
        return {Result::Kind::Skipped, {}};
    if (text == "quit" || text == "exit")
        return {Result::Kind::Quit, {}};
    if (where_ == Where::Prompt && text == "help")
        return {Result::Kind::Help, {}};
    if (const auto at = FindOutsideStrings(line, ":="); at != std::string_view::npos)
        return Evaluate(line.substr(at + 2), Trim(std::string_view(line).substr(0, at)));
    return Evaluate(line);
}

// The value of one expression, stored in a variable first when the line names one; Ans
// follows only a line that succeeded.
Session::Result Session::Evaluate(const std::string& expression, std::string_view assignTo)
{
    try {
        ev_.SetExpression(expression);
        Result r{Result::Kind::Value, ev_.EvaluateText()};
        if (!assignTo.empty())
            SetVariable(std::string(assignTo), r.text);
        ev_.SetVariable("Ans", Variant::FromText(r.text));
        Remember("Ans");
        return r;
    } catch (const EngineError&) {
        return {Result::Kind::Failed, ev_.LastError()};
    } catch (const std::bad_alloc&) {
        return {Result::Kind::Failed, std::string(kOutOfMemory)};
    }
}

void Session::SetVariable(const std::string& name, const std::string& value)
{
    ev_.SetVariable(name, Variant::FromText(value));
    Remember(name);
}

void Session::Remember(std::string_view name)
{
    // Variable names ignore case, as the engine's do; thousands of --set options must not
    // each scan the names before them.
    if (folded_.insert(LowerAscii(name)).second)
        names_.emplace_back(name);
}

} // namespace tallybox::cli
