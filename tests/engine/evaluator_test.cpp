// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "engine/EvalObject.h"
#include "tests/support/EvalSupport.h"

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace tallybox;

namespace {

using test::CaseName;
using test::EvalOrError;

// An expression and the text a user reads for it.
struct EvalCase
{
    // Source text handed to the evaluator; the case's test name is built from it too.
    const char* expr;
    // Either the rendered result or, for a failure, "error <code>: <message>" exactly as the rows
    // write it, trailing spaces included.
    const char* expected;
};

// Googletest finds this overload by argument-dependent lookup and uses it to print the parameter
// in failure output, so a failing row shows only its expression.
void PrintTo(const EvalCase& c, std::ostream* os)
{
    *os << c.expr;
}

// Names each instantiated case from its expression through CaseName; googletest refuses duplicate
// names within one instantiation, so two expressions that CaseName maps alike cannot share a
// table.
std::string NameOf(const ::testing::TestParamInfo<EvalCase>& paramInfo)
{
    return CaseName(paramInfo.param.expr);
}

} // namespace

// Worked readings from the rows: "2^3^2" is 64, so ^ groups from the left as (2^3)^2; "-2^2" is 4,
// so the sign binds tighter than ^; ** scales by a power of ten, 2**3 = 2*10^3 = 2000 and 5**-1 =
// 0.5; a trailing % divides by 100, so 200+10% = 200+0.1. "1/3*3" shows fifteen significant
// digits. "1e300*1e300" renders as 1E600 as a final result, yet one more step on that value
// reports overflow.
const EvalCase kOperatorsAndPrecedenceCases[] = {
    {"1+2*3", "7"},
    {"2^3^2", "64"},
    {"2**3", "2000"},
    {"5**-1", "0.5"},
    {"50%", "0.5"},
    {"200+10%", "200.1"},
    {"1/3*3", "0.999999999999999"},
    {"2*3^2", "18"},
    {"12/2^2", "3"},
    {"-2^2", "4"},
    {"3--2", "5"},
    {"True+1", "2"},
    {"2.5", "2.5"},
    {"3000000000", "3000000000"},
    {"1e20", "1E20"},
    {"0.00001*1", "1E-5"},
    {"007", "7"},
    {".", "0"},
    {"2^0.5", "1.4142135623731"},
    {"0^0", "1"},
    {"(-2)^3", "-8"},
    {"2^-2", "0.25"},
    {"\"a\"&\"b\"", "ab"},
    {"\"\"", ""},
    {"1e300*1e300", "1E600"},
    {"2^2147483647", "error 0: Floating point overflow"},
    {"1/0", "error 0: Floating point division by zero"},
    {"(-8)^(1/3)", "error 0: Invalid floating point operation"},
    {"0^-1", "error 0: Floating point division by zero"},
    {"1e300*1e300*1", "error 0: Floating point overflow"},
    {"2+", "error 14: Type mismatch for Addition. "},
    {"2*", "error 15: Type Mismatch for Multiplication, division, or exponent. "},
    // The operands are taken before either is rounded to a double.
    {"2e308*", "error 15: Type Mismatch for Multiplication, division, or exponent. "},
    {"2e308^", "error 15: Type Mismatch for Multiplication, division, or exponent. "},
    {"2e308-", "error 14: Type mismatch for Addition. "},
    {"\"a\"=2e308+", "error 14: Type mismatch for Addition. "},
    {"2*2e308", "error 0: Floating point overflow"},
    {"2e308+1", "error 0: Floating point overflow"},
    {"Nope%", "error 2: Incorrect Use of \"%\" "},
    {"1.5**2.5", "error 16: Type mismatch for Tens Exponent **. "},
    {"1&\"a\"", "error 1: Syntax Error.  At position : 2"},
    {"Y", "error 20: Variable not defined: Y"},
    {"Y*2", "error 15: Type Mismatch for Multiplication, division, or exponent. "},
    {"x&1", "error 1: Syntax Error.  At position : 3"},
    {"(1,2)",
     "error 9: Comma's must be used inside of functions only. Syntax Error  At position : 3"},
};

// Empty fixture that only binds the parameter type for TEST_P.
class Operators : public ::testing::TestWithParam<EvalCase>
{
};

TEST_P(Operators, GivesItsText)
{
    // A fresh evaluator per row, so no variable or kept result from another row carries over; Y in
    // particular is undefined, which gives error 20.
    TccEvalObject ev;
    EXPECT_EQ(EvalOrError(ev, GetParam().expr), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Evaluator, Operators, ::testing::ValuesIn(kOperatorsAndPrecedenceCases),
                         NameOf);

// Steps whose exact result a double holds (whole numbers, binary fractions) skip the general
// rounding: the same texts as the general road gives, also at the edges of the double range
// and where they are not exact after all.
const EvalCase kExactStepsCases[] = {
    // Not exact in a double: the extended step decides.
    {"-(584.5*-730709165243296)", "4.27099507084707E17"},
    {"-0.46875-999785000777827", "-999785000777827"},
    {"1/(99999999999999.5)", "1E-14"},
    {"atan2(-1,0*-1)", "180"},
    {"atan2(-1,-(0))", "180"},
    {"atan2(-1,0/-5)", "180"},
    {"atan2(-1,-0.5+0.5)", "180"},
    {"atan2(-1,-3+3)", "180"},
    {"12.5*(3+4)/7-2^3", "4.5"},
    {"4503599627370497*2", "9.00719925474099E15"},
    {"9007199254740993+1", "9.00719925474099E15"},
    {"0.1*3", "0.3"},
    {"0.75/0.25", "3"},
    {"1e-300*1e-300", "0"},
    {"2.5e-160*4e-160", "9.99988867182683E-320"},
    {"1e308*10", "1E309"},
    {"1.5/3", "0.5"},
    {"3/1.5", "2"},
    {"7/0.5", "14"},
    {"0.1+0.2", "0.3"},
    {"1e15-1", "999999999999999"},
    {"999999999999999+1", "1E15"},
    {"0.0001-0.00005", "5E-5"},
    {"123456789012345*8", "987654312098760"},
    {"-(12.5)", "-12.5"},
    {"1e-310/2", "4.99999999999974E-311"},
};

class ExactSteps : public ::testing::TestWithParam<EvalCase>
{
};

// Only fifteen significant digits are written, so 4503599627370497*2 and 9007199254740993+1 both
// render as 9.00719925474099E15 although their exact sums differ.
TEST_P(ExactSteps, GiveTheRoundedText)
{
    // Fresh evaluator with no variables; every spelling of a zero second argument to atan2 (a
    // product, a negation, a quotient, a difference) must give the same 180.
    TccEvalObject ev;
    EXPECT_EQ(EvalOrError(ev, GetParam().expr), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Evaluator, ExactSteps, ::testing::ValuesIn(kExactStepsCases), NameOf);

// X is "3" in every row; "-X^2" is 9 because the sign applies before the power, "2^-X" is 2^-3 =
// 0.125, and a lone "-" or a minus on text reports the addition mismatch, error 14.
const EvalCase kUnarySignsCases[] = {
    {"-X", "-3"},
    {"-(1+2)", "-3"},
    {"2*-X", "-6"},
    {"-X^2", "9"},
    {"--X", "3"},
    {"+X", "3"},
    {"- -X", "3"},
    {"2^-X", "0.125"},
    {"-(2*3)+1", "-5"},
    {"1--X", "4"},
    {"-\"a\"", "error 14: Type mismatch for Addition. "},
    {"-", "error 14: Type mismatch for Addition. "},
    {"-(0)", "0"},
};

class UnarySigns : public ::testing::TestWithParam<EvalCase>
{
};

TEST_P(UnarySigns, GivesItsText)
{
    TccEvalObject ev;
    // X is set as text; it reads as the number 3 wherever an operator needs a number.
    ev.SetVariable("X", Variant::FromText("3"));
    EXPECT_EQ(EvalOrError(ev, GetParam().expr), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Evaluator, UnarySigns, ::testing::ValuesIn(kUnarySignsCases), NameOf);

// Read under ccString: a number orders below any text (5<"abc"), a number never equals its own
// digits as text (5="5" is False), text comparison tells case apart, and an undefined name such as
// Y raises no error 20 here but orders above numbers and equals itself.
const EvalCase kComparisonsCases[] = {
    {"5<\"abc\"", "True"},
    {"\"abc\">5", "True"},
    {"5=\"5\"", "False"},
    {"\"abc\"=\"ABC\"", "False"},
    {"\"a\"<\"b\"", "True"},
    {"True=1", "True"},
    {"Y>1", "True"},
    {"1<2", "True"},
    {"\"ab\"<\"abc\"", "True"},
    {"2>=2", "True"},
    {"2<>2", "False"},
    {"1<2<3", "False"},
    {"\"\xE9\">\"z\"", "True"},
    {"Y=Y", "True"},
    {"1>Y", "False"},
};

class Comparisons : public ::testing::TestWithParam<EvalCase>
{
};

TEST_P(Comparisons, GivesItsText)
{
    TccEvalObject ev;
    // ccString renders booleans as words, which the rows expect in place of -1 and 0.
    ev.BoolStyle = ccString;
    EXPECT_EQ(EvalOrError(ev, GetParam().expr), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Evaluator, Comparisons, ::testing::ValuesIn(kComparisonsCases), NameOf);

TEST(Evaluator, BoolStyles)
{
    TccEvalObject ev;
    // Under the default style true renders as -1 and false as 0.
    EXPECT_EQ(EvalOrError(ev, "1<2"), "-1");
    EXPECT_EQ(EvalOrError(ev, "1>2"), "0");
    // Evaluate hands back the boolean itself rather than its text, which is what lets a later
    // style change render it anew.
    EXPECT_EQ(ev.Evaluate(), Variant::FromBool(false));
    // No SetExpression follows, so "1>2" is still the expression in place when EvaluateText is
    // called.
    ev.BoolStyle = ccNumerical;
    EXPECT_EQ(ev.EvaluateText(), "0"); // a boolean result is rendered anew
    // The literal true reads as 1 under ccNumerical, while the comparison above gave -1 under the
    // default.
    EXPECT_EQ(EvalOrError(ev, "true"), "1");
    ev.BoolStyle = ccString;
    EXPECT_EQ(ev.EvaluateText(), "true"); // as the user typed it
}

TEST(Evaluator, ResultKinds)
{
    TccEvalObject ev;
    ev.ErrorException = true;
    // A whole product comes back as an Int variant, not a Double.
    ev.SetExpression("3*2");
    EXPECT_EQ(ev.Evaluate(), Variant::FromInt(6));
    ev.SetExpression("2.5");
    EXPECT_EQ(ev.Evaluate(), Variant::FromDouble(2.5));
    // Whole but large: 3000000000 comes back as a Double, yet the operator table shows it still
    // renders without an exponent.
    ev.SetExpression("3000000000");
    EXPECT_EQ(ev.Evaluate().GetKind(), Variant::Kind::Double);
    // An empty expression is no error even with ErrorException on: it yields empty text.
    ev.SetExpression("");
    EXPECT_EQ(ev.Evaluate(), Variant::FromText(""));
}

TEST(Evaluator, Variables)
{
    TccEvalObject ev;
    ev.SetVariable("X", Variant::FromText("5"));
    EXPECT_EQ(EvalOrError(ev, "X*2"), "10");
    // Names are found regardless of case: x reads the variable set as X.
    EXPECT_EQ(EvalOrError(ev, "x*2"), "10");
    // Spaces around the digits of a text value do not stop it reading as 12.
    ev.SetVariable("X", Variant::FromText(" 12 "));
    EXPECT_EQ(EvalOrError(ev, "X+0"), "12");
    ev.SetVariable("S", Variant::FromText("abc"));
    EXPECT_EQ(EvalOrError(ev, "S"), "abc");
    // Text that is not a number is fine as a result but fails where multiplication needs a number.
    EXPECT_EQ(EvalOrError(ev, "S*2"),
              "error 15: Type Mismatch for Multiplication, division, or exponent. ");
    // Empty text on a name not yet present leaves it readable as empty, whereas on a name that
    // holds a value (below) it removes the name, and reading it then throws.
    ev.SetVariable("V", Variant::FromText(""));
    EXPECT_EQ(ev.VariableValue("v"), "");
    ev.SetVariable("V", Variant::FromText("5"));
    EXPECT_EQ(ev.VariableValue("V"), "5");
    ev.SetVariable("V", Variant::FromText("")); // an existing line is removed
    EXPECT_THROW(ev.VariableValue("V"), EngineError);
    // A Double variable reads back as the text its number renders to.
    ev.SetVariable("D", Variant::FromDouble(2.5));
    EXPECT_EQ(ev.VariableValue("D"), "2.5");
}

class BadVariableName : public ::testing::TestWithParam<const char*>
{
};

TEST_P(BadVariableName, IsRefused)
{
    const char* bad = GetParam();
    TccEvalObject ev;
    try {
        // No handler and ErrorException at its default, so the refusal arrives as a thrown
        // EngineError carrying the name after the fixed message, with code 13.
        ev.SetVariable(bad, Variant::FromText("1"));
        ADD_FAILURE() << "accepted";
    } catch (const EngineError& e) {
        EXPECT_EQ(std::string(e.what()), std::string("Invalid Variable Name. ") + bad);
        EXPECT_EQ(e.Code(), 13);
    }
}

// Each name is refused: a leading digit, a parenthesis, the empty name, an inner space, an
// operator character.
INSTANTIATE_TEST_SUITE_P(Evaluator, BadVariableName,
                         ::testing::Values("2X", "f(", "", "a b", "x-1"),
                         [](const ::testing::TestParamInfo<const char*>& paramInfo) {
                             return CaseName(paramInfo.param);
                         });

TEST(Evaluator, ManyVariablesEachFoundByAnyCase)
{
    TccEvalObject ev;
    // Sixty thousand names, each holding its own index as an Int.
    for (int i = 0; i < 60000; ++i)
        ev.SetVariable("Var" + std::to_string(i), Variant::FromInt(i));
    // 0 + 59999 + 31337 = 91336, each name written in a different case from how it was set.
    EXPECT_EQ(EvalOrError(ev, "VAR0+var59999+vAr31337"), "91336");
    // True and False still read as 1 and 0 among that many variables.
    EXPECT_EQ(EvalOrError(ev, "True+False"), "1");
    // Removing by a different case removes the same entry, while its neighbour Var18 stays.
    ev.SetVariable("VAR17", Variant::FromText(""));
    EXPECT_THROW(ev.VariableValue("Var17"), EngineError);
    EXPECT_EQ(ev.VariableValue("var18"), "18");
}

TEST(Evaluator, AVariableIsReadAnewWhenItOrTheSeparatorChanges)
{
    TccEvalObject ev;
    // "1,5" under the default point separator is not a number, so X+X is an addition mismatch.
    ev.SetVariable("X", Variant::FromText("1,5"));
    EXPECT_EQ(EvalOrError(ev, "X+X"), "error 14: Type mismatch for Addition. ");
    ev.Format.DecimalSeparator = ',';
    // The same stored text read with the comma gives 1.5 + 1.5 = 3, so the variable is parsed at
    // each use, not when set.
    EXPECT_EQ(EvalOrError(ev, "X+X"), "3");
    ev.SetVariable("X", Variant::FromText("7"));
    EXPECT_EQ(EvalOrError(ev, "X+X"), "14");
    // With the comma as decimal separator the semicolon separates arguments; X = 7 gives seven
    // copies.
    EXPECT_EQ(EvalOrError(ev, "rept(\"a\";X)"), "aaaaaaa");
    ev.SetVariable("X", Variant::FromText("2"));
    // After X becomes 2 the same expression gives two copies, so nothing from the previous
    // evaluation is reused.
    EXPECT_EQ(EvalOrError(ev, "rept(\"a\";X)"), "aa");
}

// A variable set to a number keeps the number and writes its text only when asked: every
// reading is what the text would give, the text itself included, with the separator it was
// set under or another one chosen since.
TEST(Evaluator, ANumberVariableReadsAsItsText)
{
    // Edge values: negative zero, a subnormal (1e-320), values near the top of the double range,
    // more digits than fifteen, and fractions that do not end.
    const double values[] = {0.1,
                             1.0 / 3,
                             2.5,
                             -1234.5,
                             1e20,
                             1.5e-7,
                             1e15,
                             1e-320,
                             4.5e307,
                             1e300,
                             7,
                             -0.0,
                             0.00001,
                             3000000000.5,
                             2.0 / 3,
                             12.5,
                             123456789012345678.0};
    // Each expression uses X differently: as the whole result, in arithmetic, negated, compared,
    // in built-ins, concatenated, and as a repeat count.
    const char* const expressions[] = {"X",      "X*3",     "-X",      "X+1",          "X=0.1",
                                       "int(X)", "sign(X)", "X&\"!\"", "rept(\"a\";X)"};
    // set is the separator in force when X is assigned, read the one in force when the expressions
    // run.
    for (const char set : {'.', ','}) {
        for (const char read : {'.', ','}) {
            for (const double d : values) {
                // A fresh pair per value: byNumber holds the double, byText holds the text that
                // double renders to under set.
                TccEvalObject byNumber, byText;
                byNumber.Format.DecimalSeparator = byText.Format.DecimalSeparator = set;
                byNumber.SetVariable("X", Variant::FromDouble(d));
                byText.SetVariable("X",
                                   Variant::FromText(Variant::FromDouble(d).ToText(byText.Format)));
                // Before any separator change both must give the same text for X.
                EXPECT_EQ(byNumber.VariableValue("X"), byText.VariableValue("X"));
                // Switching now means byText's stored text is read with the other separator; 0.1
                // set under ',' is the text "0,1", which under '.' no longer reads as a number,
                // and byNumber must fail in exactly the same way.
                byNumber.Format.DecimalSeparator = byText.Format.DecimalSeparator = read;
                for (const char* expr : expressions)
                    EXPECT_EQ(EvalOrError(byNumber, expr), EvalOrError(byText, expr))
                        << expr << " with X = " << d << ", set with '" << set << "', read with '"
                        << read << "'";
            }
        }
    }
}

TEST(Evaluator, CachedResultAndStaleness)
{
    TccEvalObject ev;
    ev.ErrorException = true;
    ev.SetVariable("X", Variant::FromText("1"));
    // No SetExpression between the two evaluations; the second sees X = 5 and gives 5 + 1 = 6, so
    // variables are read at each evaluation.
    ev.SetExpression("X+1");
    EXPECT_EQ(ev.EvaluateText(), "2");
    ev.SetVariable("X", Variant::FromText("5"));
    EXPECT_EQ(ev.EvaluateText(), "6");
    ev.SetExpression("1/0");
    // With ErrorException the failure throws, and LastError keeps its message afterwards.
    EXPECT_THROW(ev.Evaluate(), EngineError);
    EXPECT_EQ(ev.LastError(), "Floating point division by zero");
}

// An expression's numbers are read when it is set; evaluated again after the decimal
// separator changed, they are read with the new one, and a variable set meanwhile is used.
TEST(Evaluator, NumbersFollowTheSeparatorOfEachEvaluation)
{
    // set is the separator when SetExpression reads the text, read the separator of the second
    // evaluation.
    struct Case
    {
        char set;
        const char* expr;
        char read;
        const char* expected;
    };
    // With X = 4 at the second evaluation, 1.5*4+0.25 = 6.25, written with the read separator;
    // "1.5" read under ',' stops being a number (a multiplication mismatch) and "-2.5" fails as
    // addition, while 12*4+3 = 51 holds no separator and evaluates under either.
    const Case cases[] = {
        {'.', "1.5*X+0.25", '.', "6.25"},
        {'.', "1.5*X+0.25", ',',
         "error 15: Type Mismatch for Multiplication, division, or exponent. "},
        {',', "1,5*X+0,25", ',', "6,25"},
        {',', "1,5*X+0,25", '.',
         "error 15: Type Mismatch for Multiplication, division, or exponent. "},
        {'.', "-2.5+X*4", ',', "error 14: Type mismatch for Addition. "},
        {'.', "12*X+3", ',', "51"},
    };
    for (const Case& c : cases) {
        TccEvalObject ev;
        ev.ErrorException = true;
        ev.Format.DecimalSeparator = c.set;
        ev.SetExpression(c.expr);
        ev.SetVariable("X", Variant::FromDouble(2));
        // The first evaluation runs under set with X = 2; its result is dropped, but it leaves a
        // kept state the second evaluation must not reuse.
        ev.Evaluate();
        ev.Format.DecimalSeparator = c.read;
        // Separator and X both change before the second evaluation, so a result kept from the
        // first would show up as a wrong value.
        ev.SetVariable("X", Variant::FromDouble(4));
        std::string got;
        try {
            got = ev.EvaluateText();
        } catch (const EngineError& e) {
            // Same "error <code>: <message>" shape as the tables, so the expected rows compare as
            // text.
            got = "error " + std::to_string(e.Code()) + ": " + e.what();
        }
        EXPECT_EQ(got, c.expected)
            << c.expr << " set with '" << c.set << "', read with '" << c.read << "'";
    }
}

// The result's text is written with the separator of the call that asks for it, also when
// the result was kept from an evaluation under another separator.
TEST(Evaluator, ResultTextFollowsTheSeparatorOfTheCall)
{
    TccEvalObject ev;
    ev.ErrorException = true;
    ev.SetExpression("3/2+1E-3");
    // 3/2 + 0.001 = 1.501.
    EXPECT_EQ(ev.EvaluateText(), "1.501");
    ev.Format.DecimalSeparator = ',';
    // Only the separator changed, yet the kept result is now written with a comma.
    EXPECT_EQ(ev.EvaluateText(), "1,501");
    ev.Format.DecimalSeparator = '.';
    EXPECT_EQ(ev.EvaluateText(), "1.501");
}

TEST(Evaluator, TellsWhetherTheExpressionNamesAVariable)
{
    // True counts as naming a variable, quoted text never does however it looks, and the E in 1E5
    // belongs to the number.
    const std::pair<const char*, bool> cases[] = {
        {"1+2*3", false}, {"sqrt(2)^2", false}, {"\"X\"&\"Y(\"", false}, {"1E5*2", false},
        {"X+1", true},    {"sqrt(Y)", true},    {"True", true},          {"sum(1,2,Z)", true},
    };
    for (const auto& [expr, names] : cases) {
        TccEvalObject ev;
        ev.SetExpression(expr);
        EXPECT_EQ(ev.NamesVariables(), names) << expr;
    }
    TccEvalObject ev;
    ev.SetExpression("X");
    // Setting an empty expression after one that named X resets the answer to false.
    ev.SetExpression("");
    EXPECT_FALSE(ev.NamesVariables());
}

TEST(Evaluator, BeforeAnyExpressionIsASyntaxError)
{
    TccEvalObject ev;
    ev.ErrorException = true;
    try {
        // Evaluate with no SetExpression before it at all.
        ev.Evaluate();
        FAIL();
    } catch (const EngineError& e) {
        EXPECT_EQ(std::string(e.what()), "Syntax Error. ");
        EXPECT_EQ(e.Code(), 1);
    }
}

// Where the comma is the decimal separator it is read one way only: as part of the number
// before a digit, and an error at its place anywhere else; the semicolon separates arguments.
// The point locale keeps the comma as its argument separator.
struct LocaleCase
{
    // Decimal separator installed in Format before the expression is set.
    char separator;
    const char* expr;
    const char* expected;
};

// Prints the separator too, so rows sharing an expression across separators stay apart in output.
void PrintTo(const LocaleCase& c, std::ostream* os)
{
    *os << c.separator << ' ' << c.expr;
}

// Error positions count from zero: in "1.5" the point is at 1, in "sum(1, 2)" the comma followed
// by a space is at 5, and in "sum(1,2,3)" the first comma stays inside a number while the second,
// at 7, is the error. "max(1,5; 2)" is max(1.5, 2) = 2, with a space allowed after the semicolon,
// and in "sum(1;,5)" the ",5" is 0.5, giving 1,5.
const LocaleCase kSeparatorCases[] = {
    {',', "1,5*2", "3"},
    {',', "1/4", "0,25"},
    {',', "sum(1;2;3)", "6"},
    {',', "max(1,5; 2)", "2"},
    {',', "sum(1;,5)", "1,5"},
    {',', "if(1<2;1,5;2,5)", "1,5"},
    {',', "1.5", "error 8: Illegal Character encountered.  At position : 1"},
    {',', "sum(1,2,3)", "error 8: Illegal Character encountered.  At position : 7"},
    {',', "sum(1, 2)", "error 8: Illegal Character encountered.  At position : 5"},
    {',', "if(1<2,1,5,2,5)", "error 8: Illegal Character encountered.  At position : 8"},
    {',', "sum(1,,2)", "error 8: Illegal Character encountered.  At position : 5"},
    {',', "(1,)", "error 8: Illegal Character encountered.  At position : 2"},
    {',', "pi(),5", "error 8: Illegal Character encountered.  At position : 4"},
    {',', ",", "error 8: Illegal Character encountered.  At position : 0"},
    {'.', "sum(1,2,3)", "6"},
    {'.', "sum(1, 2)", "3"},
    {'.', "if(1<2,1.5,2.5)", "1.5"},
    {'.', "sum(1;2)", "error 8: Illegal Character encountered.  At position : 5"},
};

class DecimalSeparator : public ::testing::TestWithParam<LocaleCase>
{
};

TEST_P(DecimalSeparator, ReadsTheCommaOneWay)
{
    TccEvalObject ev;
    // Set before EvalOrError sets the expression, so the numbers are read with it.
    ev.Format.DecimalSeparator = GetParam().separator;
    EXPECT_EQ(EvalOrError(ev, GetParam().expr), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Evaluator, DecimalSeparator, ::testing::ValuesIn(kSeparatorCases),
                         [](const ::testing::TestParamInfo<LocaleCase>& paramInfo) {
                             // The prefix tells the locales apart and the index keeps names unique
                             // where one expression appears under both, such as "sum(1,2,3)".
                             return std::string(paramInfo.param.separator == ',' ? "Comma_"
                                                                                 : "Point_") +
                                    CaseName(paramInfo.param.expr) + "_" +
                                    std::to_string(paramInfo.index);
                         });

TEST(ErrorProtocol, HandlerReceivesMessages)
{
    TccEvalObject ev;
    std::vector<std::string> seen;
    // The handler receives the evaluator itself as sender.
    ev.OnErrorDetect = [&](TccEvalObject* sender, const std::string& m) {
        EXPECT_EQ(sender, &ev);
        seen.push_back(m);
    };
    // With a handler, a syntax error from SetExpression goes to it instead of being thrown.
    ev.SetExpression("2 3");
    EXPECT_EQ(seen, (std::vector<std::string>{"Syntax Error.  At position : 3"}));
    // Evaluating an expression that failed to parse yields empty text and a second, different
    // message.
    EXPECT_EQ(ev.EvaluateText(), "");
    EXPECT_EQ(seen.back(), "Invalid expression.");
    ev.SetExpression("1/0");
    // A runtime error takes the same route: empty text, message to the handler and into LastError.
    EXPECT_EQ(ev.EvaluateText(), "");
    EXPECT_EQ(seen.back(), "Floating point division by zero");
    EXPECT_EQ(ev.LastError(), "Floating point division by zero");
    ev.SetExpression("1+1");
    EXPECT_EQ(ev.EvaluateText(), "2");
    EXPECT_EQ(ev.LastError(), "Floating point division by zero"); // kept after success
}

TEST(ErrorProtocol, WithoutHandler)
{
    TccEvalObject ev;
    try {
        // No handler and no ErrorException: the parse error is thrown with its own message.
        ev.SetExpression("2 3");
        FAIL();
    } catch (const EngineError& e) {
        EXPECT_EQ(std::string(e.what()), "Syntax Error.  At position : 3");
    }
    EXPECT_EQ(ev.LastError(), "Syntax Error.  At position : 3");
    ev.SetExpression("1/0");
    try {
        // An evaluation error without a handler throws a different message with code 19, while
        // LastError below still holds the division error.
        ev.Evaluate();
        FAIL();
    } catch (const EngineError& e) {
        EXPECT_EQ(std::string(e.what()), "No ErrorDetect Handler defined. Error:");
        EXPECT_EQ(e.Code(), 19);
    }
    EXPECT_EQ(ev.LastError(), "Floating point division by zero");
}

TEST(ErrorProtocol, ErrorExceptionPropagatesEvenWithHandler)
{
    TccEvalObject ev;
    int calls = 0;
    ev.OnErrorDetect = [&](TccEvalObject*, const std::string&) { ++calls; };
    ev.ErrorException = true;
    // ErrorException wins over the handler: the call throws and the handler is not called, as
    // calls stays 0.
    EXPECT_THROW(ev.SetExpression("1)"), EngineError);
    EXPECT_EQ(ev.LastError(), "Unmatched closed parenthesis.  At position : 2");
    try {
        // Evaluating after the failed parse throws "Invalid expression." rather than the parse
        // message.
        ev.Evaluate();
        FAIL();
    } catch (const EngineError& e) {
        EXPECT_EQ(std::string(e.what()), "Invalid expression.");
    }
    EXPECT_EQ(calls, 0);
}

TEST(UserFunctions, WithoutAHandler)
{
    TccEvalObject ev;
    ev.ErrorException = true;
    // Without OnUserFunction the call fails with code 19 and names the function as written,
    // opening parenthesis included.
    EXPECT_EQ(EvalOrError(ev, "myfunc(1)"),
              "error 19: No UserFunction Handler defined. Userfunction called: myfunc(");
}

namespace {

// A host function that keeps what it was given and replies with reply_.
class UserFunction : public ::testing::Test
{
protected:
    // Every test starts with ErrorException on, a handler that records name and argument and
    // answers reply_, and X holding "4".
    UserFunction()
    {
        ev_.ErrorException = true;
        // n is the function name with its opening parenthesis, p the argument value; writing r
        // sets the call's result.
        ev_.OnUserFunction = [this](TccEvalObject* sender, const std::string& n, const Variant& p,
                                    Variant& r) {
            EXPECT_EQ(sender, &ev_);
            name_ = n;
            params_ = p;
            r = reply_;
        };
        ev_.SetVariable("X", Variant::FromText("4"));
    }

    TccEvalObject ev_;
    std::string name_;
    Variant params_;
    // Default reply 7, the result every argument row expects.
    Variant reply_ = Variant::FromInt(7);
};

struct ArgumentCase
{
    const char* expr;
    // The Variant the handler must receive as its argument.
    Variant expected;
};

void PrintTo(const ArgumentCase& c, std::ostream* os)
{
    *os << c.expr;
}

class UserFunctionArguments : public UserFunction,
                              public ::testing::WithParamInterface<ArgumentCase>
{
};

struct ReplyCase
{
    const char* name;
    Variant reply;
    // Text of myfunc(1) when the host replies with reply.
    const char* expected;
};

void PrintTo(const ReplyCase& c, std::ostream* os)
{
    *os << c.name;
}

class UserFunctionReplies : public UserFunction, public ::testing::WithParamInterface<ReplyCase>
{
};

} // namespace

TEST_P(UserFunctionArguments, ReachTheHost)
{
    EXPECT_EQ(EvalOrError(ev_, GetParam().expr), "7");
    EXPECT_EQ(params_, GetParam().expected);
    EXPECT_EQ(name_, "myfunc(");
}

// A single number arrives as a Double even when written whole, True as the text "1", no argument
// as empty text; several arguments arrive as one text joined by commas, with a name such as X
// passed as written rather than as its value 4.
INSTANTIATE_TEST_SUITE_P(UserFunctions, UserFunctionArguments,
                         ::testing::Values(ArgumentCase{"myfunc(2)", Variant::FromDouble(2)},
                                           ArgumentCase{"myfunc(\"a\")", Variant::FromText("a")},
                                           ArgumentCase{"myfunc(True)", Variant::FromText("1")},
                                           ArgumentCase{"myfunc()", Variant::FromText("")},
                                           ArgumentCase{"myfunc(1,\"a\",X)",
                                                        Variant::FromText("1,a,X")}),
                         [](const ::testing::TestParamInfo<ArgumentCase>& paramInfo) {
                             return CaseName(paramInfo.param.expr);
                         });

TEST_P(UserFunctionReplies, BecomeTheResult)
{
    // The handler reads reply_ at call time, so setting it here before evaluating takes effect.
    reply_ = GetParam().reply;
    EXPECT_EQ(EvalOrError(ev_, "myfunc(1)"), GetParam().expected);
}

// A Boolean reply renders -1 under the default style; Null reads as an undefined function, while
// Date and Empty are refused as unsupported return types, all with code 19.
INSTANTIATE_TEST_SUITE_P(
    UserFunctions, UserFunctionReplies,
    ::testing::Values(
        ReplyCase{"Integer", Variant::FromInt(7), "7"},
        ReplyCase{"Double", Variant::FromDouble(2.5), "2.5"},
        ReplyCase{"Text", Variant::FromText("abc"), "abc"},
        ReplyCase{"Boolean", Variant::FromBool(true), "-1"},
        ReplyCase{"Byte", Variant::FromByte(200), "200"},
        ReplyCase{"Currency", Variant::FromCurrency(1.25), "1.25"},
        ReplyCase{
            "Null", Variant::Null(),
            "error 19: User Function Undefined, or else function mistyped. Function: myfunc("},
        ReplyCase{"Date", Variant::FromDate(45000),
                  "error 19: The Return Type from the user function was not of a supported Type."},
        ReplyCase{"Empty", Variant(),
                  "error 19: The Return Type from the user function was not of a supported Type."}),
    [](const ::testing::TestParamInfo<ReplyCase>& paramInfo) {
        return std::string(paramInfo.param.name);
    });

// Where the comma is the decimal separator, several arguments arrive joined by semicolons.
TEST_F(UserFunction, ArgumentsJoinWithTheLocaleSeparator)
{
    ev_.Format.DecimalSeparator = ',';
    // "1,5" stays one number, and the three arguments arrive joined by semicolons.
    EXPECT_EQ(EvalOrError(ev_, "myfunc(1,5;2;\"a\")"), "7");
    EXPECT_EQ(params_, Variant::FromText("1,5;2;a"));
}

TEST_F(UserFunction, ArgumentsThatFail)
{
    // An undefined name as the only argument fails with error 20.
    EXPECT_EQ(EvalOrError(ev_, "myfunc(Nope)"), "error 20: Variable not defined: Nope");
    // An empty argument after a comma fails with code 0.
    EXPECT_EQ(EvalOrError(ev_, "myfunc(1,)"), "error 0: Cannot convert token to String. ");
}

// The whole joined text reaches the handler, however long.
TEST_F(UserFunction, LongArgumentListArrivesWhole)
{
    std::string many = "f(";
    for (int i = 0; i < 200; ++i)
        many += (i ? ",\"abcdef\"" : "\"abcdef\"");
    many += ")";
    // The result is not checked; only what reached the handler matters.
    EvalOrError(ev_, many);
    EXPECT_EQ(params_.AsText().size(), 200u * 7 - 1);
}

// A true reply behaves like a comparison's result.
TEST_F(UserFunction, TrueReplyComparesAsTrue)
{
    reply_ = Variant::FromBool(true);
    // A true reply equals True, so the comparison renders -1 under the default style.
    EXPECT_EQ(EvalOrError(ev_, "myfunc(1)=True"), "-1");
}

namespace {

// A host callback that fails: what it throws, and what the evaluator then reports.
struct ThrowingHost
{
    const char* name;
    // Called from inside the user-function handler to throw whatever the row needs.
    std::function<void()> raise;
    std::string message;
    int code;
};

void PrintTo(const ThrowingHost& host, std::ostream* os)
{
    *os << host.name;
}

class UserFunctionThrows : public ::testing::TestWithParam<ThrowingHost>
{
};

} // namespace

// Whatever a host function throws comes back as an engine error on the normal path: the
// handler hears it and LastError holds it, instead of an exception escaping Evaluate.
TEST_P(UserFunctionThrows, ReachesTheErrorHandler)
{
    const ThrowingHost& host = GetParam();
    TccEvalObject ev;
    ev.OnUserFunction = [&](TccEvalObject*, const std::string&, const Variant&, Variant&) {
        // host refers into GetParam, which stays valid for the whole test.
        host.raise();
    };
    std::vector<std::string> heard;
    ev.OnErrorDetect = [&](TccEvalObject*, const std::string& m) { heard.push_back(m); };
    ev.SetExpression("1+myfunc(2)");
    // The throw does not escape EvaluateText: the result is empty, the handler hears exactly one
    // message, and LastError with LastErrorCode hold it.
    EXPECT_EQ(ev.EvaluateText(), "");
    EXPECT_EQ(heard, std::vector<std::string>{host.message});
    EXPECT_EQ(ev.LastError(), host.message);
    EXPECT_EQ(ev.LastErrorCode(), host.code);
}

TEST_P(UserFunctionThrows, PropagatesAsEngineError)
{
    const ThrowingHost& host = GetParam();
    TccEvalObject ev;
    ev.OnUserFunction = [&](TccEvalObject*, const std::string&, const Variant&, Variant&) {
        host.raise();
    };
    // With ErrorException the same message and code arrive as a thrown EngineError.
    ev.ErrorException = true;
    EXPECT_EQ(EvalOrError(ev, "1+myfunc(2)"),
              "error " + std::to_string(host.code) + ": " + host.message);
    EXPECT_EQ(ev.LastError(), host.message);
}

// Standard exceptions become "User function myfunc failed: " plus their what() text with code 19,
// anything else gets "unknown error", and an EngineError keeps its own message and its code 7.
INSTANTIATE_TEST_SUITE_P(
    HostCallbacks, UserFunctionThrows,
    ::testing::Values(ThrowingHost{"StandardException",
                                   [] { throw std::runtime_error("disk gone"); },
                                   "User function myfunc failed: disk gone", 19},
                      ThrowingHost{"OutOfRange", [] { throw std::out_of_range("index 9"); },
                                   "User function myfunc failed: index 9", 19},
                      ThrowingHost{"NotAnException", [] { throw 42; },
                                   "User function myfunc failed: unknown error", 19},
                      ThrowingHost{"EngineErrorPassesUnchanged",
                                   [] { throw EngineError("Host says no", 7); }, "Host says no",
                                   7}),
    [](const ::testing::TestParamInfo<ThrowingHost>& paramInfo) {
        return std::string(paramInfo.param.name);
    });

TEST(HostCallbacks, ThrowingErrorHandlerBecomesAnEngineError)
{
    TccEvalObject ev;
    // The error handler itself fails when the division by zero is reported.
    ev.OnErrorDetect = [](TccEvalObject*, const std::string&) {
        throw std::runtime_error("log full");
    };
    ev.SetExpression("1/0");
    try {
        // Even with a handler set, the handler's failure is thrown as an EngineError with code 19.
        ev.Evaluate();
        FAIL() << "the handler's failure must reach the caller";
    } catch (const EngineError& e) {
        EXPECT_EQ(std::string(e.what()), "Error handler failed: log full");
        EXPECT_EQ(e.Code(), 19);
    }
    EXPECT_EQ(ev.LastError(), "Error handler failed: log full");
    // A later parse error reaches the failing handler too and throws, and LastError then holds the
    // handler failure, not the syntax error.
    EXPECT_THROW(ev.SetExpression("2 3"), EngineError);
    EXPECT_EQ(ev.LastError(), "Error handler failed: log full");
}

namespace {

// A failing call of each operation that reports errors, and what it reports.
struct FailingOperation
{
    const char* name;
    std::function<void(TccEvalObject&)> run;
    std::string message;
    int code;
};

void PrintTo(const FailingOperation& op, std::ostream* os)
{
    *os << op.name;
}

class OnePath : public ::testing::TestWithParam<FailingOperation>
{
};

// One row per operation; each fails on its first call with the listed message and code.
const FailingOperation kFailingOperations[] = {
    {"SetExpression", [](TccEvalObject& ev) { ev.SetExpression("2 3"); },
     "Syntax Error.  At position : 3", 1},
    {"SetVariable", [](TccEvalObject& ev) { ev.SetVariable("2X", Variant::FromInt(1)); },
     "Invalid Variable Name. 2X", 13},
};

} // namespace

// Every operation's error takes the one path: kept as LastError with its code, then given to
// the handler when there is one, else (and always with ErrorException) thrown unchanged.
TEST_P(OnePath, ErrorsReachTheHandlerOrTheCaller)
{
    const FailingOperation& op = GetParam();
    {
        // First a handler and no ErrorException: nothing throws and the handler hears the message
        // once.
        TccEvalObject ev;
        std::vector<std::string> heard;
        ev.OnErrorDetect = [&](TccEvalObject*, const std::string& m) { heard.push_back(m); };
        EXPECT_NO_THROW(op.run(ev));
        EXPECT_EQ(heard, std::vector<std::string>{op.message});
        EXPECT_EQ(ev.LastError(), op.message);
        EXPECT_EQ(ev.LastErrorCode(), op.code);
        // Then ErrorException on the same evaluator: the call throws and the handler count stays
        // at one, so it was not called again.
        ev.ErrorException = true;
        EXPECT_THROW(op.run(ev), EngineError);
        EXPECT_EQ(heard.size(), 1u);
    }
    // Last, a fresh evaluator without a handler: the error is thrown with the same message and
    // code and still kept.
    TccEvalObject ev;
    try {
        op.run(ev);
        ADD_FAILURE() << "no error without a handler";
    } catch (const EngineError& e) {
        EXPECT_EQ(std::string(e.what()), op.message);
        EXPECT_EQ(e.Code(), op.code);
    }
    EXPECT_EQ(ev.LastError(), op.message);
    EXPECT_EQ(ev.LastErrorCode(), op.code);
}

INSTANTIATE_TEST_SUITE_P(ErrorProtocol, OnePath, ::testing::ValuesIn(kFailingOperations),
                         [](const ::testing::TestParamInfo<FailingOperation>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

TEST(ErrorProtocol, LastErrorCodeKeepsTheCode)
{
    TccEvalObject ev;
    // A handler that swallows everything, so no call throws and only the codes are read.
    ev.OnErrorDetect = [](TccEvalObject*, const std::string&) {};
    // The codes differ by kind: 14 for the addition mismatch, 10 for an unmatched parenthesis
    // reported by SetExpression alone, 0 for division by zero, 136 for the square root of a
    // negative.
    ev.SetExpression("2+");
    ev.Evaluate();
    EXPECT_EQ(ev.LastErrorCode(), 14);
    ev.SetExpression("1)");
    EXPECT_EQ(ev.LastErrorCode(), 10);
    ev.SetExpression("1/0");
    ev.Evaluate();
    EXPECT_EQ(ev.LastErrorCode(), 0);
    ev.SetExpression("sqrt(-1)");
    ev.Evaluate();
    EXPECT_EQ(ev.LastErrorCode(), 136);
}
