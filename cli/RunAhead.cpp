// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "cli/RunAhead.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <new>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <system_error>
#include <thread>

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

struct RunAhead::Shared
{
    using Slot = std::optional<Session::Ahead>;
    // Written by one thread and read by the other, each on a line of the cache of its own.
    static constexpr std::size_t kCacheLine = 64;

    explicit Shared(const TccEvalObject& settings)
        : session(ev, Session::Where::Batch)
    {
        ev.ErrorException = true;
        ev.AngleUnit = settings.AngleUnit;
        ev.BoolStyle = settings.BoolStyle;
        ev.Format = settings.Format;
        ev.Limits = settings.Limits;
        ev.CancelFlag = &stop;
    }
    ~Shared()
    {
        if (results)
            std::allocator<Slot>().deallocate(results, room);
    }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

    void RunOffer();

    TccEvalObject ev;
    Session session;
    std::string_view text;   // the lines on offer, each ending in '\n'
    long first = 0;          // the number of the first
    std::uint32_t count = 0; // how many; none: no offer under way
    // The thread's results, from the last line on offer back; room made once, each result
    // made in it as its line is run (so that only the pages used are ever touched).
    Slot* results = nullptr;
    std::uint32_t room = 0;
    cpu_set_t cores{}; // the cores the process may run on
    bool quit = false; // read by the thread after an offer
    // The lines not claimed yet, [front, back) as front << 32 | back: the main thread claims
    // from the front, the thread from the back, a few lines at a time.
    alignas(kCacheLine) std::atomic<std::uint64_t> unclaimed{0};
    // The thread has run every line on offer from this one on.
    alignas(kCacheLine) std::atomic<std::uint32_t> done{0};
    // Offers made (and the last: quit), and offers the thread is through with.
    alignas(kCacheLine) std::atomic<std::uint32_t> offers{0};
    alignas(kCacheLine) std::atomic<std::uint32_t> finished{0};
    alignas(kCacheLine) std::atomic<bool> stop{false}; // the offer under way ends
};

RunAhead::RunAhead(const TccEvalObject& settings)
    : settings_(settings)
{}

RunAhead::~RunAhead()
{
    Finish();
    if (shared_) { // it ends on its own, and with it what it shares
        shared_->quit = true;
        shared_->offers.fetch_add(1, std::memory_order_release);
        shared_->offers.notify_one();
    }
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
        if (!shared_) {
            auto shared = std::make_shared<Shared>(settings_);
            if (::sched_getaffinity(0, sizeof shared->cores, &shared->cores) != 0)
                CPU_ZERO(&shared->cores);
            std::thread thread(&RunAhead::Work, shared);
            // Placed on the main thread's core, as it often is, it would wait there for its
            // turn until the scheduler moved it: it starts on another (and may then go
            // anywhere).
            cpu_set_t others = shared->cores;
            if (const int core = ::sched_getcpu(); core >= 0)
                CPU_CLR(static_cast<unsigned>(core), &others);
            if (CPU_COUNT(&others) > 0)
                ::pthread_setaffinity_np(thread.native_handle(), sizeof others, &others);
            thread.detach();
            shared_ = std::move(shared);
        }
        // Room to spare: the next offer, as long give or take a few lines, finds its pages
        // ready rather than new ones to fault in.
        Shared& s = *shared_;
        if (s.room < lines) {
            const std::uint32_t room = lines + lines / 4;
            Shared::Slot* results = std::allocator<Shared::Slot>().allocate(room);
            if (s.results)
                std::allocator<Shared::Slot>().deallocate(s.results, s.room);
            s.results = results;
            s.room = room;
        }
    } catch (const std::system_error&) { // no thread: the main thread runs them all
        return;
    } catch (const std::bad_alloc&) {
        return;
    }
    Shared& s = *shared_;
    s.text = buffered;
    s.first = line + 1;
    s.count = lines;
    mainUntil_ = 0;
    s.unclaimed.store(Unclaimed(0, lines), std::memory_order_relaxed);
    s.done.store(lines, std::memory_order_relaxed);
    s.stop.store(false, std::memory_order_relaxed);
    s.offers.fetch_add(1, std::memory_order_release);
    s.offers.notify_one();
}

std::optional<Session::Ahead> RunAhead::Take(long line)
{
    if (!shared_ || shared_->count == 0 || line < shared_->first)
        return {};
    Shared& s = *shared_;
    const auto i = static_cast<std::uint64_t>(line - s.first);
    if (i >= s.count) {
        Finish();
        return {};
    }
    if (i < mainUntil_)
        return {};
    for (auto unclaimed = s.unclaimed.load(std::memory_order_relaxed); i < Back(unclaimed);) {
        const auto until =
            static_cast<std::uint32_t>(std::min<std::uint64_t>(i + kClaim, Back(unclaimed)));
        if (s.unclaimed.compare_exchange_weak(unclaimed, Unclaimed(until, Back(unclaimed)),
                                              std::memory_order_relaxed)) {
            mainUntil_ = until;
            return {};
        }
    }
    // The thread's: it is running it, or has.
    for (auto done = s.done.load(std::memory_order_acquire); done > i;
         done = s.done.load(std::memory_order_acquire))
        s.done.wait(done, std::memory_order_acquire);
    return std::move(s.results[s.count - 1 - i]);
}

void RunAhead::Work(std::shared_ptr<Shared> shared) noexcept
{
    Shared& s = *shared;
    for (std::uint32_t seen = 0;;) {
        s.offers.wait(seen, std::memory_order_acquire);
        seen = s.offers.load(std::memory_order_acquire);
        if (s.quit)
            return;
        // The main thread has placed it by the first offer; running, it stays where it is.
        if (seen == 1 && CPU_COUNT(&s.cores) > 0)
            ::pthread_setaffinity_np(::pthread_self(), sizeof s.cores, &s.cores);
        s.RunOffer();
        s.finished.store(seen, std::memory_order_release);
        s.finished.notify_one();
    }
}

void RunAhead::Shared::RunOffer()
{
    std::string line;
    std::size_t end = text.size(); // just past the '\n' of the line to run next
    for (auto claims = unclaimed.load(std::memory_order_relaxed);
         !stop.load(std::memory_order_relaxed);) {
        const std::uint32_t front = Front(claims), back = Back(claims);
        if (back <= front)
            return;
        const std::uint32_t from = back - std::min(back - front, kClaim);
        if (!unclaimed.compare_exchange_weak(claims, Unclaimed(front, from),
                                             std::memory_order_relaxed))
            continue;
        for (std::uint32_t i = back; i-- > from;) {
            // npos + 1: the first line
            const std::size_t start = end >= 2 ? text.rfind('\n', end - 2) + 1 : 0;
            Slot* result = std::construct_at(results + (count - 1 - i));
            try {
                line.assign(text.substr(start, end - 1 - start));
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                *result = session.RunAhead(line);
            } catch (...) { // the main thread runs it in turn
                result->reset();
            }
            end = start;
            done.store(i, std::memory_order_release);
            done.notify_one();
        }
        claims = unclaimed.load(std::memory_order_relaxed);
    }
}

void RunAhead::Finish()
{
    if (!shared_ || shared_->count == 0)
        return;
    Shared& s = *shared_;
    s.stop.store(true, std::memory_order_relaxed);
    const std::uint32_t offer = s.offers.load(std::memory_order_relaxed);
    for (auto finished = s.finished.load(std::memory_order_acquire); finished != offer;
         finished = s.finished.load(std::memory_order_acquire))
        s.finished.wait(finished, std::memory_order_acquire);
    std::destroy_n(s.results, s.count - s.done.load(std::memory_order_relaxed));
    s.count = 0;
}

} // namespace tallybox::cli
