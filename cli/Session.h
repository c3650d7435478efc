// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// What tallybox-eval adds around the expression language, line by line: comments, blank
// lines, NAME := EXPRESSION, the last result in Ans, the words quit, exit, help and strict,
// and the names read as text that a script author should hear of.
#include "engine/EvalObject.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace tallybox::cli {

class Session
{
public:
    enum class Where
    {
        Batch,
        Prompt // help and strict are commands only here
    };
    struct Result
    {
        enum class Kind
        {
            Skipped, // blank, or only a comment
            Value,
            Failed,
            Quit,
            Help, // text: the function asked about; empty: the usage
            Said  // text: what a command answers
        } kind;
        std::string text;  // the value or the error message, in the engine's characters
        bool utf8 = false; // the text is UTF-8 already (a message about the input's bytes)
        std::vector<std::string> unsetNames = {}; // read as text for the first time
    };

    Session(TccEvalObject& ev, Where where);

    // Strict: an unset name is an error, and so are parentheses left open.
    void SetStrict(bool strict) { strict_ = strict; }
    bool Strict() const { return strict_; }

    // One line of input, in UTF-8; the line is consumed.
    [[nodiscard]] Result Run(std::string& line);
    // An expression as it is (an argument on the command line), in UTF-8; Ans follows it too.
    [[nodiscard]] Result EvaluateInput(std::string expression);
    // --set: a variable the later lines see: a number when VALUE reads as one, True or False
    // as a boolean, else a text. Throws EngineError for a bad name; false for a VALUE outside
    // the engine's characters (the message in message).
    bool SetVariable(const std::string& name, std::string value, std::string& message);
    // A line evaluated ahead of its turn by a session of its own (cli/RunAhead.h): what Run
    // gives, and the value Ans takes after it.
    struct Ahead
    {
        Result::Kind kind;
        std::string text;
        std::optional<Token> value = {};
    };
    // Run, for a line whose result depends on nothing an earlier line may set or change:
    // numbers, operators and the built-ins that read their arguments alone; no assignment,
    // variable, Ans, text, word or other characters than ASCII. Nothing for any other line.
    [[nodiscard]] std::optional<Ahead> RunAhead(std::string& line);
    // What Run gave for that line: Ans follows it as it would have.
    [[nodiscard]] Result Adopt(Ahead&& ahead);
    // Whether later lines may be run ahead: not in strict mode, nor once True or False has
    // been given a value (a comparison's result reads them).
    bool MayRunAhead() const { return !strict_ && !truthsSet_; }

    // The names given a value so far, for completion at the prompt.
    const std::vector<std::string>& VariableNames() const { return names_; }

private:
    // The comment cut, the characters read and the blanks made spaces, with text the line
    // trimmed; the result of a line that needs no evaluation (blank, quit, bad characters).
    std::optional<Result> Prepare(std::string& line, std::string_view& text);
    Result Evaluate(const std::string& expression, std::string_view assignTo);
    // Unset names, and parentheses left open: the failure in strict mode; otherwise the
    // names not reported before go into the result.
    bool CheckNames(const std::string& expression, Result& r);
    void Remember(std::string_view name);
    void StoreAns();
    void KeepAns(Token value);

    TccEvalObject& ev_;
    Where where_;
    bool strict_ = false;
    bool truthsSet_ = false;
    // The last result, given to the engine as Ans only before a line that may read it: most
    // lines never do, and storing a variable costs as much as a small calculation.
    std::optional<Token> ans_;
    bool ansRemembered_ = false;
    std::vector<std::string> names_;           // as first given, in that order
    std::unordered_set<std::string> folded_;   // the same names in lower case, to look up
    std::unordered_set<std::string> reported_; // unset names already noted, in lower case
};

} // namespace tallybox::cli
