// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// What tallybox-eval adds around the expression language, line by line: comments, blank
// lines, NAME := EXPRESSION, the last result in Ans, and the words quit, exit and help.
#include "engine/EvalObject.h"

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
        Prompt // "help" is a command only here
    };
    struct Result
    {
        enum class Kind
        {
            Skipped, // blank, or only a comment
            Value,
            Failed,
            Quit,
            Help
        } kind;
        std::string text; // the value, or the error message
    };

    Session(TccEvalObject& ev, Where where);

    // One line of input; the line is consumed (its comment cut off).
    [[nodiscard]] Result Run(std::string& line);
    // An expression as it is (an argument on the command line); Ans follows it too.
    [[nodiscard]] Result Evaluate(const std::string& expression, std::string_view assignTo = {});
    // --set: a variable the later lines see. Throws EngineError for a bad name.
    void SetVariable(const std::string& name, const std::string& value);
    // The names given a value so far, for completion at the prompt.
    const std::vector<std::string>& VariableNames() const { return names_; }

private:
    void Remember(std::string_view name);

    TccEvalObject& ev_;
    Where where_;
    std::vector<std::string> names_;         // as first given, in that order
    std::unordered_set<std::string> folded_; // the same names in lower case, to look up
};

} // namespace tallybox::cli
