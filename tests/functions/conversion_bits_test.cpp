// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Unit conversion and bit built-ins, driven through the evaluator.
#include "BuiltinTestSupport.h"

#include <gtest/gtest.h>

using namespace tallybox::test;

// Each row is one worked conversion. ctof(100) is 100 * 9 / 5 + 32 = 212, and ctok adds 273, so
// ctok(-273) is 0. The reverse functions divide by the same factor: poundkg(1) = 1 / 2.2 =
// 0.454545454545455 and milekm(1) = 1 / 0.62138. Names match in any case (CMFEET), True counts as
// 1 (ctof(True) = 33.8), and round trips down to 1E-300 print back as written.
const tallybox::test::Case kConversionValues[] = {
    {"ctof(100)", "212"},
    {"ctof(-40)", "-40"},
    {"ctof(37)", "98.6"},
    {"ftoc(212)", "100"},
    {"ftoc(32)", "0"},
    {"ftoc(-40)", "-40"},
    {"ctok(0)", "273"},
    {"ctok(-273)", "0"},
    {"incm(1)", "2.54"},
    {"cminch(2.54)", "1"},
    {"feetcm(1)", "30.48"},
    {"cmfeet(30.48)", "1"},
    {"feetm(1)", "0.3048"},
    {"mfeet(1)", "3.28083989501312"},
    {"mfeet(0.3048)", "1"},
    {"galltr(1)", "4.54609"},
    {"ltrgal(4.54609)", "1"},
    {"kgpound(1)", "2.2"},
    {"poundkg(1)", "0.454545454545455"},
    {"poundkg(2.2)", "1"},
    {"kmmile(1)", "0.62138"},
    {"milekm(1)", "1.60932118832277"},
    {"milekm(0.62138)", "1"},
    {"ozml(1)", "28.4"},
    {"mloz(28.4)", "1"},
    {"sqmsqfeet(1)", "10.76391"},
    {"sqfeetsqm(10.76391)", "1"},
    {"CMFEET(0)", "0"},
    {"ctof(True)", "33.8"},
    {"milekm(kmmile(123.456))", "123.456"},
    {"sqfeetsqm(sqmsqfeet(1E-300))", "1E-300"},
    {"feetcm(1E300)", "3.048E301"},
};
INSTANTIATE_TEST_SUITE_P(ConversionValues, CaseTable, ::testing::ValuesIn(kConversionValues),
                         tallybox::test::RowName());

// Each conversion has its own code, 600 to 618, and every kind of refusal shares it. That covers a
// string, Undefined, a wrong argument count, or a result leaving the double range, as 1.7E308 *
// 2.2 does for kgpound.
const tallybox::test::Failure kConversionFailures[] = {
    {R"(cmfeet("1"))", "CMFEET.", 600},    {"cmfeet()", "CMFEET.", 600},
    {"cmfeet(1, 2)", "CMFEET.", 600},      {"cminch(Undefined)", "CMINCH.", 601},
    {R"(ctof("a"))", "CTOF.", 602},        {"ctok()", "CTOK.", 603},
    {"feetcm(1E308)", "FEETCM.", 604}, // beyond the double range
    {"feetm(1, 1)", "FEETM.", 605},        {R"(ftoc(""))", "FTOC.", 606},
    {"galltr(1E308)", "GALLTR.", 607},     {"incm()", "INCM.", 608},
    {"kgpound(1.7E308)", "KGPOUND.", 609}, {"kmmile()", "KMMILE.", 610},
    {"ltrgal()", "LTRGAL.", 611},          {"mfeet(1E308)", "MFEET.", 612},
    {"milekm(1.5E308)", "MILEKM.", 613},   {"mloz()", "MLOZ.", 614},
    {"ozml(1E308)", "OZML.", 615},         {"poundkg()", "POUNDKG.", 616},
    {"sqfeetsqm()", "SQFEETSQM.", 617},    {"sqmsqfeet(1E308)", "SQMSQFEET.", 618},
};
INSTANTIATE_TEST_SUITE_P(ConversionFailures, FailureTable, ::testing::ValuesIn(kConversionFailures),
                         tallybox::test::RowName());

// Values are 32-bit signed. Shift counts wrap modulo 32: bitsleft(1, 32) is 1, and a count of -1
// acts as 31. bitsright fills with zeros, so -1 shifted by 1 gives 2147483647. Bit positions for
// bitson and bitsoff run from 1 to 32; position 0, 33 or any other leaves the value unchanged.
const tallybox::test::Case kBitsValues[] = {
    {"bitsleft(1, 4)", "16"},
    {"bitsleft(1, 31)", "-2147483648"},
    {"bitsleft(1, 32)", "1"},
    {"bitsleft(1, 33)", "2"},
    {"bitsleft(1, -1)", "-2147483648"},
    {"bitsleft(3, 31)", "-2147483648"},
    {"bitsleft(-1, 0)", "-1"},
    {"bitsright(16, 4)", "1"},
    {"bitsright(-1, 1)", "2147483647"},
    {"bitsright(-16, 0)", "-16"},
    {"bitsright(-2147483648, 31)", "1"},
    {"bitsright(-2147483648, -1)", "1"},
    {"bitson(0, 1)", "1"},
    {"bitson(0, 8)", "128"},
    {"bitson(0, 32)", "-2147483648"},
    {"bitson(5, 0)", "5"},
    {"bitson(5, 33)", "5"},
    {"bitson(5, -2147483648)", "5"},
    {"bitsoff(255, 8)", "127"},
    {"bitsoff(-1, 32)", "2147483647"},
    {"bitsoff(5, 1)", "4"},
    {"bitsoff(5, 0)", "5"},
    {"bitsoff(5, 33)", "5"},
    {"bitsoff(True, 1)", "0"},
};
INSTANTIATE_TEST_SUITE_P(BitsValues, CaseTable, ::testing::ValuesIn(kBitsValues),
                         tallybox::test::RowName());

// Fractions, strings and missing arguments are refused, and so is a value beyond the signed 32-bit
// range such as 3000000000.
const tallybox::test::Failure kBitsFailures[] = {
    {"bitsleft(1.5, 1)", "BITSLEFT.", 700},      {"bitsleft(1)", "BITSLEFT.", 700},
    {R"(bitsright(1, "a"))", "BITSRIGHT.", 701}, {"bitsright(1, )", "BITSRIGHT.", 701},
    {"bitsoff(1, 2.5)", "BITSOFF.", 702},        {"bitsoff(1, 2, 3)", "BITSOFF.", 702},
    {"bitson(3000000000, 1)", "BITSON.", 703},   {"bitson(Undefined, 1)", "BITSON.", 703},
};
INSTANTIATE_TEST_SUITE_P(BitsFailures, FailureTable, ::testing::ValuesIn(kBitsFailures),
                         tallybox::test::RowName());
