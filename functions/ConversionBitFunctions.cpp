// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Unit conversion and bit built-ins: one number (as a double) or two 32-bit integers in,
// one number out. Everything runs inside the guard.
#include "functions/Builtins.h"
#include "functions/common/ConversionRoutines.h"

namespace tallybox {

namespace CF = CommonFunctionsUnit;

namespace {

void Convert(BuiltinCall& c, double (*routine)(double))
{
    c.SetDouble(routine(c.PopDouble()));
}

void Bits(BuiltinCall& c, std::int32_t (*routine)(std::int32_t, std::int32_t))
{
    const std::int32_t value = c.PopInteger();
    const std::int32_t n = c.PopInteger();
    c.SetInteger(routine(value, n));
}

} // namespace

void Fn_cmfeet(BuiltinCall& c)
{
    Convert(c, CF::CmFeet);
}
void Fn_cminch(BuiltinCall& c)
{
    Convert(c, CF::CmInch);
}
void Fn_ctof(BuiltinCall& c)
{
    Convert(c, CF::CToF);
}
void Fn_ctok(BuiltinCall& c)
{
    Convert(c, CF::CToK);
}
void Fn_feetcm(BuiltinCall& c)
{
    Convert(c, CF::FeetCm);
}
void Fn_feetm(BuiltinCall& c)
{
    Convert(c, CF::FeetM);
}
void Fn_ftoc(BuiltinCall& c)
{
    Convert(c, CF::FToC);
}
void Fn_galltr(BuiltinCall& c)
{
    Convert(c, CF::GalLtr);
}
void Fn_incm(BuiltinCall& c)
{
    Convert(c, CF::InCm);
}
void Fn_kgpound(BuiltinCall& c)
{
    Convert(c, CF::KgPound);
}
void Fn_kmmile(BuiltinCall& c)
{
    Convert(c, CF::KmMile);
}
void Fn_ltrgal(BuiltinCall& c)
{
    Convert(c, CF::LtrGal);
}
void Fn_mfeet(BuiltinCall& c)
{
    Convert(c, CF::MFeet);
}
void Fn_milekm(BuiltinCall& c)
{
    Convert(c, CF::MileKm);
}
void Fn_mloz(BuiltinCall& c)
{
    Convert(c, CF::MlOz);
}
void Fn_ozml(BuiltinCall& c)
{
    Convert(c, CF::OzMl);
}
void Fn_poundkg(BuiltinCall& c)
{
    Convert(c, CF::PoundKg);
}
void Fn_sqfeetsqm(BuiltinCall& c)
{
    Convert(c, CF::SqFeetSqM);
}
void Fn_sqmsqfeet(BuiltinCall& c)
{
    Convert(c, CF::SqMSqFeet);
}

void Fn_bitsleft(BuiltinCall& c)
{
    Bits(c, CF::BitsLeft);
}
void Fn_bitsright(BuiltinCall& c)
{
    Bits(c, CF::BitsRight);
}
void Fn_bitsoff(BuiltinCall& c)
{
    Bits(c, CF::BitsOff);
}
void Fn_bitson(BuiltinCall& c)
{
    Bits(c, CF::BitsOn);
}

} // namespace tallybox
