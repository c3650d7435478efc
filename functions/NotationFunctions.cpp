// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Roman numerals, the card-number check and numbers in words.
#include "engine/AsciiText.h"
#include "functions/Builtins.h"
#include "functions/common/NotationRoutines.h"
#include "functions/common/TextRoutines.h"

namespace tallybox {

namespace cfu = CommonFunctionsUnit;

void Fn_roman(BuiltinCall& c)
{
    const std::int32_t number = c.PopInteger();
    std::int32_t form = 0;
    if (c.Count() > 0) {
        // True asks for the classic form, False for the most concise.
        const Token t = c.PopToken();
        if (EqualsIgnoreCase(t.text, "True"))
            form = 0;
        else if (EqualsIgnoreCase(t.text, "False"))
            form = 4;
        else
            form = c.Evaluator().TokenToInteger(t.text, t.kind);
    }
    c.SetText(cfu::RomanNumeral(number, form));
}

void Fn_creditcardtype(BuiltinCall& c)
{
    c.SetInteger(cfu::CreditCardType(c.PopText()));
}

void Fn_numbertowords(BuiltinCall& c)
{
    c.SetText(cfu::NumberToWords(c.PopDouble()));
}

} // namespace tallybox
