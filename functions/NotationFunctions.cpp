// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Roman numerals, the card-number check and numbers in words.
#include "engine/AsciiText.h"
#include "functions/Apply.h"
#include "functions/Builtins.h"
#include "functions/common/NotationRoutines.h"

namespace tallybox {

namespace cfu = CommonFunctionsUnit;

namespace {

void Fn_roman(BuiltinCall& c)
{
    const std::int32_t number = c.PopInteger();
    std::int32_t form = 0;
    if (c.Count() > 0) {
        // True asks for the classic form, False for the most concise.
        // A number's text is never a truth's.
        const Operand t = c.PopToken();
        const bool hasText = !t.HasValue();
        if (hasText && EqualsIgnoreCase(t.Text(), "True"))
            form = 0;
        else if (hasText && EqualsIgnoreCase(t.Text(), "False"))
            form = 4;
        else
            form = c.Evaluator().OperandToInteger(t);
    }
    c.SetText(cfu::RomanNumeral(number, form));
}

// The rows of this family, in the order the lists show them.
constexpr BuiltinRow kRows[] = {
    {"roman", Between(1, 2), 129, Fn_roman, Family::Notation, "roman(number)\nroman(number, form)",
     "The number (0 to 3999) as a Roman numeral. Form 0, the default, is the classic notation; "
     "forms 1 to 4 allow ever shorter subtractions, 4 being the most concise: {{roman(1999, 4) ~ "
     "MIM}}. True stands for form 0 and False for form 4.",
     "roman(1999)", "MCMXCIX"},
    {"creditcardtype", Exactly(1), 800, Apply<cfu::CreditCardType>, Family::Notation,
     "creditcardtype(number)",
     "Checks a card number, given as a text of digits and spaces, with its check digit. Gives the "
     "first digit of a valid number (4 for a number that starts with 4) and 0 for an invalid one.",
     "creditcardtype(\"4111 1111 1111 1111\")", "4"},
    {"numbertowords", Exactly(1), 801, Apply<cfu::NumberToWords>, Family::Notation,
     "numbertowords(value)",
     "The amount in English words with hundredths, as on a cheque, up to 2147483647.99. The sign "
     "is not written.",
     "numbertowords(45.5)", "Forty Five and Fifty Hundredths"},
};

} // namespace

std::span<const BuiltinRow> NotationBuiltins()
{
    return kRows;
}

} // namespace tallybox
