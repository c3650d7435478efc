// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "cli/RunAhead.h"

#include <algorithm>
#include <memory>
#include <new>
#include <pthread.h>
#include <sys/resource.h>
#include <system_error>

namespace tallybox::cli {

namespace {

// Fewer lines than this are run sooner than the thread wakes.
constexpr std::uint32_t kMinLines = 256;
// Lines claimed at once: where the two threads meet, one waits for at most this many.
constexpr std::uint32_t kClaim = 16;

bool Unlimited(int resource)
{
    rlimit limit{};
    return ::getrlimit(resource, &limit) == 0 && limit.rlim_cur == RLIM_INFINITY;
}

constexpr std::uint64_t Unclaimed(std::uint32_t front, std::uint32_t back)
{
    return std::uint64_t{front} << 32 | back;
}
constexpr std::uint32_t Front(std::uint64_t unclaimed)
{
    return static_cast<std::uint32_t>(unclaimed >> 32);
}
constexpr std::uint32_t Back(std::uint64_t unclaimed)
{
    return static_cast<std::uint32_t>(unclaimed);
}

} // namespace

RunAhead::Worker::Worker(const TccEvalObject& settings, const std::atomic<bool>& stop)
    : session(ev, Session::Where::Batch)
{
    ev.ErrorException = true;
    ev.AngleUnit = settings.AngleUnit;
    ev.BoolStyle = settings.BoolStyle;
    ev.Format = settings.Format;
    ev.Limits = settings.Limits;
    ev.CancelFlag = &stop;
}

RunAhead::RunAhead(const TccEvalObject& settings)
    : settings_(settings)
{}

RunAhead::~RunAhead()
{
    Finish();
    if (thread_.joinable()) {
        quit_ = true;
        offers_.fetch_add(1, std::memory_order_release);
        offers_.notify_one();
        thread_.join();
    }
    if (results_)
        std::allocator<Slot>().deallocate(results_, room_);
}

bool RunAhead::Helps()
{
    cpu_set_t cores;
    return ::sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 1 &&
           Unlimited(RLIMIT_AS) && Unlimited(RLIMIT_DATA);
}

void RunAhead::Offer(long line, std::string_view buffered)
{
    Finish();
    const auto lastBreak = buffered.rfind('\n');
    if (lastBreak == std::string_view::npos)
        return;
    buffered = buffered.substr(0, lastBreak + 1);
    // An assignment may give True or False another value, which every comparison reads.
    if (buffered.find(":=") != std::string_view::npos)
        return;
    const auto lines = static_cast<std::uint32_t>(std::ranges::count(buffered, '\n'));
    if (lines < kMinLines)
        return;
    try {
        // Room to spare: the next offer, as long give or take a few lines, finds its pages
        // ready rather than new ones to fault in.
        if (room_ < lines) {
            const std::uint32_t room = lines + lines / 4;
            Slot* results = std::allocator<Slot>().allocate(room);
            if (results_)
                std::allocator<Slot>().deallocate(results_, room_);
            results_ = results;
            room_ = room;
        }
        if (!worker_)
            worker_ = std::make_unique<Worker>(settings_, stop_);
        if (!thread_.joinable()) {
            if (::sched_getaffinity(0, sizeof cores_, &cores_) != 0)
                CPU_ZERO(&cores_);
            thread_ = std::thread(&RunAhead::Work, this);
            // Placed on the main thread's core, as it often is, it would wait there for its
            // turn until the scheduler moved it: it starts on another (and may then go
            // anywhere).
            cpu_set_t others = cores_;
            if (const int core = ::sched_getcpu(); core >= 0)
                CPU_CLR(static_cast<unsigned>(core), &others);
            if (CPU_COUNT(&others) > 0)
                ::pthread_setaffinity_np(thread_.native_handle(), sizeof others, &others);
        }
    } catch (const std::system_error&) { // no thread: the main thread runs them all
        return;
    } catch (const std::bad_alloc&) {
        return;
    }
    text_ = buffered;
    first_ = line + 1;
    count_ = lines;
    mainUntil_ = 0;
    unclaimed_.store(Unclaimed(0, lines), std::memory_order_relaxed);
    done_.store(lines, std::memory_order_relaxed);
    stop_.store(false, std::memory_order_relaxed);
    offers_.fetch_add(1, std::memory_order_release);
    offers_.notify_one();
}

std::optional<Session::Ahead> RunAhead::Take(long line)
{
    if (count_ == 0 || line < first_)
        return {};
    const auto i = static_cast<std::uint64_t>(line - first_);
    if (i >= count_) {
        Finish();
        return {};
    }
    if (i < mainUntil_)
        return {};
    for (auto unclaimed = unclaimed_.load(std::memory_order_relaxed); i < Back(unclaimed);) {
        const auto until =
            static_cast<std::uint32_t>(std::min<std::uint64_t>(i + kClaim, Back(unclaimed)));
        if (unclaimed_.compare_exchange_weak(unclaimed, Unclaimed(until, Back(unclaimed)),
                                             std::memory_order_relaxed)) {
            mainUntil_ = until;
            return {};
        }
    }
    // The thread's: it is running it, or has.
    for (auto done = done_.load(std::memory_order_acquire); done > i;
         done = done_.load(std::memory_order_acquire))
        done_.wait(done, std::memory_order_acquire);
    return std::move(results_[count_ - 1 - i]);
}

void RunAhead::Work() noexcept
{
    for (std::uint32_t seen = 0;;) {
        offers_.wait(seen, std::memory_order_acquire);
        seen = offers_.load(std::memory_order_acquire);
        if (quit_)
            return;
        // The main thread has placed it by the first offer; running, it stays where it is.
        if (seen == 1 && CPU_COUNT(&cores_) > 0)
            ::pthread_setaffinity_np(::pthread_self(), sizeof cores_, &cores_);
        RunOffer();
        finished_.store(seen, std::memory_order_release);
        finished_.notify_one();
    }
}

void RunAhead::RunOffer()
{
    std::string line;
    std::size_t end = text_.size(); // just past the '\n' of the line to run next
    for (auto unclaimed = unclaimed_.load(std::memory_order_relaxed);
         !stop_.load(std::memory_order_relaxed);) {
        const std::uint32_t front = Front(unclaimed), back = Back(unclaimed);
        if (back <= front)
            return;
        const std::uint32_t from = back - std::min(back - front, kClaim);
        if (!unclaimed_.compare_exchange_weak(unclaimed, Unclaimed(front, from),
                                              std::memory_order_relaxed))
            continue;
        for (std::uint32_t i = back; i-- > from;) {
            // npos + 1: the first line
            const std::size_t start = end >= 2 ? text_.rfind('\n', end - 2) + 1 : 0;
            Slot* result = std::construct_at(results_ + (count_ - 1 - i));
            try {
                line.assign(text_.substr(start, end - 1 - start));
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                *result = worker_->session.RunAhead(line);
            } catch (...) { // the main thread runs it in turn
                result->reset();
            }
            end = start;
            done_.store(i, std::memory_order_release);
            done_.notify_one();
        }
        unclaimed = unclaimed_.load(std::memory_order_relaxed);
    }
}

void RunAhead::Finish()
{
    if (count_ == 0)
        return;
    stop_.store(true, std::memory_order_relaxed);
    const std::uint32_t offer = offers_.load(std::memory_order_relaxed);
    for (auto finished = finished_.load(std::memory_order_acquire); finished != offer;
         finished = finished_.load(std::memory_order_acquire))
        finished_.wait(finished, std::memory_order_acquire);
    std::destroy_n(results_, count_ - done_.load(std::memory_order_relaxed));
    count_ = 0;
}

} // namespace tallybox::cli
