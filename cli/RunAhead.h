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

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <sched.h>
#include <string>
#include <string_view>
#include <thread>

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
    using Slot = std::optional<Session::Ahead>;
    void Work() noexcept; // the thread: each offer in turn
    void RunOffer();

    // Written by one thread and read by the other, each on a line of the cache of its own.
    static constexpr std::size_t kCacheLine = 64;
    // The thread's own, apart from what the main thread reads at every line.
    struct Worker
    {
        Worker(const TccEvalObject& settings, const std::atomic<bool>& stop);
        TccEvalObject ev;
        Session session;
    };
    const TccEvalObject& settings_;
    std::unique_ptr<Worker> worker_; // made with the first offer
    std::string_view text_;          // the lines on offer, each ending in '\n'
    long first_ = 0;                 // the number of the first
    std::uint32_t count_ = 0;        // how many; none: no offer under way
    // The thread's results, from the last line on offer back; room made once, each result
    // made in it as its line is run (so that only the pages used are ever touched).
    Slot* results_ = nullptr;
    std::uint32_t room_ = 0;
    std::uint32_t mainUntil_ = 0; // the main thread's claims end here
    std::thread thread_;
    cpu_set_t cores_{}; // the cores the process may run on
    // The lines not claimed yet, [front, back) as front << 32 | back: the main thread claims
    // from the front, the thread from the back, a few lines at a time.
    alignas(kCacheLine) std::atomic<std::uint64_t> unclaimed_{0};
    // The thread has run every line on offer from this one on.
    alignas(kCacheLine) std::atomic<std::uint32_t> done_{0};
    // Offers made (and the last: quit), and offers the thread is through with.
    alignas(kCacheLine) std::atomic<std::uint32_t> offers_{0};
    alignas(kCacheLine) std::atomic<std::uint32_t> finished_{0};
    alignas(kCacheLine) std::atomic<bool> stop_{false}; // the offer under way ends
    bool quit_ = false;                                 // read by the thread after an offer
};

} // namespace tallybox::cli
