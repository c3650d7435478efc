// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Roman numerals, the card-number check and numbers in words, driven through the evaluator.
#include "BuiltinTestSupport.h"
#include "engine/EngineError.h"
#include "functions/common/NotationRoutines.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace tallybox;
using namespace tallybox::test;

// {number, form 0, form 1, form 2, form 3, form 4}
struct RomanForms
{
    int number;
    // Indexed by the form argument 0 to 4. Form 0 is the classic subtractive numeral, and higher
    // forms allow wider subtractions: 499 goes from CDXCIX at form 0 to ID at form 4, while 4
    // stays IV in every form.
    const char* forms[5];
};

// Each row must list exactly five forms, since EveryRomanForm reads forms[0] to forms[4]; 0 gives
// an empty string in every form.
const RomanForms kRomanForms[] = {
    {499, {"CDXCIX", "LDVLIV", "XDIX", "VDIV", "ID"}},
    {999, {"CMXCIX", "LMVLIV", "XMIX", "VMIV", "IM"}},
    {1999, {"MCMXCIX", "MLMVLIV", "MXMIX", "MVMIV", "MIM"}},
    {49, {"XLIX", "VLIV", "IL", "IL", "IL"}},
    {99, {"XCIX", "VCIV", "IC", "IC", "IC"}},
    {45, {"XLV", "VL", "VL", "VL", "VL"}},
    {495, {"CDXCV", "LDVL", "XDV", "VD", "VD"}},
    {990, {"CMXC", "LMXL", "XM", "XM", "XM"}},
    {4, {"IV", "IV", "IV", "IV", "IV"}},
    {0, {"", "", "", "", ""}},
};

// Every form of every number above, as "roman(number, form)".
std::vector<Case> EveryRomanForm()
{
    // Rows are added in table order, five per number, so the ten numbers give 50 cases.
    std::vector<Case> cases;
    for (const RomanForms& row : kRomanForms)
        for (int form = 0; form <= 4; ++form)
            cases.push_back(
                {"roman(" + std::to_string(row.number) + ", " + std::to_string(form) + ")",
                 row.forms[form]});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(RomanEveryForm, CaseTable, ::testing::ValuesIn(EveryRomanForm()),
                         RowName());

// A truth value works as the form argument in either spelling of its name. A true value, including
// the comparison 1 < 2, gives the form 0 result, and false gives the form 4 result, so roman(499,
// False) is ID. 3999 is the largest number accepted.
const tallybox::test::Case kRomanValues[] = {
    {"roman(499)", "CDXCIX"},
    {"roman(499, True)", "CDXCIX"},
    {"roman(499, False)", "ID"},
    {"roman(499, false)", "ID"},
    {"roman(499, 1 < 2)", "CDXCIX"},
    {"roman(1999)", "MCMXCIX"},
    {"roman(1999, 4)", "MIM"},
    {"roman(2500)", "MMD"},
    {"roman(3999)", "MMMCMXCIX"},
    {"roman(1994)", "MCMXCIV"},
    {"roman(3888)", "MMMDCCCLXXXVIII"},
    {"roman(0)", ""},
    {"roman(14)", "XIV"},
};
INSTANTIATE_TEST_SUITE_P(RomanValues, CaseTable, ::testing::ValuesIn(kRomanValues), RowName());

// Every bad call reports ROMAN. with code 129. That covers a number out of range (4000, -1), a
// form out of range (5, -1), non-integers, text or Undefined, an empty or missing argument, and
// the wrong argument count.
const tallybox::test::Failure kRomanFailures[] = {
    {"roman(4000)", "ROMAN.", 129},       {"roman(-1)", "ROMAN.", 129},
    {"roman(10, 5)", "ROMAN.", 129},      {"roman(10, -1)", "ROMAN.", 129},
    {"roman(2.5)", "ROMAN.", 129},        {"roman(10, 2.5)", "ROMAN.", 129},
    {R"(roman(10, "x"))", "ROMAN.", 129}, {"roman(10, Undefined)", "ROMAN.", 129},
    {"roman(10, )", "ROMAN.", 129},       {"roman(1, 2, 3)", "ROMAN.", 129},
    {"roman()", "ROMAN.", 129},           {R"(roman("X"))", "ROMAN.", 129},
};
INSTANTIATE_TEST_SUITE_P(RomanFailures, FailureTable, ::testing::ValuesIn(kRomanFailures),
                         RowName());

// Called directly, the routine itself rejects a number past 3999 and a form past 4 by throwing
// EngineError, so these checks do not rest on the evaluator.
TEST(Roman, RoutineFailure)
{
    EXPECT_THROW(CommonFunctionsUnit::RomanNumeral(4000, 0), EngineError);
    EXPECT_THROW(CommonFunctionsUnit::RomanNumeral(1, 5), EngineError);
}

// The result is the number's first digit when its check passes, and 0 otherwise. Spaces anywhere
// are skipped, so " 1 8 " is checked as 18: 8 stays, 1 doubled is 2, and the sum 10 is a multiple
// of 10, so the result is 1. The values follow the Luhn check, which doubles from the right, hence
// both odd and even lengths. No digits at all, as in an empty or blank string, gives 0.
const tallybox::test::Case kCreditCardValues[] = {
    {R"(creditcardtype("4111 1111 1111 1111"))", "4"}, // 16 digits: even length
    {R"(creditcardtype("4111111111111111"))", "4"},
    {R"(creditcardtype("4111 1111 1111 1112"))", "0"},
    {R"(creditcardtype("5555555555554444"))", "5"},
    {R"(creditcardtype("6011111111111117"))", "6"},
    {R"(creditcardtype("79927398713"))", "7"}, // 11 digits: odd length
    {R"(creditcardtype("378282246310005"))", "3"},
    {R"(creditcardtype("79927398710"))", "0"},
    {R"(creditcardtype("378282246310006"))", "0"},
    {R"(creditcardtype(" 1 8 "))", "1"},
    {R"(creditcardtype("0"))", "0"},
    {R"(creditcardtype("059"))", "0"}, // valid, but the leading digit is 0
    {R"(creditcardtype(""))", "0"},
    {R"(creditcardtype("    "))", "0"},
};
INSTANTIATE_TEST_SUITE_P(CreditCardValues, CaseTable, ::testing::ValuesIn(kCreditCardValues),
                         RowName());

// Each of these reports CREDITCARDTYPE. with code 800: hyphens, a number instead of text, a
// non-digit byte, a character added with char, a bare name, no argument, or two arguments.
const tallybox::test::Failure kCreditCardFailures[] = {
    {R"(creditcardtype("4111-1111-1111-1111"))", "CREDITCARDTYPE.", 800},
    {"creditcardtype(4111111111111111)", "CREDITCARDTYPE.", 800},
    {"creditcardtype(\"4111\xE9\")", "CREDITCARDTYPE.", 800},
    {R"(creditcardtype("4111" & char(9)))", "CREDITCARDTYPE.", 800},
    {"creditcardtype(X)", "CREDITCARDTYPE.", 800},
    {"creditcardtype()", "CREDITCARDTYPE.", 800},
    {R"(creditcardtype("1", "2"))", "CREDITCARDTYPE.", 800},
};
INSTANTIATE_TEST_SUITE_P(CreditCardFailures, FailureTable, ::testing::ValuesIn(kCreditCardFailures),
                         RowName());

// Calls the routine directly to check the message of its own error.
TEST(CreditCard, RoutineFailure)
{
    try {
        CommonFunctionsUnit::CreditCardType("12a");
        // Reached only when the call returns instead of throwing.
        ADD_FAILURE() << "no error";
    } catch (const EngineError& e) {
        EXPECT_STREQ(e.what(), "Card number with a character other than a digit or a space.");
        // The routine's own error carries code 0; the 800 in the table above appears only when the
        // call goes through the evaluator.
        EXPECT_EQ(e.Code(), 0);
    }
}

// The whole part is spelled in groups of thousands joined by ", ", and a value with no lower
// groups keeps the trailing comma, as in "One Thousand,". The sign is dropped. The fraction is
// rounded to hundredths with ties going to the even count: 0.125 is 12.5 hundredths, giving
// Twelve, and 0.375 is 37.5, giving Thirty Eight. A zero fraction adds nothing, and 100 hundredths
// carry into the whole part, so 1.996 reads Two.
const tallybox::test::Case kNumberToWordsValues[] = {
    {"numbertowords(0)", "Zero"},
    {"numbertowords(0.004)", "Zero"},
    {"numbertowords(7)", "Seven"},
    {"numbertowords(10)", "Ten"},
    {"numbertowords(13)", "Thirteen"},
    {"numbertowords(19)", "Nineteen"},
    {"numbertowords(21)", "Twenty One"},
    {"numbertowords(40)", "Forty"},
    {"numbertowords(90)", "Ninety"},
    {"numbertowords(100)", "One Hundred"},
    {"numbertowords(105)", "One Hundred Five"},
    {"numbertowords(110)", "One Hundred Ten"},
    {"numbertowords(999)", "Nine Hundred Ninety Nine"},
    {"numbertowords(1000)", "One Thousand,"},
    {"numbertowords(1001)", "One Thousand, One"},
    {"numbertowords(20014)", "Twenty Thousand, Fourteen"},
    {"numbertowords(1000000)", "One Million,"},
    {"numbertowords(1002003)", "One Million, Two Thousand, Three"},
    {"numbertowords(300000500)", "Three Hundred Million, Five Hundred"},
    {"numbertowords(1000000000)", "One Billion,"},
    {"numbertowords(2000000001)", "Two Billion, One"},
    {"numbertowords(1234567891)", "One Billion, Two Hundred Thirty Four Million, Five Hundred "
                                  "Sixty Seven Thousand, Eight Hundred Ninety One"},
    {"numbertowords(2147483647)", "Two Billion, One Hundred Forty Seven Million, Four Hundred "
                                  "Eighty Three Thousand, Six Hundred Forty Seven"},
    {"numbertowords(12.5)", "Twelve and Fifty Hundredths"},
    {"numbertowords(45.5)", "Forty Five and Fifty Hundredths"},
    {"numbertowords(0.01)", "One Hundredth"},
    {"numbertowords(0.1)", "Ten Hundredths"},
    {"numbertowords(1.01)", "One and One Hundredth"},
    {"numbertowords(-3.25)", "Three and Twenty Five Hundredths"},
    {"numbertowords(0.125)", "Twelve Hundredths"}, // a tie goes to the even count
    {"numbertowords(0.375)", "Thirty Eight Hundredths"},
    {"numbertowords(1.996)", "Two"}, // 100 hundredths carry
    {"numbertowords(0.999)", "One"},
    {"numbertowords(99.999)", "One Hundred"},
    {"numbertowords(-2147483647)", "Two Billion, One Hundred Forty Seven Million, Four Hundred "
                                   "Eighty Three Thousand, Six Hundred Forty Seven"},
    {"numbertowords(True)", "One"},
};
INSTANTIATE_TEST_SUITE_P(NumberToWordsValues, CaseTable, ::testing::ValuesIn(kNumberToWordsValues),
                         RowName());

// The magnitude must stay at or below 2147483647 after rounding, so 2147483647.996, which rounds
// past it, fails like 2147483648. Text, no argument or two arguments also report NUMBERTOWORDS.
// with code 801.
const tallybox::test::Failure kNumberToWordsFailures[] = {
    {"numbertowords(2147483648)", "NUMBERTOWORDS.", 801},
    {"numbertowords(-2147483648)", "NUMBERTOWORDS.", 801},
    {"numbertowords(2147483647.996)", "NUMBERTOWORDS.", 801},
    {"numbertowords(1E300)", "NUMBERTOWORDS.", 801},
    {R"(numbertowords("5"))", "NUMBERTOWORDS.", 801},
    {"numbertowords()", "NUMBERTOWORDS.", 801},
    {"numbertowords(1, 2)", "NUMBERTOWORDS.", 801},
};
INSTANTIATE_TEST_SUITE_P(NumberToWordsFailures, FailureTable,
                         ::testing::ValuesIn(kNumberToWordsFailures), RowName());

TEST(NumberToWords, RoutineFailure)
{
    // The routine itself throws for a value beyond the same limit.
    EXPECT_THROW(CommonFunctionsUnit::NumberToWords(3e9), EngineError);
}
