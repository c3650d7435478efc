// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Unit conversion and bit built-ins: one number (as a double) or two 32-bit integers in,
// one number out. Everything runs inside the guard.
#include "functions/Builtins.h"
#include "functions/common/ConversionRoutines.h"

namespace tallybox {

namespace cfu = CommonFunctionsUnit;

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
    Convert(c, cfu::CmFeet);
}
void Fn_cminch(BuiltinCall& c)
{
    Convert(c, cfu::CmInch);
}
void Fn_ctof(BuiltinCall& c)
{
    Convert(c, cfu::CToF);
}
void Fn_ctok(BuiltinCall& c)
{
    Convert(c, cfu::CToK);
}
void Fn_feetcm(BuiltinCall& c)
{
    Convert(c, cfu::FeetCm);
}
void Fn_feetm(BuiltinCall& c)
{
    Convert(c, cfu::FeetM);
}
void Fn_ftoc(BuiltinCall& c)
{
    Convert(c, cfu::FToC);
}
void Fn_galltr(BuiltinCall& c)
{
    Convert(c, cfu::GalLtr);
}
void Fn_incm(BuiltinCall& c)
{
    Convert(c, cfu::InCm);
}
void Fn_kgpound(BuiltinCall& c)
{
    Convert(c, cfu::KgPound);
}
void Fn_kmmile(BuiltinCall& c)
{
    Convert(c, cfu::KmMile);
}
void Fn_ltrgal(BuiltinCall& c)
{
    Convert(c, cfu::LtrGal);
}
void Fn_mfeet(BuiltinCall& c)
{
    Convert(c, cfu::MFeet);
}
void Fn_milekm(BuiltinCall& c)
{
    Convert(c, cfu::MileKm);
}
void Fn_mloz(BuiltinCall& c)
{
    Convert(c, cfu::MlOz);
}
void Fn_ozml(BuiltinCall& c)
{
    Convert(c, cfu::OzMl);
}
void Fn_poundkg(BuiltinCall& c)
{
    Convert(c, cfu::PoundKg);
}
void Fn_sqfeetsqm(BuiltinCall& c)
{
    Convert(c, cfu::SqFeetSqM);
}
void Fn_sqmsqfeet(BuiltinCall& c)
{
    Convert(c, cfu::SqMSqFeet);
}

void Fn_bitsleft(BuiltinCall& c)
{
    Bits(c, cfu::BitsLeft);
}
void Fn_bitsright(BuiltinCall& c)
{
    Bits(c, cfu::BitsRight);
}
void Fn_bitsoff(BuiltinCall& c)
{
    Bits(c, cfu::BitsOff);
}
void Fn_bitson(BuiltinCall& c)
{
    Bits(c, cfu::BitsOn);
}

} // namespace tallybox
