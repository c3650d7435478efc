// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "engine/AsciiText.h"
#include "engine/FigConstants.h"
#include "engine/FloatMath.h"
#include "functions/Builtins.h"

#include <algorithm>
#include <array>
#include <new>
#include <unordered_map>
#include <vector>

namespace tallybox {

namespace {

// Builds the failure that names a function by its label, for example "ABS.", and carries the row's
// code. CallBuiltin uses it both when the argument count is wrong and when a routine fails.
[[noreturn]] void RaiseParameterMismatch(const std::string& label, int code)
{
    // FormatMessage puts the label into the ParameterMismatch template. The numeric code travels
    // with the EngineError separately.
    throw EngineError(FormatMessage(FigConstants::ParameterMismatch, label), code);
}

} // namespace

// Builds the full list of rows once, on the first call, by joining the six family lists in help
// order. The returned span points into a function-local static vector that is never changed after
// it is built. Because of that, the row pointers held by FindBuiltin stay valid for the rest of
// the program.
std::span<const BuiltinRow> BuiltinTable()
{
    // The families in the order the help shows them; each file gives its own rows.
    static const std::vector<BuiltinRow> table = [] {
        std::vector<BuiltinRow> rows;
        // begin and end come from two separate calls to family(). Each family function must
        // therefore return a view of the same storage every time. The shown ones do this by
        // returning their static kRows.
        for (const auto family : {MathBuiltins, FinancialBuiltins, StatisticalBuiltins,
                                  LogicalTextBuiltins, ConversionBitBuiltins, NotationBuiltins})
            rows.insert(rows.end(), family().begin(), family().end());
        // The insertion order fixes the help order: math rows first, then financial, and so on.
        return rows;
    }();
    return table;
}

// A row with an empty label gets the upper-cased name plus a full stop. For example, "abs" gives
// "ABS.".
std::string BuiltinRow::CountLabel() const
{
    // Most labels are the name in capitals and a full stop.
    return label.empty() ? UpperAscii(name) + "." : std::string(label);
}

// This label is used for failures inside the routine, including limit messages. An argument-count
// failure uses CountLabel instead. When no separate guard label is set, the two are the same.
std::string BuiltinRow::GuardLabel() const
{
    return guardLabel.empty() ? CountLabel() : std::string(guardLabel);
}

// Gives the lower-case word for each family. A value outside the listed enumerators gives an empty
// view.
std::string_view FamilyName(Family family)
{
    switch (family) {
    case Family::Math:
        return "math";
    case Family::Financial:
        return "financial";
    case Family::Statistical:
        return "statistical";
    case Family::Logical:
        return "logical";
    case Family::Text:
        return "text";
    case Family::Conversion:
        return "conversion";
    case Family::Bits:
        return "bits";
    case Family::Notation:
        return "notation";
    }
    return {};
}

// Gives the heading text for each family. As in FamilyName, an unlisted value gives an empty view.
std::string_view FamilyTitle(Family family)
{
    switch (family) {
    case Family::Math:
        return "Mathematical and trigonometric functions";
    case Family::Financial:
        return "Financial functions";
    case Family::Statistical:
        return "Statistical and combinatorial functions";
    case Family::Logical:
        return "Logical functions";
    case Family::Text:
        return "Text functions";
    case Family::Conversion:
        return "Unit conversions";
    case Family::Bits:
        return "Bit functions";
    case Family::Notation:
        return "Roman numerals, credit card check and number to words";
    }
    return {};
}

// The token includes the opening parenthesis, so the keys are built as name + "(". For example,
// "sin(" finds the sin row. Keys are compared through FoldedNameHash and FoldedNameEqual rather
// than plain byte equality.
const BuiltinRow* FindBuiltin(std::string_view token)
{
    // Names are unique, so a map finds the same row as comparing in table order.
    using Index =
        std::unordered_map<std::string, const BuiltinRow*, FoldedNameHash, FoldedNameEqual>;
    // The index is built once from BuiltinTable. If a name appeared twice, emplace would keep the
    // first row.
    static const Index index = [] {
        Index m;
        for (const BuiltinRow& row : BuiltinTable())
            m.emplace(std::string(row.name) + "(", &row);
        return m;
    }();
    auto it = index.find(token);
    // A miss gives nullptr, which the name-based CallBuiltin turns into a false return.
    return it == index.end() ? nullptr : it->second;
}

namespace {

// Out of memory and cancelled pass unchanged; a limit of text or periods names the function.
[[noreturn]] void RaiseLimit(const LimitError& e, const BuiltinRow& row)
{
    // Only these three limit kinds are re-raised with a message naming the function. Each keeps
    // the original kind and takes the row's code.
    switch (e.What()) {
    case LimitError::Kind::TextTooLong:
        throw LimitError(
            e.What(), FormatMessage(FigConstants::TextTooLongFunction, row.GuardLabel()), row.code);
    case LimitError::Kind::TooMuchText:
        throw LimitError(
            e.What(), FormatMessage(FigConstants::TooMuchTextFunction, row.GuardLabel()), row.code);
    case LimitError::Kind::TooManyPeriods:
        throw LimitError(e.What(), FormatMessage(FigConstants::TooManyPeriods, row.GuardLabel()),
                         row.code);
    // Every other limit kind is thrown again with its own message.
    default:
        throw e;
    }
}

} // namespace

// Checks the argument count before any routine runs. n counts stack entries, so an empty call like
// "f()" still counts as one entry.
bool ArgRule::Accepts(const TStack& args) const
{
    const int n = args.Count();
    switch (kind) {
    case Exact:
        return n == min;
    case Range:
        // Both ends are included. For example, Between(1, 2) accepts rand() (one empty entry) and
        // rand(a, b).
        return n >= min && n <= max;
    case AtLeastOne:
        return n >= 1;
    // Accepts only a single empty entry. So "true()" passes, and "true(1)" fails the count check.
    case EmptyOnly:
        return n == 1 && args.TopKind() == tkEmptyArg;
    }
    // A kind outside the listed ones rejects every call.
    return false;
}

long double BuiltinCall::PopExtended()
{
    // Takes the top entry off the argument stack, so arguments are read in order by repeated pops.
    // The evaluator then converts the entry to a number.
    return evaluator_.OperandToFloat(args_.Pop());
}

double BuiltinCall::PopDouble()
{
    return fp::ToDouble(PopExtended());
}

std::int32_t BuiltinCall::PopInteger()
{
    return evaluator_.OperandToInteger(args_.Pop());
}

// Only strings and variables give text here; every other kind goes to TokenToText.
std::string BuiltinCall::PopText()
{
    Operand t = args_.Pop();
    if (t.Kind() != tkString && t.Kind() != tkVariable)
        return evaluator_.TokenToText({}, t.Kind()); // fails
    std::string text = t.TakeText();
    // The popped bytes are counted so that CheckTextSize still includes inputs that have already
    // left the stack.
    poppedTextBytes_ += text.size();
    return text;
}

void BuiltinCall::CheckTextSize(std::size_t bytes) const
{
    // The input total is the text already popped plus the text size of every entry still on the
    // stack. Numbers are measured with the current decimal separator.
    std::size_t inputs = poppedTextBytes_;
    for (const Operand& t : args_.Entries())
        inputs += t.TextSize(evaluator_.Format.DecimalSeparator);
    // The result size is checked against the inputs before the work is charged. A result that is
    // too large therefore fails without being charged.
    evaluator_.CheckTextSize(bytes, inputs);
    work::ChargeText(bytes);
}

void BuiltinCall::SetExtended(long double v)
{
    // Keeps extended precision, but passes the value through fp::Check first.
    result_ = evaluator_.NumberOperand(fp::Check(v));
}

void BuiltinCall::SetDouble(long double v)
{
    // Unlike SetExtended, this rounds the result to a double before it is stored.
    result_ = evaluator_.NumberOperand(fp::ToDouble(v));
}

void BuiltinCall::SetInteger(std::int64_t v)
{
    // Below 1E15 the digits are also the number's own text.
    if (v > -1000000000000000LL && v < 1000000000000000LL)
        result_ = Operand::Number(static_cast<long double>(v));
    else
        result_ = Operand::Text(std::to_string(v), tkNumber);
}

void BuiltinCall::SetText(std::string s)
{
    result_ = Operand::Text(std::move(s), tkString);
}

void BuiltinCall::SetBool(bool b)
{
    // The result is the variable name True or False. Readers such as and, or and not look up its
    // value through VariableValue.
    result_ = Operand::View(b ? "True" : "False", tkVariable);
}

void BuiltinCall::SetToken(Operand t)
{
    // The operand is passed on as it is, which lets if return either branch whatever its kind.
    result_ = std::move(t);
}

// Returns false only for an unknown name. Failures of a known function arrive as exceptions.
bool CallBuiltin(TccEvalObject& ev, std::string_view name, TStack& args, Operand& result)
{
    const BuiltinRow* row = FindBuiltin(name);
    if (!row)
        return false;
    CallBuiltin(ev, *row, args, result);
    return true;
}

void CallBuiltin(TccEvalObject& ev, const BuiltinRow& row, TStack& args, Operand& result)
{
    // The count is checked before a BuiltinCall exists, so no argument has been popped when this
    // fails.
    if (!row.rule.Accepts(args))
        RaiseParameterMismatch(row.CountLabel(), row.code);
    BuiltinCall call(ev, args);
    try {
        row.routine(call);
    } catch (const LimitError& e) {
        RaiseLimit(e, row);
    } catch (const std::bad_alloc&) {
        RaiseOutOfMemory();
    } catch (...) {
        // Any other failure, including an EngineError from a routine with its own message, becomes
        // this function's parameter mismatch under the guard label.
        RaiseParameterMismatch(row.GuardLabel(), row.code);
    }
    // The deferred step runs outside the try block. Its failures, such as the overflow in atanh at
    // ±1, pass on unconverted instead of becoming a parameter mismatch.
    if (auto& step = call.PendingAfterGuard())
        step(call);
    // The result is taken only after the deferred step, because that step may be what sets it.
    result = call.TakeResult();
}

} // namespace tallybox
