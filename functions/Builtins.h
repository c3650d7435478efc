// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// The built-in functions: the call context every routine works on, and the routines.
#include "engine/EvalObject.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace tallybox {

// One call of a built-in. Pop* read the arguments in source order with the conversions of
// the evaluator; Set* write the result token. Every failure inside the routine becomes the
// function's parameter-mismatch error, except in the step given to AfterGuard.
class BuiltinCall
{
public:
    BuiltinCall(TccEvalObject& ev, TStack& args)
        : evaluator_(ev)
        , args_(args)
    {}

    // The evaluator's settings (angle unit, number format, limits, variables).
    TccEvalObject& Evaluator() const { return evaluator_; }
    // The arguments not read yet, in stack order: the first argument on top.
    const TStack& Arguments() const { return args_; }

    int Count() const { return args_.Count(); }
    Operand PopToken() { return args_.Pop(); }
    long double PopExtended(); // TokenToFloat, as read
    double PopDouble();        // TokenToFloat rounded to a double
    std::int32_t PopInteger(); // TokenToInteger
    std::string PopText();     // TokenToText
    // Before building a text result of bytes: fails when it, with the texts of this call's
    // arguments, passes the evaluator's text limits.
    void CheckTextSize(std::size_t bytes) const;

    void SetExtended(long double v); // written as read (extended range), faults checked
    void SetDouble(long double v);   // rounded to a double first: beyond it is an overflow
    void SetInteger(std::int64_t v); // plain integer text
    void SetText(std::string s);
    void SetBool(bool b);
    void SetToken(Operand t);
    // For the dispatcher, once the routine has run: the result token.
    Operand TakeResult() { return std::move(result_); }

    // The last step of a routine that runs after the guarded part: its faults reach the
    // evaluator with their own messages instead of the parameter mismatch.
    void AfterGuard(std::function<void(BuiltinCall&)> step) { afterGuard_ = std::move(step); }
    std::function<void(BuiltinCall&)>& PendingAfterGuard() { return afterGuard_; }

private:
    TccEvalObject& evaluator_;
    TStack& args_;
    Operand result_ = Operand::View("", tkNumber);
    std::function<void(BuiltinCall&)> afterGuard_;
    std::size_t poppedTextBytes_ = 0;
};

using BuiltinRoutine = void (*)(BuiltinCall&);

// How many argument entries a built-in takes; an empty argument counts as one entry.
struct ArgRule
{
    enum Kind : std::uint8_t
    {
        Exact,
        Range,
        AtLeastOne,
        EmptyOnly
    } kind;
    std::uint8_t min = 1, max = 1; // read by Exact (min) and Range
    bool Accepts(const TStack& args) const;
};

constexpr ArgRule Exactly(std::uint8_t n)
{
    return {ArgRule::Exact, n, n};
}
constexpr ArgRule Between(std::uint8_t min, std::uint8_t max)
{
    return {ArgRule::Range, min, max};
}
constexpr ArgRule OneOrMore()
{
    return {ArgRule::AtLeastOne};
}
// Only the empty parentheses of true() and false().
constexpr ArgRule EmptyOnly()
{
    return {ArgRule::EmptyOnly};
}

// The families the help groups the built-ins by.
enum class Family : std::uint8_t
{
    Math,
    Financial,
    Statistical,
    Logical,
    Text,
    Conversion,
    Bits,
    Notation
};

// One built-in: everything the engine and the help know of it. The help reads the table
// through tallybox_tables, so a built-in is described here and nowhere else.
struct BuiltinRow
{
    std::string_view name;
    ArgRule rule;
    int code; // carried by the parameter-mismatch error
    BuiltinRoutine routine;
    Family family;
    std::string_view forms;    // the call forms, one per line
    std::string_view summary;  // help text; {{expr}} shows expr with its result
    std::string_view example;  // an expression the help runs
    std::string_view expected; // what the example gives; "RANDOM a b" for a number in [a, b)
    // The error labels, when they are not the name in capitals and a full stop.
    std::string_view label = {};      // in the count check's error
    std::string_view guardLabel = {}; // in the guarded part's error; empty: label

    std::string CountLabel() const;
    std::string GuardLabel() const;
};

// The whole table, row by row (the help and tallybox-eval's completion read it).
std::span<const BuiltinRow> BuiltinTable();
const BuiltinRow* FindBuiltin(std::string_view functionToken); // "abs(" in any ASCII case
std::string_view FamilyName(Family family);                    // a word: "math", "financial", ...
std::string_view FamilyTitle(Family family); // a heading: "Financial functions", ...

// The rows of each family, each given by the file that holds its routines.
std::span<const BuiltinRow> MathBuiltins();
std::span<const BuiltinRow> FinancialBuiltins();
std::span<const BuiltinRow> StatisticalBuiltins();
std::span<const BuiltinRow> LogicalTextBuiltins();
std::span<const BuiltinRow> ConversionBitBuiltins();
std::span<const BuiltinRow> NotationBuiltins();

} // namespace tallybox
