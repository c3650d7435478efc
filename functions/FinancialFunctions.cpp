// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The financial built-ins: each pops its arguments in source order (numbers as doubles,
// counts and switches as 32-bit integers) and hands them to its routine.
#include "functions/Builtins.h"
#include "functions/CommonFunctionsUnit.h"

namespace tallybox {

namespace cfu = CommonFunctionsUnit;

void Fn_db(BuiltinCall& c)
{
    const double cost = c.PopDouble();
    const double salvage = c.PopDouble();
    const std::int32_t life = c.PopInteger();
    const std::int32_t period = c.PopInteger();
    const std::int32_t month = c.PopInteger();
    c.SetDouble(cfu::Db(cost, salvage, life, period, month));
}

void Fn_ddb(BuiltinCall& c)
{
    const double cost = c.PopDouble();
    const double salvage = c.PopDouble();
    const std::int32_t life = c.PopInteger();
    const std::int32_t period = c.PopInteger();
    const double factor = c.PopDouble();
    c.SetDouble(cfu::Ddb(cost, salvage, life, period, factor));
}

void Fn_fv(BuiltinCall& c)
{
    const double rate = c.PopDouble();
    const std::int32_t nper = c.PopInteger();
    const double pmt = c.PopDouble();
    const double pv = c.PopDouble();
    const std::int32_t type = c.PopInteger();
    c.SetDouble(cfu::Fv(rate, nper, pmt, pv, type));
}

void Fn_pmt(BuiltinCall& c)
{
    const double rate = c.PopDouble();
    const std::int32_t nper = c.PopInteger();
    const double pv = c.PopDouble();
    const double fv = c.PopDouble();
    const std::int32_t type = c.PopInteger();
    c.SetDouble(cfu::Pmt(rate, nper, pv, fv, type));
}

void Fn_ppmt(BuiltinCall& c)
{
    const double rate = c.PopDouble();
    const std::int32_t per = c.PopInteger();
    const std::int32_t nper = c.PopInteger();
    const double pv = c.PopDouble();
    const double fv = c.PopDouble();
    const std::int32_t type = c.PopInteger();
    c.SetDouble(cfu::Ppmt(rate, per, nper, pv, fv, type));
}

void Fn_ipmt(BuiltinCall& c)
{
    const double rate = c.PopDouble();
    const std::int32_t per = c.PopInteger();
    const std::int32_t nper = c.PopInteger();
    const double pv = c.PopDouble();
    const double fv = c.PopDouble();
    const std::int32_t type = c.PopInteger();
    c.SetDouble(cfu::Ipmt(rate, per, nper, pv, fv, type));
}

void Fn_nper(BuiltinCall& c)
{
    const double rate = c.PopDouble();
    const double pmt = c.PopDouble();
    const double pv = c.PopDouble();
    const double fv = c.PopDouble();
    const std::int32_t type = c.PopInteger();
    c.SetDouble(cfu::Nper(rate, pmt, pv, fv, type));
}

void Fn_pv(BuiltinCall& c)
{
    const double rate = c.PopDouble();
    const std::int32_t nper = c.PopInteger();
    const double pmt = c.PopDouble();
    const double fv = c.PopDouble();
    const std::int32_t type = c.PopInteger();
    c.SetDouble(cfu::Pv(rate, nper, pmt, fv, type));
}

void Fn_rate(BuiltinCall& c)
{
    const std::int32_t nper = c.PopInteger();
    const double pmt = c.PopDouble();
    const double pv = c.PopDouble();
    const double fv = c.PopDouble();
    const std::int32_t type = c.PopInteger();
    const double guess = c.PopDouble(); // not used, but it must be a number
    c.SetDouble(cfu::Rate(nper, pmt, pv, fv, type, guess));
}

void Fn_sln(BuiltinCall& c)
{
    const double cost = c.PopDouble();
    const double salvage = c.PopDouble();
    const std::int32_t life = c.PopInteger();
    c.SetDouble(cfu::Sln(cost, salvage, life));
}

void Fn_syd(BuiltinCall& c)
{
    const double cost = c.PopDouble();
    const double salvage = c.PopDouble();
    const std::int32_t life = c.PopInteger();
    const std::int32_t period = c.PopInteger();
    c.SetDouble(cfu::Syd(cost, salvage, life, period));
}

void Fn_vdb(BuiltinCall& c)
{
    const double cost = c.PopDouble();
    const double salvage = c.PopDouble();
    const std::int32_t life = c.PopInteger();
    const std::int32_t start = c.PopInteger();
    const std::int32_t end = c.PopInteger();
    const double factor = c.PopDouble();
    const std::int32_t noSwitch = c.PopInteger();
    c.SetDouble(cfu::Vdb(cost, salvage, life, start, end, factor, noSwitch));
}

} // namespace tallybox
