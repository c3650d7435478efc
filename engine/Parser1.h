// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// Tokens, the token stack, the lexer and the conversion to postfix order.
#include "EngineError.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tallybox {

enum TTokenKind : std::uint8_t
{
    tkStart = 0,
    tkEnd = 1,
    tkNumber = 2,
    tkSign = 3,
    tkPercent = 4,
    tkConcat = 5,
    tkTensExponent = 6,
    tkMulDivPow = 7,
    tkCompare = 8,
    tkOpenParen = 9,
    tkCloseParen = 10,
    tkVariable = 11,
    tkFunction = 12,
    tkString = 13,
    tkComma = 14,
    tkEmptyArg = 15,
};

struct Token
{
    std::string text;
    TTokenKind kind = tkEnd;
    bool operator==(const Token&) const = default;
};

// One operand of the evaluation in 16 bytes, with no memory of its own for numbers and
// truths. A computed number is its value (the value its 15-digit text reads back as, which
// prints as that text again); other operands are a text: one that stands elsewhere (in the
// expression, or a constant), or one of their own.
class Operand
{
public:
    Operand() = default;
    Operand(const Operand& o) { CopyFrom(o); }
    Operand(Operand&& o) noexcept
        : payload_(o.payload_)
        , length_(o.length_)
        , exponent_(o.exponent_)
        , kind_(o.kind_)
        , storage_(o.storage_)
    {
        o.storage_ = kView;
        o.length_ = 0;
    }
    Operand& operator=(const Operand& o)
    {
        if (this != &o) {
            Release();
            CopyFrom(o);
        }
        return *this;
    }
    Operand& operator=(Operand&& o) noexcept
    {
        if (this != &o) {
            Release();
            payload_ = o.payload_;
            length_ = o.length_;
            exponent_ = o.exponent_;
            kind_ = o.kind_;
            storage_ = o.storage_;
            o.storage_ = kView;
            o.length_ = 0;
        }
        return *this;
    }
    ~Operand() { Release(); }

    // A number by its value: x must be what its own 15-digit text reads back as.
    static Operand Number(long double x)
    {
        Operand o;
        o.kind_ = tkNumber;
        // Most values are doubles: kept as one, they are read back without piecing the 80-bit
        // format together (a stall of the store buffer).
        const double d = static_cast<double>(x);
        if (static_cast<long double>(d) == x) {
            o.storage_ = kDouble;
            std::memcpy(&o.payload_, &d, 8);
            return o;
        }
        o.storage_ = kValue;
        static_assert(sizeof(long double) >= 10);
        std::memcpy(&o.payload_, &x, 8);
        std::memcpy(&o.exponent_, reinterpret_cast<const char*>(&x) + 8, 2);
        return o;
    }
    // A number by its value where a double holds that value (and it is not -0).
    static Operand ExactDouble(double d)
    {
        Operand o;
        o.kind_ = tkNumber;
        o.storage_ = kDouble;
        std::memcpy(&o.payload_, &d, 8);
        return o;
    }
    // A text that outlives the operand (the expression, a constant).
    static Operand View(std::string_view text, TTokenKind kind)
    {
        Operand o;
        o.kind_ = kind;
        o.payload_ = reinterpret_cast<std::uintptr_t>(text.data());
        o.length_ = static_cast<std::uint32_t>(text.size());
        return o;
    }
    static Operand Text(std::string text, TTokenKind kind)
    {
        Operand o;
        o.kind_ = kind;
        o.storage_ = kOwned;
        o.payload_ = reinterpret_cast<std::uintptr_t>(new std::string(std::move(text)));
        return o;
    }

    TTokenKind Kind() const { return kind_; }
    bool HasValue() const { return storage_ >= kValue; }
    // A value that a double holds, read without the extended format.
    bool IsDouble() const { return storage_ == kDouble; }
    double DoubleValue() const // IsDouble only
    {
        double d;
        std::memcpy(&d, &payload_, 8);
        return d;
    }
    long double Value() const // HasValue only
    {
        if (storage_ == kDouble) {
            double d;
            std::memcpy(&d, &payload_, 8);
            return d;
        }
        long double x = 0;
        std::memcpy(&x, &payload_, 8);
        std::memcpy(reinterpret_cast<char*>(&x) + 8, &exponent_, 2);
        return x;
    }
    // The text (not for a number carried as its value).
    std::string_view Text() const
    {
        if (storage_ == kOwned)
            return *Owned();
        return {reinterpret_cast<const char*>(payload_), length_};
    }
    // The text as a string of its own: an owned one is moved out, leaving the operand empty.
    std::string TakeText()
    {
        if (storage_ == kOwned) {
            std::string s = std::move(*Owned());
            Release();
            storage_ = kView;
            length_ = 0;
            return s;
        }
        return std::string(Text());
    }
    // The text every operand stands for; a number's written with that decimal separator.
    std::string WrittenText(char decimalSeparator) const;
    std::size_t TextSize(char decimalSeparator) const; // of WrittenText
    Token ToToken(char decimalSeparator = '.') const
    {
        return Token{WrittenText(decimalSeparator), kind_};
    }
    bool operator==(const Token& t) const { return ToToken() == t; }

private:
    enum Storage : std::uint8_t
    {
        kView,
        kOwned,
        kValue, // the 80-bit value
        kDouble // a value that a double holds exactly
    };
    std::string* Owned() const { return reinterpret_cast<std::string*>(payload_); }
    // Out of line, so that only operands with a text of their own pay for it.
    void Release()
    {
        if (storage_ == kOwned)
            DeleteOwned();
    }
    void DeleteOwned();
    void CopyOwned(const Operand& o);
    void CopyFrom(const Operand& o)
    {
        payload_ = o.payload_;
        length_ = o.length_;
        exponent_ = o.exponent_;
        kind_ = o.kind_;
        storage_ = o.storage_;
        if (storage_ == kOwned)
            CopyOwned(o);
    }

    std::uintptr_t payload_ = 0; // the text's address, the double or the 64-bit significand
    std::uint32_t length_ = 0;   // a view's length
    std::uint16_t exponent_ = 0; // the value's sign and exponent
    TTokenKind kind_ = tkEnd;
    Storage storage_ = kView;
};
static_assert(sizeof(Operand) == 16);

// Ordered operands taken in stack order (LifoMode true) or queue order. Push always appends
// at the back; both ends are O(1): the front is a moving index into the entries, and Clear
// keeps the capacity, so a reused stack allocates nothing.
class TStack
{
public:
    bool LifoMode = true;

    TStack() = default;
    TStack(TStack&& o) noexcept
        : LifoMode(o.LifoMode)
        , data_(std::exchange(o.data_, nullptr))
        , size_(std::exchange(o.size_, 0))
        , capacity_(std::exchange(o.capacity_, 0))
        , head_(std::exchange(o.head_, 0))
    {}
    TStack& operator=(TStack&& o) noexcept
    {
        if (this != &o) {
            Free();
            LifoMode = o.LifoMode;
            data_ = std::exchange(o.data_, nullptr);
            size_ = std::exchange(o.size_, 0);
            capacity_ = std::exchange(o.capacity_, 0);
            head_ = std::exchange(o.head_, 0);
        }
        return *this;
    }
    TStack(const TStack&) = delete;
    TStack& operator=(const TStack&) = delete;
    ~TStack() { Free(); }

    void Push(std::string text, TTokenKind kind) { Push(Operand::Text(std::move(text), kind)); }
    void Push(Token t) { Push(std::move(t.text), t.kind); }
    // Pushing and taking the top are most of an evaluation's traffic: both are inline, with
    // the growth out of line.
    void Push(Operand o)
    {
        if (size_ == capacity_) [[unlikely]]
            Grow();
        new (data_ + size_) Operand(std::move(o));
        ++size_;
    }
    Operand Pop()
    {
        if (LifoMode && size_ > head_) {
            Operand t(std::move(data_[--size_]));
            data_[size_].~Operand();
            if (size_ == head_)
                Clear();
            return t;
        }
        return PopOther();
    }
    Operand Peek() const;
    TTokenKind TopKind() const;
    int Count() const { return static_cast<int>(size_ - head_); }
    bool Empty() const { return size_ == head_; }
    void Clear()
    {
        std::destroy(data_, data_ + size_);
        size_ = 0;
        head_ = 0;
    }
    // Room for that many entries, so that a deep stack grows without copies.
    void Reserve(std::size_t n)
    {
        if (n > capacity_)
            Reallocate(n);
    }
    // Entries oldest first, whatever the mode.
    std::span<const Operand> Entries() const { return {data_ + head_, size_ - head_}; }

private:
    Operand PopOther(); // an empty stack, or the front of a queue
    void Grow();
    void Reallocate(std::size_t capacity);
    void Free();
    Operand* data_ = nullptr; // size_ operands made in room for capacity_
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::size_t head_ = 0; // entries before it have been taken from the front
};

// Where the lexer reads a number: the decimal separator of the regional settings.
struct LexerContext
{
    char DecimalSeparator = '.';
    // With the comma as decimal separator, ";" alone separates arguments: the comma is then
    // only ever part of a number.
    bool SemicolonSeparatesArguments() const { return DecimalSeparator == ','; }
};

// One token of a converted expression in 8 bytes: where its text stands in the expression
// rather than a copy of it, so that a long expression converts into a few times its own size.
// Signs, the call marker, the comma and the empty argument have texts of their own.
class TPostfixToken
{
public:
    TPostfixToken() = default;
    // A text as written: a number may begin with its run of signs, a string is what stands
    // between its quotes.
    static TPostfixToken Written(TTokenKind kind, std::size_t start, std::size_t length)
    {
        return TPostfixToken(kind, start, length);
    }
    // "+" or "-" between operands, "u+" or "u-" before one.
    static TPostfixToken Sign(bool minus, bool unary)
    {
        return TPostfixToken(tkSign, 0, (minus ? kMinus : 0) | (unary ? kUnary : 0));
    }
    // The call marker "F" (tkOpenParen), "," (tkComma) or "" (tkEmptyArg).
    static TPostfixToken Fixed(TTokenKind kind) { return TPostfixToken(kind, 0, 0); }

    TTokenKind Kind() const { return static_cast<TTokenKind>(bits_ >> 60); }
    std::size_t Start() const { return static_cast<std::size_t>(bits_ & kField); }
    std::size_t Length() const { return static_cast<std::size_t>((bits_ >> 30) & kField); }
    bool Minus() const { return (Length() & kMinus) != 0; } // signs only
    bool Unary() const { return (Length() & kUnary) != 0; } // signs only

private:
    // Start and length each fit 30 bits: no expression is longer than kMaxExpressionLength.
    static constexpr std::uint64_t kField = (std::uint64_t{1} << 30) - 1;
    static constexpr std::size_t kMinus = 1, kUnary = 2;
    TPostfixToken(TTokenKind kind, std::size_t start, std::size_t length)
        : bits_(std::uint64_t{kind} << 60 | (std::uint64_t{length} & kField) << 30 |
                (std::uint64_t{start} & kField))
    {}
    std::uint64_t bits_ = 0;
};

// The text a token stands for in the expression it was read from: a number's run of signs
// settled to one sign, a string's doubled quotes read as one, and the texts of their own
// of signs ("+", "-", "u+", "u-"), the marker ("F"), the comma and the empty argument.
std::string PostfixText(TPostfixToken token, std::string_view expression);
// The characters of a token as written (an operator, a comparison, a function's name).
inline std::string_view WrittenText(TPostfixToken token, std::string_view expression)
{
    return expression.substr(token.Start(), token.Length());
}

// A converted expression: its tokens in order, kept in blocks filled one after the other, so
// that growing never copies the tokens nor holds their memory twice, and a long expression
// costs its tokens and no more.
class TPostfix
{
public:
    void Push(TPostfixToken t)
    {
        if (count_ == blocks_.size() * kBlock)
            AddBlock();
        blocks_[count_ / kBlock][count_ % kBlock] = t;
        ++count_;
    }
    std::size_t Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    // Keeps the first block, so that short expressions one after the other allocate nothing.
    void Clear();
    // Calls f with each token, first to last.
    template <typename F> void ForEach(F&& f) const
    {
        for (std::size_t b = 0; b * kBlock < count_; ++b) {
            const TPostfixToken* block = blocks_[b].get();
            const std::size_t n = count_ - b * kBlock < kBlock ? count_ - b * kBlock : kBlock;
            for (std::size_t i = 0; i < n; ++i)
                f(block[i]);
        }
    }

private:
    static constexpr std::size_t kBlock = 4096;
    void AddBlock();
    std::vector<std::unique_ptr<TPostfixToken[]>> blocks_;
    std::size_t count_ = 0;
};

// A token as the lexer finds it: its kind, where its characters stand (0-based) and how many
// they are, and the 1-based position after it. A sign is not read: its position is next.
struct TLexeme
{
    TTokenKind kind = tkEnd;
    std::size_t start = 0;
    std::size_t length = 0;
    int next = 0;
};

// Positions are 1-based; length+1 means "at the end".
// A variable's name alone (true), or with the "(" of a call when one follows at once.
bool ReadIdentifier(std::string_view text, int pos, std::string& name, int& next);
// The token that starts at the first non-blank from start. Raises EngineError (codes 3 and 8).
TLexeme ReadLexeme(std::string_view text, int start, const LexerContext& ctx = {});

extern const std::uint8_t TransitionTable[16][16]; // [following][previous]
// Inline: the conversion asks at every token.
inline bool TransitionAllowed(TTokenKind previous, TTokenKind following)
{
    if (previous > 15 || following > 15)
        return false;
    return TransitionTable[following][previous] != 0;
}
std::string SyntaxMessage(int code, int position);
[[noreturn]] void RaiseSyntax(int code, int position);

// Converts an expression to postfix order into output (cleared first), whose texts are read
// from the expression, with the operator stack supplied by the caller so that its memory is
// reused from one conversion to the next; it is cleared before and after. Raises EngineError;
// the output then holds what was converted up to the error.
void ToPostfix(std::string_view expression, TPostfix& output, const LexerContext& ctx,
               std::vector<TPostfixToken>& operatorStack);

} // namespace tallybox
