// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "KeypadLayouts.h"

// The descriptions are marked for Qt's translation tools, which read this file; the keypad
// itself stays free of Qt, and the windows translate the descriptions where they show them.
#define QT_TRANSLATE_NOOP(context, text) text

namespace tallybox::keypad {

namespace {

using enum Action;
using enum Colour;

// A digit key appends its own caption, so the caption and the inserted text are the same view;
// every digit is blue, including the Extended copies until Ext recolours them.
constexpr Key Digit(std::string_view d, std::string_view description)
{
    return {d, Append, d, Blue, description};
}
// Operators, parentheses and the variables X, Y and Z all append exactly their caption, as digits
// do, but in red.
constexpr Key Op(std::string_view c, std::string_view description)
{
    return {c, Append, c, Red, description};
}
// A function key that appends its name and "(".
constexpr Key Fn(std::string_view caption, std::string_view text, std::string_view description)
{
    // The caption and the appended text may differ: power shows "x^y" but appends "Power(", and
    // CrCd appends "creditcardtype(".
    return {caption, Append, text, Purple, description};
}
// A trigonometric key carries no text; its action is Function rather than Append, and the Inv and
// Hyp toggles' descriptions say they change what the sin, cos and tan keys do.
constexpr Key Trig(std::string_view caption, std::string_view description)
{
    return {caption, Function, {}, Purple, description};
}
// The Extended layout draws functions in navy and digits and operators in black.
constexpr Key Ext(Key k)
{
    // Purple becomes navy, maroon stays maroon, and every other colour becomes black: k7 goes from
    // blue to black and back stays maroon. A key already navy would turn black, so Ext must be
    // applied only once to a key.
    k.colour = k.colour == Purple ? Navy : k.colour == Maroon ? Maroon : Black;
    return k;
}

// Back and C have no text of their own and act through their own actions; both stay maroon in
// every layout.
constexpr Key back{"Back",
                   Back,
                   {},
                   Maroon,
                   QT_TRANSLATE_NOOP("tallybox::keypad", "Delete the character before the caret")};
constexpr Key clear{
    "C", Clear, {}, Maroon, QT_TRANSLATE_NOOP("tallybox::keypad", "Clear the expression")};
// These ten digit keys are shared by all five layouts; Extended wraps them in Ext for black
// captions.
constexpr Key k0 = Digit("0", QT_TRANSLATE_NOOP("tallybox::keypad", "Digit 0")),
              k1 = Digit("1", QT_TRANSLATE_NOOP("tallybox::keypad", "Digit 1")),
              k2 = Digit("2", QT_TRANSLATE_NOOP("tallybox::keypad", "Digit 2")),
              k3 = Digit("3", QT_TRANSLATE_NOOP("tallybox::keypad", "Digit 3")),
              k4 = Digit("4", QT_TRANSLATE_NOOP("tallybox::keypad", "Digit 4")),
              k5 = Digit("5", QT_TRANSLATE_NOOP("tallybox::keypad", "Digit 5")),
              k6 = Digit("6", QT_TRANSLATE_NOOP("tallybox::keypad", "Digit 6")),
              k7 = Digit("7", QT_TRANSLATE_NOOP("tallybox::keypad", "Digit 7")),
              k8 = Digit("8", QT_TRANSLATE_NOOP("tallybox::keypad", "Digit 8")),
              k9 = Digit("9", QT_TRANSLATE_NOOP("tallybox::keypad", "Digit 9"));
// The decimal point has its own action and no text, so it does not append "." the way Op would.
constexpr Key point{
    ".", DecimalPoint, {}, Blue, QT_TRANSLATE_NOOP("tallybox::keypad", "Decimal separator")};
// Percent sits in the middle rows of Standard, Scientific, Financial and Statistical but in no
// Extended row.
constexpr Key plus = Op("+", QT_TRANSLATE_NOOP("tallybox::keypad", "Add")),
              minus = Op("-", QT_TRANSLATE_NOOP("tallybox::keypad", "Subtract")),
              times = Op("*", QT_TRANSLATE_NOOP("tallybox::keypad", "Multiply")),
              divide = Op("/", QT_TRANSLATE_NOOP("tallybox::keypad", "Divide")),
              percent = Op("%", QT_TRANSLATE_NOOP("tallybox::keypad", "Percent"));
// The comma has its own action rather than Append, although its caption is the character it stands
// for.
constexpr Key comma{
    ",", ArgumentSeparator, {}, Red, QT_TRANSLATE_NOOP("tallybox::keypad", "Argument separator")};
constexpr Key open = Op("(", QT_TRANSLATE_NOOP("tallybox::keypad", "Open parenthesis")),
              close = Op(")", QT_TRANSLATE_NOOP("tallybox::keypad", "Close parenthesis"));
// Variable keys insert the bare letter; with setX, setY and setZ they make up Extended's fourth
// row.
constexpr Key varX = Op("X", QT_TRANSLATE_NOOP("tallybox::keypad", "Variable X")),
              varY = Op("Y", QT_TRANSLATE_NOOP("tallybox::keypad", "Variable Y")),
              varZ = Op("Z", QT_TRANSLATE_NOOP("tallybox::keypad", "Variable Z"));
// The store keys act on the result and carry no text; setZ appears only in the Extended layout.
constexpr Key setX{
    "->X", StoreX, {}, Red, QT_TRANSLATE_NOOP("tallybox::keypad", "Store the result in X")};
constexpr Key setY{
    "->Y", StoreY, {}, Red, QT_TRANSLATE_NOOP("tallybox::keypad", "Store the result in Y")};
constexpr Key setZ{
    "->Z", StoreZ, {}, Red, QT_TRANSLATE_NOOP("tallybox::keypad", "Store the result in Z")};
constexpr Key equals{
    "=", Equals, {}, Red, QT_TRANSLATE_NOOP("tallybox::keypad", "Evaluate the expression")};
// The description says this acts on the result, not on the expression being typed.
constexpr Key negate{"+/-",
                     PlusMinus,
                     {},
                     Red,
                     QT_TRANSLATE_NOOP("tallybox::keypad", "Change the sign of the result")};
// Extended builds its own reciprocal key with the caption "1/X" instead of reusing this one.
constexpr Key inverse{"1/x",
                      InverseNow,
                      {},
                      Purple,
                      QT_TRANSLATE_NOOP("tallybox::keypad", "Reciprocal of the result")};
// Unlike the other Fn keys, pi appends a complete call, "pi()", so nothing is left open after it.
constexpr Key pi = Fn("PI", "pi()", QT_TRANSLATE_NOOP("tallybox::keypad", "Pi"));
constexpr Key power =
    Fn("x^y", "Power(", QT_TRANSLATE_NOOP("tallybox::keypad", "Power: x to the power y"));
// These function keys append an open call such as "sqrt(", leaving the arguments and the closing
// parenthesis to the user.
constexpr Key sqrtFn = Fn("sqrt", "sqrt(", QT_TRANSLATE_NOOP("tallybox::keypad", "Square root"));
constexpr Key lnFn = Fn("ln", "ln(", QT_TRANSLATE_NOOP("tallybox::keypad", "Natural logarithm"));
constexpr Key logFn =
    Fn("log", "log(", QT_TRANSLATE_NOOP("tallybox::keypad", "Logarithm to a base"));
constexpr Key factFn = Fn("fact", "fact(", QT_TRANSLATE_NOOP("tallybox::keypad", "Factorial"));
constexpr Key sinKey = Trig("sin", QT_TRANSLATE_NOOP("tallybox::keypad", "Sine")),
              cosKey = Trig("cos", QT_TRANSLATE_NOOP("tallybox::keypad", "Cosine")),
              tanKey = Trig("tan", QT_TRANSLATE_NOOP("tallybox::keypad", "Tangent"));

// Standard
constexpr Key std0[] = {back, clear};
// The Standard sqrt key uses SqrtNow on the result instead of appending "sqrt(" like sqrtFn,
// though it has the same description.
constexpr Key std1[] = {
    varX,   k7,
    k8,     k9,
    divide, {"sqrt", SqrtNow, {}, Purple, QT_TRANSLATE_NOOP("tallybox::keypad", "Square root")}};
constexpr Key std2[] = {varY, k4, k5, k6, times, percent};
constexpr Key std3[] = {setX, k1, k2, k3, minus, inverse};
constexpr Key std4[] = {setY, k0, negate, point, plus, equals};
// In every Row here the first number equals the second plus the row's key count: 4 + 2 keys of
// std0 = 6, 0 + 6 keys of std1 = 6, and 4 + 5 keys of nine0 = 9. Keep this when adding or removing
// keys.
constexpr Row stdRows[] = {{6, 4, std0}, {6, 0, std1}, {6, 0, std2}, {6, 0, std3}, {6, 0, std4}};

// The first row of Scientific, Financial and Statistical.
constexpr Key nine0[] = {comma, open, close, back, clear};

// Scientific
constexpr Key sci1[] = {
    power, Fn("Exp", "Exp(", QT_TRANSLATE_NOOP("tallybox::keypad", "Exponential function")),
    lnFn,  varX,
    k7,    k8,
    k9,    divide,
    pi};
// Each Scientific row has nine keys: three function keys, a variable or store key, three digits
// and two more on the right.
constexpr Key sci2[] = {sqrtFn, sinKey, logFn, varY, k4, k5, k6, times, percent};
constexpr Key sci3[] = {Fn("abs", "abs(", QT_TRANSLATE_NOOP("tallybox::keypad", "Absolute value")),
                        cosKey,
                        factFn,
                        setX,
                        k1,
                        k2,
                        k3,
                        minus,
                        inverse};
constexpr Key sci4[] = {
    Fn("trunc", "trunc(", QT_TRANSLATE_NOOP("tallybox::keypad", "Truncate to a whole number")),
    tanKey,
    Fn("sign", "sign(", QT_TRANSLATE_NOOP("tallybox::keypad", "Sign")),
    setY,
    k0,
    negate,
    point,
    plus,
    equals};
// Scientific, Financial and Statistical share nine0 as their first row, so changing it changes all
// three.
constexpr Row sciRows[] = {{9, 4, nine0}, {9, 0, sci1}, {9, 0, sci2}, {9, 0, sci3}, {9, 0, sci4}};
// The toggle names here differ from Extended's (cbInv1 against cbInv2, rDeg against rdeg2), so
// each layout's widgets keep their own names.
constexpr Toggle sciModifiers[] = {
    {"cbInv1", "Inv",
     QT_TRANSLATE_NOOP("tallybox::keypad", "Inverse functions on the sin, cos and tan keys")},
    {"cbHyp1", "Hyp",
     QT_TRANSLATE_NOOP("tallybox::keypad", "Hyperbolic functions on the sin, cos and tan keys")}};
// Three angle units, one toggle each, in the same order as in Extended.
constexpr Toggle sciAngle[] = {
    {"rDeg", "Deg", QT_TRANSLATE_NOOP("tallybox::keypad", "Angles in degrees")},
    {"rRad", "Rad", QT_TRANSLATE_NOOP("tallybox::keypad", "Angles in radians")},
    {"rGrad", "Grad", QT_TRANSLATE_NOOP("tallybox::keypad", "Angles in gradians")}};
// 9 cells of 41 pixels.
constexpr Box sciBoxes[] = {{BoxKind::Modifiers, "gbInvHyp1", 5, 121, 6, 0, 3, 9, sciModifiers},
                            {BoxKind::Angle, "gbAngle1", 169, 203, 6, 4, 5, 9, sciAngle}};

// Financial
constexpr Key fin1[] = {
    Fn("db", "db(", QT_TRANSLATE_NOOP("tallybox::keypad", "Fixed declining balance depreciation")),
    Fn("nper", "nper(", QT_TRANSLATE_NOOP("tallybox::keypad", "Number of periods")),
    Fn("rate", "rate(", QT_TRANSLATE_NOOP("tallybox::keypad", "Interest rate per period")), varX,
    k7, k8, k9, divide,
    // No built-in is called CrCd; the key stands for the credit card function.
    Fn("CrCd", "creditcardtype(", QT_TRANSLATE_NOOP("tallybox::keypad", "Credit card type"))};
// The financial rows follow the Scientific pattern: three function keys before the same variable,
// digit and operator columns.
constexpr Key fin2[] = {
    Fn("ddb", "ddb(",
       QT_TRANSLATE_NOOP("tallybox::keypad", "Double declining balance depreciation")),
    Fn("pmt", "pmt(", QT_TRANSLATE_NOOP("tallybox::keypad", "Payment per period")),
    Fn("sln", "sln(", QT_TRANSLATE_NOOP("tallybox::keypad", "Straight-line depreciation")),
    varY,
    k4,
    k5,
    k6,
    times,
    percent};
constexpr Key fin3[] = {
    Fn("fv", "fv(", QT_TRANSLATE_NOOP("tallybox::keypad", "Future value")),
    Fn("ppmt", "ppmt(", QT_TRANSLATE_NOOP("tallybox::keypad", "Principal part of a payment")),
    Fn("syd", "syd(", QT_TRANSLATE_NOOP("tallybox::keypad", "Sum-of-years' digits depreciation")),
    setX,
    k1,
    k2,
    k3,
    minus,
    inverse};
constexpr Key fin4[] = {
    Fn("ipmt", "ipmt(", QT_TRANSLATE_NOOP("tallybox::keypad", "Interest part of a payment")),
    Fn("pv", "pv(", QT_TRANSLATE_NOOP("tallybox::keypad", "Present value")),
    Fn("vdb", "vdb(",
       QT_TRANSLATE_NOOP("tallybox::keypad", "Variable declining balance depreciation")),
    setY,
    k0,
    negate,
    point,
    plus,
    equals};
// Financial has no boxes in its layout entry, so its rows are its only controls.
constexpr Row finRows[] = {{9, 4, nine0}, {9, 0, fin1}, {9, 0, fin2}, {9, 0, fin3}, {9, 0, fin4}};

// Statistical
constexpr Key stat1[] = {
    Fn("avedev", "avedev(", QT_TRANSLATE_NOOP("tallybox::keypad", "Average absolute deviation")),
    Fn("median", "median(", QT_TRANSLATE_NOOP("tallybox::keypad", "Median")),
    Fn("stdev", "stdev(", QT_TRANSLATE_NOOP("tallybox::keypad", "Standard deviation of a sample")),
    varX,
    k7,
    k8,
    k9,
    divide,
    pi};
// combin and permut here append open calls, while Extended's comb and perm append complete ones.
constexpr Key stat2[] = {
    Fn("combin", "combin(", QT_TRANSLATE_NOOP("tallybox::keypad", "Number of combinations")),
    Fn("min", "min(", QT_TRANSLATE_NOOP("tallybox::keypad", "Smallest value")),
    Fn("stdevp", "stdevp(",
       QT_TRANSLATE_NOOP("tallybox::keypad", "Standard deviation of a population")),
    varY,
    k4,
    k5,
    k6,
    times,
    percent};
constexpr Key stat3[] = {
    Fn("kurt", "kurt(", QT_TRANSLATE_NOOP("tallybox::keypad", "Kurtosis")),
    Fn("mode", "mode(", QT_TRANSLATE_NOOP("tallybox::keypad", "Most frequent value")),
    Fn("var", "var(", QT_TRANSLATE_NOOP("tallybox::keypad", "Variance of a sample")),
    setX,
    k1,
    k2,
    k3,
    minus,
    inverse};
constexpr Key stat4[] = {
    Fn("max", "max(", QT_TRANSLATE_NOOP("tallybox::keypad", "Largest value")),
    Fn("permut", "permut(", QT_TRANSLATE_NOOP("tallybox::keypad", "Number of permutations")),
    Fn("varp", "varp(", QT_TRANSLATE_NOOP("tallybox::keypad", "Variance of a population")),
    setY,
    k0,
    negate,
    point,
    plus,
    equals};
// Same shape as finRows: nine0 on top and four nine-key rows.
constexpr Row statRows[] = {
    {9, 4, nine0}, {9, 0, stat1}, {9, 0, stat2}, {9, 0, stat3}, {9, 0, stat4}};

// Extended
constexpr Key ext1[] = {
    Ext(sqrtFn),
    Ext(power),
    Ext(logFn),
    Ext(Fn("log10", "log10(", QT_TRANSLATE_NOOP("tallybox::keypad", "Common logarithm"))),
    Ext(lnFn),
    Ext(Fn("exp", "exp(", QT_TRANSLATE_NOOP("tallybox::keypad", "Exponential function")))};
constexpr Key ext2[] = {
    Ext(sinKey),
    Ext(cosKey),
    Ext(tanKey),
    Ext(Trig("sinh", QT_TRANSLATE_NOOP("tallybox::keypad", "Hyperbolic sine"))),
    Ext(Trig("cosh", QT_TRANSLATE_NOOP("tallybox::keypad", "Hyperbolic cosine"))),
    Ext(Trig("tanh", QT_TRANSLATE_NOOP("tallybox::keypad", "Hyperbolic tangent")))};
// comb and perm append "combin()" and "Permut()" with both parentheses, unlike the Statistical
// keys, which leave the call open.
constexpr Key ext3[] = {
    Ext(Fn("comb", "combin()", QT_TRANSLATE_NOOP("tallybox::keypad", "Number of combinations"))),
    Ext(Fn("perm", "Permut()", QT_TRANSLATE_NOOP("tallybox::keypad", "Number of permutations"))),
    Ext(open),
    Ext(close),
    Ext(factFn),
    Ext(pi)};
// Only Extended offers Z and a key to store into it.
constexpr Key ext4[] = {Ext(varX), Ext(varY), Ext(varZ), Ext(setX), Ext(setY), Ext(setZ)};
// back and clear go in without Ext; they are maroon already, which Ext would keep.
constexpr Key ext5[] = {Ext(k7), Ext(k8), Ext(k9), back, clear};
constexpr Key ext6[] = {Ext(k4), Ext(k5), Ext(k6), Ext(times), Ext(divide)};
constexpr Key ext7[] = {Ext(k1), Ext(k2), Ext(k3), Ext(plus), Ext(minus)};
// The argument separator sits beside the decimal point, so that every function can be
// finished by mouse; this row has six cells like the function rows above it.
constexpr Key ext8[] = {Ext(k0),
                        Ext(point),
                        Ext(comma),
                        Ext(negate),
                        Ext(equals),
                        Ext({"1/X",
                             InverseNow,
                             {},
                             Purple,
                             QT_TRANSLATE_NOOP("tallybox::keypad", "Reciprocal of the result")})};
// Eight rows: four function and variable rows of six keys, three digit rows of five and a last row
// of six.
constexpr Row extRows[] = {{6, 0, ext1}, {6, 0, ext2}, {6, 0, ext3}, {6, 0, ext4},
                           {5, 0, ext5}, {5, 0, ext6}, {5, 0, ext7}, {6, 0, ext8}};
// Extended has only Inv, since its separate sinh, cosh and tanh keys make a Hyp toggle unneeded.
constexpr Toggle extModifiers[] = {
    {"cbInv2", "Inv",
     QT_TRANSLATE_NOOP("tallybox::keypad", "Inverse functions on the trigonometric keys")}};
constexpr Toggle extAngle[] = {
    {"rdeg2", "Deg", QT_TRANSLATE_NOOP("tallybox::keypad", "Angles in degrees")},
    {"rrad2", "Rad", QT_TRANSLATE_NOOP("tallybox::keypad", "Angles in radians")},
    {"rgrad2", "Grad", QT_TRANSLATE_NOOP("tallybox::keypad", "Angles in gradians")}};
// The Inv box is wider than a key cell, so "Inv" fits; the angle box takes the rest.
constexpr Box extBoxes[] = {{BoxKind::Modifiers, "gbInv2", 5, 54, 6, 0, 1, 6, extModifiers},
                            {BoxKind::Angle, "gbAngle2", 63, 157, 4, 1, 5, 6, extAngle}};

// The entries go Standard, Scientific, Financial, Statistical, Extended; each gives a name and a
// menu caption with its & accelerator, then a lowercase id, panel names, a short tag, two sizes,
// its boxes (empty for three layouts) and its rows. More entries than LayoutCount would not
// compile.
constexpr std::array<Layout, LayoutCount> layouts = {{
    // The names and captions are translated by the window, in its context.
    {QT_TRANSLATE_NOOP("tallybox::TCalculatorDlg", "Standard"),
     QT_TRANSLATE_NOOP("tallybox::TCalculatorDlg", "S&tandard"),
     "standard",
     3,
     "pnlCalcStd",
     "pnlStdDisp",
     "Std",
     285,
     217,
     {},
     stdRows},
    {QT_TRANSLATE_NOOP("tallybox::TCalculatorDlg", "Scientific"),
     QT_TRANSLATE_NOOP("tallybox::TCalculatorDlg", "&Scientific"), "scientific", 2, "pnlCalcSci",
     "pnlSciDisp", "Sci", 385, 249, sciBoxes, sciRows},
    {QT_TRANSLATE_NOOP("tallybox::TCalculatorDlg", "Financial"),
     QT_TRANSLATE_NOOP("tallybox::TCalculatorDlg", "&Financial"),
     "financial",
     1,
     "pnlCalcFin",
     "pnlFinDisp",
     "Fin",
     385,
     217,
     {},
     finRows},
    {QT_TRANSLATE_NOOP("tallybox::TCalculatorDlg", "Statistical"),
     QT_TRANSLATE_NOOP("tallybox::TCalculatorDlg", "St&atistical"),
     "statistical",
     4,
     "pnlCalcStat",
     "pnlStatDisp",
     "Stat",
     409,
     217,
     {},
     statRows},
    {QT_TRANSLATE_NOOP("tallybox::TCalculatorDlg", "Extended"),
     QT_TRANSLATE_NOOP("tallybox::TCalculatorDlg", "&Extended"), "extended", 0, "pnlCalcExt",
     "pnlExtDisp", "Ext", 225, 312, extBoxes, extRows},
}};

} // namespace

// The table has static storage, so the returned reference stays valid for the whole program.
const std::array<Layout, LayoutCount>& Layouts()
{
    return layouts;
}

// Gives each action a fixed lowercase, hyphenated name; the switch names thirteen actions.
std::string_view ActionName(Action action)
{
    switch (action) {
    case Append:
        return "append";
    case DecimalPoint:
        return "decimal-point";
    case ArgumentSeparator:
        return "argument-separator";
    case Function:
        return "function";
    case Clear:
        return "clear";
    case Back:
        return "back";
    case Equals:
        return "equals";
    case SqrtNow:
        return "sqrt-now";
    case InverseNow:
        return "inverse-now";
    case PlusMinus:
        return "plus-minus";
    case StoreX:
        return "store-x";
    case StoreY:
        return "store-y";
    case StoreZ:
        return "store-z";
    }
    // Reached only by a value that matches no case, for example an integer cast to Action; the
    // caller gets an empty view.
    return {};
}

// Returns the colour as "#rrggbb": purple is #800080 and Ext's navy is #000080.
std::string_view ColourName(Colour colour)
{
    switch (colour) {
    case Blue:
        return "#0000ff";
    case Red:
        return "#ff0000";
    case Purple:
        return "#800080";
    case Maroon:
        return "#800000";
    case Black:
        return "#000000";
    case Navy:
        return "#000080";
    }
    // Same fallback as in ActionName: an empty view for a value that matches no case.
    return {};
}

} // namespace tallybox::keypad
