// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "EvalObject.h"

#include "AsciiText.h"
#include "FigConstants.h"
#include "FloatMath.h"
#include "NumberText.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <new>
#include <optional>

namespace tallybox {

namespace {

bool IsText(TTokenKind kind)
{
    return kind == tkString || kind == tkVariable;
}

bool IsComparable(TTokenKind kind)
{
    return kind == tkNumber || kind == tkVariable || kind == tkString;
}

enum class Relation
{
    Greater,
    Less,
    Equal,
    GreaterOrEqual,
    LessOrEqual,
    NotEqual
};

std::optional<Relation> ReadRelation(std::string_view op)
{
    static constexpr std::pair<std::string_view, Relation> kRelations[] = {
        {">", Relation::Greater},         {"<", Relation::Less},         {"=", Relation::Equal},
        {">=", Relation::GreaterOrEqual}, {"<=", Relation::LessOrEqual}, {"<>", Relation::NotEqual},
    };
    for (const auto& [text, relation] : kRelations)
        if (text == op)
            return relation;
    return std::nullopt;
}

bool Holds(Relation relation, int order)
{
    switch (relation) {
    case Relation::Greater:
        return order > 0;
    case Relation::Less:
        return order < 0;
    case Relation::Equal:
        return order == 0;
    case Relation::GreaterOrEqual:
        return order >= 0;
    case Relation::LessOrEqual:
        return order <= 0;
    case Relation::NotEqual:
        return order != 0;
    }
    return false;
}

// Byte by byte as unsigned characters; a text that is the start of another comes first.
int TextOrder(std::string_view a, std::string_view b)
{
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The name as the user wrote it, without the opening parenthesis of the call.
std::string UserFunctionFailure(const std::string& functionToken, const char* what)
{
    std::string_view name(functionToken);
    if (name.ends_with('('))
        name.remove_suffix(1);
    return FormatMessage(FormatMessage(FigConstants::UserFunctionFailed, name), what);
}

std::uint64_t MillisecondsSinceMidnight()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto day = floor<days>(now);
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(now - day).count());
}

} // namespace

TccEvalObject::TccEvalObject()
    : random_(MillisecondsSinceMidnight())
{
    variables_.emplace("True", VariableEntry{"1"});
    variables_.emplace("False", VariableEntry{"0"});
}

// ---- Conversions ----

bool TccEvalObject::TextToFloat(const std::string& text, long double& value) const
{
    return ParseNumber(text, Format.DecimalSeparator, value);
}

bool TccEvalObject::TokenHasFloat(const std::string& text, TTokenKind kind,
                                  long double& value) const
{
    return TextHasFloat(text, kind, value);
}

bool TccEvalObject::TextHasFloat(std::string_view text, TTokenKind kind, long double& value) const
{
    if (kind == tkNumber)
        return ParseNumber(text, Format.DecimalSeparator, value);
    if (kind != tkVariable)
        return false;
    const VariableEntry* var = FindVariable(text);
    if (!var)
        return false;
    if (var->floatSeparator != Format.DecimalSeparator) {
        // The text first: a kept number is written from asFloat before it is read anew.
        const std::string& written = var->Value();
        var->isFloat = TextToFloat(written, var->asFloat);
        var->floatSeparator = Format.DecimalSeparator;
    }
    value = var->asFloat;
    return var->isFloat;
}

long double TccEvalObject::TokenToFloat(const std::string& text, TTokenKind kind) const
{
    long double v;
    if (!TokenHasFloat(text, kind, v))
        throw EngineError(FigConstants::CannotFloat, 0);
    return v;
}

long double TccEvalObject::OperandToFloat(const Operand& o) const
{
    long double v;
    if (!OperandHasFloat(o, v))
        throw EngineError(FigConstants::CannotFloat, 0);
    return v;
}

std::int32_t TccEvalObject::OperandToInteger(const Operand& o) const
{
    if (o.HasValue()) {
        // Its text is plain digits exactly when it is a whole number below 1E15.
        const long double x = o.Value();
        if (x == std::trunc(x) && x >= -2147483648.0L && x <= 2147483647.0L)
            return static_cast<std::int32_t>(static_cast<double>(x));
        throw EngineError(FigConstants::CannotInteger, 0);
    }
    if (o.Kind() == tkNumber || o.Kind() == tkVariable) {
        // Views are rare here: the text is copied rather than a second reader kept.
        return TokenToInteger(std::string(o.Text()), o.Kind());
    }
    throw EngineError(FigConstants::CannotInteger, 0);
}

Operand TccEvalObject::NumberOperand(long double value) const
{
    long double x;
    if (Rounded15(value, x))
        return Operand::Number(x);
    return Operand::Text(FloatToText15(value), tkNumber);
}

Operand TccEvalObject::DoubleOperand(double value) const
{
    // A decimal of at most 15 digits is its own rounding; a zero is +0, as its text reads.
    if (HoldsDigits15(value))
        return Operand::ExactDouble(value == 0 ? 0.0 : value);
    return NumberOperand(value);
}

std::int32_t TccEvalObject::TokenToInteger(const std::string& text, TTokenKind kind) const
{
    std::int32_t v;
    if (kind == tkNumber) {
        if (ParseInteger(text, v))
            return v;
    } else if (kind == tkVariable) {
        if (const VariableEntry* var = FindVariable(text)) {
            if (!var->integerRead) {
                var->isInteger = ParseInteger(var->Value(), var->asInteger);
                var->integerRead = true;
            }
            if (var->isInteger)
                return var->asInteger;
        }
    }
    throw EngineError(FigConstants::CannotInteger, 0);
}

std::string TccEvalObject::TokenToText(const std::string& text, TTokenKind kind) const
{
    if (IsText(kind))
        return text;
    throw EngineError(FigConstants::CannotString, 0);
}

std::string TccEvalObject::FloatToText15(long double value) const
{
    return tallybox::FloatToText15(value, Format.DecimalSeparator);
}

// ---- Variables ----

std::size_t FoldedNameHash::operator()(std::string_view s) const noexcept
{
    std::uint64_t h = 14695981039346656037ull; // FNV-1a
    for (char c : s) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return static_cast<std::size_t>(h);
}

bool FoldedNameEqual::operator()(std::string_view a, std::string_view b) const noexcept
{
    return EqualsIgnoreCase(a, b);
}

const std::string& TccEvalObject::VariableEntry::Value() const
{
    if (textPending) {
        value = tallybox::FloatToText15(asFloat, floatSeparator);
        textPending = false;
    }
    return value;
}

const TccEvalObject::VariableEntry* TccEvalObject::FindVariable(std::string_view name) const
{
    // An evaluation reads the same name again and again (X, point after point): the last one
    // found is compared before the table is searched.
    if (lastFound_ && EqualsIgnoreCase(lastFound_->first, name))
        return &lastFound_->second;
    auto it = variables_.find(name);
    if (it == variables_.end())
        return nullptr;
    lastFound_ = &*it;
    return &it->second;
}

std::string TccEvalObject::VariableValue(const std::string& name) const
{
    // The first line of that name wins, also when its value is empty ("name=").
    const VariableEntry* var = FindVariable(name);
    if (!var)
        throw EngineError(FormatMessage(FigConstants::VariableNotDefined, name),
                          FigConstants::kVariableNotDefined);
    return var->Value();
}

void TccEvalObject::SetVariable(const std::string& name, const Variant& value)
{
    try {
        // A name already in the table was checked when it was first set.
        auto found = variables_.find(name);
        std::string ident;
        int next = 0;
        if (found == variables_.end() &&
            (!ReadIdentifier(name, 1, ident, next) || next != static_cast<int>(name.size()) + 1 ||
             ident.back() == '('))
            throw EngineError(SyntaxMessage(FigConstants::kInvalidVariableName, 0) + name,
                              FigConstants::kInvalidVariableName);
        const Variant::Kind kind = value.GetKind();
        long double number;
        if ((value.IsFloat() || kind == Variant::Kind::Date) &&
            Rounded15(value.AsDouble(), number)) {
            // A number keeps its value: its text is written only when something reads it, and
            // reading it as a number with this separator gives the value.
            VariableEntry entry;
            entry.textPending = true;
            entry.floatSeparator = Format.DecimalSeparator;
            entry.isFloat = true;
            entry.asFloat = number;
            if (found != variables_.end())
                found->second = std::move(entry);
            else
                variables_.emplace(name, std::move(entry));
            needsEvaluation_ = true;
            return;
        }
        std::string text = value.ToText(Format);
        if (found != variables_.end()) {
            if (text.empty()) {
                lastFound_ = nullptr;
                variables_.erase(found);
            } else {
                found->second = VariableEntry{std::move(text)};
            }
        } else {
            variables_.emplace(name, VariableEntry{std::move(text)});
        }
        needsEvaluation_ = true;
    } catch (const EngineError& e) {
        Failed(e, Operation::SetVariable);
    } catch (const std::bad_alloc&) {
        Failed(EngineError(FigConstants::OutOfMemory, FigConstants::kNoCode),
               Operation::SetVariable);
    }
}

void TccEvalObject::SetVariable(const std::string& name, const Token& value)
{
    // The name is checked, and a bad one reported, as above; a placeholder value, as an empty
    // text would remove the variable.
    SetVariable(name, Variant::FromText("0"));
    const auto found = variables_.find(name);
    if (found == variables_.end())
        return;
    found->second = VariableEntry{value.text};
    if (value.kind == tkNumber || value.kind == tkString || value.kind == tkVariable) {
        found->second.kind = value.kind;
        keptKinds_ = true;
    }
    if (value.kind == tkNumber) {
        found->second.keptValue =
            ReadCanonical(value.text, Format.DecimalSeparator, found->second.keptX);
        found->second.keptSeparator = Format.DecimalSeparator;
    }
}

bool TccEvalObject::PushKept(std::string_view name)
{
    const VariableEntry* var = FindVariable(name);
    if (!var || var->kind == tkEnd)
        return false;
    // Where the separator has changed since, the text is read as it is.
    if (var->keptValue && var->keptSeparator == Format.DecimalSeparator)
        operands_.Push(Operand::Number(var->keptX));
    else
        operands_.Push(var->Value(), var->kind);
    return true;
}

// ---- Expression and evaluation ----

void TccEvalObject::SetExpression(const std::string& text)
{
    valid_ = false;
    try {
        const work::Scope meter(CancelFlag, Limits);
        if (text.size() > kMaxExpressionLength)
            throw EngineError(FigConstants::ExpressionTooLong, 0);
        calls_.clear();
        literals_.clear();
        namesVariables_ = false;
        if (text.empty()) {
            resultText_.clear();
            resultKind_ = tkString;
            resultHasValue_ = false;
            resultTextMade_ = true;
            needsEvaluation_ = false;
            postfix_.Clear();
        } else {
            needsEvaluation_ = true;
            ToPostfix(text, postfix_, LexerContext{Format.DecimalSeparator}, operatorStack_);
            ResolveTokens(text);
            // A deep expression's operator stack goes back before the evaluation needs room.
            if (operatorStack_.capacity() > (std::size_t{1} << 16))
                std::vector<TPostfixToken>().swap(operatorStack_);
        }
        expression_ = text;
        valid_ = true;
    } catch (const EngineError& e) {
        Failed(e, Operation::SetExpression);
    } catch (const std::bad_alloc&) {
        Failed(EngineError(FigConstants::OutOfMemory, FigConstants::kNoCode),
               Operation::SetExpression);
    }
}

Variant TccEvalObject::Evaluate()
{
    try {
        if (!valid_)
            throw EngineError(FigConstants::InvalidExpression, 0);
        if (needsEvaluation_) {
            const work::Scope meter(CancelFlag, Limits);
            StoreResult(RunPostfix());
        }
        return BuildResult();
    } catch (const EngineError& e) {
        Failed(e, Operation::Evaluate);
    } catch (const std::bad_alloc&) {
        Failed(EngineError(FigConstants::OutOfMemory, FigConstants::kNoCode), Operation::Evaluate);
    }
    return Variant();
}

void TccEvalObject::StoreResult(Operand t)
{
    if (t.HasValue()) {
        // The text is made when asked for, with the separator of this evaluation.
        resultKind_ = tkNumber;
        resultValue_ = t.Value();
        resultSeparator_ = Format.DecimalSeparator;
        resultHasValue_ = true;
        resultTextMade_ = false;
        needsEvaluation_ = false;
        return;
    }
    const TTokenKind kind = t.Kind();
    if (kind == tkVariable && !EqualsIgnoreCase(t.Text(), "true") &&
        !EqualsIgnoreCase(t.Text(), "false")) {
        // The lookup may fail; the result then stays to be computed.
        resultText_ = VariableValue(std::string(t.Text()));
        resultKind_ = tkString;
    } else {
        resultText_ = t.TakeText();
        resultKind_ = kind == tkNumber || kind == tkVariable ? kind : tkString;
    }
    resultHasValue_ = false;
    resultTextMade_ = true;
    needsEvaluation_ = false;
}

const std::string& TccEvalObject::ResultText() const
{
    if (!resultTextMade_) {
        // A number's text reuses the room of the last; a long text's room goes back.
        if (resultText_.capacity() > 64)
            std::string().swap(resultText_);
        tallybox::FloatToText15(resultValue_, resultSeparator_, resultText_);
        resultTextMade_ = true;
    }
    return resultText_;
}

Token TccEvalObject::ResultToken() const
{
    return Token{ResultText(), resultKind_};
}

// The error protocol: the message and code are kept, then the error goes to the caller or to
// the error event. Without an event, a failed conversion or variable propagates unchanged and
// a failed evaluation reports that no event is assigned.
void TccEvalObject::Failed(const EngineError& error, Operation operation)
{
    lastError_ = error.what();
    lastErrorCode_ = error.Code();
    if (ErrorException || (operation != Operation::Evaluate && !OnErrorDetect))
        throw error;
    ReportError(lastError_);
}

std::string TccEvalObject::EvaluateText()
{
    const Variant v = Evaluate();
    switch (v.GetKind()) {
    case Variant::Kind::Int32:
        return std::to_string(v.AsInt());
    case Variant::Kind::Double:
        // In the double range the double's 15 digits are the value's: the result's own text
        // is made once, and kept for ResultToken.
        if (resultHasValue_ && resultSeparator_ == Format.DecimalSeparator &&
            std::fabs(resultValue_) >= std::numeric_limits<double>::min())
            return ResultText();
        return FloatToText15(v.AsDouble());
    case Variant::Kind::Boolean:
        return v.AsBool() ? "-1" : "0";
    case Variant::Kind::Text:
        return v.AsText();
    default:
        return {};
    }
}

Variant TccEvalObject::BuildResult() const
{
    switch (resultKind_) {
    case tkNumber: {
        const long double v = resultHasValue_ ? resultValue_ : TokenToFloat(resultText_, tkNumber);
        // Beyond the double range the number keeps its text (exp(1000) is a valid result).
        if (std::fabs(v) > std::numeric_limits<double>::max())
            return Variant::FromText(FloatToText15(v));
        const double d = static_cast<double>(v);
        if (d == std::trunc(d) && d >= -2147483648.0 && d <= 2147483647.0)
            return Variant::FromInt(static_cast<std::int32_t>(d));
        return Variant::FromDouble(d);
    }
    case tkVariable:
        switch (BoolStyle) {
        case ccBoolean:
            return Variant::FromBool(EqualsIgnoreCase(resultText_, "true"));
        case ccNumerical:
            return Variant::FromDouble(static_cast<double>(TokenToFloat(resultText_, tkVariable)));
        case ccString:
            return Variant::FromText(resultText_);
        }
        return Variant::FromText(resultText_);
    case tkString:
        return Variant::FromText(resultText_);
    case tkStart: // nothing evaluated yet
    case tkEnd:
    case tkSign:
    case tkPercent:
    case tkConcat:
    case tkTensExponent:
    case tkMulDivPow:
    case tkCompare:
    case tkOpenParen:
    case tkCloseParen:
    case tkFunction:
    case tkComma:
    case tkEmptyArg:
        break;
    }
    return Variant::FromText("");
}

bool TccEvalObject::LiteralValue(std::string_view written, Operand& value) const
{
    // A literal written as its value prints is carried as that value.
    bool minus = false;
    std::size_t signs = 0;
    while (signs < written.size() && (written[signs] == '+' || written[signs] == '-'))
        minus ^= written[signs++] == '-';
    long double x;
    double d;
    bool isDouble;
    if (!ReadCanonical(written.substr(signs), Format.DecimalSeparator, x, d, isDouble) ||
        (minus && (isDouble ? d == 0 : x == 0)))
        return false;
    value = isDouble ? Operand::ExactDouble(minus ? -d : d) : Operand::Number(minus ? -x : x);
    return true;
}

void TccEvalObject::PushLiteral(TPostfixToken t, std::string_view expression)
{
    std::string_view written = WrittenText(t, expression);
    const TTokenKind kind = t.Kind();
    if (kind == tkNumber) {
        Operand value;
        if (LiteralValue(written, value)) {
            operands_.Push(std::move(value));
            return;
        }
        if (written.empty() || (written.front() != '+' && written.front() != '-')) {
            operands_.Push(Operand::View(written, kind));
            return;
        }
    } else if (kind == tkVariable ||
               (kind == tkString && written.find('"') == std::string_view::npos)) {
        operands_.Push(Operand::View(written, kind));
        return;
    }
    operands_.Push(PostfixText(t, expression), kind);
}

// After SetExpression has emptied calls_ and literals_.
void TccEvalObject::ResolveTokens(std::string_view expression)
{
    literalsSeparator_ = Format.DecimalSeparator;
    // An expression evaluated again and again (a plot, a host's formula) reads its numbers
    // once; one of many numbers reads them as it is evaluated, so that it costs no more memory.
    constexpr std::size_t kMaxKeptLiterals = 256;
    bool keep = true;
    postfix_.ForEach([&](TPostfixToken t) {
        if (t.Kind() == tkFunction) {
            calls_.push_back(FindBuiltin(WrittenText(t, expression)));
        } else if (t.Kind() == tkVariable) {
            namesVariables_ = true;
        } else if (t.Kind() == tkNumber && keep) {
            if (literals_.size() == kMaxKeptLiterals) {
                keep = false;
                literals_.clear();
                return;
            }
            Operand value;
            if (!LiteralValue(WrittenText(t, expression), value))
                value = Operand(); // read as written at each evaluation
            literals_.push_back(value);
        }
    });
}

Operand TccEvalObject::RunPostfix()
{
    operands_.Clear();
    std::size_t call = 0;
    std::size_t literal = 0;
    // The separator may have changed since the numbers were read.
    const bool keptLiterals = !literals_.empty() && literalsSeparator_ == Format.DecimalSeparator;
    // The stack is never deeper than the expression has tokens: no copies as it grows.
    operands_.Reserve(postfix_.Count());
    const std::string_view expression = expression_;
    // Reads the converted expression front to back; the postfix itself stays as it is.
    postfix_.ForEach([&](TPostfixToken t) {
        if (CancelFlag && CancelFlag->load(std::memory_order_relaxed))
            work::CheckCancelled();
        switch (t.Kind()) {
        case tkVariable:
            if (keptKinds_ && PushKept(WrittenText(t, expression)))
                break;
            PushLiteral(t, expression);
            break;
        case tkNumber:
            if (keptLiterals && literals_[literal].HasValue())
                operands_.Push(literals_[literal]);
            else
                PushLiteral(t, expression);
            ++literal;
            break;
        case tkString:
            PushLiteral(t, expression);
            break;
        case tkOpenParen:
            operands_.Push(Operand::View("F", tkOpenParen));
            break;
        case tkComma:
            operands_.Push(Operand::View(",", tkComma));
            break;
        case tkEmptyArg:
            operands_.Push(Operand::View("", tkEmptyArg));
            break;
        case tkSign:
            if (t.Unary())
                ApplyNegate(t.Minus());
            else
                ApplyAddSub(t.Minus());
            break;
        case tkPercent:
            ApplyPercent();
            break;
        case tkConcat:
            ApplyConcat();
            break;
        case tkTensExponent:
            ApplyTensExponent();
            break;
        case tkMulDivPow:
            ApplyMulDivPow(expression[t.Start()]);
            break;
        case tkCompare:
            ApplyCompare(WrittenText(t, expression));
            break;
        case tkFunction:
            DispatchFunction(WrittenText(t, expression), calls_[call++]);
            break;
        case tkStart: // the conversion never emits these
        case tkEnd:
        case tkCloseParen:
            throw EngineError(SyntaxMessage(FigConstants::kSyntax, 0), FigConstants::kSyntax);
        }
    });
    if (operands_.Count() != 1)
        throw EngineError(SyntaxMessage(FigConstants::kSyntax, 0), FigConstants::kSyntax);
    return operands_.Pop();
}

void TccEvalObject::DispatchFunction(std::string_view name)
{
    DispatchFunction(name, FindBuiltin(name));
}

void TccEvalObject::DispatchFunction(std::string_view name, const BuiltinRow* row)
{
    // The scratch stack is taken, not shared, should a built-in or host call back in here.
    TStack args = std::move(arguments_);
    args.Clear();
    args.LifoMode = true;
    for (;;) {
        if (operands_.Empty())
            throw EngineError(SyntaxMessage(FigConstants::kSyntax, 0), FigConstants::kSyntax);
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
    Operand result;
    if (row)
        CallBuiltin(*this, *row, args, result);
    else
        result = CallUserFunction(std::string(name), args);
    operands_.Push(std::move(result));
    args.Clear();
    arguments_ = std::move(args);
}

// ---- Operators ----

void TccEvalObject::Fail(const char* message, int code) const
{
    throw EngineError(message, code);
}

long double TccEvalObject::OperandFloat(const Operand& t, const char* message, int code) const
{
    long double v;
    if (!OperandHasFloat(t, v))
        Fail(message, code);
    return fp::ToDouble(v);
}

void TccEvalObject::OperandFloats(const Operand& left, const Operand& right, const char* message,
                                  int code, long double& l, long double& r) const
{
    if (left.IsDouble() && right.IsDouble()) {
        // Finite doubles already: rounding them changes nothing.
        l = left.DoubleValue();
        r = right.DoubleValue();
        return;
    }
    // Both operands are taken before either is rounded: a missing one is the operator's
    // mismatch, not the overflow of the other.
    if (!OperandHasFloat(right, r) || !OperandHasFloat(left, l))
        Fail(message, code);
    r = fp::ToDouble(r);
    l = fp::ToDouble(l);
}

void TccEvalObject::ApplyAddSub(bool minus)
{
    const Operand right = operands_.Pop();
    const Operand left = operands_.Pop();
    double sum;
    if (left.IsDouble() && right.IsDouble() &&
        fp::ExactSum(left.DoubleValue(), minus ? -right.DoubleValue() : right.DoubleValue(), sum)) {
        operands_.Push(DoubleOperand(sum));
        return;
    }
    long double l, r;
    OperandFloats(left, right, FigConstants::MismatchAddition, FigConstants::kMismatchAddition, l,
                  r);
    operands_.Push(NumberOperand(fp::Check(minus ? l - r : l + r)));
}

void TccEvalObject::ApplyNegate(bool minus)
{
    const Operand operand = operands_.Pop();
    if (operand.IsDouble()) {
        operands_.Push(DoubleOperand(minus ? -operand.DoubleValue() : operand.DoubleValue()));
        return;
    }
    const long double v =
        OperandFloat(operand, FigConstants::MismatchAddition, FigConstants::kMismatchAddition);
    operands_.Push(NumberOperand(minus ? -v : v));
}

void TccEvalObject::ApplyMulDivPow(char op)
{
    const Operand right = operands_.Pop();
    const Operand left = operands_.Pop();
    if (op != '^' && left.IsDouble() && right.IsDouble()) {
        double exact;
        if (op == '/' ? fp::ExactQuotient(left.DoubleValue(), right.DoubleValue(), exact)
                      : fp::ExactProduct(left.DoubleValue(), right.DoubleValue(), exact)) {
            operands_.Push(DoubleOperand(exact));
            return;
        }
    }
    long double l, r;
    OperandFloats(left, right, FigConstants::MismatchMulDivPow, FigConstants::kMismatchMulDivPow, l,
                  r);
    long double v;
    if (op == '/')
        v = fp::Div(l, r);
    else if (op == '^')
        v = fp::Power(l, r);
    else
        v = fp::Check(l * r);
    operands_.Push(NumberOperand(v));
}

void TccEvalObject::ApplyPercent()
{
    const Operand operand = operands_.Pop();
    const long double v =
        OperandFloat(operand, FigConstants::IncorrectPercent, FigConstants::kIncorrectPercent);
    operands_.Push(NumberOperand(fp::ToDouble(v * 0.01L)));
}

void TccEvalObject::ApplyTensExponent()
{
    const Operand right = operands_.Pop();
    const Operand left = operands_.Pop();
    long double v;
    if (right.Kind() == tkEnd || left.Kind() == tkEnd ||
        !TextToFloat(left.WrittenText(Format.DecimalSeparator) + "e" +
                         right.WrittenText(Format.DecimalSeparator),
                     v))
        Fail(FigConstants::MismatchTensExponent, FigConstants::kMismatchTensExponent);
    operands_.Push(NumberOperand(v));
}

void TccEvalObject::ApplyConcat()
{
    Operand right = operands_.Pop();
    Operand left = operands_.Pop();
    if (!IsText(right.Kind()) || !IsText(left.Kind()))
        Fail(FigConstants::MismatchConcat, FigConstants::kMismatchConcat);
    // The left text grows in place: a chain of & copies each character once.
    std::string text = left.TakeText();
    const std::string_view rightText = right.Text();
    const std::size_t size = text.size() + rightText.size();
    try {
        CheckTextSize(size, size);
        // Appending copies the right text, and now and then moves the left one.
        work::ChargeText(size > text.capacity() ? size : rightText.size());
    } catch (const LimitError& e) {
        if (e.What() == LimitError::Kind::TextTooLong)
            throw LimitError(e.What(), FigConstants::TextTooLongConcat,
                             FigConstants::kMismatchConcat);
        if (e.What() == LimitError::Kind::TooMuchText)
            throw LimitError(e.What(), FigConstants::TooMuchTextConcat,
                             FigConstants::kMismatchConcat);
        throw;
    }
    text.append(rightText);
    operands_.Push(std::move(text), tkString);
}

void TccEvalObject::CheckTextSize(std::size_t bytes, std::size_t inputsAlive) const
{
    // Short texts are never the ones that exhaust memory; the stack is scanned only for
    // long ones, so the scan costs less than building the text does.
    constexpr std::size_t kScanFrom = 1 << 20;
    auto tooLong = [] {
        throw LimitError(LimitError::Kind::TextTooLong, FigConstants::TextTooLongFunction);
    };
    if (bytes > Limits.MaxTextBytes)
        tooLong();
    std::size_t live = bytes + inputsAlive;
    if (live < kScanFrom)
        return;
    if (live > Limits.MaxLiveTextBytes)
        tooLong();
    for (const Operand& t : operands_.Entries()) {
        live += t.TextSize(Format.DecimalSeparator);
        if (live > Limits.MaxLiveTextBytes)
            tooLong();
    }
}

void TccEvalObject::ApplyCompare(std::string_view op)
{
    const std::optional<Relation> relation = ReadRelation(op);
    if (!relation || operands_.Count() < 2)
        Fail(FigConstants::CompareMismatch, FigConstants::kCompareMismatch);
    const Operand right = operands_.Pop();
    const Operand left = operands_.Pop();
    if (!IsComparable(left.Kind()) || !IsComparable(right.Kind()))
        Fail(FigConstants::CompareMismatch, FigConstants::kCompareMismatch);
    operands_.Push(
        Operand::View(Holds(*relation, CompareOrder(left, right)) ? "True" : "False", tkVariable));
}

// Below 0, 0 or above 0 as left comes before, with or after right. Two numbers compare by
// value, a number comes before any text, variables compare by value when both have one,
// and texts (and names without a value) byte by byte.
int TccEvalObject::CompareOrder(const Operand& left, const Operand& right) const
{
    const TTokenKind lk = left.Kind(), rk = right.Kind();
    if (lk == tkNumber && rk == tkNumber) {
        const std::optional<int> order = NumericOrder(left, right);
        if (!order)
            Fail(FigConstants::CompareMismatch, FigConstants::kCompareMismatch);
        return *order;
    }
    if (lk != tkString && rk != tkString)
        if (const std::optional<int> order = NumericOrder(left, right))
            return *order;
    if (lk == tkNumber)
        return -1;
    if (rk == tkNumber)
        return 1;
    return TextOrder(left.Text(), right.Text());
}

std::optional<int> TccEvalObject::NumericOrder(const Operand& left, const Operand& right) const
{
    long double lv, rv;
    if (!OperandHasFloat(left, lv) || !OperandHasFloat(right, rv))
        return std::nullopt;
    const double l = static_cast<double>(lv), r = static_cast<double>(rv);
    // Values beyond the double range cannot be compared.
    if (std::isinf(l) || std::isinf(r))
        Fail(FigConstants::CompareMismatch, FigConstants::kCompareMismatch);
    return l < r ? -1 : (l > r ? 1 : 0);
}

// ---- User functions and errors ----

namespace {

// What the host's function receives: a single argument as its value, several as the text of
// each joined by the argument separator, the semicolon where the comma is the decimal
// separator, so that "1,5" and "2" never arrive as "1,5,2" (the whole joined text, however
// long).
Variant UserFunctionParameters(const TccEvalObject& ev, TStack& args)
{
    if (args.Count() != 1) {
        const char separator =
            LexerContext{ev.Format.DecimalSeparator}.SemicolonSeparatesArguments() ? ';' : ',';
        std::string joined;
        bool first = true;
        while (!args.Empty()) {
            const Operand t = args.Pop();
            if (!first)
                joined += separator;
            first = false;
            if (t.Kind() == tkNumber || t.Kind() == tkString)
                joined += t.WrittenText(ev.Format.DecimalSeparator);
            else
                joined += ev.TokenToText(std::string(t.Text()), t.Kind());
        }
        return Variant::FromText(std::move(joined));
    }
    Operand t = args.Pop();
    switch (t.Kind()) {
    case tkNumber:
        return Variant::FromDouble(static_cast<double>(ev.OperandToFloat(t)));
    case tkVariable:
        return Variant::FromText(ev.VariableValue(std::string(t.Text())));
    case tkString:
        return Variant::FromText(t.TakeText());
    case tkEmptyArg:
        return Variant::FromText("");
    case tkStart:
    case tkEnd:
    case tkSign:
    case tkPercent:
    case tkConcat:
    case tkTensExponent:
    case tkMulDivPow:
    case tkCompare:
    case tkOpenParen:
    case tkCloseParen:
    case tkFunction:
    case tkComma:
        break;
    }
    throw EngineError(FigConstants::TokenTypeError, 0);
}

// The host's reply as a token of the expression.
Operand UserFunctionResult(const TccEvalObject& ev, const std::string& name, const Variant& reply)
{
    if (reply.IsNull())
        throw EngineError(FormatMessage(FigConstants::UserFunctionUndefined, name),
                          FigConstants::kHost);
    switch (reply.GetKind()) {
    case Variant::Kind::Boolean:
        return Operand::View(reply.AsBool() ? "True" : "False", tkVariable);
    case Variant::Kind::Byte:
    case Variant::Kind::Int16:
    case Variant::Kind::Int32:
        return Operand::Number(reply.AsInt()); // its text is its digits
    case Variant::Kind::Single:
    case Variant::Kind::Double:
    case Variant::Kind::Currency: {
        const double d = reply.AsDouble();
        if (std::isnan(d))
            fp::Invalid();
        if (std::isinf(d))
            fp::Overflow();
        return ev.NumberOperand(d);
    }
    case Variant::Kind::Text:
        return Operand::Text(reply.AsText(), tkString);
    default:
        throw EngineError(FigConstants::UnsupportedReturnType, FigConstants::kHost);
    }
}

} // namespace

Operand TccEvalObject::CallUserFunction(const std::string& name, TStack& args)
{
    if (!OnUserFunction)
        throw EngineError(FigConstants::NoUserFunctionHandler + name, FigConstants::kHost);
    const Variant parameters = UserFunctionParameters(*this, args);
    Variant reply = Variant::Null();
    // The function is the host's: whatever it throws leaves as an engine error.
    try {
        OnUserFunction(this, name, parameters, reply);
    } catch (const EngineError&) {
        throw;
    } catch (const std::exception& e) {
        throw EngineError(UserFunctionFailure(name, e.what()), FigConstants::kHost);
    } catch (...) {
        throw EngineError(UserFunctionFailure(name, FigConstants::UnknownFailure),
                          FigConstants::kHost);
    }
    return UserFunctionResult(*this, name, reply);
}

void TccEvalObject::ReportError(const std::string& message)
{
    lastError_ = message;
    if (!OnErrorDetect)
        throw EngineError(FigConstants::NoErrorDetectHandler, FigConstants::kHost);
    // The handler is the host's: whatever it throws leaves as an engine error.
    try {
        OnErrorDetect(this, message);
    } catch (const EngineError&) {
        throw;
    } catch (const std::exception& e) {
        HandlerFailed(e.what());
    } catch (...) {
        HandlerFailed(FigConstants::UnknownFailure);
    }
}

void TccEvalObject::HandlerFailed(const char* what)
{
    lastError_ = FormatMessage(FigConstants::ErrorHandlerFailed, what);
    lastErrorCode_ = FigConstants::kHost;
    throw EngineError(lastError_, FigConstants::kHost);
}

} // namespace tallybox
