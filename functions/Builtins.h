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
    Token PopToken() { return args_.Pop(); }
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
    void SetToken(Token t);
    // For the dispatcher, once the routine has run: the result token.
    Token TakeResult() { return std::move(result_); }

    // The last step of a routine that runs after the guarded part: its faults reach the
    // evaluator with their own messages instead of the parameter mismatch.
    void AfterGuard(std::function<void(BuiltinCall&)> step) { afterGuard_ = std::move(step); }
    std::function<void(BuiltinCall&)>& PendingAfterGuard() { return afterGuard_; }

private:
    TccEvalObject& evaluator_;
    TStack& args_;
    Token result_{"", tkNumber};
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
std::string_view FamilyName(Family family);

// Routines, one per built-in; each family file defines its own.
// Math
void Fn_abs(BuiltinCall& c);
void Fn_acos(BuiltinCall& c);
void Fn_acosh(BuiltinCall& c);
void Fn_asin(BuiltinCall& c);
void Fn_asinh(BuiltinCall& c);
void Fn_atan(BuiltinCall& c);
void Fn_atan2(BuiltinCall& c);
void Fn_atanh(BuiltinCall& c);
void Fn_ceiling(BuiltinCall& c);
void Fn_cos(BuiltinCall& c);
void Fn_cosh(BuiltinCall& c);
void Fn_degrees(BuiltinCall& c);
void Fn_even(BuiltinCall& c);
void Fn_exp(BuiltinCall& c);
void Fn_fact(BuiltinCall& c);
void Fn_fix(BuiltinCall& c);
void Fn_floor(BuiltinCall& c);
void Fn_int(BuiltinCall& c);
void Fn_ln(BuiltinCall& c);
void Fn_log(BuiltinCall& c);
void Fn_log10(BuiltinCall& c);
void Fn_mod(BuiltinCall& c);
void Fn_odd(BuiltinCall& c);
void Fn_pi(BuiltinCall& c);
void Fn_power(BuiltinCall& c);
void Fn_product(BuiltinCall& c);
void Fn_radians(BuiltinCall& c);
void Fn_rand(BuiltinCall& c);
void Fn_round(BuiltinCall& c);
void Fn_rounddown(BuiltinCall& c);
void Fn_roundup(BuiltinCall& c);
void Fn_sign(BuiltinCall& c);
void Fn_sin(BuiltinCall& c);
void Fn_sinh(BuiltinCall& c);
void Fn_sqrt(BuiltinCall& c);
void Fn_sum(BuiltinCall& c);
void Fn_sumsq(BuiltinCall& c);
void Fn_tan(BuiltinCall& c);
void Fn_tanh(BuiltinCall& c);
void Fn_trunc(BuiltinCall& c);
// Notation
void Fn_roman(BuiltinCall& c);
void Fn_creditcardtype(BuiltinCall& c);
void Fn_numbertowords(BuiltinCall& c);
// Financial
void Fn_db(BuiltinCall& c);
void Fn_ddb(BuiltinCall& c);
void Fn_fv(BuiltinCall& c);
void Fn_pmt(BuiltinCall& c);
void Fn_ppmt(BuiltinCall& c);
void Fn_ipmt(BuiltinCall& c);
void Fn_nper(BuiltinCall& c);
void Fn_pv(BuiltinCall& c);
void Fn_rate(BuiltinCall& c);
void Fn_sln(BuiltinCall& c);
void Fn_syd(BuiltinCall& c);
void Fn_vdb(BuiltinCall& c);
// Statistical
void Fn_avedev(BuiltinCall& c);
void Fn_average(BuiltinCall& c);
void Fn_combin(BuiltinCall& c);
void Fn_kurt(BuiltinCall& c);
void Fn_max(BuiltinCall& c);
void Fn_median(BuiltinCall& c);
void Fn_min(BuiltinCall& c);
void Fn_mode(BuiltinCall& c);
void Fn_permut(BuiltinCall& c);
void Fn_stdev(BuiltinCall& c);
void Fn_stdevp(BuiltinCall& c);
void Fn_var(BuiltinCall& c);
void Fn_varp(BuiltinCall& c);
// Logical and text
void Fn_and(BuiltinCall& c);
void Fn_false(BuiltinCall& c);
void Fn_if(BuiltinCall& c);
void Fn_not(BuiltinCall& c);
void Fn_or(BuiltinCall& c);
void Fn_true(BuiltinCall& c);
void Fn_char(BuiltinCall& c);
void Fn_clean(BuiltinCall& c);
void Fn_code(BuiltinCall& c);
void Fn_concatenate(BuiltinCall& c);
void Fn_dollar(BuiltinCall& c);
void Fn_exact(BuiltinCall& c);
void Fn_find(BuiltinCall& c);
void Fn_left(BuiltinCall& c);
void Fn_len(BuiltinCall& c);
void Fn_lower(BuiltinCall& c);
void Fn_mid(BuiltinCall& c);
void Fn_proper(BuiltinCall& c);
void Fn_replace(BuiltinCall& c);
void Fn_rept(BuiltinCall& c);
void Fn_right(BuiltinCall& c);
void Fn_search(BuiltinCall& c);
void Fn_substitute(BuiltinCall& c);
void Fn_trim(BuiltinCall& c);
void Fn_upper(BuiltinCall& c);
// Conversion and bits
void Fn_cmfeet(BuiltinCall& c);
void Fn_cminch(BuiltinCall& c);
void Fn_ctof(BuiltinCall& c);
void Fn_ctok(BuiltinCall& c);
void Fn_feetcm(BuiltinCall& c);
void Fn_feetm(BuiltinCall& c);
void Fn_ftoc(BuiltinCall& c);
void Fn_galltr(BuiltinCall& c);
void Fn_incm(BuiltinCall& c);
void Fn_kgpound(BuiltinCall& c);
void Fn_kmmile(BuiltinCall& c);
void Fn_ltrgal(BuiltinCall& c);
void Fn_mfeet(BuiltinCall& c);
void Fn_milekm(BuiltinCall& c);
void Fn_mloz(BuiltinCall& c);
void Fn_ozml(BuiltinCall& c);
void Fn_poundkg(BuiltinCall& c);
void Fn_sqfeetsqm(BuiltinCall& c);
void Fn_sqmsqfeet(BuiltinCall& c);
void Fn_bitsleft(BuiltinCall& c);
void Fn_bitsright(BuiltinCall& c);
void Fn_bitsoff(BuiltinCall& c);
void Fn_bitson(BuiltinCall& c);

} // namespace tallybox
