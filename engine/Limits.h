// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// What one evaluation may spend, and the failures that end it whatever routine is running:
// out of memory, cancelled by the host, a text or a walk past its limit.
#include "EngineError.h"

#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>

namespace tallybox {

// Every position and every count of tokens (at most two per character) fits an int, and a
// converted token's start and length fit its 30 bits.
inline constexpr std::size_t kMaxExpressionLength = INT_MAX / 2;

// The limits of one evaluation; a host may lower or raise them on its evaluator.
struct EvaluationLimits
{
    std::size_t MaxTextBytes = 100'000'000;     // one text
    std::size_t MaxLiveTextBytes = 256'000'000; // all texts alive at once in one evaluation
    // The work of one evaluation, so that it ends within a second or so: the bytes of text
    // built by & and the text built-ins, and the periods the financial built-ins walk.
    std::uint64_t MaxBuiltTextBytes = 200'000'000;
    std::uint64_t MaxWalkedPeriods = 3'000'000;
};

// A failure that no guard turns into another message. TextTooLong, TooMuchText and
// TooManyPeriods are named after the operator or function by whoever catches them.
class LimitError : public EngineError
{
public:
    enum class Kind
    {
        OutOfMemory,
        Cancelled,
        TextTooLong,
        TooMuchText,
        TooManyPeriods
    };
    LimitError(Kind kind, const std::string& message, int code = 0)
        : EngineError(message, code)
        , kind_(kind)
    {}
    Kind What() const noexcept { return kind_; }

private:
    Kind kind_;
};

[[noreturn]] void RaiseOutOfMemory();

// The meter of the evaluation running on this thread. Loops over texts or periods charge it;
// outside an evaluation every charge passes.
namespace work {

// Fails with "Evaluation cancelled" once the host has set the evaluation's cancel flag.
void CheckCancelled();
// Counts periods walked; past the evaluation's budget it fails (TooManyPeriods).
void ChargePeriods(std::uint64_t periods);
// Counts bytes of text about to be built; past the evaluation's budget it fails (TooMuchText).
void ChargeText(std::uint64_t bytes);

struct Meter
{
    const std::atomic<bool>* cancel = nullptr;
    std::uint64_t periodsLeft = 0;
    std::uint64_t textLeft = 0;
};

// Installs a meter for the evaluation in its scope; a nested scope (a host callback that
// evaluates on another evaluator) has its own and gives the outer one back at its end.
class Scope
{
public:
    Scope(const std::atomic<bool>* cancel, const EvaluationLimits& limits);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    Meter meter_;
    Meter* outer_;
};

} // namespace work

} // namespace tallybox
