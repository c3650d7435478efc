// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "engine/AsciiText.h"
#include "engine/FigConstants.h"
#include "engine/FloatMath.h"
#include "functions/Builtins.h"

#include <algorithm>
#include <array>
#include <new>
#include <unordered_map>

namespace tallybox {

namespace {

constexpr BuiltinRow kTable[] = {
    {"abs", Exactly(1), 101, Fn_abs, Family::Math, "abs(x)", "Absolute value: x without its sign.",
     "abs(-3)", "3"},
    {"acos", Exactly(1), 102, Fn_acos, Family::Math, "acos(x)",
     "Arc cosine of x (from -1 to 1): an angle from 0 to 180 degrees.", "acos(0.5)", "60"},
    {"acosh", Exactly(1), 103, Fn_acosh, Family::Math, "acosh(x)",
     "Inverse hyperbolic cosine; x must be 1 or more.", "acosh(2)", "1.31695789692482"},
    {"asin", Exactly(1), 104, Fn_asin, Family::Math, "asin(x)",
     "Arc sine of x (from -1 to 1): an angle from -90 to 90 degrees.", "asin(0.5)", "30"},
    {"asinh", Exactly(1), 105, Fn_asinh, Family::Math, "asinh(x)", "Inverse hyperbolic sine.",
     "asinh(1)", "0.881373587019543"},
    {"atan", Exactly(1), 106, Fn_atan, Family::Math, "atan(x)",
     "Arc tangent of x: an angle from -90 to 90 degrees.", "atan(1)", "45"},
    {"atan2", Exactly(2), 107, Fn_atan2, Family::Math, "atan2(x, y)",
     "Angle from the positive x axis to the point (x, y), from -180 to 180 degrees. The x "
     "coordinate comes first. atan2(0, 0) is 0.",
     "atan2(0, 1)", "90"},
    {"atanh", Exactly(1), 108, Fn_atanh, Family::Math, "atanh(x)",
     "Inverse hyperbolic tangent; x must lie between -1 and 1 (both excluded).", "atanh(0.5)",
     "0.549306144334055"},
    {"ceiling", Exactly(2), 109, Fn_ceiling, Family::Math, "ceiling(number, significance)",
     "Rounds number up to a multiple of significance (towards plus infinity for a positive "
     "significance): {{ceiling(-2.5, 1) ~ -2}}. A significance of 0 gives 0.",
     "ceiling(4.42, 0.05)", "4.45"},
    {"cos", Exactly(1), 110, Fn_cos, Family::Math, "cos(angle)", "Cosine.", "cos(60)", "0.5"},
    {"cosh", Exactly(1), 111, Fn_cosh, Family::Math, "cosh(x)", "Hyperbolic cosine.", "cosh(1)",
     "1.54308063481524"},
    {"degrees", Exactly(1), 112, Fn_degrees, Family::Math, "degrees(x)",
     "Converts an angle in radians to degrees.", "degrees(pi())", "180"},
    {"even", Exactly(1), 113, Fn_even, Family::Math, "even(x)",
     "Rounds x away from zero to an even whole number: {{even(-3) ~ -4}}.", "even(3)", "4"},
    {"exp", Exactly(1), 114, Fn_exp, Family::Math, "exp(x)", "e (2.71828...) to the power x.",
     "exp(1)", "2.71828182845905"},
    {"fact", Exactly(1), 115, Fn_fact, Family::Math, "fact(n)",
     "Factorial: 1 &times; 2 &times; ... &times; n. A fraction of n is dropped; n from 0 to 1754.",
     "fact(5)", "120"},
    {"fix", Exactly(1), 116, Fn_fix, Family::Math, "fix(x)",
     "Rounds x to the nearest whole number; exactly halfway goes to the even one: {{fix(2.5) ~ "
     "2}}.",
     "fix(3.5)", "4"},
    {"floor", Exactly(2), 117, Fn_floor, Family::Math, "floor(number, significance)",
     "Rounds number towards zero to a multiple of significance: {{floor(-7, 2) ~ -6}}. A "
     "significance of 0 gives 0.",
     "floor(4.42, 0.05)", "4.4"},
    {"int", Exactly(1), 118, Fn_int, Family::Math, "int(x)",
     "The largest whole number not above x (rounds down).", "int(-2.5)", "-3"},
    {"ln", Exactly(1), 119, Fn_ln, Family::Math, "ln(x)", "Natural logarithm (base e); x above 0.",
     "ln(10)", "2.30258509299405"},
    {"log", Exactly(2), 120, Fn_log, Family::Math, "log(x, base)",
     "Logarithm of x to the given base; both above 0, base not 1.", "log(8, 2)", "3"},
    {"log10", Exactly(1), 121, Fn_log10, Family::Math, "log10(x)",
     "Common logarithm (base 10); x above 0.", "log10(1000)", "3"},
    {"mod", Exactly(2), 122, Fn_mod, Family::Math, "mod(a, b)",
     "Remainder of a divided by b, with the sign of a: {{mod(-7, 3) ~ -1}}. b must not be 0.",
     "mod(7, 3)", "1"},
    {"odd", Exactly(1), 123, Fn_odd, Family::Math, "odd(x)",
     "Rounds x away from zero to an odd whole number; odd(0) is 1.", "odd(2)", "3"},
    {"pi", Exactly(1), 124, Fn_pi, Family::Math, "pi()", "The number &pi;.", "pi()",
     "3.14159265358979"},
    {"power", Exactly(2), 125, Fn_power, Family::Math, "power(base, exponent)",
     "base to the power exponent, like <code>^</code>. The x^y key inserts <code>Power(</code>.",
     "power(2, 10)", "1024"},
    {"product", OneOrMore(), 126, Fn_product, Family::Math, "product(x1, x2, ...)",
     "Multiplies all its arguments.", "product(2, 3, 4)", "24"},
    {"radians", Exactly(1), 127, Fn_radians, Family::Math, "radians(x)",
     "Converts an angle in degrees to radians.", "radians(180)", "3.14159265358979"},
    {"rand", Between(1, 2), 128, Fn_rand, Family::Math, "rand()\nrand(limit)\nrand(a, b)",
     "A random number, new at every call: rand() from 0 up to 1, rand(limit) from 0 up to limit, "
     "rand(a, b) from a up to b (the upper end excluded; a must not be greater than b).",
     "rand(10)", "RANDOM 0 10"},
    {"roman", Between(1, 2), 129, Fn_roman, Family::Notation, "roman(number)\nroman(number, form)",
     "The number (0 to 3999) as a Roman numeral. Form 0, the default, is the classic notation; "
     "forms 1 to 4 allow ever shorter subtractions, 4 being the most concise: {{roman(1999, 4) ~ "
     "MIM}}. True stands for form 0 and False for form 4.",
     "roman(1999)", "MCMXCIX"},
    {"round", Exactly(2), 130, Fn_round, Family::Math, "round(x, digits)",
     "Rounds x to the given number of decimals; exactly halfway goes to the even neighbour. 0 "
     "digits round to a whole number, negative digits to tens, hundreds, ...: {{round(1245.7, -1) "
     "~ 1250}}, {{round(2.5, 0) ~ 2}}.",
     "round(2.675, 2)", "2.68"},
    {"rounddown", Exactly(2), 131, Fn_rounddown, Family::Math, "rounddown(x, digits)",
     "Cuts x to the given number of decimals, towards zero; negative digits cut to tens, hundreds, "
     "...",
     "rounddown(3.14159, 2)", "3.14"},
    {"roundup", Exactly(2), 132, Fn_roundup, Family::Math, "roundup(x, digits)",
     "Rounds x away from zero to the given number of decimals.", "roundup(3.14159, 2)", "3.15"},
    {"sign", Exactly(1), 133, Fn_sign, Family::Math, "sign(x)",
     "1 for a positive x, -1 for a negative x, 0 for 0.", "sign(-0.0001)", "-1"},
    {"sin", Exactly(1), 134, Fn_sin, Family::Math, "sin(angle)", "Sine.", "sin(30)", "0.5", "Sin.",
     "Sin. "},
    {"sinh", Exactly(1), 135, Fn_sinh, Family::Math, "sinh(x)", "Hyperbolic sine.", "sinh(1)",
     "1.1752011936438"},
    {"sqrt", Exactly(1), 136, Fn_sqrt, Family::Math, "sqrt(x)",
     "Square root; x must not be negative.", "sqrt(2)", "1.4142135623731"},
    {"sum", OneOrMore(), 137, Fn_sum, Family::Math, "sum(x1, x2, ...)", "Adds all its arguments.",
     "sum(1, 2, 3)", "6"},
    {"sumsq", OneOrMore(), 138, Fn_sumsq, Family::Math, "sumsq(x1, x2, ...)",
     "Adds the squares of its arguments.", "sumsq(3, 4)", "25"},
    {"tan", Exactly(1), 141, Fn_tan, Family::Math, "tan(angle)",
     "Tangent. Fails at 90, 270, ... degrees, where the tangent has no value.", "tan(45)", "1"},
    {"tanh", Exactly(1), 142, Fn_tanh, Family::Math, "tanh(x)", "Hyperbolic tangent.", "tanh(0.5)",
     "0.46211715726001"},
    {"trunc", Between(1, 2), 139, Fn_trunc, Family::Math, "trunc(x)\ntrunc(x, digits)",
     "As rounddown: cuts x towards zero to the given number of decimals, or to a whole number when "
     "digits is left out: {{trunc(-3.7) ~ -3}}.",
     "trunc(3.789, 1)", "3.7"},
    {"db", Exactly(5), 200, Fn_db, Family::Financial, "db(cost, salvage, life, period, month)",
     "Fixed declining-balance depreciation for period, at a rate rounded to three decimals. month "
     "is the number of months in the first year (0 means 12); below 12 there is a short last "
     "period, life + 1.",
     "db(10000, 1000, 5, 1, 12)", "3690"},
    {"ddb", Exactly(5), 201, Fn_ddb, Family::Financial, "ddb(cost, salvage, life, period, factor)",
     "Declining-balance depreciation for period: each period takes factor / life of the book value "
     "(factor 2: double declining balance). Never takes the book value below salvage.",
     "ddb(1000, 100, 5, 1, 2)", "400"},
    {"fv", Exactly(5), 202, Fn_fv, Family::Financial, "fv(rate, nper, pmt, pv, type)",
     "Future value: the balance after nper payments of pmt, starting from pv. Example: saving 100 "
     "a month for a year at 0.5% a month.",
     "fv(0.005, 12, -100, 0, 0)", "1233.55623728999"},
    {"pmt", Exactly(5), 205, Fn_pmt, Family::Financial, "pmt(rate, nper, pv, fv, type)",
     "Payment per period. Example: a loan of 1000 over 12 months at 1% a month.",
     "pmt(0.01, 12, 1000, 0, 0)", "-88.8487886783417"},
    {"ppmt", Exactly(6), 206, Fn_ppmt, Family::Financial, "ppmt(rate, per, nper, pv, fv, type)",
     "The repayment (principal) part of the payment in period per; ipmt + ppmt is the whole "
     "payment.",
     "ppmt(0.01, 1, 12, 1000, 0, 0)", "-78.8487886783417"},
    {"ipmt", Exactly(6), 203, Fn_ipmt, Family::Financial, "ipmt(rate, per, nper, pv, fv, type)",
     "The interest part of the payment in period per. Example: first month of a loan of 1000 over "
     "12 months at 1% a month.",
     "ipmt(0.01, 1, 12, 1000, 0, 0)", "-10"},
    {"nper", Exactly(5), 204, Fn_nper, Family::Financial, "nper(rate, pmt, pv, fv, type)",
     "Number of periods needed (not rounded to whole periods). Fails when no number of periods can "
     "balance the payments.",
     "nper(0.01, -100, 1000, 0, 0)", "10.5886444594232"},
    {"pv", Exactly(5), 207, Fn_pv, Family::Financial, "pv(rate, nper, pmt, fv, type)",
     "Present value: what nper payments of pmt (and a final balance fv) are worth today.",
     "pv(0.005, 12, -100, 0, 0)", "1161.89320668164"},
    {"rate", Exactly(6), 208, Fn_rate, Family::Financial, "rate(nper, pmt, pv, fv, type, guess)",
     "Interest rate per period, to 15 decimals. Only rates from 0 up to 1 (100%) are found; "
     "otherwise the function fails. guess must be a number but is not used.",
     "rate(12, -100, 1000, 0, 0, 0)", "0.029228540769133"},
    {"sln", Exactly(3), 209, Fn_sln, Family::Financial, "sln(cost, salvage, life)",
     "Straight-line depreciation per period.", "sln(1000, 100, 9)", "100"},
    {"syd", Exactly(4), 210, Fn_syd, Family::Financial, "syd(cost, salvage, life, period)",
     "Sum-of-years'-digits depreciation for period.", "syd(1000, 100, 5, 1)", "300"},
    {"vdb", Exactly(7), 211, Fn_vdb, Family::Financial,
     "vdb(cost, salvage, life, start, end, factor, no_switch)",
     "Declining-balance depreciation (as ddb) added up over the periods after start up to and "
     "including end. no_switch 0 switches to straight line when that gives more; 1 never switches.",
     "vdb(2400, 300, 10, 0, 1, 2, 0)", "480"},
    {"avedev", OneOrMore(), 300, Fn_avedev, Family::Statistical, "avedev(x1, x2, ...)",
     "Average of the distances of the values from their mean.", "avedev(1, 2, 3, 4)", "1"},
    {"average", OneOrMore(), 301, Fn_average, Family::Statistical, "average(x1, x2, ...)",
     "Arithmetic mean.", "average(1, 2, 3, 4)", "2.5"},
    {"combin", Exactly(2), 302, Fn_combin, Family::Statistical, "combin(n, k)",
     "Number of ways to choose k items out of n, order not counting.", "combin(5, 2)", "10"},
    {"kurt", OneOrMore(), 303, Fn_kurt, Family::Statistical, "kurt(x1, x2, ...)",
     "Excess kurtosis of a sample (how peaked the values are, compared with a normal "
     "distribution). Needs at least 4 values, not all equal.",
     "kurt(1, 2, 3, 4)", "-1.2"},
    {"max", OneOrMore(), 304, Fn_max, Family::Statistical, "max(x1, x2, ...)", "The largest value.",
     "max(3, 7, 7, 2)", "7", "Max.", "Max."},
    {"median", OneOrMore(), 305, Fn_median, Family::Statistical, "median(x1, x2, ...)",
     "The middle value in order of size; for an even count, the mean of the two middle values.",
     "median(4, 1, 3, 2)", "2.5"},
    {"min", OneOrMore(), 306, Fn_min, Family::Statistical, "min(x1, x2, ...)",
     "The smallest value.", "min(-1, -5, 0)", "-5"},
    {"mode", OneOrMore(), 307, Fn_mode, Family::Statistical, "mode(x1, x2, ...)",
     "The most frequent value; on a tie the one that comes first. 0 when no value occurs twice: "
     "{{mode(1, 2, 3) ~ 0}}.",
     "mode(1, 2, 2, 3, 3)", "2"},
    {"permut", Exactly(2), 308, Fn_permut, Family::Statistical, "permut(n, k)",
     "Number of ordered arrangements of k items out of n.", "permut(5, 2)", "20"},
    {"stdev", OneOrMore(), 309, Fn_stdev, Family::Statistical, "stdev(x1, x2, ...)",
     "Standard deviation of a sample (divides by n - 1); needs two values or more.",
     "stdev(2, 4, 4, 4, 5, 5, 7, 9)", "2.1380899352994"},
    {"stdevp", OneOrMore(), 310, Fn_stdevp, Family::Statistical, "stdevp(x1, x2, ...)",
     "Standard deviation of a whole population (divides by n).", "stdevp(2, 4, 4, 4, 5, 5, 7, 9)",
     "2"},
    {"var", OneOrMore(), 311, Fn_var, Family::Statistical, "var(x1, x2, ...)",
     "Variance of a sample (divides by n - 1); needs two values or more.", "var(1, 2, 3, 4)",
     "1.66666666666667"},
    {"varp", OneOrMore(), 312, Fn_varp, Family::Statistical, "varp(x1, x2, ...)",
     "Variance of a whole population (divides by n).", "varp(1, 2, 3, 4)", "1.25"},
    {"and", OneOrMore(), 400, Fn_and, Family::Logical, "and(x1, x2, ...)",
     "True when every argument is true. Stops at the first false one.", "and(1 < 2, 2 < 3)", "-1"},
    {"false", EmptyOnly(), 401, Fn_false, Family::Logical, "false()",
     "The truth value False. The parentheses stay empty.", "false()", "0"},
    {"if", Exactly(3), 402, Fn_if, Family::Logical, "if(condition, a, b)",
     "a when condition is true, otherwise b. a and b can be numbers or texts. Both are worked out "
     "first, so an error in either fails the whole expression.",
     "if(1 < 2, \"yes\", \"no\")", "yes"},
    {"not", Exactly(1), 403, Fn_not, Family::Logical, "not(x)", "The opposite truth value.",
     "not(1 > 2)", "-1"},
    {"or", OneOrMore(), 404, Fn_or, Family::Logical, "or(x1, x2, ...)",
     "True when at least one argument is true. Stops at the first true one.", "or(1 > 2, 2 < 3)",
     "-1"},
    {"true", EmptyOnly(), 405, Fn_true, Family::Logical, "true()",
     "The truth value True. The parentheses stay empty.", "true()", "-1"},
    {"char", Exactly(1), 500, Fn_char, Family::Text, "char(code)",
     "The character with the given code, 0 to 255 (Latin-1); other codes wrap around modulo 256.",
     "char(65)", "A"},
    {"clean", Exactly(1), 501, Fn_clean, Family::Text, "clean(text)",
     "Removes the control characters (codes 0 to 31 and 128 to 159).",
     "clean(\"a\" & char(9) & \"b\")", "ab"},
    {"code", Exactly(1), 502, Fn_code, Family::Text, "code(text)",
     "The code, 0 to 255, of a text of exactly one character.", "code(\"A\")", "65"},
    {"concatenate", OneOrMore(), 503, Fn_concatenate, Family::Text, "concatenate(t1, t2, ...)",
     "Joins the texts, as <code>&amp;</code> does.", "concatenate(\"Tally\", \"box\", \"!\")",
     "Tallybox!"},
    {"dollar", Exactly(1), 504, Fn_dollar, Family::Text, "dollar(amount)",
     "The amount written as money in the currency format of your regional settings (here United "
     "States): {{dollar(-5) ~ ($5.00)}}.",
     "dollar(1234.5)", "$1,234.50"},
    {"exact", Exactly(2), 505, Fn_exact, Family::Text, "exact(t1, t2)",
     "True when the two texts are identical, letter case included.", "exact(\"abc\", \"ABC\")",
     "0"},
    {"find", Exactly(3), 506, Fn_find, Family::Text, "find(find_text, within_text, start)",
     "Looks for find_text in within_text from position start, letter case counting. Gives the "
     "number of characters passed over from start before the match (0 when it matches right at "
     "start), or -1 when there is none.",
     "find(\"b\", \"abcabc\", 3)", "2"},
    {"left", Exactly(2), 507, Fn_left, Family::Text, "left(text, count)",
     "The first count characters.", "left(\"abcdef\", 2)", "ab"},
    {"len", Exactly(1), 508, Fn_len, Family::Text, "len(text)", "The number of characters.",
     "len(\"Tallybox\")", "8"},
    {"lower", Exactly(1), 509, Fn_lower, Family::Text, "lower(text)", "Capital letters made small.",
     "lower(\"Hello\")", "hello"},
    {"mid", Exactly(3), 510, Fn_mid, Family::Text, "mid(text, start, count)",
     "count characters from position start.", "mid(\"abcdef\", 2, 3)", "bcd"},
    {"proper", Exactly(1), 511, Fn_proper, Family::Text, "proper(text)",
     "A capital at the start of every word, small letters elsewhere. Any character other than a "
     "letter ends a word.",
     "proper(\"hello wORLD\")", "Hello World"},
    {"replace", Exactly(4), 512, Fn_replace, Family::Text,
     "replace(old_text, start, count, new_text)",
     "Replaces count characters from position start with new_text.",
     "replace(\"abcdef\", 2, 3, \"XY\")", "aXYef"},
    {"rept", Exactly(2), 513, Fn_rept, Family::Text, "rept(text, times)",
     "The text repeated times times.", "rept(\"ab\", 3)", "ababab"},
    {"right", Exactly(2), 514, Fn_right, Family::Text, "right(text, start)",
     "The text from position start to its end. Note: start is a position, not a count.",
     "right(\"abcdef\", 3)", "cdef"},
    {"search", Exactly(3), 515, Fn_search, Family::Text, "search(find_text, within_text, start)",
     "As find, but letter case does not count.", "search(\"B\", \"abcabc\", 1)", "1"},
    {"substitute", Exactly(4), 516, Fn_substitute, Family::Text,
     "substitute(text, old, new, instance)",
     "Replaces the instance-th occurrence of old with new; instance 0 replaces them all: "
     "{{substitute(\"abab\", \"b\", \"X\", 0) ~ aXaX}}.",
     "substitute(\"abab\", \"b\", \"X\", 2)", "abaX"},
    {"trim", Exactly(1), 517, Fn_trim, Family::Text, "trim(text)",
     "Shortens every run of spaces to a single space (a run at the start or the end leaves one "
     "space there).",
     "trim(\"a    b\")", "a b"},
    {"upper", Exactly(1), 518, Fn_upper, Family::Text, "upper(text)", "Small letters made capital.",
     "upper(\"abc\")", "ABC"},
    {"cmfeet", Exactly(1), 600, Fn_cmfeet, Family::Conversion, "cmfeet(x)", "Centimetres to feet.",
     "cmfeet(30.48)", "1"},
    {"cminch", Exactly(1), 601, Fn_cminch, Family::Conversion, "cminch(x)",
     "Centimetres to inches.", "cminch(2.54)", "1"},
    {"ctof", Exactly(1), 602, Fn_ctof, Family::Conversion, "ctof(x)",
     "Degrees Celsius to degrees Fahrenheit.", "ctof(100)", "212"},
    {"ctok", Exactly(1), 603, Fn_ctok, Family::Conversion, "ctok(x)",
     "Degrees Celsius to kelvins (adds 273).", "ctok(0)", "273"},
    {"feetcm", Exactly(1), 604, Fn_feetcm, Family::Conversion, "feetcm(x)", "Feet to centimetres.",
     "feetcm(1)", "30.48"},
    {"feetm", Exactly(1), 605, Fn_feetm, Family::Conversion, "feetm(x)", "Feet to metres.",
     "feetm(1)", "0.3048"},
    {"ftoc", Exactly(1), 606, Fn_ftoc, Family::Conversion, "ftoc(x)",
     "Degrees Fahrenheit to degrees Celsius.", "ftoc(212)", "100"},
    {"galltr", Exactly(1), 607, Fn_galltr, Family::Conversion, "galltr(x)",
     "Imperial gallons to litres.", "galltr(1)", "4.54609"},
    {"incm", Exactly(1), 608, Fn_incm, Family::Conversion, "incm(x)", "Inches to centimetres.",
     "incm(1)", "2.54"},
    {"kgpound", Exactly(1), 609, Fn_kgpound, Family::Conversion, "kgpound(x)",
     "Kilograms to pounds (times 2.2).", "kgpound(1)", "2.2"},
    {"kmmile", Exactly(1), 610, Fn_kmmile, Family::Conversion, "kmmile(x)",
     "Kilometres to miles (times 0.62138).", "kmmile(1)", "0.62138"},
    {"ltrgal", Exactly(1), 611, Fn_ltrgal, Family::Conversion, "ltrgal(x)",
     "Litres to imperial gallons.", "ltrgal(4.54609)", "1"},
    {"mfeet", Exactly(1), 612, Fn_mfeet, Family::Conversion, "mfeet(x)", "Metres to feet.",
     "mfeet(1)", "3.28083989501312"},
    {"milekm", Exactly(1), 613, Fn_milekm, Family::Conversion, "milekm(x)", "Miles to kilometres.",
     "milekm(1)", "1.60932118832277"},
    {"mloz", Exactly(1), 614, Fn_mloz, Family::Conversion, "mloz(x)",
     "Millilitres to fluid ounces.", "mloz(28.4)", "1"},
    {"ozml", Exactly(1), 615, Fn_ozml, Family::Conversion, "ozml(x)",
     "Fluid ounces to millilitres.", "ozml(1)", "28.4"},
    {"poundkg", Exactly(1), 616, Fn_poundkg, Family::Conversion, "poundkg(x)",
     "Pounds to kilograms.", "poundkg(1)", "0.454545454545455"},
    {"sqfeetsqm", Exactly(1), 617, Fn_sqfeetsqm, Family::Conversion, "sqfeetsqm(x)",
     "Square feet to square metres.", "sqfeetsqm(10.76391)", "1"},
    {"sqmsqfeet", Exactly(1), 618, Fn_sqmsqfeet, Family::Conversion, "sqmsqfeet(x)",
     "Square metres to square feet.", "sqmsqfeet(1)", "10.76391"},
    {"bitsleft", Exactly(2), 700, Fn_bitsleft, Family::Bits, "bitsleft(value, n)",
     "Shifts the bits of value n places to the left (n taken modulo 32); a 1 reaching bit 32 makes "
     "the result negative.",
     "bitsleft(1, 4)", "16"},
    {"bitsright", Exactly(2), 701, Fn_bitsright, Family::Bits, "bitsright(value, n)",
     "Shifts the bits n places to the right, zeros entering at the top.", "bitsright(16, 4)", "1"},
    {"bitsoff", Exactly(2), 702, Fn_bitsoff, Family::Bits, "bitsoff(value, n)",
     "The value with bit n (1 to 32) cleared; any other n leaves the value unchanged.",
     "bitsoff(255, 8)", "127"},
    {"bitson", Exactly(2), 703, Fn_bitson, Family::Bits, "bitson(value, n)",
     "The value with bit n (1 to 32) set; any other n leaves the value unchanged.", "bitson(0, 8)",
     "128"},
    {"creditcardtype", Exactly(1), 800, Fn_creditcardtype, Family::Notation,
     "creditcardtype(number)",
     "Checks a card number, given as a text of digits and spaces, with its check digit. Gives the "
     "first digit of a valid number (4 for a number that starts with 4) and 0 for an invalid one.",
     "creditcardtype(\"4111 1111 1111 1111\")", "4"},
    {"numbertowords", Exactly(1), 801, Fn_numbertowords, Family::Notation, "numbertowords(value)",
     "The amount in English words with hundredths, as on a cheque, up to 2147483647.99. The sign "
     "is not written.",
     "numbertowords(45.5)", "Forty Five and Fifty Hundredths"},
};
static_assert(std::size(kTable) == 116);

[[noreturn]] void RaiseParameterMismatch(const std::string& label, int code)
{
    throw EngineError(FormatMessage(FigConstants::ParameterMismatch, label), code);
}

} // namespace

std::span<const BuiltinRow> BuiltinTable()
{
    return kTable;
}

std::string BuiltinRow::CountLabel() const
{
    // Most labels are the name in capitals and a full stop.
    return label.empty() ? UpperAscii(name) + "." : std::string(label);
}

std::string BuiltinRow::GuardLabel() const
{
    return guardLabel.empty() ? CountLabel() : std::string(guardLabel);
}

std::string_view FamilyName(Family family)
{
    switch (family) {
    case Family::Math:
        return "math";
    case Family::Financial:
        return "financial";
    case Family::Statistical:
        return "statistical";
    case Family::Logical:
        return "logical";
    case Family::Text:
        return "text";
    case Family::Conversion:
        return "conversion";
    case Family::Bits:
        return "bits";
    case Family::Notation:
        return "notation";
    }
    return {};
}

const BuiltinRow* FindBuiltin(std::string_view token)
{
    // Names are unique, so a map finds the same row as comparing in table order.
    static const std::unordered_map<std::string, const BuiltinRow*> index = [] {
        std::unordered_map<std::string, const BuiltinRow*> m;
        for (const BuiltinRow& row : kTable)
            m.emplace(std::string(row.name) + "(", &row);
        return m;
    }();
    auto it = index.find(LowerAscii(token));
    return it == index.end() ? nullptr : it->second;
}

namespace {

// Out of memory and cancelled pass unchanged; a limit of text or periods names the function.
[[noreturn]] void RaiseLimit(const LimitError& e, const BuiltinRow& row)
{
    switch (e.What()) {
    case LimitError::Kind::TextTooLong:
        throw LimitError(
            e.What(), FormatMessage(FigConstants::TextTooLongFunction, row.GuardLabel()), row.code);
    case LimitError::Kind::TooMuchText:
        throw LimitError(
            e.What(), FormatMessage(FigConstants::TooMuchTextFunction, row.GuardLabel()), row.code);
    case LimitError::Kind::TooManyPeriods:
        throw LimitError(e.What(), FormatMessage(FigConstants::TooManyPeriods, row.GuardLabel()),
                         row.code);
    default:
        throw e;
    }
}

} // namespace

bool ArgRule::Accepts(const TStack& args) const
{
    const int n = args.Count();
    switch (kind) {
    case Exact:
        return n == min;
    case Range:
        return n >= min && n <= max;
    case AtLeastOne:
        return n >= 1;
    case EmptyOnly:
        return n == 1 && args.TopKind() == tkEmptyArg;
    }
    return false;
}

long double BuiltinCall::PopExtended()
{
    Token t = args_.Pop();
    return evaluator_.TokenToFloat(t.text, t.kind);
}

double BuiltinCall::PopDouble()
{
    return fp::ToDouble(PopExtended());
}

std::int32_t BuiltinCall::PopInteger()
{
    Token t = args_.Pop();
    return evaluator_.TokenToInteger(t.text, t.kind);
}

std::string BuiltinCall::PopText()
{
    Token t = args_.Pop();
    if (t.kind != tkString && t.kind != tkVariable)
        return evaluator_.TokenToText(t.text, t.kind); // fails
    poppedTextBytes_ += t.text.size();
    return std::move(t.text);
}

void BuiltinCall::CheckTextSize(std::size_t bytes) const
{
    std::size_t inputs = poppedTextBytes_;
    for (const Token& t : args_.Entries())
        inputs += t.text.size();
    evaluator_.CheckTextSize(bytes, inputs);
    work::ChargeText(bytes);
}

void BuiltinCall::SetExtended(long double v)
{
    result_.text = evaluator_.FloatToText15(fp::Check(v));
    result_.kind = tkNumber;
}

void BuiltinCall::SetDouble(long double v)
{
    result_.text = evaluator_.FloatToText15(fp::ToDouble(v));
    result_.kind = tkNumber;
}

void BuiltinCall::SetInteger(std::int64_t v)
{
    result_.text = std::to_string(v);
    result_.kind = tkNumber;
}

void BuiltinCall::SetText(std::string s)
{
    result_.text = std::move(s);
    result_.kind = tkString;
}

void BuiltinCall::SetBool(bool b)
{
    result_.text = b ? "True" : "False";
    result_.kind = tkVariable;
}

void BuiltinCall::SetToken(Token t)
{
    result_ = std::move(t);
}

bool CallBuiltin(TccEvalObject& ev, std::string_view name, TStack& args, Token& result)
{
    const BuiltinRow* row = FindBuiltin(name);
    if (!row)
        return false;
    if (!row->rule.Accepts(args))
        RaiseParameterMismatch(row->CountLabel(), row->code);
    BuiltinCall call(ev, args);
    try {
        row->routine(call);
    } catch (const LimitError& e) {
        RaiseLimit(e, *row);
    } catch (const std::bad_alloc&) {
        RaiseOutOfMemory();
    } catch (...) {
        RaiseParameterMismatch(row->GuardLabel(), row->code);
    }
    if (auto& step = call.PendingAfterGuard())
        step(call);
    result = call.TakeResult();
    return true;
}

} // namespace tallybox
