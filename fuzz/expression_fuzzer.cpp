// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Any byte string as an expression ends in a result or an EngineError.
#include "engine/EvalObject.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tallybox;
    // The first byte picks the settings, so that every angle unit, bool style and decimal
    // separator gets explored.
    TccEvalObject ev;
    ev.ErrorException = true;
    if (size > 0) {
        ev.AngleUnit = static_cast<TAngleTypes>(data[0] % 3);
        ev.BoolStyle = static_cast<TBoolStyles>((data[0] / 3) % 3);
        if (data[0] & 0x80)
            ev.Format.DecimalSeparator = ',';
        ++data;
        --size;
    }
    // The limits a hundredth of their usual size: the same limits are hit, quickly and
    // within the fuzzer's memory bound, also by the heavy seeds.
    ev.Limits.MaxTextBytes = 1'000'000;
    ev.Limits.MaxLiveTextBytes = 2'560'000;
    ev.Limits.MaxBuiltTextBytes = 2'000'000;
    ev.Limits.MaxWalkedPeriods = 30'000;
    ev.SetVariable("X", Variant::FromText("3"));
    ev.SetVariable("S", Variant::FromText("abc"));
    ev.OnUserFunction = [](TccEvalObject*, const std::string&, const Variant& p, Variant& r) {
        r = Variant::FromText(p.ToText());
    };
    try {
        ev.SetExpression(std::string(reinterpret_cast<const char*>(data), size));
        ev.EvaluateText();
        ev.EvaluateText(); // the cached result
    } catch (const EngineError&) {
    }
    return 0;
}
