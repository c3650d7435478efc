// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "engine/FloatMath.h"
#include "functions/Builtins.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace tallybox {

namespace {

constexpr BuiltinRow kTable[] = {
    {"abs", Fn_abs, {ArgRule::Exact, 1, 1}, tkNumber, "ABS.", "ABS.", 101},
    {"acos", Fn_acos, {ArgRule::Exact, 1, 1}, tkNumber, "ACOS.", "ACOS.", 102},
    {"acosh", Fn_acosh, {ArgRule::Exact, 1, 1}, tkNumber, "ACOSH.", "ACOSH.", 103},
    {"asin", Fn_asin, {ArgRule::Exact, 1, 1}, tkNumber, "ASIN.", "ASIN.", 104},
    {"asinh", Fn_asinh, {ArgRule::Exact, 1, 1}, tkNumber, "ASINH.", "ASINH.", 105},
    {"atan", Fn_atan, {ArgRule::Exact, 1, 1}, tkNumber, "ATAN.", "ATAN.", 106},
    {"atan2", Fn_atan2, {ArgRule::Exact, 2, 2}, tkNumber, "ATAN2.", "ATAN2.", 107},
    {"atanh", Fn_atanh, {ArgRule::Exact, 1, 1}, tkNumber, "ATANH.", "ATANH.", 108},
    {"ceiling", Fn_ceiling, {ArgRule::Exact, 2, 2}, tkNumber, "CEILING.", "CEILING.", 109},
    {"cos", Fn_cos, {ArgRule::Exact, 1, 1}, tkNumber, "COS.", "COS.", 110},
    {"cosh", Fn_cosh, {ArgRule::Exact, 1, 1}, tkNumber, "COSH.", "COSH.", 111},
    {"degrees", Fn_degrees, {ArgRule::Exact, 1, 1}, tkNumber, "DEGREES.", "DEGREES.", 112},
    {"even", Fn_even, {ArgRule::Exact, 1, 1}, tkNumber, "EVEN.", "EVEN.", 113},
    {"exp", Fn_exp, {ArgRule::Exact, 1, 1}, tkNumber, "EXP.", "EXP.", 114},
    {"fact", Fn_fact, {ArgRule::Exact, 1, 1}, tkNumber, "FACT.", "FACT.", 115},
    {"fix", Fn_fix, {ArgRule::Exact, 1, 1}, tkNumber, "FIX.", "FIX.", 116},
    {"floor", Fn_floor, {ArgRule::Exact, 2, 2}, tkNumber, "FLOOR.", "FLOOR.", 117},
    {"int", Fn_int, {ArgRule::Exact, 1, 1}, tkNumber, "INT.", "INT.", 118},
    {"ln", Fn_ln, {ArgRule::Exact, 1, 1}, tkNumber, "LN.", "LN.", 119},
    {"log", Fn_log, {ArgRule::Exact, 2, 2}, tkNumber, "LOG.", "LOG.", 120},
    {"log10", Fn_log10, {ArgRule::Exact, 1, 1}, tkNumber, "LOG10.", "LOG10.", 121},
    {"mod", Fn_mod, {ArgRule::Exact, 2, 2}, tkNumber, "MOD.", "MOD.", 122},
    {"odd", Fn_odd, {ArgRule::Exact, 1, 1}, tkNumber, "ODD.", "ODD.", 123},
    {"pi", Fn_pi, {ArgRule::Exact, 1, 1}, tkNumber, "PI.", "PI.", 124},
    {"power", Fn_power, {ArgRule::Exact, 2, 2}, tkNumber, "POWER.", "POWER.", 125},
    {"product", Fn_product, {ArgRule::AtLeastOne, 1, 255}, tkNumber, "PRODUCT.", "PRODUCT.", 126},
    {"radians", Fn_radians, {ArgRule::Exact, 1, 1}, tkNumber, "RADIANS.", "RADIANS.", 127},
    {"rand", Fn_rand, {ArgRule::Range, 1, 2}, tkNumber, "RAND.", "RAND.", 128},
    {"roman", Fn_roman, {ArgRule::Range, 1, 2}, tkString, "ROMAN.", "ROMAN.", 129},
    {"round", Fn_round, {ArgRule::Exact, 2, 2}, tkNumber, "ROUND.", "ROUND.", 130},
    {"rounddown", Fn_rounddown, {ArgRule::Exact, 2, 2}, tkNumber, "ROUNDDOWN.", "ROUNDDOWN.", 131},
    {"roundup", Fn_roundup, {ArgRule::Exact, 2, 2}, tkNumber, "ROUNDUP.", "ROUNDUP.", 132},
    {"sign", Fn_sign, {ArgRule::Exact, 1, 1}, tkNumber, "SIGN.", "SIGN.", 133},
    {"sin", Fn_sin, {ArgRule::Exact, 1, 1}, tkNumber, "Sin.", "Sin. ", 134},
    {"sinh", Fn_sinh, {ArgRule::Exact, 1, 1}, tkNumber, "SINH.", "SINH.", 135},
    {"sqrt", Fn_sqrt, {ArgRule::Exact, 1, 1}, tkNumber, "SQRT.", "SQRT.", 136},
    {"sum", Fn_sum, {ArgRule::AtLeastOne, 1, 255}, tkNumber, "SUM.", "SUM.", 137},
    {"sumsq", Fn_sumsq, {ArgRule::AtLeastOne, 1, 255}, tkNumber, "SUMSQ.", "SUMSQ.", 138},
    {"tan", Fn_tan, {ArgRule::Exact, 1, 1}, tkNumber, "TAN.", "TAN.", 141},
    {"tanh", Fn_tanh, {ArgRule::Exact, 1, 1}, tkNumber, "TANH.", "TANH.", 142},
    {"trunc", Fn_trunc, {ArgRule::Range, 1, 2}, tkNumber, "TRUNC.", "TRUNC.", 139},
    {"db", Fn_db, {ArgRule::Exact, 5, 5}, tkNumber, "DB.", "DB.", 200},
    {"ddb", Fn_ddb, {ArgRule::Exact, 5, 5}, tkNumber, "DDB.", "DDB.", 201},
    {"fv", Fn_fv, {ArgRule::Exact, 5, 5}, tkNumber, "FV.", "FV.", 202},
    {"pmt", Fn_pmt, {ArgRule::Exact, 5, 5}, tkNumber, "PMT.", "PMT.", 205},
    {"ppmt", Fn_ppmt, {ArgRule::Exact, 6, 6}, tkNumber, "PPMT.", "PPMT.", 206},
    {"ipmt", Fn_ipmt, {ArgRule::Exact, 6, 6}, tkNumber, "IPMT.", "IPMT.", 203},
    {"nper", Fn_nper, {ArgRule::Exact, 5, 5}, tkNumber, "NPER.", "NPER.", 204},
    {"pv", Fn_pv, {ArgRule::Exact, 5, 5}, tkNumber, "PV.", "PV.", 207},
    {"rate", Fn_rate, {ArgRule::Exact, 6, 6}, tkNumber, "RATE.", "RATE.", 208},
    {"sln", Fn_sln, {ArgRule::Exact, 3, 3}, tkNumber, "SLN.", "SLN.", 209},
    {"syd", Fn_syd, {ArgRule::Exact, 4, 4}, tkNumber, "SYD.", "SYD.", 210},
    {"vdb", Fn_vdb, {ArgRule::Exact, 7, 7}, tkNumber, "VDB.", "VDB.", 211},
    {"avedev", Fn_avedev, {ArgRule::AtLeastOne, 1, 255}, tkNumber, "AVEDEV.", "AVEDEV.", 300},
    {"average", Fn_average, {ArgRule::AtLeastOne, 1, 255}, tkNumber, "AVERAGE.", "AVERAGE.", 301},
    {"combin", Fn_combin, {ArgRule::Exact, 2, 2}, tkNumber, "COMBIN.", "COMBIN.", 302},
    {"kurt", Fn_kurt, {ArgRule::AtLeastOne, 1, 255}, tkNumber, "KURT.", "KURT.", 303},
    {"max", Fn_max, {ArgRule::AtLeastOne, 1, 255}, tkNumber, "Max.", "Max.", 304},
    {"median", Fn_median, {ArgRule::AtLeastOne, 1, 255}, tkNumber, "MEDIAN.", "MEDIAN.", 305},
    {"min", Fn_min, {ArgRule::AtLeastOne, 1, 255}, tkNumber, "MIN.", "MIN.", 306},
    {"mode", Fn_mode, {ArgRule::AtLeastOne, 1, 255}, tkNumber, "MODE.", "MODE.", 307},
    {"permut", Fn_permut, {ArgRule::Exact, 2, 2}, tkNumber, "PERMUT.", "PERMUT.", 308},
    {"stdev", Fn_stdev, {ArgRule::AtLeastOne, 1, 255}, tkNumber, "STDEV.", "STDEV.", 309},
    {"stdevp", Fn_stdevp, {ArgRule::AtLeastOne, 1, 255}, tkNumber, "STDEVP.", "STDEVP.", 310},
    {"var", Fn_var, {ArgRule::AtLeastOne, 1, 255}, tkNumber, "VAR.", "VAR.", 311},
    {"varp", Fn_varp, {ArgRule::AtLeastOne, 1, 255}, tkNumber, "VARP.", "VARP.", 312},
    {"and", Fn_and, {ArgRule::AtLeastOne, 1, 255}, tkVariable, "AND.", "AND.", 400},
    {"false", Fn_false, {ArgRule::EmptyOnly, 1, 1}, tkVariable, "FALSE.", "FALSE.", 401},
    {"if", Fn_if, {ArgRule::Exact, 3, 3}, tkEnd, "IF.", "IF.", 402},
    {"not", Fn_not, {ArgRule::Exact, 1, 1}, tkVariable, "NOT.", "NOT.", 403},
    {"or", Fn_or, {ArgRule::AtLeastOne, 1, 255}, tkVariable, "OR.", "OR.", 404},
    {"true", Fn_true, {ArgRule::EmptyOnly, 1, 1}, tkVariable, "TRUE.", "TRUE.", 405},
    {"char", Fn_char, {ArgRule::Exact, 1, 1}, tkString, "CHAR.", "CHAR.", 500},
    {"clean", Fn_clean, {ArgRule::Exact, 1, 1}, tkString, "CLEAN.", "CLEAN.", 501},
    {"code", Fn_code, {ArgRule::Exact, 1, 1}, tkNumber, "CODE.", "CODE.", 502},
    {"concatenate",
     Fn_concatenate,
     {ArgRule::AtLeastOne, 1, 255},
     tkString,
     "CONCATENATE.",
     "CONCATENATE.",
     503},
    {"dollar", Fn_dollar, {ArgRule::Exact, 1, 1}, tkString, "DOLLAR.", "DOLLAR.", 504},
    {"exact", Fn_exact, {ArgRule::Exact, 2, 2}, tkVariable, "EXACT.", "EXACT.", 505},
    {"find", Fn_find, {ArgRule::Exact, 3, 3}, tkNumber, "FIND.", "FIND.", 506},
    {"left", Fn_left, {ArgRule::Exact, 2, 2}, tkString, "LEFT.", "LEFT.", 507},
    {"len", Fn_len, {ArgRule::Exact, 1, 1}, tkNumber, "LEN.", "LEN.", 508},
    {"lower", Fn_lower, {ArgRule::Exact, 1, 1}, tkString, "LOWER.", "LOWER.", 509},
    {"mid", Fn_mid, {ArgRule::Exact, 3, 3}, tkString, "MID.", "MID.", 510},
    {"proper", Fn_proper, {ArgRule::Exact, 1, 1}, tkString, "PROPER.", "PROPER.", 511},
    {"replace", Fn_replace, {ArgRule::Exact, 4, 4}, tkString, "REPLACE.", "REPLACE.", 512},
    {"rept", Fn_rept, {ArgRule::Exact, 2, 2}, tkString, "REPT.", "REPT.", 513},
    {"right", Fn_right, {ArgRule::Exact, 2, 2}, tkString, "RIGHT.", "RIGHT.", 514},
    {"search", Fn_search, {ArgRule::Exact, 3, 3}, tkNumber, "SEARCH.", "SEARCH.", 515},
    {"substitute",
     Fn_substitute,
     {ArgRule::Exact, 4, 4},
     tkString,
     "SUBSTITUTE.",
     "SUBSTITUTE.",
     516},
    {"trim", Fn_trim, {ArgRule::Exact, 1, 1}, tkString, "TRIM.", "TRIM.", 517},
    {"upper", Fn_upper, {ArgRule::Exact, 1, 1}, tkString, "UPPER.", "UPPER.", 518},
    {"cmfeet", Fn_cmfeet, {ArgRule::Exact, 1, 1}, tkNumber, "CMFEET.", "CMFEET.", 600},
    {"cminch", Fn_cminch, {ArgRule::Exact, 1, 1}, tkNumber, "CMINCH.", "CMINCH.", 601},
    {"ctof", Fn_ctof, {ArgRule::Exact, 1, 1}, tkNumber, "CTOF.", "CTOF.", 602},
    {"ctok", Fn_ctok, {ArgRule::Exact, 1, 1}, tkNumber, "CTOK.", "CTOK.", 603},
    {"feetcm", Fn_feetcm, {ArgRule::Exact, 1, 1}, tkNumber, "FEETCM.", "FEETCM.", 604},
    {"feetm", Fn_feetm, {ArgRule::Exact, 1, 1}, tkNumber, "FEETM.", "FEETM.", 605},
    {"ftoc", Fn_ftoc, {ArgRule::Exact, 1, 1}, tkNumber, "FTOC.", "FTOC.", 606},
    {"galltr", Fn_galltr, {ArgRule::Exact, 1, 1}, tkNumber, "GALLTR.", "GALLTR.", 607},
    {"incm", Fn_incm, {ArgRule::Exact, 1, 1}, tkNumber, "INCM.", "INCM.", 608},
    {"kgpound", Fn_kgpound, {ArgRule::Exact, 1, 1}, tkNumber, "KGPOUND.", "KGPOUND.", 609},
    {"kmmile", Fn_kmmile, {ArgRule::Exact, 1, 1}, tkNumber, "KMMILE.", "KMMILE.", 610},
    {"ltrgal", Fn_ltrgal, {ArgRule::Exact, 1, 1}, tkNumber, "LTRGAL.", "LTRGAL.", 611},
    {"mfeet", Fn_mfeet, {ArgRule::Exact, 1, 1}, tkNumber, "MFEET.", "MFEET.", 612},
    {"milekm", Fn_milekm, {ArgRule::Exact, 1, 1}, tkNumber, "MILEKM.", "MILEKM.", 613},
    {"mloz", Fn_mloz, {ArgRule::Exact, 1, 1}, tkNumber, "MLOZ.", "MLOZ.", 614},
    {"ozml", Fn_ozml, {ArgRule::Exact, 1, 1}, tkNumber, "OZML.", "OZML.", 615},
    {"poundkg", Fn_poundkg, {ArgRule::Exact, 1, 1}, tkNumber, "POUNDKG.", "POUNDKG.", 616},
    {"sqfeetsqm", Fn_sqfeetsqm, {ArgRule::Exact, 1, 1}, tkNumber, "SQFEETSQM.", "SQFEETSQM.", 617},
    {"sqmsqfeet", Fn_sqmsqfeet, {ArgRule::Exact, 1, 1}, tkNumber, "SQMSQFEET.", "SQMSQFEET.", 618},
    {"bitsleft", Fn_bitsleft, {ArgRule::Exact, 2, 2}, tkNumber, "BITSLEFT.", "BITSLEFT.", 700},
    {"bitsright", Fn_bitsright, {ArgRule::Exact, 2, 2}, tkNumber, "BITSRIGHT.", "BITSRIGHT.", 701},
    {"bitsoff", Fn_bitsoff, {ArgRule::Exact, 2, 2}, tkNumber, "BITSOFF.", "BITSOFF.", 702},
    {"bitson", Fn_bitson, {ArgRule::Exact, 2, 2}, tkNumber, "BITSON.", "BITSON.", 703},
    {"creditcardtype",
     Fn_creditcardtype,
     {ArgRule::Exact, 1, 1},
     tkNumber,
     "CREDITCARDTYPE.",
     "CREDITCARDTYPE.",
     800},
    {"numbertowords",
     Fn_numbertowords,
     {ArgRule::Exact, 1, 1},
     tkString,
     "NUMBERTOWORDS.",
     "NUMBERTOWORDS.",
     801},
};
static_assert(std::size(kTable) == 116);

std::string LowerAscii(std::string_view s)
{
    std::string out(s);
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return out;
}

} // namespace

std::span<const BuiltinRow> BuiltinTable()
{
    return kTable;
}

const BuiltinRow* FindBuiltin(std::string_view token)
{
    // Names are unique, so a map finds the same row as comparing in table order.
    static const std::unordered_map<std::string, const BuiltinRow*> index = [] {
        std::unordered_map<std::string, const BuiltinRow*> m;
        for (const BuiltinRow& row : kTable)
            m.emplace(std::string(row.name) + "(", &row);
        return m;
    }();
    auto it = index.find(LowerAscii(token));
    return it == index.end() ? nullptr : it->second;
}

void RaiseParameterMismatch(std::string_view label, int code)
{
    throw EngineError(FormatMessage(FigConstants::ParameterMismatch, label), code);
}

bool ArgRule::Accepts(const TStack& args) const
{
    const int n = args.Count();
    switch (kind) {
    case Exact:
        return n == min;
    case Range:
        return n >= min && n <= max;
    case AtLeastOne:
        return n >= 1;
    case EmptyOnly:
        return n == 1 && args.TopKind() == tkEmptyArg;
    }
    return false;
}

long double BuiltinCall::PopExtended()
{
    Token t = Args.Pop();
    return Eval.TokenToFloat(t.text, t.kind);
}

double BuiltinCall::PopDouble()
{
    return fp::ToDouble(PopExtended());
}

std::int32_t BuiltinCall::PopInteger()
{
    Token t = Args.Pop();
    return Eval.TokenToInteger(t.text, t.kind);
}

std::string BuiltinCall::PopText()
{
    Token t = Args.Pop();
    return Eval.TokenToText(t.text, t.kind);
}

void BuiltinCall::SetExtended(long double v)
{
    ResultText = Eval.FloatToText15(fp::Check(v));
    ResultKind = tkNumber;
}

void BuiltinCall::SetDouble(long double v)
{
    ResultText = Eval.FloatToText15(fp::ToDouble(v));
    ResultKind = tkNumber;
}

void BuiltinCall::SetInteger(std::int64_t v)
{
    ResultText = std::to_string(v);
    ResultKind = tkNumber;
}

void BuiltinCall::SetText(std::string s)
{
    ResultText = std::move(s);
    ResultKind = tkString;
}

void BuiltinCall::SetBool(bool b)
{
    ResultText = b ? "True" : "False";
    ResultKind = tkVariable;
}

void BuiltinCall::SetToken(Token t)
{
    ResultText = std::move(t.text);
    ResultKind = t.kind;
}

void TccEvalObject::DispatchFunction(const std::string& text)
{
    TStack args;
    for (;;) {
        if (operands_.Empty())
            throw EngineError(SyntaxMessage(1, 0), 1);
        args.Push(operands_.Pop());
        const TTokenKind top = operands_.TopKind();
        if (top == tkOpenParen) {
            operands_.Pop();
            break;
        }
        if (top != tkComma)
            break;
        operands_.Pop();
    }
    // Collected last argument first, so the first argument is on top.
    const BuiltinRow* row = FindBuiltin(text);
    if (!row) {
        operands_.Push(CallUserFunction(text, args));
        return;
    }
    if (!row->rule.Accepts(args))
        RaiseParameterMismatch(row->label, row->code);
    BuiltinCall call(*this, args);
    try {
        row->routine(call);
    } catch (...) {
        RaiseParameterMismatch(row->guardLabel, row->code);
    }
    if (auto& step = call.PendingAfterGuard())
        step(call);
    operands_.Push(std::move(call.ResultText), call.ResultKind);
}

} // namespace tallybox
