// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// Lines run ahead of their turn on a second core. Most lines of a batch depend on nothing an
// earlier line leaves: while the main thread works through what the input holds already from
// the front, a thread of its own runs such lines from the back on an evaluator of its own;
// where the two meet, the main thread takes the thread's results in order. Nothing is read
// that the input has not given, so a line that arrives alone is answered as soon as it comes.
#include "cli/Session.h"
#include "engine/EvalObject.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tallybox::cli {

class RunAhead
{
public:
    // Runs lines with the settings of the main thread's evaluator, which outlives it.
    explicit RunAhead(const TccEvalObject& settings);
    ~RunAhead();
    RunAhead(const RunAhead&) = delete;
    RunAhead& operator=(const RunAhead&) = delete;

    // Whether a second thread can help: the process may run on two cores or more, and is
    // under no limit of memory (a line that passes alone must not fail for the room the other
    // thread took).
    static bool Helps();

    // After line number `line` was read, with `buffered` what the input holds beyond it:
    // offers its whole lines to the thread when there are enough and none assigns. The thread
    // reads them where they are, until the offer ends.
    void Offer(long line, std::string_view buffered);
    // Ends the offer under way (the thread stops at once), before its bytes change.
    void Finish();
    // That line's result when the thread ran it (waiting for it); nothing when the main
    // thread is to run it.
    [[nodiscard]] std::optional<Session::Ahead> Take(long line);

private:
    // All the thread reads; the thread keeps it for as long as it runs, so that it is never
    // waited for at the end (waking it to end it cost as much as a long line).
    struct Shared;
    static void Work(std::shared_ptr<Shared> shared) noexcept;

    const TccEvalObject& settings_;
    std::shared_ptr<Shared> shared_; // made with the thread, at the first offer
    std::uint32_t mainUntil_ = 0;    // the main thread's claims end here
};

} // namespace tallybox::cli
