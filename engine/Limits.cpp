// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "Limits.h"

#include "FigConstants.h"

namespace tallybox {

void RaiseOutOfMemory()
{
    throw LimitError(LimitError::Kind::OutOfMemory, FigConstants::OutOfMemory);
}

namespace work {

namespace {
// Per thread, so evaluations on different threads meter separately; null outside any Scope, which
// lets every charge pass.
thread_local Meter* current = nullptr;
} // namespace

Scope::Scope(const std::atomic<bool>* cancel, const EvaluationLimits& limits)
    : meter_{cancel, limits.MaxWalkedPeriods, limits.MaxBuiltTextBytes}
    , outer_(current)
{
    // The outer meter is kept in outer_ first, so nested scopes stack on the thread.
    current = &meter_;
}

Scope::~Scope()
{
    // Restores the enclosing meter, so scopes must end in reverse order of creation.
    current = outer_;
}

void CheckCancelled()
{
    if (current && current->cancel && current->cancel->load(std::memory_order_relaxed))
        throw LimitError(LimitError::Kind::Cancelled, FigConstants::EvaluationCancelled);
}

void ChargePeriods(std::uint64_t periods)
{
    if (!current)
        return;
    // Each charge also polls cancellation, so loops that charge stop once the host cancels.
    CheckCancelled();
    // Compared before subtracting, so the unsigned budget never wraps: with 5 left, charging 6
    // throws and 5 stay left.
    if (periods > current->periodsLeft)
        throw LimitError(LimitError::Kind::TooManyPeriods, FigConstants::TooManyPeriods);
    current->periodsLeft -= periods;
}

void ChargeText(std::uint64_t bytes)
{
    if (!current)
        return;
    CheckCancelled();
    if (bytes > current->textLeft)
        throw LimitError(LimitError::Kind::TooMuchText, FigConstants::TooMuchTextFunction);
    current->textLeft -= bytes;
}

} // namespace work

} // namespace tallybox
