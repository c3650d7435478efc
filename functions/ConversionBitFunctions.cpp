// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Unit conversion and bit built-ins: one number (as a double) or two 32-bit integers in,
// one number out, each row naming its routine.
#include "functions/Apply.h"
#include "functions/CommonFunctionsUnit.h"

namespace tallybox {

namespace cfu = CommonFunctionsUnit;

namespace {

// The rows of this family, in the order the lists show them.
constexpr BuiltinRow kRows[] = {
    {"cmfeet", Exactly(1), 600, Apply<cfu::CmFeet>, Family::Conversion, "cmfeet(x)",
     "Centimetres to feet.", "cmfeet(30.48)", "1"},
    {"cminch", Exactly(1), 601, Apply<cfu::CmInch>, Family::Conversion, "cminch(x)",
     "Centimetres to inches.", "cminch(2.54)", "1"},
    {"ctof", Exactly(1), 602, Apply<cfu::CToF>, Family::Conversion, "ctof(x)",
     "Degrees Celsius to degrees Fahrenheit.", "ctof(100)", "212"},
    {"ctok", Exactly(1), 603, Apply<cfu::CToK>, Family::Conversion, "ctok(x)",
     "Degrees Celsius to kelvins (adds 273).", "ctok(0)", "273"},
    {"feetcm", Exactly(1), 604, Apply<cfu::FeetCm>, Family::Conversion, "feetcm(x)",
     "Feet to centimetres.", "feetcm(1)", "30.48"},
    {"feetm", Exactly(1), 605, Apply<cfu::FeetM>, Family::Conversion, "feetm(x)", "Feet to metres.",
     "feetm(1)", "0.3048"},
    {"ftoc", Exactly(1), 606, Apply<cfu::FToC>, Family::Conversion, "ftoc(x)",
     "Degrees Fahrenheit to degrees Celsius.", "ftoc(212)", "100"},
    {"galltr", Exactly(1), 607, Apply<cfu::GalLtr>, Family::Conversion, "galltr(x)",
     "Imperial gallons to litres.", "galltr(1)", "4.54609"},
    {"incm", Exactly(1), 608, Apply<cfu::InCm>, Family::Conversion, "incm(x)",
     "Inches to centimetres.", "incm(1)", "2.54"},
    {"kgpound", Exactly(1), 609, Apply<cfu::KgPound>, Family::Conversion, "kgpound(x)",
     "Kilograms to pounds (times 2.2).", "kgpound(1)", "2.2"},
    {"kmmile", Exactly(1), 610, Apply<cfu::KmMile>, Family::Conversion, "kmmile(x)",
     "Kilometres to miles (times 0.62138).", "kmmile(1)", "0.62138"},
    {"ltrgal", Exactly(1), 611, Apply<cfu::LtrGal>, Family::Conversion, "ltrgal(x)",
     "Litres to imperial gallons.", "ltrgal(4.54609)", "1"},
    {"mfeet", Exactly(1), 612, Apply<cfu::MFeet>, Family::Conversion, "mfeet(x)", "Metres to feet.",
     "mfeet(1)", "3.28083989501312"},
    {"milekm", Exactly(1), 613, Apply<cfu::MileKm>, Family::Conversion, "milekm(x)",
     "Miles to kilometres.", "milekm(1)", "1.60932118832277"},
    {"mloz", Exactly(1), 614, Apply<cfu::MlOz>, Family::Conversion, "mloz(x)",
     "Millilitres to fluid ounces.", "mloz(28.4)", "1"},
    {"ozml", Exactly(1), 615, Apply<cfu::OzMl>, Family::Conversion, "ozml(x)",
     "Fluid ounces to millilitres.", "ozml(1)", "28.4"},
    {"poundkg", Exactly(1), 616, Apply<cfu::PoundKg>, Family::Conversion, "poundkg(x)",
     "Pounds to kilograms.", "poundkg(1)", "0.454545454545455"},
    {"sqfeetsqm", Exactly(1), 617, Apply<cfu::SqFeetSqM>, Family::Conversion, "sqfeetsqm(x)",
     "Square feet to square metres.", "sqfeetsqm(10.76391)", "1"},
    {"sqmsqfeet", Exactly(1), 618, Apply<cfu::SqMSqFeet>, Family::Conversion, "sqmsqfeet(x)",
     "Square metres to square feet.", "sqmsqfeet(1)", "10.76391"},
    {"bitsleft", Exactly(2), 700, Apply<cfu::BitsLeft>, Family::Bits, "bitsleft(value, n)",
     "Shifts the bits of value n places to the left, n taken modulo 32. A 1 reaching bit 32 makes "
     "the result negative.",
     "bitsleft(1, 4)", "16"},
    {"bitsright", Exactly(2), 701, Apply<cfu::BitsRight>, Family::Bits, "bitsright(value, n)",
     "Shifts the bits n places to the right, zeros entering at the top.", "bitsright(16, 4)", "1"},
    {"bitsoff", Exactly(2), 702, Apply<cfu::BitsOff>, Family::Bits, "bitsoff(value, n)",
     "The value with bit n (1 to 32) cleared; any other n leaves the value unchanged.",
     "bitsoff(255, 8)", "127"},
    {"bitson", Exactly(2), 703, Apply<cfu::BitsOn>, Family::Bits, "bitson(value, n)",
     "The value with bit n (1 to 32) set; any other n leaves the value unchanged.", "bitson(0, 8)",
     "128"},
};

} // namespace

// The returned span views kRows, a constant array with static storage, so it stays valid for the
// whole run and keeps the rows in the order written above. The conversion rows take Exactly(1)
// argument entry and the bit rows Exactly(2); the row's code travels with the parameter-mismatch
// error, 600 to 618 for conversions and 700 to 703 for bits. No row sets label or guardLabel, so
// each row falls back to the default error label of its name in capitals with a full stop.
std::span<const BuiltinRow> ConversionBitBuiltins()
{
    // Each expected text is what its example should give; the bit ones follow from numbering bits
    // 1 to 32 from the lowest. bitsoff(255, 8) clears the 128 bit of 11111111 and leaves 127,
    // bitson(0, 8) sets that bit to give 128, bitsleft(1, 4) moves 1 up four places to 16, and
    // bitsright(16, 4) moves it back to 1. Routines enter through Apply, so changing a routine's
    // parameter or return types changes how its arguments are read and its result written with no
    // edit to its row.
    return kRows;
}

} // namespace tallybox
