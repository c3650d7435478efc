// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// TccEvalObject: the engine's public face. Holds one expression, its postfix form, the
// variables, the settings the built-ins read, and the two host events.
#include "EngineError.h"
#include "Limits.h"
#include "NumberFormat.h"
#include "Parser1.h"
#include "Variant.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tallybox {

enum TAngleTypes
{
    Degrees = 0,
    Radians = 1,
    Gradians = 2
};
enum TBoolStyles
{
    ccBoolean = 0,
    ccNumerical = 1,
    ccString = 2
};

class TccEvalObject;

// Names (of variables and built-ins) match without regard to ASCII letter case; a map keyed
// by them is searched with a string_view, without a copy.
struct FoldedNameHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept;
};
struct FoldedNameEqual
{
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept;
};

// The built-in of that name run on the arguments, whose top is the first (defined beside the
// table of built-ins in functions/Dispatch.cpp): false when no built-in has that name.
bool CallBuiltin(TccEvalObject& ev, std::string_view name, TStack& args, Operand& result);
// The same in two steps: the row of the built-in a call's token names ("abs(" in any ASCII
// case; null where none does), found once per expression, then run as often as evaluated.
struct BuiltinRow;
const BuiltinRow* FindBuiltin(std::string_view functionToken);
void CallBuiltin(TccEvalObject& ev, const BuiltinRow& row, TStack& args, Operand& result);

using TUserFunctionEvent =
    std::function<void(TccEvalObject* Sender, const std::string& FunctionName,
                       const Variant& Parameters, Variant& ReturnVal)>;
using TErrorDetectEvent =
    std::function<void(TccEvalObject* Sender, const std::string& ErrorMessage)>;

class TccEvalObject
{
public:
    TccEvalObject();
    TccEvalObject(const TccEvalObject&) = delete;
    TccEvalObject& operator=(const TccEvalObject&) = delete;

    // Errors follow the error protocol: stored as LastError, then propagated or reported.
    void SetExpression(const std::string& text);
    Variant Evaluate();
    std::string EvaluateText();
    void SetVariable(const std::string& name, const Variant& value);
    // A variable that keeps its value's kind: a number (tkNumber), a text (tkString) or a
    // boolean (tkVariable "True" or "False") reads as that literal would, where the text that
    // SetVariable stores is looked up by the operators (a text's name, True as 1 through -1).
    void SetVariable(const std::string& name, const Token& value);
    // The last result as a token of its kind, for the SetVariable above.
    Token ResultToken() const;
    std::string VariableValue(const std::string& name) const;
    const std::string& LastError() const { return lastError_; }
    int LastErrorCode() const { return lastErrorCode_; } // the code of LastError
    const std::string& Expression() const { return expression_; }
    // Whether the expression set last names a variable (True and False included).
    bool NamesVariables() const { return namesVariables_; }
    // The built-in of each call in the expression set last (null: a function of the host's).
    std::span<const BuiltinRow* const> Calls() const { return calls_; }

    // Settings, read and written at any time.
    TAngleTypes AngleUnit = Degrees;
    TBoolStyles BoolStyle = ccBoolean;
    bool ErrorException = false;
    TUserFunctionEvent OnUserFunction;
    TErrorDetectEvent OnErrorDetect;
    // Regional settings: decimal separator (lexer, number text) and currency (dollar).
    NumberFormat Format;
    // What one evaluation may spend: past a limit it fails with a clear message.
    EvaluationLimits Limits;
    // Cancelling from another thread: the host points this at a flag of its own and sets the
    // flag; the conversion or evaluation under way fails with "Evaluation cancelled" at its
    // next step (each token, and every few thousand characters or periods inside a
    // built-in). The evaluator only reads the flag: the host clears it before the next call.
    const std::atomic<bool>* CancelFlag = nullptr;

    // Conversions shared by the operators and the built-ins (failures carry code 0).
    bool TextHasFloat(std::string_view text, TTokenKind kind, long double& value) const;
    long double TokenToFloat(const std::string& text, TTokenKind kind) const;
    // The same without raising: false when the token has no value. (Returned through value,
    // as TextToFloat does: an optional long double made the operators measurably slower.)
    bool TokenHasFloat(const std::string& text, TTokenKind kind, long double& value) const;
    std::int32_t TokenToInteger(const std::string& text, TTokenKind kind) const;
    std::string TokenToText(const std::string& text, TTokenKind kind) const;
    std::string FloatToText15(long double value) const;
    // The same conversions of an operand: a number carried as its value is not read again.
    bool OperandHasFloat(const Operand& o, long double& value) const
    {
        if (o.HasValue()) {
            value = o.Value();
            return true;
        }
        return TextHasFloat(o.Text(), o.Kind(), value);
    }
    long double OperandToFloat(const Operand& o) const;
    std::int32_t OperandToInteger(const Operand& o) const;
    // A step's numeric result, rounded to 15 significant digits (made a text only where its
    // value cannot stand for it).
    Operand NumberOperand(long double value) const;
    // The same for a result that a double holds exactly.
    Operand DoubleOperand(double value) const;
    // A whole text read as a number with this evaluator's decimal separator.
    bool TextToFloat(const std::string& text, long double& value) const;

    void ApplyCompare(std::string_view op);
    // Runs the built-in of that name, or the host's function, on the arguments back to the
    // call's marker; pushes its one result on the operands.
    void DispatchFunction(std::string_view name);
    void DispatchFunction(std::string_view name, const BuiltinRow* row);
    Operand CallUserFunction(const std::string& name, TStack& args);
    void ReportError(const std::string& message);
    // Before building a text of bytes: fails (TextTooLong) when it would exceed
    // Limits.MaxTextBytes, or when it, inputsAlive and the texts on the operand stack would
    // exceed Limits.MaxLiveTextBytes.
    void CheckTextSize(std::size_t bytes, std::size_t inputsAlive = 0) const;

    // The generator behind rand: seeded once at creation from the time of day.
    std::mt19937_64& RandomGenerator() { return random_; }

private:
    enum class Operation
    {
        SetExpression,
        SetVariable,
        Evaluate
    };
    void Failed(const EngineError& error, Operation operation);
    [[noreturn]] void HandlerFailed(const char* what);
    void StoreResult(Operand t);
    void PushLiteral(TPostfixToken t, std::string_view expression);

    Operand RunPostfix();
    void ResolveTokens(std::string_view expression);
    bool LiteralValue(std::string_view written, Operand& value) const;
    void ApplyAddSub(bool minus);
    void ApplyNegate(bool minus);
    void ApplyMulDivPow(char op);
    void ApplyPercent();
    void ApplyTensExponent();
    void ApplyConcat();
    Variant BuildResult() const;
    [[noreturn]] void Fail(const char* message, int code) const;
    long double OperandFloat(const Operand& t, const char* message, int code) const;
    void OperandFloats(const Operand& left, const Operand& right, const char* message, int code,
                       long double& l, long double& r) const;
    int CompareOrder(const Operand& left, const Operand& right) const;
    std::optional<int> NumericOrder(const Operand& left, const Operand& right) const;
    // A variable's value, with its readings as numbers kept once made: a long value is read
    // once, not at every use.
    struct VariableEntry
    {
        // The text, written from a number kept by SetVariable when first asked for.
        const std::string& Value() const;
        mutable std::string value;
        // value is still to be written from asFloat with floatSeparator (read anew with
        // another separator only after the text is made).
        mutable bool textPending = false;
        mutable char floatSeparator = 0; // 0: not read as a float yet
        mutable bool isFloat = false;
        mutable long double asFloat = 0;
        mutable bool integerRead = false;
        mutable bool isInteger = false;
        mutable std::int32_t asInteger = 0;
        TTokenKind kind = tkEnd; // kept by SetVariable(name, Token); tkEnd: a text looked up
        bool keptValue = false;  // a kept number whose value stands for its text
        char keptSeparator = 0;  // the decimal separator keptX was read with
        long double keptX = 0;
    };
    using VariableMap =
        std::unordered_map<std::string, VariableEntry, FoldedNameHash, FoldedNameEqual>;
    const VariableEntry* FindVariable(std::string_view name) const;
    bool PushKept(std::string_view name); // a variable that keeps its kind, as its value

    std::string expression_;
    TPostfix postfix_;                         // its texts are read from expression_
    std::vector<TPostfixToken> operatorStack_; // scratch of the conversion, empty between calls
    std::vector<const BuiltinRow*> calls_;     // the built-in of each call, in postfix order
    // The value of each number literal, in postfix order, read with literalsSeparator_; an
    // operand without a value is read as written. Empty for an expression of many numbers.
    std::vector<Operand> literals_;
    char literalsSeparator_ = 0;
    bool namesVariables_ = false;
    TStack operands_;
    TStack arguments_; // scratch of DispatchFunction, so that a call allocates nothing
    VariableMap variables_;
    // The entry FindVariable found last; entries stay where they are until erased.
    mutable const VariableMap::value_type* lastFound_ = nullptr;
    mutable std::string resultText_; // made from resultValue_ when first asked for
    TTokenKind resultKind_ = tkStart;
    bool resultHasValue_ = false;
    mutable bool resultTextMade_ = true;
    char resultSeparator_ = '.';
    long double resultValue_ = 0;
    const std::string& ResultText() const;
    bool valid_ = true;
    bool needsEvaluation_ = true;
    std::string lastError_;
    int lastErrorCode_ = 0;
    std::mt19937_64 random_;
    bool keptKinds_ = false; // some variable keeps its kind: variables are looked up as pushed
};

} // namespace tallybox
