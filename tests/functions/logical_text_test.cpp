// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Logical and text built-ins, driven through the evaluator.
#include "BuiltinTestSupport.h"
#include "engine/EngineError.h"
#include "functions/common/TextRoutines.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace tallybox;
using tallybox::test::Case;
using tallybox::test::Failure;
using tallybox::test::RowName;
using tallybox::test::RowTable;

namespace {

// Booleans shown as True/False so that they differ from the numbers 1 and 0.
void BooleansAsText(TccEvalObject& ev)
{
    // Each fixture function below calls this first. Because of that, every expected string can
    // tell a Boolean result apart from the numbers 1 and 0.
    ev.BoolStyle = ccString;
}

// Builds a fresh evaluator for every call, so no variables or format settings carry over between
// expressions. In this file only LongTextsStayLinear uses it.
std::string Eval(const std::string& expr)
{
    TccEvalObject ev;
    BooleansAsText(ev);
    return test::Eval(ev, expr);
}

// Zero and One hold the texts "0" and "1", not numbers. The logical table uses them to show that
// not, and and or read such text variables as False and True. For example, not(Zero) gives True
// and and(One, Zero) gives False.
void WithZeroAndOne(TccEvalObject& ev)
{
    BooleansAsText(ev);
    ev.SetVariable("Zero", Variant::FromText("0"));
    ev.SetVariable("One", Variant::FromText("1"));
}

// X holds "hello". Even so, the text table expects concatenate("a", X) to give "aX", len(X) to
// give 1 and upper(X) to give "X". So a bare variable name passed to these text functions is read
// as the text of its name.
void WithTextVariable(TccEvalObject& ev)
{
    BooleansAsText(ev);
    ev.SetVariable("X", Variant::FromText("hello"));
}

// Sets comma decimals, dot grouping and a symbol after a space. With NegativeInParentheses off,
// dollar(-1234,5) gives "-1.234,50 EUR" rather than the parenthesised form the default uses for
// negatives. The decimal separator also changes how literals are read, which is why the rows write
// 1234,5.
void InEuros(TccEvalObject& ev)
{
    BooleansAsText(ev);
    ev.Format.DecimalSeparator = ',';
    ev.Format.CurrencyDecimalSeparator = ",";
    ev.Format.ThousandSeparator = ".";
    ev.Format.CurrencySymbol = "EUR";
    ev.Format.SymbolBefore = false;
    ev.Format.SymbolSeparatedBySpace = true;
    ev.Format.NegativeInParentheses = false;
}

// Builds on InEuros, then drops decimals and grouping. dollar(2,5) gives "3 EUR", so the halfway
// case rounds up here. 1234,5 gives "1235 EUR" with no group separator.
void InWholeEurosUngrouped(TccEvalObject& ev)
{
    InEuros(ev);
    ev.Format.CurrencyDecimals = 0;
    ev.Format.ThousandSeparator.clear();
}

// Leaves the decimal separator for parsing at its default, so the rows write 1234567.5 with a
// point while the output uses a comma. Negatives keep the default parentheses, as the "(12,50
// ...)" row shows.
void InEurosWithANarrowSpace(TccEvalObject& ev)
{
    BooleansAsText(ev);
    ev.Format.CurrencyDecimalSeparator = ",";
    ev.Format.ThousandSeparator = "\u202f"; // narrow no-break space, three bytes in UTF-8
    // The symbol spans several bytes too, so the symbol and the separators must both be inserted
    // as whole byte strings.
    ev.Format.CurrencySymbol = "\u20ac";
    ev.Format.SymbolBefore = false;
    ev.Format.SymbolSeparatedBySpace = true;
}

using LogicalValues = RowTable<Case, WithZeroAndOne>;
using LogicalFailures = RowTable<Failure, BooleansAsText>;
using TextValues = RowTable<Case, WithTextVariable>;
using TextFailures = RowTable<Failure, BooleansAsText>;
using Dollar = RowTable<Case, BooleansAsText>;
using DollarInEuros = RowTable<Case, InEuros>;
using DollarInWholeEuros = RowTable<Case, InWholeEurosUngrouped>;
using DollarWithANarrowSpace = RowTable<Case, InEurosWithANarrowSpace>;

} // namespace

TEST_P(LogicalValues, Gives)
{
    // Each row of kLogicalValues, instantiated below, runs through this body with the fixture's
    // evaluator.
    test::ExpectCase(ev_, GetParam());
}

TEST_P(LogicalFailures, RefusesWithLabelAndCode)
{
    // Each row gives an expression and the label and code its failure is expected to carry.
    test::ExpectFailure(ev_, GetParam());
}

TEST_P(TextValues, Gives)
{
    test::ExpectCase(ev_, GetParam());
}

TEST_P(TextFailures, RefusesWithLabelAndCode)
{
    test::ExpectFailure(ev_, GetParam());
}

// The United States format by default.
TEST_P(Dollar, Gives)
{
    test::ExpectCase(ev_, GetParam());
}

// The regional currency settings.
TEST_P(DollarInEuros, Gives)
{
    test::ExpectCase(ev_, GetParam());
}

TEST_P(DollarInWholeEuros, Gives)
{
    test::ExpectCase(ev_, GetParam());
}

// Separators of several bytes, apart from the numbers.
TEST_P(DollarWithANarrowSpace, Gives)
{
    test::ExpectCase(ev_, GetParam());
}

// if takes only a logical condition and returns the chosen argument unchanged, so if(1 < 2, 1 < 2,
// 5) prints True. not accepts the texts "1" and "0" but refuses "maybe". and and or count any
// other text as True, as and("x", "1") shows. They stop before a number that would otherwise fail,
// as the failure row and(1 < 2, 5) shows. exact compares case-sensitively.
const Case kLogicalValues[] = {
    {"true()", "True"},
    {"TRUE()", "True"},
    {"false()", "False"},
    {R"(if(1 < 2, "yes", "no"))", "yes"},
    {"if(1 > 2, 10, 20)", "20"},
    {"if(true, 1, 2)", "1"},
    {"if(FALSE, 1, 2)", "2"},
    {"if(true(), 1, 2)", "1"},
    {"if(1 < 2, 1 < 2, 5)", "True"},
    {"if(1 < 2, , 3)", ""}, // an empty argument stays empty
    {"not(1 > 2)", "True"},
    {"not(1 < 2)", "False"},
    {R"(not("1"))", "False"},
    {R"(not("0"))", "True"},
    {"not(Zero)", "True"},
    {"not(One)", "False"},
    {"and(1 < 2, 2 < 3)", "True"},
    {"and(1 < 2, 2 > 3)", "False"},
    {R"(and(1 > 2, "anything"))", "False"},
    {"and(1 > 2, 5)", "False"}, // stops before the number
    {R"(and("x", "1"))", "True"},
    {"and(One, Zero)", "False"},
    {"or(1 > 2, 2 < 3)", "True"},
    {"or(1 > 2, 2 > 3)", "False"},
    {"or(1 < 2, 5)", "True"}, // stops before the number
    {R"(or("0", "0", "x"))", "True"},
    {R"(exact("abc", "ABC"))", "False"},
    {R"(exact("abc", "abc"))", "True"},
    {R"(exact("", ""))", "True"},
};
INSTANTIATE_TEST_SUITE_P(Logical, LogicalValues, ::testing::ValuesIn(kLogicalValues), RowName());

// if passes the chosen value through with its own kind, Int32, Text or Boolean. The last
// expression shows the chosen 2.5 still takes part in arithmetic: 2.5 * 2 prints 5.
TEST(Logical, ChosenArgumentKeepsItsKind)
{
    TccEvalObject ev;
    ev.ErrorException = true;
    ev.SetExpression("if(1 > 2, 10, 20)");
    EXPECT_EQ(ev.Evaluate().GetKind(), Variant::Kind::Int32);
    ev.SetExpression(R"(if(1 < 2, "10", 20))");
    EXPECT_EQ(ev.Evaluate().GetKind(), Variant::Kind::Text);
    ev.SetExpression("if(1 < 2, 1 > 2, 20)");
    EXPECT_EQ(ev.Evaluate().GetKind(), Variant::Kind::Boolean);
    ev.SetExpression("if(1 < 2, 2.5, 20) * 2");
    EXPECT_EQ(ev.EvaluateText(), "5");
}

// Wrong argument counts and non-logical conditions fail with the function's label. if refuses the
// number 1, the text "True" and an unknown name. not refuses 5. and and or fail on a number they
// reach, and on having no arguments at all.
const Failure kLogicalFailures[] = {
    {"true(1)", "TRUE.", 405},
    {"true(1, 2)", "TRUE.", 405},
    {R"(true(""))", "TRUE.", 405},
    {"false(0)", "FALSE.", 401},
    {"if(1, 2, 3)", "IF.", 402},
    {R"(if("True", 2, 3))", "IF.", 402},
    {"if(Maybe, 2, 3)", "IF.", 402},
    {"if(1 < 2, 3)", "IF.", 402},
    {"if(1 < 2, 3, 4, 5)", "IF.", 402},
    {R"(not("maybe"))", "NOT.", 403},
    {"not(5)", "NOT.", 403},
    {"not(Undefined)", "NOT.", 403},
    {"not(1 < 2, 1 < 2)", "NOT.", 403},
    {"and(1 < 2, 5)", "AND.", 400},
    {"and()", "AND.", 400},
    {"and(Undefined)", "AND.", 400},
    {"or(1 > 2, 5)", "OR.", 404},
    {"or()", "OR.", 404},
    {R"(exact("a", 1))", "EXACT.", 505},
    {R"(exact("a"))", "EXACT.", 505},
};
INSTANTIATE_TEST_SUITE_P(Logical, LogicalFailures, ::testing::ValuesIn(kLogicalFailures),
                         RowName());

// if evaluates all its arguments before choosing. So the division by zero in the branch not taken
// still raises, carrying the division's own message instead of an IF label.
TEST(Logical, UnchosenValueIsEvaluatedToo)
{
    TccEvalObject ev;
    ev.ErrorException = true;
    ev.SetExpression("if(1 < 2, 5, 1/0)");
    try {
        ev.Evaluate();
        ADD_FAILURE() << "no error";
    } catch (const EngineError& e) {
        EXPECT_STREQ(e.what(), "Floating point division by zero");
    }
}

// char keeps only the low byte: 321 - 256 = 65 gives "A", and -1 gives byte 255. find and search
// give the zero-based offset of the first match, counted from the start position. So find("b",
// "abcabc", 3) looks in "cabc" and gives 2. A start below 1 acts as 1, and a miss, an empty part
// or an empty text all give -1. right returns the text from the given position onward:
// right("abcdef", 3) is "cdef". left and mid return nothing for a negative count.
const Case kTextValues[] = {
    {"char(65)", "A"},
    {"char(321)", "A"},
    {"char(-1)", "\xFF"},
    {"len(char(0))", "1"},
    {"code(char(0))", "0"},
    {R"(code("A"))", "65"},
    {"code(char(-1))", "255"},
    {"code(char(233))", "233"},
    {R"(clean("a" & char(9) & "b"))", "ab"},
    {"clean(char(0) & char(31) & \" \" & char(127) & char(128) & char(159) & "
     "char(160) & \"\xE9\")",
     " \x7F\xA0\xE9"},
    {R"(concatenate("a", "b", "c"))", "abc"},
    {R"(concatenate("a", X))", "aX"},
    {R"(concatenate("a", 1 < 2))", "aTrue"},
    {"concatenate(\"\xE9\", \"\xFF\")", "\xE9\xFF"},
    {R"(find("b", "abcabc", 1))", "1"},
    {R"(find("b", "abcabc", 3))", "2"},
    {R"(find("b", "abcabc", 0))", "1"},
    {R"(find("b", "abcabc", -5))", "1"},
    {R"(find("b", "abcabc", 10))", "-1"},
    {R"(find("z", "abc", 1))", "-1"},
    {R"(find("", "abc", 1))", "-1"},
    {R"(find("a", "", 1))", "-1"},
    {R"(find("B", "abc", 1))", "-1"},
    {"find(\"\xE9\", \"a\xE9\", 1)", "1"},
    {R"(search("B", "abc", 1))", "1"},
    {R"(search("bc", "ABCABC", 3))", "2"},
    {"search(\"\xE9\", \"\xC9\xE9\", 1)", "1"}, // only ASCII letters fold
    {R"(left("abcdef", 2))", "ab"},
    {R"(left("abc", 10))", "abc"},
    {R"(left("abc", 0))", ""},
    {R"(left("abc", -1))", ""},
    {R"(right("abcdef", 3))", "cdef"},
    {R"(right("abc", 1))", "abc"},
    {R"(right("abc", -2147483648))", "abc"},
    {R"(right("abc", 3))", "c"},
    {R"(right("abc", 4))", ""},
    {R"(mid("abcdef", 2, 3))", "bcd"},
    {R"(mid("abc", 0, 2))", "ab"},
    {R"(mid("abc", 2, 10))", "bc"},
    {R"(mid("abc", 4, 1))", ""},
    {R"(mid("abc", 2, -1))", ""},
    {R"(mid("", 1, 1))", ""},
    {R"(len(""))", "0"},
    {R"(len("abc"))", "3"},
    {"len(X)", "1"}, // a text argument takes the variable's name
    {"len(\"\xE9\xE8\")", "2"},
    {"lower(\"ABC d\xC9\")", "abc d\xC9"},
    {R"(upper("abc"))", "ABC"},
    {"upper(\"\xE9"
     "a\xFFz\")",
     "\xE9\x41\xFFZ"},
    {"upper(X)", "X"},
    {R"(proper("hello wORLD"))", "Hello World"},
    {R"(proper("o'neil"))", "O'Neil"},
    {R"(proper("abc1def"))", "Abc1Def"},
    {"proper(\"\xE9t\xE9 ABC\")", "\xE9T\xE9 Abc"},
    {R"(proper("1st"))", "1St"},
    {R"(replace("abcdef", 2, 3, "XY"))", "aXYef"},
    {R"(replace("abc", 0, 0, "X"))", "Xabc"},
    {R"(replace("abc", 1, 0, "X"))", "Xabc"},
    {R"(replace("abc", 10, 2, "X"))", "abcX"},
    {R"(replace("abc", 2, 100, "X"))", "aX"},
    {R"(replace("abc", 2147483647, 2147483647, "X"))", "abcX"},
    {R"(rept("ab", 3))", "ababab"},
    {R"(rept("ab", 0))", ""},
    {R"(rept("", 2147483647))", ""},
    {R"(len(rept("ab", 500000)))", "1000000"},
    {R"(substitute("abab", "b", "X", 0))", "aXaX"},
    {R"(substitute("abab", "b", "X", 2))", "abaX"},
    {R"(substitute("abab", "b", "X", 3))", "abab"},
    {R"(substitute("abab", "b", "X", -1))", "abab"},
    {R"(substitute("abab", "", "X", 0))", "abab"},
    {R"(substitute("abab", "b", "", 1))", "aab"},
    {R"(substitute("aaa", "aa", "b", 0))", "ba"},
    {R"(substitute("xaaxaaxaa", "aa", "b", 0))", "xbxbxb"},
    {R"(substitute("aaxaay", "aa", "", 0))", "xy"},
    {R"(substitute("xaxa", "a", "yz", 0))", "xyzxyz"},
    {R"(substitute("aaa", "aa", "b", 2))", "aaa"},
    {R"(substitute("ab", "ab", "xabx", 0))", "xabx"},
    {R"(substitute("aBab", "b", "X", 0))", "aBaX"},
    {"substitute(\"\xE9-\xE9\", \"\xE9\", \"e\", 0)", "e-e"},
    {R"(trim("  a   b  "))", " a b "},
    {R"(trim("ab"))", "ab"},
    {R"(trim("a" & char(9) & char(9) & "b"))", "a\t\tb"},
    {R"(trim(""))", ""},
};
// In the rows above, clean drops bytes such as 0, 9, 31, 128 and 159 but keeps space, 127, 160 and
// 233. proper capitalises after any non-letter byte, including an apostrophe, a digit or a
// non-ASCII byte. substitute with instance 0 replaces every non-overlapping match from the left,
// so "aaa" gives "ba". A positive instance replaces only that match, and a negative or
// out-of-range instance changes nothing. trim collapses runs of spaces to one, keeps one leading
// and one trailing space, and leaves tabs alone.
INSTANTIATE_TEST_SUITE_P(Text, TextValues, ::testing::ValuesIn(kTextValues), RowName());

// Numbers come back as plain integers, texts as texts.
struct KindCase
{
    std::string expr;
    Variant::Kind kind;
    // Set by none of the kResultKinds rows, which leave it empty.
    std::string name = {};
};

class ResultKind : public ::testing::TestWithParam<KindCase>
{
};

TEST_P(ResultKind, Is)
{
    TccEvalObject ev;
    ev.ErrorException = true;
    ev.SetExpression(GetParam().expr);
    // Only the kind is compared, not the printed value. An integer result and a text result that
    // print the same are still told apart.
    EXPECT_EQ(ev.Evaluate().GetKind(), GetParam().kind);
}

// char(49) yields the one-character text rather than the number 1. len, code and find all give
// Int32.
const KindCase kResultKinds[] = {
    {R"(len("abc"))", Variant::Kind::Int32},
    {R"(code("A"))", Variant::Kind::Int32},
    {R"(find("b", "abc", 1))", Variant::Kind::Int32},
    {"char(49)", Variant::Kind::Text},
};
INSTANTIATE_TEST_SUITE_P(Text, ResultKind, ::testing::ValuesIn(kResultKinds), RowName());

// Each text function refuses a number where text is expected, and a fractional count, with its own
// label. char also refuses 3000000000, which is above 2147483647. replace refuses a negative start
// or count, although left, mid and right accept negatives quietly.
const Failure kTextFailures[] = {
    {"char(2.5)", "CHAR.", 500},
    {R"(char("a"))", "CHAR.", 500},
    {"char(3000000000)", "CHAR.", 500},
    {"char()", "CHAR.", 500},
    {"clean(1)", "CLEAN.", 501},
    {R"(code("AB"))", "CODE.", 502},
    {R"(code(""))", "CODE.", 502},
    {"code(5)", "CODE.", 502},
    {R"(concatenate("a", 1))", "CONCATENATE.", 503},
    {R"(concatenate("a", ))", "CONCATENATE.", 503},
    {R"(dollar("5"))", "DOLLAR.", 504},
    {"dollar()", "DOLLAR.", 504},
    {"dollar(1, 2)", "DOLLAR.", 504},
    {R"(find(1, "a", 1))", "FIND.", 506},
    {R"(find("a", "a", 1.5))", "FIND.", 506},
    {R"(find("a", "a"))", "FIND.", 506},
    {R"(left("abc", 1.5))", "LEFT.", 507},
    {"left(5, 1)", "LEFT.", 507},
    {"len(5)", "LEN.", 508},
    {"len()", "LEN.", 508},
    {"lower(5)", "LOWER.", 509},
    {R"(mid("abc", 1))", "MID.", 510},
    {"proper(1)", "PROPER.", 511},
    {R"(replace("abc", -1, 1, "X"))", "REPLACE.", 512},
    {R"(replace("abc", 1, -1, "X"))", "REPLACE.", 512},
    {R"(replace("abc", 1, 1, 5))", "REPLACE.", 512},
    {R"(rept("ab", -1))", "REPT.", 513},
    {R"(rept(1, 2))", "REPT.", 513},
    {R"(right("abc", "x"))", "RIGHT.", 514},
    {R"(search("a", 1, 1))", "SEARCH.", 515},
    {R"(substitute("ab", "b", "X", 1.5))", "SUBSTITUTE.", 516},
    {R"(substitute("ab", "b", "X"))", "SUBSTITUTE.", 516},
    {"trim(1)", "TRIM.", 517},
    {"upper(5)", "UPPER.", 518},
    {"upper()", "UPPER.", 518},
};
INSTANTIATE_TEST_SUITE_P(Text, TextFailures, ::testing::ValuesIn(kTextFailures), RowName());

TEST(Text, LongTextsStayLinear)
{
    // A needle that almost matches everywhere: a quadratic search would take billions of steps.
    EXPECT_EQ(Eval(R"(find(rept("a", 20000) & "b", rept("a", 2000000) & "b", 1))"), "1980000");
    // A part that differs from the text only at its start: a search that compares from the end
    // of the part (Horspool) would take part length times text length here.
    EXPECT_EQ(Eval(R"(find("b" & rept("a", 20000), rept("a", 2000000), 1))"), "-1");
    // Each of the two million single bytes becomes two bytes: 2000000 * 2 = 4000000.
    EXPECT_EQ(Eval(R"(len(substitute(rept("a", 2000000), "a", "bb", 0)))"), "4000000");
    // Removing every "ab" from two million bytes leaves an empty text.
    EXPECT_EQ(Eval(R"(len(substitute(rept("ab", 1000000), "ab", "", 0)))"), "0");
    // Replacing only the millionth "ab" puts X at position 2 * 999999 + 1 = 1999999, so right from
    // there returns just "X". This also counts through a million matches.
    EXPECT_EQ(Eval(R"(right(substitute(rept("ab", 1000000), "ab", "X", 1000000), 1999999))"), "X");
    // Three million spaces collapse to a single space, so trim keeps one space rather than
    // emptying the text.
    EXPECT_EQ(Eval(R"(len(trim(rept(" ", 3000000))))"), "1");
}

// The default format groups thousands, shows two decimals and puts negatives in parentheses.
// Rounding works on the decimal digits, so 999.995 carries into a new group as $1,000.00.
// dollar(True) reads the Boolean as 1.
const Case kDollarValues[] = {
    {"dollar(1234.5)", "$1,234.50"},
    {"dollar(-5)", "($5.00)"},
    {"dollar(0)", "$0.00"},
    {"dollar(0.5)", "$0.50"},
    {"dollar(1.005)", "$1.01"}, // half away from zero on the decimal digits
    {"dollar(-1.005)", "($1.01)"},
    {"dollar(999.995)", "$1,000.00"},
    {"dollar(1234567.891)", "$1,234,567.89"},
    {"dollar(-0.001)", "$0.00"}, // rounds to zero: not negative
    {"dollar(0.004)", "$0.00"},
    {"dollar(123)", "$123.00"},
    {"dollar(100000)", "$100,000.00"},
    {"dollar(1E20)", "$100,000,000,000,000,000,000.00"},
    {"dollar(1E-20)", "$0.00"},
    {"dollar(True)", "$1.00"},
};
INSTANTIATE_TEST_SUITE_P(Text, Dollar, ::testing::ValuesIn(kDollarValues), RowName());

// With comma decimals the literals themselves use a comma. 0,125 rounds up to 0,13.
const Case kDollarInEuros[] = {
    {"dollar(-1234,5)", "-1.234,50 EUR"},
    {"dollar(0,125)", "0,13 EUR"},
};
INSTANTIATE_TEST_SUITE_P(Text, DollarInEuros, ::testing::ValuesIn(kDollarInEuros), RowName());

const Case kDollarInWholeEuros[] = {
    {"dollar(1234,5)", "1235 EUR"},
    {"dollar(2,5)", "3 EUR"},
};
INSTANTIATE_TEST_SUITE_P(Text, DollarInWholeEuros, ::testing::ValuesIn(kDollarInWholeEuros),
                         RowName());

// The multi-byte group separator goes between every three digits, once per group.
const Case kDollarWithANarrowSpace[] = {
    {"dollar(1234567.5)", "1\u202f234\u202f567,50 \u20ac"},
    {"dollar(-12.5)", "(12,50 \u20ac)"},
};
INSTANTIATE_TEST_SUITE_P(Text, DollarWithANarrowSpace, ::testing::ValuesIn(kDollarWithANarrowSpace),
                         RowName());

// The shared routines are called directly here, and their conventions differ from the built-ins.
// SearchText returns a 1-based position, 3 for "c" in "abc", and 0 for an empty part, while find
// shows -1.
TEST(TextRoutines, Direct)
{
    namespace cfu = CommonFunctionsUnit;
    EXPECT_EQ(cfu::SubText("abc", 2, 1), "b");
    EXPECT_EQ(cfu::SearchText("c", "abc"), 3);
    EXPECT_EQ(cfu::SearchText("", "abc"), 0);
    EXPECT_EQ(cfu::SubstituteText("xyxy", "y", "Z", 0), "xZxZ");
    EXPECT_EQ(cfu::TrimSpaces("a  b"), "a b");
    // Capitalisation follows every non-letter, so the "s" after the apostrophe becomes "S". All
    // other letters are lowered.
    EXPECT_EQ(cfu::ProperCase("mcDONALD's x"), "Mcdonald'S X");
    // The explicit length keeps the embedded zero byte, where a plain literal would end.
    EXPECT_EQ(cfu::CleanText(std::string("a\0b", 3)), "ab");
    // A result of 1000 * 100001 = 100001000 bytes is refused with EngineError. The million-byte
    // rept in the text table passes.
    EXPECT_THROW(cfu::RepeatText(std::string(1000, 'a'), 100001), EngineError);
    EXPECT_THROW(cfu::RepeatText("a", -1), EngineError);
    EXPECT_EQ(cfu::RepeatText("xy", 2), "xyxy");
}

// Every needle length, at offsets around the places where a long text is split up.
class Occurrences : public ::testing::TestWithParam<std::size_t>
{
};

TEST_P(Occurrences, AcrossLongTexts)
{
    namespace cfu = CommonFunctionsUnit;
    const std::size_t m = GetParam();
    std::string needle(m, 'a');
    needle.back() = 'b';
    // Steps by 1 while at is within about 40 of a multiple of 4096 (at % 4096 above 4050 or below
    // 40), and by 97 elsewhere. So the first match straddles each boundary in every alignment up
    // to 30000.
    for (std::size_t at = 0; at < 30000; at += (at % 4096 > 4050 || at % 4096 < 40) ? 1u : 97u) {
        // Two copies of the needle sit 50 'a's apart. Since the needle ends in 'b', no match can
        // begin earlier, so the first one is at at + 1.
        const std::string text = std::string(at, 'a') + needle + std::string(50, 'a') + needle;
        ASSERT_EQ(cfu::SearchText(needle, text), static_cast<std::int64_t>(at) + 1) << at;
        const std::string both = cfu::SubstituteText(text, needle, "#", 0);
        ASSERT_EQ(both, std::string(at, 'a') + "#" + std::string(50, 'a') + "#") << at;
        // Instance 2 replaces only the second copy and leaves the first in place.
        ASSERT_EQ(cfu::SubstituteText(text, needle, "#", 2),
                  std::string(at, 'a') + needle + std::string(50, 'a') + "#");
    }
    // A text of only 'a's never holds the needle's final 'b', so 0 means not found.
    EXPECT_EQ(cfu::SearchText(needle, std::string(20000, 'a')), 0);
}

// Needle lengths run from 1 to 10000. The lambda names each instance Needle followed by the
// length.
INSTANTIATE_TEST_SUITE_P(TextRoutines, Occurrences, ::testing::Values(1u, 2u, 7u, 300u, 10000u),
                         [](const ::testing::TestParamInfo<std::size_t>& paramInfo) {
                             return "Needle" + std::to_string(paramInfo.param);
                         });

namespace {

// The plain definitions the routines must agree with: first occurrence, and occurrences that
// do not overlap, from left to right.
std::int64_t PlainSearch(const std::string& part, const std::string& text)
{
    // Follows SearchText's conventions: a 1-based position, and 0 both for a miss and for an empty
    // part.
    if (part.empty())
        return 0;
    const std::size_t at = text.find(part);
    return at == std::string::npos ? 0 : static_cast<std::int64_t>(at) + 1;
}

std::string PlainSubstitute(const std::string& text, const std::string& oldPart,
                            const std::string& newPart, int instance)
{
    // A negative instance or an empty old part returns the text unchanged.
    if (instance < 0 || oldPart.empty())
        return text;
    std::string out;
    std::size_t read = 0;
    int seen = 0;
    for (std::size_t at = text.find(oldPart); at != std::string::npos;
         at = text.find(oldPart, at + oldPart.size())) {
        // With instance 0 the short-circuit never counts, and every match is replaced. A positive
        // instance skips matches until the count reaches it.
        if (instance != 0 && ++seen != instance)
            continue;
        out += text.substr(read, at - read) + newPart;
        read = at + oldPart.size();
        // A single instance stops after its one replacement. An instance past the last match
        // leaves the loop having replaced nothing.
        if (instance != 0)
            break;
    }
    // Appends whatever follows the last replaced match, or the whole text when nothing was
    // replaced.
    return out + text.substr(read);
}

std::string RandomText(std::mt19937& random, const char* alphabet, std::size_t maxSize)
{
    // The alphabet must not be empty, since letters - 1 is the upper bound of the draw.
    const std::size_t letters = std::char_traits<char>::length(alphabet);
    // The length is drawn from 0 to maxSize inclusive, so empty texts occur too.
    std::string s(std::uniform_int_distribution<std::size_t>(0, maxSize)(random), ' ');
    for (char& c : s)
        c = alphabet[std::uniform_int_distribution<std::size_t>(0, letters - 1)(random)];
    return s;
}

} // namespace

// Texts of few letters, so that parts occur, nearly occur and overlap; the parts are often
// taken from the text itself.
TEST(TextRoutines, AgreeWithThePlainDefinitions)
{
    namespace cfu = CommonFunctionsUnit;
    // A fixed seed makes a failing round repeat the same way on every run.
    std::mt19937 random(20261216);
    for (int round = 0; round < 20000; ++round) {
        // Every third round uses only two letters, making matches and overlaps more frequent.
        const char* alphabet = round % 3 == 0 ? "ab" : "abc";
        const std::string text = RandomText(random, alphabet, 200);
        std::string part = RandomText(random, alphabet, 6);
        // On even rounds the part is cut from the text, so it occurs at least once. substr clips
        // the length of 1 to 8 at the end of the text.
        if (round % 2 == 0 && !text.empty()) {
            const std::size_t from = random() % text.size();
            part = text.substr(from, 1 + random() % 8);
        }
        const std::string newPart = RandomText(random, "xyz", 4);
        // instance runs from 0 to 4. On every 50th round it is one less, giving -1 to 3, so
        // negative instances are covered.
        const int instance = static_cast<int>(random() % 5) - (round % 50 == 0 ? 1 : 0);
        SCOPED_TRACE("text " + text + ", part " + part + ", new " + newPart + ", instance " +
                     std::to_string(instance));
        ASSERT_EQ(cfu::SearchText(part, text), PlainSearch(part, text));
        const std::string expected = PlainSubstitute(text, part, newPart, instance);
        ASSERT_EQ(cfu::SubstituteText(text, part, newPart, instance), expected);
        // SubstitutedLength is checked against the size of the same expected text, so it must
        // count exactly what SubstituteText produces.
        ASSERT_EQ(cfu::SubstitutedLength(text, part, newPart, instance), expected.size());
    }
}

// Long texts: a match just before, at and after the end of each piece the search reads at a
// time, and a text whose many near misses make the search change its method halfway.
TEST(TextRoutines, LongTextsAgreeWithThePlainDefinitions)
{
    namespace cfu = CommonFunctionsUnit;
    struct Row
    {
        std::string what;
        std::string text;
        std::string part;
    };
    std::vector<Row> rows;
    // 2^20 - 3 to 2^20 + 3 bytes of 'c' come before "abab", so the first match lands on either
    // side of the 1048576-byte mark.
    for (std::size_t n = (1u << 20) - 3; n <= (1u << 20) + 3; ++n)
        rows.push_back({"piece end " + std::to_string(n), std::string(n, 'c') + "abab", "ab"});
    // The 1000 'a's and final 'b' match the part only at the very end, after 5000 'b's. The next
    // row has one 'a' too few, so nothing matches.
    rows.push_back({"near misses", std::string(5000, 'b') + std::string(1000, 'a') + "b",
                    std::string(1000, 'a') + "b"});
    rows.push_back({"near misses, absent", std::string(5000, 'b') + std::string(999, 'a') + "b",
                    std::string(1000, 'a') + "b"});
    std::string many;
    // Each block holds one match of "b" followed by 300 'a's. The tail adds one more, 3001 in all,
    // which instance 3001 picks.
    for (int i = 0; i < 3000; ++i)
        many += "b" + std::string(300, 'a') + "c";
    rows.push_back({"many hits", many + "b" + std::string(300, 'a'), "b" + std::string(300, 'a')});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(cfu::SearchText(row.part, row.text), PlainSearch(row.part, row.text));
        // Empty, one-byte and 400-byte new parts give results both shorter and longer than the
        // text. Instance 3001 is past the last match in all the other rows.
        for (const std::string& newPart : std::vector<std::string>{"", "#", std::string(400, '#')})
            for (const int instance : {0, 1, 2, 3001}) {
                const std::string expected = PlainSubstitute(row.text, row.part, newPart, instance);
                // Compared here, as a failure would print texts of a megabyte.
                EXPECT_TRUE(cfu::SubstituteText(row.text, row.part, newPart, instance) == expected)
                    << "new part of " << newPart.size() << ", instance " << instance;
                EXPECT_EQ(cfu::SubstitutedLength(row.text, row.part, newPart, instance),
                          expected.size());
            }
    }
}
