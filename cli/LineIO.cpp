// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "cli/LineIO.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <string>
#include <sys/uio.h>
#include <unistd.h>

namespace tallybox::cli {

namespace {

// Both the size of the read buffer and the amount of pending output at which Output flushes.
constexpr std::size_t kBlock = 64 * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void WriteAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        // An interrupted write is tried again; a partial write drops what was written and loops on
        // the rest.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw IOFailure{false, errno, {}};
        data.remove_prefix(static_cast<std::size_t>(n));
    }
}

} // namespace

std::string LineTooLong(std::size_t bytes)
{
    return "line too long (" + std::to_string(bytes) + " bytes)";
}

LineReader::LineReader(int fd, std::size_t maxLineBytes)
    : fd_(fd)
    , maxLineBytes_(maxLineBytes)
    , buffer_(std::make_unique_for_overwrite<char[]>(kBlock))
{}

bool LineReader::Fill()
{
    if (ended_)
        return false;
    // The buffer is refilled from its start, so it is only called once the buffered bytes are used
    // up or skipped.
    start_ = end_ = 0;
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.get(), kBlock);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw IOFailure{true, errno, {}};
        end_ = static_cast<std::size_t>(n);
        // A zero-byte read marks the end; later calls return false without reading again.
        ended_ = n == 0;
        ++fills_;
        return !ended_;
    }
}

// Counts what it skips into skipped_.
void LineReader::SkipRestOfLine()
{
    for (;;) {
        // The discarded bytes, without the newline, are added to skipped_.
        if (const void* nl = std::memchr(buffer_.get() + start_, '\n', end_ - start_)) {
            const auto at = static_cast<std::size_t>(static_cast<const char*>(nl) - buffer_.get());
            skipped_ += at - start_;
            start_ = at + 1;
            return;
        }
        skipped_ += end_ - start_;
        start_ = end_;
        if (!Fill())
            return;
    }
}

LineReader::Got LineReader::Next(std::string& line)
{
    line.clear();
    // End comes only when nothing is buffered and nothing more can be read, so a last line without
    // a newline is still returned.
    if (start_ == end_ && !Fill())
        return Got::End;
    ++lineNumber_;
    try {
        for (;;) {
            const char* from = buffer_.get() + start_;
            const std::size_t size = end_ - start_;
            const void* nl = std::memchr(from, '\n', size);
            const std::size_t length =
                nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - from) : size;
            // line.size() never exceeds the limit, so the subtraction cannot wrap; with limit 10,
            // 6 bytes held and a 5-byte piece, 5 > 4 and the line is skipped.
            if (length > maxLineBytes_ - line.size()) {
                skipped_ = line.size();
                // Swapping with an empty string gives back the line's memory, not only its length.
                std::string().swap(line);
                SkipRestOfLine();
                return Got::TooLong;
            }
            line.append(from, length);
            start_ += nl ? length + 1 : length;
            if (nl || !Fill())
                break;
        }
    } catch (const std::bad_alloc&) {
        std::string().swap(line);
        // A line that could not be held reports no skipped length of its own; only the rest that
        // is skipped counts.
        skipped_ = 0;
        SkipRestOfLine();
        return Got::OutOfMemory;
    }
    // The "\r" is removed only after the whole line is joined, so a "\r\n" split between two reads
    // is still handled.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (lineNumber_ == 1 && std::string_view(line).starts_with(kByteOrderMark))
        line.erase(0, kByteOrderMark.size());
    return Got::Line;
}

Output::Output(bool byLine)
    : byLine_(byLine)
{
    pending_.reserve(kBlock + 4096);
}

void Output::Line(std::string_view text)
{
    // Pending text is flushed first to keep the order; the newline is queued and goes out with the
    // next flush.
    if (text.size() >= kBlock) { // a long text goes out as it is, never copied
        Flush();
        WriteAll(STDOUT_FILENO, text);
        pending_.push_back('\n');
        return;
    }
    pending_.append(text);
    pending_.push_back('\n');
    // Line mode sends each line at once; block mode waits for a full block.
    if (byLine_ || pending_.size() >= kBlock)
        Flush();
}

void Output::Flush()
{
    try {
        WriteAll(STDOUT_FILENO, pending_);
    } catch (const IOFailure&) {
        // The pending text is dropped even when the write fails.
        pending_.clear(); // the same text is never written twice
        throw;
    }
    pending_.clear();
}

int ReportIOFailure(const IOFailure& f)
{
    constexpr int kTrouble = 2;
    // A reader that went away (SIGPIPE ignored) is no error worth a message.
    if (!f.reading && f.error == EPIPE)
        return kTrouble;
    std::string message = f.reading ? "read error: " : "write error: ";
    message += f.file.empty() ? (f.reading ? "standard input" : "standard output") : f.file;
    message += ": ";
    ReportError(message + std::strerror(f.error));
    return kTrouble;
}

int WriteNow(std::string_view text)
{
    try {
        WriteAll(STDOUT_FILENO, text);
        return 0;
    } catch (const IOFailure& f) {
        return ReportIOFailure(f);
    }
}

void ReportError(std::string_view message)
{
    // One write, no allocation: this also reports running out of memory.
    static constexpr std::string_view kPrefix = "tallybox-eval: ";
    iovec parts[] = {{const_cast<char*>(kPrefix.data()), kPrefix.size()},
                     {const_cast<char*>(message.data()), message.size()},
                     {const_cast<char*>("\n"), 1}};
    // Retried only when interrupted; any other failure, or a partial write, is left as it is.
    while (::writev(STDERR_FILENO, parts, 3) < 0 && errno == EINTR) {
    }
}

} // namespace tallybox::cli
