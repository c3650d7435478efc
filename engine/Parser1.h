// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// Tokens, the token stack, the lexer and the conversion to postfix order.
#include "EngineError.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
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

// Ordered tokens taken in stack order (LifoMode true) or queue order. Push always appends
// at the back; both ends are O(1): the front is a moving index into the vector, and Clear
// keeps the capacity, so a reused stack allocates nothing.
class TStack
{
public:
    bool LifoMode = true;

    void Push(std::string text, TTokenKind kind)
    {
        entries_.push_back(Token{std::move(text), kind});
    }
    void Push(Token t) { entries_.push_back(std::move(t)); }
    Token Pop();
    Token Peek() const;
    TTokenKind TopKind() const;
    int Count() const { return static_cast<int>(entries_.size() - head_); }
    bool Empty() const { return entries_.size() == head_; }
    void Clear()
    {
        entries_.clear();
        head_ = 0;
    }
    // Entries oldest first, whatever the mode.
    std::span<const Token> Entries() const
    {
        return std::span<const Token>(entries_).subspan(head_);
    }

private:
    std::vector<Token> entries_;
    std::size_t head_ = 0; // entries before it have been taken from the front
};

// Where the lexer reads a number: the decimal separator of the regional settings.
struct LexerContext
{
    char DecimalSeparator = '.';
    // With the comma as decimal separator, ";" separates arguments.
    bool SemicolonSeparatesArguments() const { return DecimalSeparator == ','; }
};

// Positions are 1-based; length+1 means "at the end".
int SkipSpaces(std::string_view text, int pos);
bool ReadSignRun(std::string_view text, int pos, std::string& sign, int& next);
bool ReadNumber(std::string_view text, int pos, std::string& number, int& next,
                const LexerContext& ctx = {});
bool ReadIdentifier(std::string_view text, int pos, std::string& name, int& next);
bool ReadString(std::string_view text, int pos, std::string& contents, int& next);
void ReadComparison(std::string_view text, int pos, std::string& op, int& next);
// Raises EngineError (codes 3 and 8).
void NextToken(std::string_view text, int start, TTokenKind& kind, std::string& token, int& next,
               const LexerContext& ctx = {});

extern const std::uint8_t TransitionTable[16][16]; // [following][previous]
bool TransitionAllowed(TTokenKind previous, TTokenKind following);
std::string SyntaxMessage(int code, int position);
[[noreturn]] void RaiseSyntax(int code, int position);

// Converts an expression to postfix order into output (cleared first). Raises EngineError.
void ToPostfix(std::string_view expression, TStack& output, const LexerContext& ctx = {});
// The same, with the operator stack supplied by the caller so that its memory is reused from
// one conversion to the next; it is cleared before and after.
void ToPostfix(std::string_view expression, TStack& output, const LexerContext& ctx,
               TStack& operatorStack);

} // namespace tallybox
