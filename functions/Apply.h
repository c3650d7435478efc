// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// The built-in made of a routine that takes plain values: Apply<cfu::Fv> reads the arguments
// in source order by the routine's parameter types and writes its result by its return type,
// so a table row names the routine and nothing is written twice.
#include "functions/Builtins.h"

#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace tallybox {

namespace applying {

// How an argument is read for a parameter of type T: the conversions of BuiltinCall.
template <typename T> struct Argument;

template <> struct Argument<double> // TokenToFloat rounded to a double
{
    using Type = double;
    static Type Pop(BuiltinCall& c) { return c.PopDouble(); }
};

template <> struct Argument<long double> // TokenToFloat, as read
{
    using Type = long double;
    static Type Pop(BuiltinCall& c) { return c.PopExtended(); }
};

template <> struct Argument<std::int32_t> // TokenToInteger
{
    using Type = std::int32_t;
    static Type Pop(BuiltinCall& c) { return c.PopInteger(); }
};

template <> struct Argument<const std::string&> // TokenToText
{
    using Type = std::string;
    static Type Pop(BuiltinCall& c) { return c.PopText(); }
};

// Every argument left, each rounded to a double: the value lists of the statistics.
template <> struct Argument<std::span<const double>>
{
    using Type = std::vector<double>;
    static Type Pop(BuiltinCall& c)
    {
        Type values;
        values.reserve(static_cast<std::size_t>(c.Count()));
        while (c.Count() > 0)
            values.push_back(c.PopDouble());
        return values;
    }
};

// How a result of each type is written.
inline void Set(BuiltinCall& c, double v)
{
    c.SetDouble(v);
}
inline void Set(BuiltinCall& c, long double v)
{
    c.SetExtended(v);
}
inline void Set(BuiltinCall& c, std::int32_t v)
{
    c.SetInteger(v);
}
inline void Set(BuiltinCall& c, std::string v)
{
    c.SetText(std::move(v));
}

template <typename R, typename... P> void Run(BuiltinCall& c, R (*routine)(P...))
{
    // A braced list reads its elements in order: the arguments are popped in source order.
    std::tuple<typename Argument<P>::Type...> arguments{Argument<P>::Pop(c)...};
    Set(c, std::apply(routine, arguments));
}

} // namespace applying

template <auto Routine> void Apply(BuiltinCall& c)
{
    applying::Run(c, Routine);
}

} // namespace tallybox
