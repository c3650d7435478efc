#pragma once
// Tokens, the token stack, the lexer and the conversion to postfix order.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "EngineError.h"

namespace tallybox {

enum TTokenKind : std::uint8_t {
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

struct Token {
    std::string text;
    TTokenKind kind = tkEnd;
    bool operator==(const Token&) const = default;
};

// Ordered tokens taken in stack order (LifoMode true) or queue order. Push always appends
// at the back; both ends are O(1).
class TStack {
public:
    bool LifoMode = true;

    void Push(std::string text, TTokenKind kind) { entries_.push_back(Token{std::move(text), kind}); }
    void Push(Token t) { entries_.push_back(std::move(t)); }
    Token Pop();
    void Pop(std::string& text, TTokenKind& kind);
    Token Peek() const;
    void Peek(std::string& text, TTokenKind& kind) const;
    TTokenKind TopKind() const;
    int Count() const { return static_cast<int>(entries_.size()); }
    bool Empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }
    // Entries oldest first, whatever the mode.
    const std::deque<Token>& Entries() const { return entries_; }
    void Assign(const TStack& other) { entries_ = other.entries_; }

private:
    std::deque<Token> entries_;
};

// Where the lexer reads a number: the decimal separator of the regional settings.
struct LexerContext {
    char DecimalSeparator = '.';
    // With the comma as decimal separator, ";" separates arguments.
    bool SemicolonSeparatesArguments() const { return DecimalSeparator == ','; }
};

// Positions are 1-based; length+1 means "at the end".
int SkipSpaces(std::string_view text, int pos);
bool ReadSignRun(std::string_view text, int pos, std::string& sign, int& next);
bool ReadNumber(std::string_view text, int pos, std::string& number, int& next, const LexerContext& ctx = {});
bool ReadIdentifier(std::string_view text, int pos, std::string& name, int& next);
bool ReadString(std::string_view text, int pos, std::string& contents, int& next);
void ReadComparison(std::string_view text, int pos, std::string& op, int& next);
// Raises EngineError (codes 3 and 8).
void NextToken(std::string_view text, int start, TTokenKind& kind, std::string& token, int& next,
               const LexerContext& ctx = {});

extern const std::uint8_t TransitionTable[16][16];  // [following][previous]
bool TransitionAllowed(TTokenKind previous, TTokenKind following);
std::string SyntaxMessage(int code, int position);
[[noreturn]] void RaiseSyntax(int code, int position);

// Converts an expression to postfix order into output (cleared first). Raises EngineError.
void ToPostfix(std::string_view expression, TStack& output, const LexerContext& ctx = {});

}  // namespace tallybox
