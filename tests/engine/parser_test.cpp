// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "engine/FigConstants.h"
#include "engine/NumberText.h"
#include "engine/Parser1.h"
#include "tests/support/EvalSupport.h"

#include <cmath>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

using namespace tallybox;

namespace {

// The converted expression as a readable line: the marker is F, an empty token is (empty),
// strings quoted. Throws what the conversion raises.
std::string Postfix(const std::string& expression, char sep = '.')
{
    TPostfix out;
    std::vector<TPostfixToken> ops;
    // ToPostfix fills out with the converted tokens, reading the expression with the given decimal
    // separator; ops is handed in alongside and is not looked at again here. For "1+2*3" the
    // joined result is "1 2 3 * +".
    ToPostfix(expression, out, LexerContext{sep}, ops);
    std::string s;
    // Each token is turned back into text by PostfixText against the same expression, so the line
    // shows what the conversion will read, not a stored copy.
    out.ForEach([&](TPostfixToken t) {
        if (!s.empty())
            s += ' ';
        const std::string text = PostfixText(t, expression);
        // Quotes separate a string token from a variable of the same letters. The text inside is
        // already unescaped, so the string written "a""b" shows as "a"b".
        if (t.Kind() == tkString)
            s += '"' + text + '"';
        else if (text.empty())
            s += "(empty)";
        else
            s += text;
    });
    return s;
}

// The message and code of the EngineError the conversion throws. If the conversion succeeds, the
// pair is ("no error", -1), which matches no expected case, so a missing error shows as a plain
// mismatch.
std::pair<std::string, int> SyntaxFailure(const std::string& expression, char sep = '.')
{
    try {
        Postfix(expression, sep);
    } catch (const EngineError& e) {
        return {e.what(), e.Code()};
    }
    return {"no error", -1};
}

// The lexer's token at start: its kind, its text as the conversion reads it, the next place.
struct Lexed
{
    TTokenKind kind;
    std::string text;
    int next;
};

Lexed Lex(std::string_view text, int start)
{
    // Positions are 1-based. Reading "   12" from 1 skips the blanks, and next is 6, one past the
    // last character.
    const TLexeme l = ReadLexeme(text, start);
    if (l.kind == tkSign) // not read: the conversion settles it
        return {l.kind, "", l.next};
    // The text is rebuilt from the lexeme's start and length through PostfixText, the way the
    // conversion reads it. For a string lexeme this unescapes doubled quotes.
    return {l.kind, PostfixText(TPostfixToken::Written(l.kind, l.start, l.length), text), l.next};
}

} // namespace

// Popping or peeking an empty stack does not fail. It gives an empty end token, and TopKind
// reports tkEnd.
TEST(TStack, EmptyPopAndPeekGiveEnd)
{
    TStack s;
    EXPECT_EQ(s.Pop(), (Token{"", tkEnd}));
    EXPECT_EQ(s.Peek(), (Token{"", tkEnd}));
    EXPECT_EQ(s.TopKind(), tkEnd);
    EXPECT_EQ(s.Count(), 0);
}

// A new stack reads from the last push, so the top is the string. With LifoMode off it reads from
// the front: "1" leaves first, and the empty argument pushed later comes out after "x".
TEST(TStack, StackAndQueueOrder)
{
    TStack s;
    s.Push("1", tkNumber);
    s.Push("x", tkString);
    EXPECT_EQ(s.TopKind(), tkString);
    s.LifoMode = false;
    EXPECT_EQ(s.TopKind(), tkNumber);
    EXPECT_EQ(s.Pop(), (Token{"1", tkNumber}));
    s.Push("", tkEmptyArg);
    EXPECT_EQ(s.Pop(), (Token{"x", tkString}));
    EXPECT_EQ(s.Pop(), (Token{"", tkEmptyArg}));
    EXPECT_EQ(s.Count(), 0);
}

// The token found at start, and where the next one begins.
struct LexCase
{
    const char* text;
    int start;
    TTokenKind kind;
    const char* token;
    int next;
};

void PrintTo(const LexCase& c, std::ostream* os)
{
    *os << c.text << " at " << c.start;
}

// Each number literal ends where its next character can't continue it. "1.2.3" splits into "1.2"
// and ".3", and "2ex" into "2e" and "x". In "1e99999" the literal stops at "1e999", because one
// more 9 would leave the extended range; the next token begins at place 6. A sign is not consumed,
// so next stays at 1. "sin (1)" is a variable because the blank keeps the parenthesis from joining
// the name. "<>=" and "=<" take only the longest operator they form.
const LexCase kLexCases[] = {
    {"   12", 1, tkNumber, "12", 6},
    {"1.2.3", 1, tkNumber, "1.2", 4},
    {"1.2.3", 4, tkNumber, ".3", 6},
    {"2e3", 1, tkNumber, "2e3", 4},
    {"2ex", 1, tkNumber, "2e", 3},
    {"2ex", 3, tkVariable, "x", 4},
    {"sin (1)", 1, tkVariable, "sin", 4},
    {"sin(1)", 1, tkFunction, "sin(", 5},
    {"\"He said \"\"hi\"\"\"", 1, tkString, "He said \"hi\"", 17},
    {"***", 1, tkTensExponent, "**", 3},
    {"***", 3, tkMulDivPow, "*", 4},
    {"   ", 1, tkEnd, "", 4},
    {"<>=", 1, tkCompare, "<>", 3},
    {"=<", 1, tkCompare, "=", 2},
    {"-5", 1, tkSign, "", 1},
    {"_a1 ", 1, tkVariable, "_a1", 4},
    {"1e99999", 1, tkNumber, "1e999", 6},
};

class Tokens : public ::testing::TestWithParam<LexCase>
{
};

TEST_P(Tokens, OfTypicalTexts)
{
    const LexCase& c = GetParam();
    const Lexed token = Lex(c.text, c.start);
    EXPECT_EQ(token.kind, c.kind);
    EXPECT_EQ(token.text, c.token);
    EXPECT_EQ(token.next, c.next);
}

// The start place is part of the name, so the same text read at two places ("1.2.3" at 1 and at 4)
// gives two distinct case names.
INSTANTIATE_TEST_SUITE_P(Lexer, Tokens, ::testing::ValuesIn(kLexCases),
                         [](const ::testing::TestParamInfo<LexCase>& paramInfo) {
                             return test::CaseName(paramInfo.param.text) + "_at" +
                                    std::to_string(paramInfo.param.start);
                         });

// Characters outside the language, each where a token begins.
class IllegalCharacter : public ::testing::TestWithParam<const char*>
{
};

TEST_P(IllegalCharacter, IsRefused)
{
    const char* text = GetParam();
    // In "1 # 2" the lexer starts on the blank after the 1. It skips the blank and still has to
    // refuse the "#" it meets. Code 8 is the illegal-character code in the message table.
    const int start = text[0] == '1' ? 2 : 1;
    try {
        Lex(text, start);
        ADD_FAILURE() << "no error";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.Code(), 8);
    }
}

INSTANTIATE_TEST_SUITE_P(Lexer, IllegalCharacter,
                         ::testing::Values("\t", "#", "!", "$", ";", "\xE9", "1 # 2"),
                         [](const ::testing::TestParamInfo<const char*>& paramInfo) {
                             return test::CaseName(paramInfo.param);
                         });

class BrokenString : public ::testing::TestWithParam<const char*>
{
};

TEST_P(BrokenString, IsRefused)
{
    try {
        // An unclosed quote, a string with no end, and a doubled quote that reopens the string all
        // fail the same way. Each gives code 3 and the same text, whatever the length before the
        // break.
        Lex(GetParam(), 1);
        ADD_FAILURE() << "no error";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.Code(), 3);
        EXPECT_EQ(std::string(e.what()),
                  "Error with string. Possibly a mismatch of \"\"'s. At position : 0");
    }
}

INSTANTIATE_TEST_SUITE_P(Lexer, BrokenString, ::testing::Values("\"", "\"abc", "\"a\"\""),
                         [](const ::testing::TestParamInfo<const char*>& paramInfo) {
                             return test::CaseName(paramInfo.param);
                         });

TEST(Lexer, DecimalCommaBelongsToTheNumberItStandsIn)
{
    // With ',' as the decimal separator, ';' separates arguments and ",5" is a number. The
    // separator token still prints as ",".
    EXPECT_EQ(Postfix("max(1,5; ,5)", ','), "F 1,5 , ,5 max(");
    // Under the default '.' separator, ';' is not part of the language, so it is refused as an
    // illegal character.
    EXPECT_EQ(SyntaxFailure(";").second, 8);
}

struct PostfixCase
{
    const char* expr;
    const char* postfix;
};

// Expected orders show the rules the conversion keeps. '^' groups from the left, so 2^3^2 is
// (2^3)^2, while comparisons group from the right: 1<2<3 is 1<(2<3). A sign before a literal folds
// into it ("3--2" becomes 3 2 +). A sign before anything else becomes u- or u+ and binds tighter
// than '^', so -x^2 is (-x)^2. F marks where a function's arguments begin, and empty arguments
// appear as (empty). Unclosed parentheses are closed at the end.
const PostfixCase kPostfixCases[] = {
    {"1+2*3", "1 2 3 * +"},
    {"2^3^2", "2 3 ^ 2 ^"},
    {"2**3", "2 3 **"},
    {"3--2", "3 2 +"},
    {"3*-2", "3 -2 *"},
    {"2**-3", "2 -3 **"},
    {"sqrt(4)", "F 4 sqrt("},
    {"max(1,2)", "F 1 , 2 max("},
    {"pi()", "F (empty) pi("},
    {"f(1,)", "F 1 , (empty) f("},
    {"f(,1)", "F (empty) , 1 f("},
    {"50%*2", "50 % 2 *"},
    {"\"a\"&\"b\"&\"c\"", "\"a\" \"b\" & \"c\" &"},
    {"x&\"!\"=\"y\"", "x \"!\" & \"y\" ="},
    {"2*3^2", "2 3 2 ^ *"},
    {"12/2^2", "12 2 2 ^ /"},
    {"2^3*2", "2 3 ^ 2 *"},
    {"1<2<3", "1 2 3 < <"},
    {"(1+2", "1 2 +"},
    {"sqrt(4", "F 4 sqrt("},
    {"-x", "x u-"},
    {"-x^2", "x u- 2 ^"},
    {"2*-x", "2 x u- *"},
    {"--x", "x u+"},
    {"2*+-+3", "2 -3 *"},
    {"2*--3", "2 3 *"},
    {"1 - -2", "1 -2 -"},
    {"\"a\"\"b\"&\"\"\"\"", "\"a\"b\" \"\"\" &"},
    {"--+-5", "-5"},
    {"-.", "-."},
    {"-x<>-.5", "x u- -.5 <>"},
    {"f(- \"a\",-(1))", "F \"a\" u- , 1 u- f("},
};

class PostfixOrder : public ::testing::TestWithParam<PostfixCase>
{
};

TEST_P(PostfixOrder, Converts)
{
    EXPECT_EQ(Postfix(GetParam().expr), GetParam().postfix);
}

INSTANTIATE_TEST_SUITE_P(ToPostfix, PostfixOrder, ::testing::ValuesIn(kPostfixCases),
                         [](const ::testing::TestParamInfo<PostfixCase>& paramInfo) {
                             return test::CaseName(paramInfo.param.expr);
                         });

struct SyntaxCase
{
    const char* expr;
    const char* message;
    int code;
};

void PrintTo(const SyntaxCase& c, std::ostream* os)
{
    *os << c.expr;
}

// Reported positions are 1-based places of the token where the conversion stopped. For "2 3" that
// is 3, the second number. A sign left without an operand fails at the token after it, including
// at a closing parenthesis or a comma.
const SyntaxCase kSyntaxCases[] = {
    {"2 3", "Syntax Error.  At position : 3", 1},
    {"1)", "Unmatched closed parenthesis.  At position : 2", 10},
    {"1,2", "Comma's must be used inside of functions only. Syntax Error  At position : 2", 9},
    {"   ", "Unexpected end of Expression.  At position : 3", 7},
    {"\"a\"-1", "Syntax Error.  At position : 3", 1},
    {"\"a\"&1", "Syntax Error.  At position : 5", 1},
    {"2**x", "Syntax Error.  At position : 4", 1},
    {"(1))", "Unmatched closed parenthesis.  At position : 4", 10},
    // A unary sign without its operand, also as a whole argument.
    {"(-)", "Syntax Error.  At position : 3", 1},
    {"sum(-)", "Syntax Error.  At position : 6", 1},
    {"if(True,1,-)", "Syntax Error.  At position : 12", 1},
    {"pi(+)", "Syntax Error.  At position : 5", 1},
    {"sum(1,--)", "Syntax Error.  At position : 9", 1},
    {"sign(sln(-)5*100,6))", "Syntax Error.  At position : 11", 1},
    {"2*-%", "Syntax Error.  At position : 4", 1},
};

class SyntaxErrors : public ::testing::TestWithParam<SyntaxCase>
{
};

TEST_P(SyntaxErrors, MessageAndCode)
{
    const auto [message, code] = SyntaxFailure(GetParam().expr);
    EXPECT_EQ(message, GetParam().message);
    EXPECT_EQ(code, GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(ToPostfix, SyntaxErrors, ::testing::ValuesIn(kSyntaxCases),
                         [](const ::testing::TestParamInfo<SyntaxCase>& paramInfo) {
                             return test::CaseName(paramInfo.param.expr);
                         });

// The converted tokens hold places in the expression rather than copies of their texts:
// texts longer than a few megabytes, and tokens that start far into the expression, read back
// whole, in the conversion and in the evaluation.
TEST(ToPostfix, LongTokensFarIntoTheExpressionKeepTheirTexts)
{
    // 17,000,000 is above 2^24 = 16,777,216, so places and lengths must not be cut to 24 bits. The
    // variable name is 1001 characters long.
    const std::string text(17'000'000, 'a'); // longer than 2^24
    const std::string name = "v" + std::string(1000, '1');
    const std::string expression = "\"" + text + "\"&\"b\"\"\"&" + name + "<=max(2*-+3,1e5)";
    EXPECT_EQ(Postfix(expression),
              "\"" + text + "\" \"b\"\" & " + name + " & F 2 -3 * , 1e5 max( <=");

    TccEvalObject ev;
    ev.SetVariable(name, Variant::FromInt(5));
    // The sum traces as: len gives 17,000,000 plus "b" and one quote, which is 17,000,002. Adding
    // the variable's 5 gives 17,000,007, and max(-6, 100000) adds 100,000, for 17,100,007.
    EXPECT_EQ(test::Eval(ev, "len(\"" + text + "\"&\"b\"\"\")+" + name + "+max(2*-+3,1e5)"),
              "17100007");
}

TEST(ToPostfix, TransitionTableReadsByPreviousThenFollowing)
{
    // The first argument is the previous token kind and the second the following one. Number after
    // number is refused (as in "2 3"). "**" may follow a number but not a variable (as in "2**x").
    // A function may take an empty argument (as in "pi()"), and a number may not follow "&".
    EXPECT_TRUE(TransitionAllowed(tkStart, tkNumber));
    EXPECT_FALSE(TransitionAllowed(tkNumber, tkNumber));
    EXPECT_TRUE(TransitionAllowed(tkNumber, tkTensExponent));
    EXPECT_FALSE(TransitionAllowed(tkVariable, tkTensExponent));
    EXPECT_TRUE(TransitionAllowed(tkFunction, tkEmptyArg));
    EXPECT_FALSE(TransitionAllowed(tkConcat, tkNumber));
}

TEST(SyntaxMessage, PositionAndUnknownCodes)
{
    // A position of 0 leaves out the position part, and a nonzero position is reported one lower
    // (4 gives 3). Codes 6 and 12 have no text of their own and get the fallback text.
    EXPECT_EQ(SyntaxMessage(1, 0), "Syntax Error. ");
    EXPECT_EQ(SyntaxMessage(1, 4), "Syntax Error.  At position : 3");
    EXPECT_EQ(SyntaxMessage(12, 0), "Figurado Error.");
    EXPECT_EQ(SyntaxMessage(6, 0), "Figurado Error.");
}

namespace {

struct CodeMessage
{
    const char* name;
    int code;
    const char* text;
};

void PrintTo(const CodeMessage& m, std::ostream* os)
{
    *os << m.name;
}

class SyntaxCodes : public ::testing::TestWithParam<CodeMessage>
{
};

} // namespace

TEST_P(SyntaxCodes, HaveTheirOwnText)
{
    EXPECT_EQ(SyntaxMessage(GetParam().code, 0), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, SyntaxCodes,
    ::testing::Values(CodeMessage{"Syntax", 1, "Syntax Error. "},
                      CodeMessage{"Percent", 2, "Incorrect Use of \"%\" "},
                      CodeMessage{"String", 3, "Error with string. Possibly a mismatch of \"\"'s."},
                      CodeMessage{"Numerical", 4, "Numerical syntax error. "},
                      CodeMessage{"Operator", 5, "Operator syntax error. "},
                      CodeMessage{"UnexpectedEnd", 7, "Unexpected end of Expression. "},
                      CodeMessage{"IllegalCharacter", 8, "Illegal Character encountered. "},
                      CodeMessage{"CommaOutside", 9,
                                  "Comma's must be used inside of functions only. Syntax Error "},
                      CodeMessage{"UnmatchedClosed", 10, "Unmatched closed parenthesis. "},
                      CodeMessage{"UnmatchedOpen", 11, "Unmatched Open Parenthesis. "},
                      CodeMessage{"InvalidVariableName", 13, "Invalid Variable Name. "}),
    [](const ::testing::TestParamInfo<CodeMessage>& paramInfo) {
        return std::string(paramInfo.param.name);
    });

// A code in the message table without a text, or twice, would show the wrong message.
TEST(Messages, EveryCodeHasOneText)
{
    // Each code must appear once, with a non-null, non-empty text that differs from the fallback,
    // so that no code silently shows the generic message.
    std::set<int> codes;
    for (const FigConstants::CodeText& entry : FigConstants::kCodeTexts) {
        EXPECT_TRUE(codes.insert(entry.code).second) << "code " << entry.code << " twice";
        ASSERT_NE(entry.text, nullptr) << "code " << entry.code;
        EXPECT_STRNE(entry.text, "") << "code " << entry.code;
        EXPECT_STRNE(entry.text, FigConstants::FiguradoError) << "code " << entry.code;
    }
}

struct FloatTextCase
{
    const char* name;
    long double value;
    const char* text;
};

void PrintTo(const FloatTextCase& c, std::ostream* os)
{
    *os << c.text;
}

// Values keep 15 significant digits. Fixed notation is used from 0.0001 up to numbers of 15
// integer digits, and scientific notation outside that. 999999999999999.9 rounds up to sixteen
// digits and so turns scientific as 1E15. 1e434 is beyond double but within the long double range
// the writer takes.
const FloatTextCase kFloatTexts[] = {
    {"OneThird", 1.0L / 3, "0.333333333333333"},
    {"TwoThirds", 2.0L / 3, "0.666666666666667"},
    {"LargeInScientific", 1e20L, "1E20"},
    {"SmallInScientific", 0.00001L, "1E-5"},
    {"NegativeHalf", -0.5L, "-0.5"},
    {"Integer", 2000, "2000"},
    {"SmallestInPlainDecimals", 0.0001L, "0.0001"},
    {"FifteenDigits", 123456789012345.0L, "123456789012345"},
    {"SixteenDigitsInScientific", 1e15L, "1E15"},
    {"FractionInScientific", 1.5e-7L, "1.5E-7"},
    {"Zero", 0, "0"},
    {"RoundsUpToTheNextPower", 999999999999999.9L, "1E15"},
    {"NegativeFraction", -1234.5L, "-1234.5"},
    {"BeyondTheDoubleRange", 1e434L, "1E434"},
};

class FloatToText : public ::testing::TestWithParam<FloatTextCase>
{
};

TEST_P(FloatToText, Writes15Digits)
{
    EXPECT_EQ(FloatToText15(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(NumberText, FloatToText, ::testing::ValuesIn(kFloatTexts),
                         [](const ::testing::TestParamInfo<FloatTextCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

TEST(NumberText, FloatToText15WithADecimalComma)
{
    EXPECT_EQ(FloatToText15(2.5L, ','), "2,5");
}

// The value a step hands on is what its 15-digit text reads back as, and prints as that text:
// values of every magnitude, near ties of the 16th digit, integers and the extended range.
TEST(NumberText, Rounded15IsTheTextReadBack)
{
    std::vector<long double> values = {0.1L,
                                       1.0L / 3,
                                       2.0L / 3,
                                       87.5L,
                                       1e15L,
                                       1e15L - 1,
                                       999999999999999.5L,
                                       0.0001L,
                                       0.00009999999999999999L,
                                       1e-9L,
                                       1e20L,
                                       1.25e-300L,
                                       1e434L,
                                       -2.5L,
                                       4.5e307L,
                                       1.5e-4940L,
                                       1e4932L};
    std::uint64_t state = 12345;
    for (int i = 0; i < 20000; ++i) {
        // A 64-bit linear congruential step with a fixed seed, so every run checks the same
        // values.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top 53 bits of the state over 2^53 give a mantissa in [0, 1). The exponent, from -30
        // to 30 and then tripled, scales it by 2^-90 up to 2^90.
        const auto mantissa = static_cast<long double>(state >> 11) / 9007199254740992.0L;
        const int exponent = static_cast<int>(state % 61) - 30;
        // Half of them a few digits with an exact tie at the 16th.
        values.push_back(i % 2 ? std::ldexp(mantissa, exponent * 3)
                               : static_cast<long double>(state % 100000000) * 1e-8L + 5e-16L);
    }
    for (const long double v : values) {
        const std::string text = FloatToText15(v);
        long double x = 0;
        // When Rounded15 succeeds, its value must equal the text parsed back and must print as
        // that same text.
        if (!Rounded15(v, x))
            continue; // only the text stands for it
        long double readBack;
        ASSERT_TRUE(ParseNumber(text, '.', readBack)) << text;
        EXPECT_EQ(x, readBack) << text;
        EXPECT_EQ(FloatToText15(x), text);
    }
}

// The text of a value from the exact conversion alone (SignificantDigits15), in the layout
// FloatToText15 uses: what the fast paths must give, digit for digit.
std::string ExactText15(long double value)
{
    // Zero, NaN and infinities all write as "0", as FloatToText15 does.
    if (value == 0 || std::isnan(value) || std::isinf(value))
        return "0";
    std::string out = value < 0 ? "-" : "";
    // Whole numbers below 1e15 fit a long long exactly and are written with every digit.
    if (std::fabs(value) < 1e15L && value == std::trunc(value))
        return out + std::to_string(static_cast<long long>(std::fabs(value)));
    const Digits15 d = SignificantDigits15(value);
    const std::string digits(d.Text());
    const int n = d.count;
    // Fixed layout for decimal exponents -4 to 14. For 0.0001 the exponent is -4, so "0." is
    // followed by 3 zeros and then the digit 1. For 1234.5 the exponent is 3: four integer digits
    // "1234", then ".5".
    if (d.exp10 >= -4 && d.exp10 < 15) {
        if (d.exp10 < 0)
            return out + "0." + std::string(static_cast<std::size_t>(-d.exp10 - 1), '0') + digits;
        const int intDigits = d.exp10 + 1;
        // Integer places beyond the significant digits are filled with zeros.
        for (int k = 0; k < intDigits; ++k)
            out += k < n ? digits[static_cast<std::size_t>(k)] : '0';
        return n > intDigits ? out + "." + digits.substr(static_cast<std::size_t>(intDigits)) : out;
    }
    // Scientific layout: the first digit, the rest after a point if there are any, then E and the
    // exponent, as in 1.5E-7.
    out += digits[0];
    if (n > 1)
        out += "." + digits.substr(1);
    return out + "E" + std::to_string(d.exp10);
}

// Values of every shape the steps give: results of double arithmetic, short and long decimals,
// exact ties and near ties of the 16th digit (both ways), powers of ten and their neighbours,
// the 1E14 and 1E15 boundaries, the ends of the ranges the fast paths take, tiny and huge.
std::vector<long double> RoundingShapes()
{
    std::vector<long double> values = {515621839683105.5L,
                                       -1568479372343655.0L,
                                       100000000000000.5L,
                                       999999999999999.5L,
                                       999999999999999.4L,
                                       1e15L - 0.5L,
                                       1e15L + 5,
                                       0.1000000000000005L,
                                       2.5e-14L,
                                       1.25e-13L,
                                       9.99999999999999949e39L,
                                       1.000000000000005e40L,
                                       87.5L,
                                       4.5L};
    // Each power of ten from 1e-60 to 1e60, its two nearest neighbours, and values just below and
    // just above a 16th-digit tie. Each is also added rounded to double, since results of double
    // arithmetic reach the writer that way.
    for (int e = -60; e <= 60; ++e) {
        const long double p = std::pow(10.0L, e);
        for (const long double v : {p, std::nextafter(p, 0.0L), std::nextafter(p, 2 * p),
                                    p * 9.999999999999995L, p * 1.000000000000005L})
            values.insert(values.end(), {v, static_cast<long double>(static_cast<double>(v))});
    }
    std::uint64_t state = 2718281828;
    const auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state;
    };
    for (int i = 0; i < 30000; ++i) {
        // unit lies in [0, 1). The exponent, from -100 to 99, becomes a decimal scale of 10^-20 to
        // 10^19 in case 0.
        const auto unit = static_cast<double>(next() >> 11) / 9007199254740992.0;
        const int exponent = static_cast<int>(next() % 200) - 100;
        switch (i % 5) {
        case 0: { // a step on two doubles
            const long double a = unit * std::pow(10.0, exponent / 5);
            const long double b = static_cast<double>(next() >> 11) / 9007199254740992.0;
            values.push_back(i % 3 == 0 ? a * b : (i % 3 == 1 ? a / b : a - b));
            break;
        }
        case 1: // any mantissa of the extended format
            // Setting the top bit makes a full 64-bit mantissa, so the value lies in [2^exponent,
            // 2^(exponent+1)).
            values.push_back(
                std::ldexp(static_cast<long double>(next() | 1ULL << 63), exponent - 63));
            break;
        case 2: { // a 16-digit decimal ending in 5, and its neighbours
            // A 15-digit integer from 1e14 to below 1e15, plus .5, has 16 significant digits
            // ending in 5. The remainder keeps its sign, so the scale runs from 10^-39 to 10^39.
            const long double tie =
                static_cast<long double>(next() % 900000000000000ULL + 100000000000000ULL) + 0.5L;
            const long double v = tie * std::pow(10.0L, exponent % 40);
            values.insert(values.end(), {v, std::nextafter(v, 0.0L), std::nextafter(v, 2 * v)});
            break;
        }
        case 3: // exact binary ties, integers and halves of 16 and 17 digits
            // Setting the low bit makes the integer odd, so dividing by 2^0 to 2^11 leaves exactly
            // that many binary fraction bits.
            values.push_back(std::ldexp(static_cast<long double>(next() >> 11 | 1),
                                        -static_cast<int>(next() % 12)));
            break;
        default: // a short decimal as a double
            values.push_back(static_cast<double>(next() % 100000) /
                             static_cast<double>(1 + next() % 1000));
            break;
        }
    }
    // Values near both ends of the extended range, and doubles' extremes written as long double.
    values.insert(values.end(), {1e-4940L, 1.5e-4935L, 1e4900L, 4.5e307L, 1.25e-300L});
    return values;
}

// The fast paths of FloatToText15 and Rounded15 (integer digits from the binary value) agree
// with the exact conversion on every shape, ties and the ranges beyond them included.
TEST(NumberText, FastDigitsAgreeWithTheExactConversion)
{
    for (const long double magnitude : RoundingShapes()) {
        for (const long double v : {magnitude, -magnitude}) {
            const std::string text = ExactText15(v);
            ASSERT_EQ(FloatToText15(v), text);
            long double readBack = 0, x = 0;
            ASSERT_TRUE(ParseNumber(text, '.', readBack)) << text;
            // The exact 15-digit text, parsed back, may print differently. Rounded15 must succeed
            // exactly when it prints the same, and then give the parsed value.
            const bool printsBack = ExactText15(readBack) == text;
            ASSERT_EQ(Rounded15(v, x), printsBack) << text;
            if (printsBack) {
                ASSERT_EQ(x, readBack) << text;
            }
        }
    }
}

// Exactly the texts FloatToText15 writes in fixed notation, read as ParseNumber reads them.
TEST(NumberText, ReadCanonicalTakesOnlyTheWrittenForm)
{
    // Accepted texts: no leading or trailing zeros, no bare point, no exponent, no sign, at most
    // 15 significant digits, and no smaller than 0.0001. "1,5" passes only with ',' as the
    // separator.
    for (const char* text : {"0", "7", "12.25", "0.5", "0.0001", "123456789012345",
                             "0.333333333333333", "99999.9999999999"}) {
        long double x, readBack;
        ASSERT_TRUE(ReadCanonical(text, '.', x)) << text;
        ASSERT_TRUE(ParseNumber(text, '.', readBack));
        EXPECT_EQ(x, readBack) << text;
        EXPECT_EQ(FloatToText15(x), text);
    }
    for (const char* text : {"00", "07", "1.50", ".5", "5.", "0.00001", "1e5", "1234567890123456",
                             "0.1234567890123456", "1,5", "-1", ""}) {
        long double x;
        EXPECT_FALSE(ReadCanonical(text, '.', x)) << text;
    }
    long double x;
    EXPECT_TRUE(ReadCanonical("1,5", ',', x));
}

// An operand holds a number's value in place; a text of its own moves without a copy.
TEST(TStack, OperandsKeepTheirValueAndText)
{
    TStack s;
    s.Push(Operand::Number(2.5L));
    s.Push(Operand::Text(std::string(100, 'a'), tkString));
    s.Push(Operand::View("True", tkVariable));
    EXPECT_EQ(s.Pop(), (Token{"True", tkVariable}));
    Operand text = s.Pop();
    // The moved operand points at the same buffer, so the move took the storage rather than
    // copying the characters.
    const char* before = text.Text().data();
    Operand moved = std::move(text);
    EXPECT_EQ(moved.Text().data(), before);
    EXPECT_EQ(moved.TakeText(), std::string(100, 'a'));
    const Operand number = s.Pop();
    ASSERT_TRUE(number.HasValue());
    EXPECT_EQ(number.Value(), 2.5L);
    // A number operand writes its value with the separator it is given. Its text size for 2.5 is 3
    // characters.
    EXPECT_EQ(number.WrittenText(','), "2,5");
    EXPECT_EQ(number.TextSize('.'), 3u);
}

struct NumberTextCase
{
    const char* text;
    long double value;
};

void PrintTo(const NumberTextCase& c, std::ostream* os)
{
    *os << c.text;
}

// ParseNumber allows surrounding blanks, a single sign, a bare point (read as 0), a trailing
// point, and an exponent mark with no digits.
const NumberTextCase kNumberTexts[] = {
    {" 12 ", 12}, {"-3", -3}, {"+.5", 0.5},     {".", 0},
    {"2e", 2},    {"1.", 1},  {"1e-3", 0.001L}, {"1E+2", 100},
};

class ParseNumberRule : public ::testing::TestWithParam<NumberTextCase>
{
};

TEST_P(ParseNumberRule, Reads)
{
    long double v;
    ASSERT_TRUE(ParseNumber(GetParam().text, '.', v));
    EXPECT_EQ(v, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(NumberText, ParseNumberRule, ::testing::ValuesIn(kNumberTexts),
                         [](const ::testing::TestParamInfo<NumberTextCase>& paramInfo) {
                             return test::CaseName(paramInfo.param.text);
                         });

class ParseNumberRefuses : public ::testing::TestWithParam<const char*>
{
};

TEST_P(ParseNumberRefuses, Text)
{
    long double v;
    EXPECT_FALSE(ParseNumber(GetParam(), '.', v));
}

// It refuses empty and blank texts, letters, a second point, an exponent past the range, a doubled
// sign, an inner blank, an exponent with no mantissa, and a comma under '.'.
INSTANTIATE_TEST_SUITE_P(NumberText, ParseNumberRefuses,
                         ::testing::Values("", " ", "abc", "1.2.3", "1e5000", "--1", "1 2", "e5",
                                           "1,5"),
                         [](const ::testing::TestParamInfo<const char*>& paramInfo) {
                             return test::CaseName(paramInfo.param);
                         });

TEST(NumberText, ParseNumberWithADecimalCommaAndParseInteger)
{
    long double v;
    ASSERT_TRUE(ParseNumber("1,5", ',', v));
    EXPECT_EQ(v, 1.5L);
    std::int32_t i;
    // The leading blank is allowed and INT32_MIN is taken. One above INT32_MAX overflows and is
    // refused, and "7.0" is refused even though its value is whole.
    EXPECT_TRUE(ParseInteger(" -2147483648", i));
    EXPECT_EQ(i, INT32_MIN);
    EXPECT_FALSE(ParseInteger("2147483648", i));
    EXPECT_FALSE(ParseInteger("7.0", i));
}

TEST(NumberText, HugeLiteralsEndAtTheRangeLimit)
{
    // The literal grows while its value fits the extended range.
    const std::string digits(100000, '7');
    // A run of 7s has n digits while its value still fits the long double range. One more digit
    // parses as out of range, so the literal ends there.
    const std::size_t n = NumberLiteralLength(digits, '.');
    EXPECT_GT(n, 4900u);
    EXPECT_LT(n, 4940u);
    long double v;
    EXPECT_TRUE(ParseNumber(digits.substr(0, n), '.', v));
    EXPECT_FALSE(ParseNumber(digits.substr(0, n + 1), '.', v));
    // Many fraction digits are fine, and read correctly.
    const std::string longFraction = "0." + std::string(100000, '3');
    // Fraction digits add no magnitude, so the whole 100002-character literal is taken and rounds
    // to fifteen 3s.
    EXPECT_EQ(NumberLiteralLength(longFraction, '.'), longFraction.size());
    ASSERT_TRUE(ParseNumber(longFraction, '.', v));
    EXPECT_EQ(FloatToText15(v), "0.333333333333333");
}
