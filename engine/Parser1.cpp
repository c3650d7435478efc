// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "Parser1.h"

#include "AsciiText.h"
#include "FigConstants.h"
#include "Limits.h"
#include "NumberText.h"

namespace tallybox {

// ---- TStack ----

void Operand::DeleteOwned()
{
    delete Owned();
}

void Operand::CopyOwned(const Operand& o)
{
    payload_ = reinterpret_cast<std::uintptr_t>(new std::string(*o.Owned()));
}

std::string Operand::WrittenText(char decimalSeparator) const
{
    if (HasValue())
        return FloatToText15(Value(), decimalSeparator);
    return std::string(Text());
}

std::size_t Operand::TextSize(char decimalSeparator) const
{
    return HasValue() ? WrittenText(decimalSeparator).size() : Text().size();
}

Operand TStack::PopOther()
{
    if (Empty())
        return Operand();
    Operand t(std::move(data_[head_++]));
    if (head_ == size_)
        Clear();
    return t;
}

void TStack::Grow()
{
    Reallocate(capacity_ == 0 ? 8 : capacity_ * 2);
}

void TStack::Reallocate(std::size_t capacity)
{
    auto* data = std::allocator<Operand>().allocate(capacity);
    // Operands move without throwing: the old entries are moved over and ended.
    std::uninitialized_move(data_, data_ + size_, data);
    std::destroy(data_, data_ + size_);
    if (data_)
        std::allocator<Operand>().deallocate(data_, capacity_);
    data_ = data;
    capacity_ = capacity;
}

void TStack::Free()
{
    Clear();
    if (data_)
        std::allocator<Operand>().deallocate(data_, capacity_);
    data_ = nullptr;
    capacity_ = 0;
}

Operand TStack::Peek() const
{
    if (Empty())
        return Operand();
    return LifoMode ? data_[size_ - 1] : data_[head_];
}

TTokenKind TStack::TopKind() const
{
    if (Empty())
        return tkEnd;
    return LifoMode ? data_[size_ - 1].Kind() : data_[head_].Kind();
}

// ---- Compact postfix ----

static_assert(kMaxExpressionLength < (std::size_t{1} << 30),
              "a position or length of the expression must fit a token's 30 bits");

void TPostfix::Clear()
{
    count_ = 0;
    if (blocks_.size() > 1)
        blocks_.resize(1); // a long expression's memory goes back now, not at the next one
}

void TPostfix::AddBlock()
{
    blocks_.push_back(std::make_unique_for_overwrite<TPostfixToken[]>(kBlock));
}

namespace {

// A number as written may begin with a run of signs: an odd count of minus signs is one "-".
std::string SettledNumber(std::string_view written)
{
    std::size_t digits = 0;
    bool minus = false;
    while (digits < written.size() && (written[digits] == '+' || written[digits] == '-'))
        minus ^= written[digits++] == '-';
    std::string out;
    out.reserve(written.size() - digits + (minus ? 1 : 0));
    if (minus)
        out.push_back('-');
    out.append(written.substr(digits));
    return out;
}

// A string's characters between its quotes, where every quote is doubled.
std::string UnquotedString(std::string_view written)
{
    std::size_t quote = written.find('"');
    if (quote == std::string_view::npos)
        return std::string(written);
    std::string out;
    out.reserve(written.size());
    while (quote != std::string_view::npos) {
        out.append(written.substr(0, quote + 1));
        written.remove_prefix(quote + 2);
        quote = written.find('"');
    }
    out.append(written);
    return out;
}

// The text of a token read as written.
std::string TextAsWritten(TTokenKind kind, std::string_view written)
{
    if (kind == tkNumber && !written.empty() && (written[0] == '+' || written[0] == '-'))
        return SettledNumber(written);
    if (kind == tkString)
        return UnquotedString(written);
    return std::string(written);
}

} // namespace

std::string PostfixText(TPostfixToken token, std::string_view expression)
{
    switch (token.Kind()) {
    case tkSign:
        return std::string(token.Unary() ? "u" : "") + (token.Minus() ? "-" : "+");
    case tkOpenParen:
        return "F";
    case tkComma:
        return ",";
    case tkEmptyArg:
        return "";
    case tkStart:
    case tkEnd:
    case tkNumber:
    case tkPercent:
    case tkConcat:
    case tkTensExponent:
    case tkMulDivPow:
    case tkCompare:
    case tkCloseParen:
    case tkVariable:
    case tkFunction:
    case tkString:
        break;
    }
    return TextAsWritten(token.Kind(), WrittenText(token, expression));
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
std::size_t Index(int pos)
{
    return static_cast<std::size_t>(pos - 1);
}

int SkipSpaces(std::string_view text, int pos)
{
    if (pos < 1 || pos > Len(text))
        return pos;
    while (pos <= Len(text) && At(text, pos) == ' ')
        ++pos;
    return pos;
}

// The position after a run of signs starting at pos (pos itself when there is none), and
// whether the run counts an odd number of minus signs.
int SignRunEnd(std::string_view text, int pos, bool& minus)
{
    int p = pos;
    minus = false;
    while (p >= 1 && p <= Len(text) && (At(text, p) == '+' || At(text, p) == '-')) {
        minus ^= At(text, p) == '-';
        ++p;
    }
    return p;
}

// A number literal from pos, with the run of signs before it: the position after it, or
// pos when none stands there.
int NumberEnd(std::string_view text, int pos, const LexerContext& ctx)
{
    if (pos < 1 || pos > Len(text))
        return pos;
    const char c = At(text, pos);
    if (!IsDigit(c) && c != ctx.DecimalSeparator && c != '+' && c != '-')
        return pos;
    bool minus;
    const int d = SignRunEnd(text, pos, minus);
    if (d > Len(text))
        return pos;
    const std::size_t len = NumberLiteralLength(text.substr(Index(d)), ctx.DecimalSeparator);
    return len == 0 ? pos : d + static_cast<int>(len);
}

// An identifier from pos, its "(" included when one follows at once: the position after it.
int IdentifierEnd(std::string_view text, int pos)
{
    if (pos < 1 || pos > Len(text) || (!IsAsciiLetter(At(text, pos)) && At(text, pos) != '_'))
        return pos;
    int p = pos;
    while (p <= Len(text) && IsIdentChar(At(text, p)))
        ++p;
    if (p <= Len(text) && At(text, p) == '(')
        ++p;
    return p;
}

// A string literal whose opening quote is at pos: the position of its closing quote, or 0
// when it has none.
int ClosingQuote(std::string_view text, int pos)
{
    std::size_t i = Index(pos) + 1;
    for (;;) {
        const std::size_t quote = text.find('"', i);
        if (quote == std::string_view::npos)
            return 0;
        if (quote + 1 < text.size() && text[quote + 1] == '"') {
            i = quote + 2;
            continue;
        }
        return static_cast<int>(quote) + 1;
    }
}

int ComparisonEnd(std::string_view text, int pos)
{
    const char c = At(text, pos);
    if (pos + 1 <= Len(text)) {
        const char d = At(text, pos + 1);
        if ((c == '<' && (d == '>' || d == '=')) || (c == '>' && d == '='))
            return pos + 2;
    }
    return pos + 1;
}

} // namespace

bool ReadIdentifier(std::string_view text, int pos, std::string& name, int& next)
{
    next = IdentifierEnd(text, pos);
    if (next == pos) {
        name.clear();
        return false;
    }
    name.assign(text.substr(Index(pos), static_cast<std::size_t>(next - pos)));
    return true;
}

TLexeme ReadLexeme(std::string_view text, int start, const LexerContext& ctx)
{
    const int p = SkipSpaces(text, start);
    if (p > Len(text))
        return {tkEnd, Index(p), 0, p};
    // A token of one character unless a case below says otherwise.
    TLexeme t{tkEnd, Index(p), 1, p + 1};
    const auto until = [&](TTokenKind kind, int next) {
        t.kind = kind;
        t.length = static_cast<std::size_t>(next - p);
        t.next = next;
        return t;
    };
    const char c = At(text, p);
    switch (c) {
    case '"': {
        const int closing = p < Len(text) ? ClosingQuote(text, p) : 0;
        if (closing == 0)
            RaiseSyntax(FigConstants::kStringMismatch, p);
        // The string's characters stand between its quotes.
        return {tkString, Index(p) + 1, static_cast<std::size_t>(closing - p - 1), closing + 1};
    }
    case '%':
        return until(tkPercent, p + 1);
    case '&':
        return until(tkConcat, p + 1);
    case '(':
        return until(tkOpenParen, p + 1);
    case ')':
        return until(tkCloseParen, p + 1);
    case '*':
        if (p + 1 <= Len(text) && At(text, p + 1) == '*')
            return until(tkTensExponent, p + 2);
        return until(tkMulDivPow, p + 1);
    case '+':
    case '-':
        return {tkSign, Index(p), 0, p};
    case '/':
    case '^':
        return until(tkMulDivPow, p + 1);
    case '<':
    case '=':
    case '>':
        return until(tkCompare, ComparisonEnd(text, p));
    default:
        break;
    }
    if (IsDigit(c) || c == ctx.DecimalSeparator) {
        const int next = NumberEnd(text, p, ctx);
        if (next == p)
            RaiseSyntax(FigConstants::kIllegalCharacter, p);
        return until(tkNumber, next);
    }
    // The argument separator: the semicolon where the comma is the decimal separator.
    if (c == (ctx.SemicolonSeparatesArguments() ? ';' : ','))
        return until(tkComma, p + 1);
    if (IsAsciiLetter(c) || c == '_') {
        const int next = IdentifierEnd(text, p);
        return until(At(text, next - 1) == '(' ? tkFunction : tkVariable, next);
    }
    RaiseSyntax(FigConstants::kIllegalCharacter, p);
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

std::string SyntaxMessage(int code, int position)
{
    const char* text = FigConstants::FiguradoError;
    if (code <= FigConstants::kInvalidVariableName)
        for (const FigConstants::CodeText& entry : FigConstants::kCodeTexts)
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

// One conversion: reads the tokens left to right, moves operators through the operator stack
// by their binding, and keeps the open parentheses and calls in nesting ('O' or 'F').
class PostfixBuilder
{
public:
    PostfixBuilder(std::string_view expression, TPostfix& output, const LexerContext& ctx,
                   std::vector<TPostfixToken>& ops)
        : expression_(expression)
        , output_(output)
        , ctx_(ctx)
        , ops_(ops)
    {}

    void Run()
    {
        const int length = Len(expression_);
        unsigned tokens = 0;
        while (pos_ <= length) {
            if ((++tokens & 0xFFF) == 0)
                work::CheckCancelled();
            const TLexeme lexeme = ReadLexeme(expression_, pos_, ctx_);
            pos_ = lexeme.next;
            TPostfixToken token = TPostfixToken::Written(lexeme.kind, lexeme.start, lexeme.length);
            if (lexeme.kind == tkSign && ReadSign(token)) {
                pos_ = SkipSpaces(expression_, pos_);
                unaryPending_ = true;
                continue; // the previous kind stays: the operand must be allowed there
            }
            const TTokenKind kind = token.Kind();
            // A unary sign needs its operand: "sum(-)" is as wrong as "(-)".
            if (unaryPending_ && !StartsOperand(kind))
                RaiseSyntax(FigConstants::kSyntax, pos_);
            unaryPending_ = false;
            if (!TransitionAllowed(previous_, kind)) {
                // A decimal comma that cannot belong to the number before it.
                if (kind == tkNumber && expression_[lexeme.start] == ',')
                    RaiseSyntax(FigConstants::kIllegalCharacter,
                                static_cast<int>(lexeme.start) + 1);
                RaiseSyntax(FigConstants::kSyntax, pos_);
            }
            Take(token);
            previous_ = kind;
            pos_ = SkipSpaces(expression_, pos_);
        }
        while (!ops_.empty()) {
            const TPostfixToken t = ops_.back();
            ops_.pop_back();
            if (t.Kind() != tkOpenParen)
                output_.Push(t);
        }
    }

private:
    static bool StartsOperand(TTokenKind kind)
    {
        return kind == tkNumber || kind == tkVariable || kind == tkFunction || kind == tkString ||
               kind == tkOpenParen;
    }

    // A sign where a number may begin is part of the number, or, when no number follows, a
    // unary sign on the operand that follows (true), binding tighter than any binary
    // operator. Elsewhere a run of signs is one binary operator.
    bool ReadSign(TPostfixToken& token)
    {
        bool minus;
        if (TransitionAllowed(previous_, tkNumber)) {
            const int next = NumberEnd(expression_, pos_, ctx_);
            if (next != pos_) {
                token = TPostfixToken::Written(tkNumber, Index(pos_),
                                               static_cast<std::size_t>(next - pos_));
                pos_ = next;
                return false;
            }
            pos_ = SignRunEnd(expression_, pos_, minus);
            ops_.push_back(TPostfixToken::Sign(minus, true));
            return true;
        }
        if (TransitionAllowed(previous_, tkSign)) {
            pos_ = SignRunEnd(expression_, pos_, minus);
            token = TPostfixToken::Sign(minus, false);
        }
        return false;
    }

    void Take(TPostfixToken token)
    {
        switch (token.Kind()) {
        case tkNumber:
        case tkPercent:
        case tkVariable:
        case tkString:
            output_.Push(token);
            return;
        case tkSign:
        case tkTensExponent:
        case tkMulDivPow:
        case tkConcat:
        case tkCompare:
            MoveBoundOperators(token);
            ops_.push_back(token);
            return;
        case tkOpenParen:
            nesting_.push_back('O');
            ops_.push_back(token);
            return;
        case tkFunction:
            nesting_.push_back('F');
            ops_.push_back(token);
            output_.Push(TPostfixToken::Fixed(tkOpenParen));
            return;
        case tkCloseParen:
            CloseParenthesis();
            return;
        case tkComma:
            Comma();
            return;
        case tkEnd:
            RaiseSyntax(FigConstants::kUnexpectedEnd, pos_);
        case tkStart:
        case tkEmptyArg:
            break; // the lexer gives neither
        }
        RaiseSyntax(FigConstants::kUnknownToken, pos_);
    }

    bool IsPower(TPostfixToken t) const
    {
        return t.Kind() == tkMulDivPow && expression_[t.Start()] == '^';
    }

    // Before an operator goes on the stack, the operators that bind at least as tightly move
    // to the output.
    void MoveBoundOperators(TPostfixToken token)
    {
        const auto unary = [](TPostfixToken t) { return t.Kind() == tkSign && t.Unary(); };
        switch (token.Kind()) {
        case tkSign:
            MoveWhile([](TPostfixToken t) {
                return t.Kind() == tkSign || t.Kind() == tkTensExponent || t.Kind() == tkMulDivPow;
            });
            break;
        case tkMulDivPow:
            if (IsPower(token)) {
                // "^" binds tighter than "*" and "/", and groups from the left.
                MoveWhile([&](TPostfixToken t) {
                    return unary(t) || t.Kind() == tkTensExponent || IsPower(t);
                });
            } else {
                MoveWhile([&](TPostfixToken t) {
                    return unary(t) || t.Kind() == tkTensExponent || t.Kind() == tkMulDivPow;
                });
            }
            break;
        case tkConcat:
        case tkCompare:
            MoveWhile([](TPostfixToken t) {
                return t.Kind() == tkSign || t.Kind() == tkConcat || t.Kind() == tkTensExponent ||
                       t.Kind() == tkMulDivPow;
            });
            break;
        case tkTensExponent:
            break; // "**" binds tightest: nothing moves before it.
        case tkStart:
        case tkEnd:
        case tkNumber:
        case tkPercent:
        case tkOpenParen:
        case tkCloseParen:
        case tkVariable:
        case tkFunction:
        case tkString:
        case tkComma:
        case tkEmptyArg:
            break; // not operators
        }
    }

    template <typename Pred> void MoveWhile(Pred pred)
    {
        while (!ops_.empty() && pred(ops_.back())) {
            output_.Push(ops_.back());
            ops_.pop_back();
        }
    }

    TTokenKind TopKind() const { return ops_.empty() ? tkEnd : ops_.back().Kind(); }

    // Moves operators down to the matching opening parenthesis or call, which closes.
    void CloseParenthesis()
    {
        if (nesting_.empty())
            RaiseSyntax(FigConstants::kUnmatchedClosed, pos_);
        const bool call = nesting_.back() == 'F';
        if (call && (previous_ == tkFunction || previous_ == tkComma))
            output_.Push(TPostfixToken::Fixed(tkEmptyArg));
        const TTokenKind opening = call ? tkFunction : tkOpenParen;
        while (TopKind() != opening) {
            output_.Push(ops_.back());
            ops_.pop_back();
            if (ops_.empty())
                RaiseSyntax(FigConstants::kUnmatchedClosed, pos_);
        }
        if (call)
            output_.Push(ops_.back()); // the function token follows its arguments
        ops_.pop_back();
        nesting_.pop_back();
    }

    // Ends an argument of the innermost call; a comma outside a call is an error.
    void Comma()
    {
        if (nesting_.empty() || nesting_.back() != 'F')
            RaiseSyntax(FigConstants::kCommaOutside, pos_);
        while (!ops_.empty() && TopKind() != tkFunction) {
            output_.Push(ops_.back());
            ops_.pop_back();
        }
        if (previous_ == tkFunction || previous_ == tkComma)
            output_.Push(TPostfixToken::Fixed(tkEmptyArg));
        output_.Push(TPostfixToken::Fixed(tkComma));
    }

    std::string_view expression_;
    TPostfix& output_;
    const LexerContext& ctx_;
    std::vector<TPostfixToken>& ops_;
    std::string nesting_;
    TTokenKind previous_ = tkStart;
    bool unaryPending_ = false; // a unary sign was read and waits for its operand
    int pos_ = 1;
};

} // namespace

void ToPostfix(std::string_view expression, TPostfix& output, const LexerContext& ctx,
               std::vector<TPostfixToken>& ops)
{
    struct ClearOnExit
    {
        std::vector<TPostfixToken>& s;
        ~ClearOnExit() { s.clear(); }
    } clearOnExit{ops};
    output.Clear();
    ops.clear();
    PostfixBuilder(expression, output, ctx, ops).Run();
}

} // namespace tallybox
