// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "Parser1.h"

#include "AsciiText.h"
#include "FigConstants.h"
#include "Limits.h"
#include "NumberText.h"

namespace tallybox {

// ---- TStack ----

Token TStack::Pop()
{
    if (Empty())
        return Token{"", tkEnd};
    Token t;
    if (LifoMode) {
        t = std::move(entries_.back());
        entries_.pop_back();
    } else {
        t = std::move(entries_[head_++]);
    }
    if (head_ == entries_.size())
        Clear();
    return t;
}

Token TStack::Peek() const
{
    if (Empty())
        return Token{"", tkEnd};
    return LifoMode ? entries_.back() : entries_[head_];
}

TTokenKind TStack::TopKind() const
{
    if (Empty())
        return tkEnd;
    return LifoMode ? entries_.back().kind : entries_[head_].kind;
}

// ---- Lexer ----

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool IsIdentChar(char c)
{
    return IsAsciiLetter(c) || IsDigit(c) || c == '_';
}
int Len(std::string_view t)
{
    return static_cast<int>(t.size());
}
char At(std::string_view t, int pos)
{
    return t[static_cast<std::size_t>(pos - 1)];
}

} // namespace

int SkipSpaces(std::string_view text, int pos)
{
    if (pos < 1 || pos > Len(text))
        return pos;
    while (pos <= Len(text) && At(text, pos) == ' ')
        ++pos;
    return pos;
}

bool ReadSignRun(std::string_view text, int pos, std::string& sign, int& next)
{
    int p = pos;
    int minus = 0;
    while (p >= 1 && p <= Len(text) && (At(text, p) == '+' || At(text, p) == '-')) {
        if (At(text, p) == '-')
            ++minus;
        ++p;
    }
    if (p == pos) {
        sign.clear();
        next = pos;
        return false;
    }
    sign = (minus % 2) ? "-" : "+";
    next = p;
    return true;
}

bool ReadNumber(std::string_view text, int pos, std::string& number, int& next,
                const LexerContext& ctx)
{
    number.clear();
    next = pos;
    if (pos < 1 || pos > Len(text))
        return false;
    const char c = At(text, pos);
    const bool startsNumber = IsDigit(c) || c == ctx.DecimalSeparator;
    if (!startsNumber && c != '+' && c != '-')
        return false;
    std::string signPart;
    int d = pos;
    if (c == '+' || c == '-') {
        std::string sign;
        ReadSignRun(text, pos, sign, d);
        if (sign == "-")
            signPart = "-";
    }
    if (d > Len(text))
        return false;
    const std::size_t len =
        NumberLiteralLength(text.substr(static_cast<std::size_t>(d - 1)), ctx.DecimalSeparator);
    if (len == 0)
        return false;
    number = signPart;
    number.append(text.substr(static_cast<std::size_t>(d - 1), len));
    next = d + static_cast<int>(len);
    return true;
}

bool ReadIdentifier(std::string_view text, int pos, std::string& name, int& next)
{
    name.clear();
    next = pos;
    if (pos < 1 || pos > Len(text))
        return false;
    if (!IsAsciiLetter(At(text, pos)) && At(text, pos) != '_')
        return false;
    int p = pos;
    while (p <= Len(text) && IsIdentChar(At(text, p)))
        ++p;
    if (p <= Len(text) && At(text, p) == '(')
        ++p;
    name.assign(text.substr(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(p - pos)));
    next = p;
    return true;
}

bool ReadString(std::string_view text, int pos, std::string& contents, int& next)
{
    contents.clear();
    next = pos;
    if (pos < 1 || pos >= Len(text) || At(text, pos) != '"')
        return false;
    int p = pos + 1;
    while (p <= Len(text)) {
        const char c = At(text, p);
        if (c == '"') {
            if (p + 1 <= Len(text) && At(text, p + 1) == '"') {
                contents.push_back('"');
                p += 2;
                continue;
            }
            next = p + 1;
            return true;
        }
        contents.push_back(c);
        ++p;
    }
    contents.clear();
    return false;
}

void ReadComparison(std::string_view text, int pos, std::string& op, int& next)
{
    const char c = At(text, pos);
    if (pos + 1 <= Len(text)) {
        const char d = At(text, pos + 1);
        if ((c == '<' && (d == '>' || d == '=')) || (c == '>' && d == '=')) {
            op = {c, d};
            next = pos + 2;
            return;
        }
    }
    op.assign(1, c);
    next = pos + 1;
}

void NextToken(std::string_view text, int start, TTokenKind& kind, std::string& token, int& next,
               const LexerContext& ctx)
{
    const int p = SkipSpaces(text, start);
    token.clear();
    if (p > Len(text)) {
        kind = tkEnd;
        next = p;
        return;
    }
    const char c = At(text, p);
    next = p + 1;
    switch (c) {
    case '"':
        if (!ReadString(text, p, token, next))
            RaiseSyntax(3, p);
        kind = tkString;
        return;
    case '%':
        kind = tkPercent;
        token = "%";
        return;
    case '&':
        kind = tkConcat;
        token = "&";
        return;
    case '(':
        kind = tkOpenParen;
        token = "(";
        return;
    case ')':
        kind = tkCloseParen;
        token = ")";
        return;
    case '*':
        kind = p + 1 <= Len(text) && At(text, p + 1) == '*' ? tkTensExponent : tkMulDivPow;
        token = kind == tkTensExponent ? "**" : "*";
        next = p + static_cast<int>(token.size());
        return;
    case '+':
    case '-':
        kind = tkSign;
        next = p;
        return;
    case '/':
    case '^':
        kind = tkMulDivPow;
        token.assign(1, c);
        return;
    case '<':
    case '=':
    case '>':
        kind = tkCompare;
        ReadComparison(text, p, token, next);
        return;
    default:
        break;
    }
    if (IsDigit(c) || (c == ctx.DecimalSeparator && c != ',')) {
        if (!ReadNumber(text, p, token, next, ctx))
            RaiseSyntax(8, p);
        kind = tkNumber;
        return;
    }
    if (c == ',' || (c == ';' && ctx.SemicolonSeparatesArguments())) {
        kind = tkComma;
        token = ",";
        return;
    }
    if (IsAsciiLetter(c) || c == '_') {
        ReadIdentifier(text, p, token, next);
        kind = token.back() == '(' ? tkFunction : tkVariable;
        return;
    }
    RaiseSyntax(8, p);
}

// ---- Conversion ----

// [following][previous]
const std::uint8_t TransitionTable[16][16] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // tkStart
    {1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0}, // tkEnd
    {1, 0, 0, 1, 0, 0, 1, 1, 1, 1, 0, 0, 1, 0, 1, 0}, // tkNumber
    {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, // tkSign
    {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, // tkPercent
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0}, // tkConcat
    {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // tkTensExponent
    {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, // tkMulDivPow
    {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0}, // tkCompare
    {1, 0, 0, 1, 0, 1, 0, 1, 1, 1, 0, 0, 1, 0, 1, 0}, // tkOpenParen
    {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, // tkCloseParen
    {1, 0, 0, 1, 0, 1, 0, 1, 1, 1, 0, 0, 1, 0, 1, 0}, // tkVariable
    {1, 0, 0, 1, 0, 1, 0, 1, 1, 1, 0, 0, 1, 0, 1, 0}, // tkFunction
    {1, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 1, 0}, // tkString
    {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, // tkComma
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0}, // tkEmptyArg
};

bool TransitionAllowed(TTokenKind previous, TTokenKind following)
{
    if (previous > 15 || following > 15)
        return false;
    return TransitionTable[following][previous] != 0;
}

std::string SyntaxMessage(int code, int position)
{
    const char* text = FigConstants::FiguradoError;
    for (const FigConstants::CodeText& entry : FigConstants::kSyntaxTexts)
        if (entry.code == code)
            text = entry.text;
    std::string msg = text;
    if (position > 0) {
        msg += FigConstants::AtPosition;
        msg += std::to_string(position - 1);
    }
    return msg;
}

void RaiseSyntax(int code, int position)
{
    throw EngineError(SyntaxMessage(code, position), code);
}

namespace {

// A unary sign in the postfix sequence: a tkSign whose text is "u-" or "u+".
bool IsUnary(const Token& t)
{
    return t.kind == tkSign && t.text.size() == 2;
}

// One conversion: reads the tokens left to right, moves operators through the operator stack
// by their binding, and keeps the open parentheses and calls in nesting ('O' or 'F').
class PostfixBuilder
{
public:
    PostfixBuilder(std::string_view expression, TStack& output, const LexerContext& ctx,
                   TStack& ops)
        : expression_(expression)
        , output_(output)
        , ctx_(ctx)
        , ops_(ops)
    {}

    void Run()
    {
        const int length = Len(expression_);
        std::string text;
        TTokenKind kind;
        unsigned tokens = 0;
        while (pos_ <= length) {
            if ((++tokens & 0xFFF) == 0)
                work::CheckCancelled();
            NextToken(expression_, pos_, kind, text, pos_, ctx_);
            if (kind == tkSign && ReadSign(text, kind)) {
                pos_ = SkipSpaces(expression_, pos_);
                continue; // the previous kind stays: the operand must be allowed there
            }
            if (!TransitionAllowed(previous_, kind))
                RaiseSyntax(1, pos_);
            Take(text, kind);
            previous_ = kind;
            pos_ = SkipSpaces(expression_, pos_);
        }
        while (!ops_.Empty()) {
            Token t = ops_.Pop();
            if (t.kind != tkOpenParen)
                output_.Push(std::move(t));
        }
    }

private:
    // A sign where a number may begin is part of the number, or, when no number follows, a
    // unary sign on the operand that follows (true), binding tighter than any binary
    // operator. Elsewhere a run of signs is one binary operator.
    bool ReadSign(std::string& text, TTokenKind& kind)
    {
        if (TransitionAllowed(previous_, tkNumber)) {
            int next;
            if (ReadNumber(expression_, pos_, text, next, ctx_)) {
                kind = tkNumber;
                pos_ = next;
                return false;
            }
            ReadSignRun(expression_, pos_, text, pos_);
            ops_.Push("u" + text, tkSign);
            return true;
        }
        if (TransitionAllowed(previous_, tkSign))
            ReadSignRun(expression_, pos_, text, pos_);
        return false;
    }

    void Take(const std::string& text, TTokenKind kind)
    {
        switch (kind) {
        case tkNumber:
        case tkPercent:
        case tkVariable:
        case tkString:
            output_.Push(text, kind);
            return;
        case tkSign:
        case tkTensExponent:
        case tkMulDivPow:
        case tkConcat:
        case tkCompare:
            MoveBoundOperators(text, kind);
            ops_.Push(text, kind);
            return;
        case tkOpenParen:
            nesting_.push_back('O');
            ops_.Push(text, kind);
            return;
        case tkFunction:
            nesting_.push_back('F');
            ops_.Push(text, kind);
            output_.Push("F", tkOpenParen);
            return;
        case tkCloseParen:
            CloseParenthesis();
            return;
        case tkComma:
            Comma(text);
            return;
        case tkEnd:
            RaiseSyntax(7, pos_);
        case tkStart:
        case tkEmptyArg:
            break; // the lexer gives neither
        }
        RaiseSyntax(12, pos_);
    }

    // Before an operator goes on the stack, the operators that bind at least as tightly move
    // to the output.
    void MoveBoundOperators(const std::string& text, TTokenKind kind)
    {
        if (kind == tkSign) {
            MoveWhile([](const Token& t) {
                return t.kind == tkSign || t.kind == tkTensExponent || t.kind == tkMulDivPow;
            });
        } else if (kind == tkMulDivPow && text == "^") {
            // "^" binds tighter than "*" and "/", and groups from the left.
            MoveWhile([](const Token& t) {
                return IsUnary(t) || t.kind == tkTensExponent ||
                       (t.kind == tkMulDivPow && t.text == "^");
            });
        } else if (kind == tkMulDivPow) {
            MoveWhile([](const Token& t) {
                return IsUnary(t) || t.kind == tkTensExponent || t.kind == tkMulDivPow;
            });
        } else if (kind == tkConcat || kind == tkCompare) {
            MoveWhile([](const Token& t) {
                return t.kind == tkSign || t.kind == tkConcat || t.kind == tkTensExponent ||
                       t.kind == tkMulDivPow;
            });
        }
        // "**" binds tightest: nothing moves before it.
    }

    template <typename Pred> void MoveWhile(Pred pred)
    {
        while (!ops_.Empty() && pred(ops_.Entries().back()))
            output_.Push(ops_.Pop());
    }

    // Moves operators down to the matching opening parenthesis or call, which closes.
    void CloseParenthesis()
    {
        if (nesting_.empty())
            RaiseSyntax(10, pos_);
        const bool call = nesting_.back() == 'F';
        if (call && (previous_ == tkFunction || previous_ == tkComma))
            output_.Push("", tkEmptyArg);
        const TTokenKind opening = call ? tkFunction : tkOpenParen;
        while (ops_.TopKind() != opening) {
            output_.Push(ops_.Pop());
            if (ops_.Empty())
                RaiseSyntax(10, pos_);
        }
        if (call)
            output_.Push(ops_.Pop()); // the function token follows its arguments
        else
            ops_.Pop();
        nesting_.pop_back();
    }

    // Ends an argument of the innermost call; a comma outside a call is an error.
    void Comma(const std::string& text)
    {
        if (nesting_.empty() || nesting_.back() != 'F')
            RaiseSyntax(9, pos_);
        while (!ops_.Empty() && ops_.TopKind() != tkFunction)
            output_.Push(ops_.Pop());
        if (previous_ == tkFunction || previous_ == tkComma)
            output_.Push("", tkEmptyArg);
        output_.Push(text, tkComma);
    }

    std::string_view expression_;
    TStack& output_;
    const LexerContext& ctx_;
    TStack& ops_;
    std::string nesting_;
    TTokenKind previous_ = tkStart;
    int pos_ = 1;
};

} // namespace

void ToPostfix(std::string_view expression, TStack& output, const LexerContext& ctx)
{
    TStack ops;
    ToPostfix(expression, output, ctx, ops);
}

void ToPostfix(std::string_view expression, TStack& output, const LexerContext& ctx, TStack& ops)
{
    struct ClearOnExit
    {
        TStack& s;
        ~ClearOnExit() { s.Clear(); }
    } clearOnExit{ops};
    output.Clear();
    ops.Clear();
    ops.LifoMode = true;
    PostfixBuilder(expression, output, ctx, ops).Run();
}

} // namespace tallybox
