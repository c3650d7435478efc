// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The statistical and combinatorial built-ins. The statistical ones read every argument as a
// number into a value list that grows with the call, so any count of values is accepted.
#include "functions/Builtins.h"
#include "functions/CommonFunctionsUnit.h"

#include <vector>

namespace tallybox {

namespace cfu = CommonFunctionsUnit;

namespace {

// The arguments in source order, each rounded to a double; an empty or text argument fails.
std::vector<double> PopValues(BuiltinCall& c)
{
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(c.Count()));
    while (c.Count() > 0)
        values.push_back(c.PopDouble());
    return values;
}

} // namespace

void Fn_avedev(BuiltinCall& c)
{
    c.SetDouble(cfu::AveDev(PopValues(c)));
}
void Fn_average(BuiltinCall& c)
{
    c.SetDouble(cfu::Average(PopValues(c)));
}
void Fn_kurt(BuiltinCall& c)
{
    c.SetDouble(cfu::Kurt(PopValues(c)));
}
void Fn_max(BuiltinCall& c)
{
    c.SetDouble(cfu::Max(PopValues(c)));
}
void Fn_median(BuiltinCall& c)
{
    c.SetDouble(cfu::Median(PopValues(c)));
}
void Fn_min(BuiltinCall& c)
{
    c.SetDouble(cfu::Min(PopValues(c)));
}
void Fn_mode(BuiltinCall& c)
{
    c.SetDouble(cfu::Mode(PopValues(c)));
}
void Fn_stdev(BuiltinCall& c)
{
    c.SetDouble(cfu::Stdev(PopValues(c)));
}
void Fn_stdevp(BuiltinCall& c)
{
    c.SetDouble(cfu::Stdevp(PopValues(c)));
}
void Fn_var(BuiltinCall& c)
{
    c.SetDouble(cfu::Var(PopValues(c)));
}
void Fn_varp(BuiltinCall& c)
{
    c.SetDouble(cfu::Varp(PopValues(c)));
}

void Fn_combin(BuiltinCall& c)
{
    const std::int32_t n = c.PopInteger();
    const std::int32_t k = c.PopInteger();
    c.SetDouble(cfu::Combin(n, k));
}

void Fn_permut(BuiltinCall& c)
{
    const std::int32_t n = c.PopInteger();
    const std::int32_t k = c.PopInteger();
    c.SetDouble(cfu::Permut(n, k));
}

} // namespace tallybox
