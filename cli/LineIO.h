// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// Lines in and out through read(2) and write(2), so that every failure is seen: the
// iostreams would swallow a full disk or a directory given as input.
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace tallybox::cli {

// A failed read or write, with errno; the program stops with status 2.
struct IOFailure
{
    bool reading;
    int error;
    std::string file; // empty: standard input or output
};

// The message of a line over the limit of --max-line-bytes.
[[nodiscard]] std::string LineTooLong(std::size_t bytes);

// Reads the lines of one input. A line longer than the limit, or one that cannot be held in
// memory, is skipped and reported as such; reading goes on with the next line.
class LineReader
{
public:
    enum class Got
    {
        Line,
        TooLong, // SkippedBytes() tells its length
        OutOfMemory,
        End
    };

    static constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);
    explicit LineReader(int fd, std::size_t maxLineBytes = kNoLimit);
    // The next line without its "\n" or "\r\n" (and without a byte-order mark on the first).
    // Throws IOFailure.
    [[nodiscard]] Got Next(std::string& line);
    long LineNumber() const { return lineNumber_; }
    // What the input has given beyond the line read last, and how many reads have filled the
    // buffer so far (a new count: new bytes in it).
    std::string_view Buffered() const { return {buffer_.get() + start_, end_ - start_}; }
    unsigned long Fills() const { return fills_; }
    // Whether the next line is whole in the buffer, so that Next reads nothing.
    bool HoldsLine() const
    {
        return std::memchr(buffer_.get() + start_, '\n', end_ - start_) != nullptr;
    }
    std::size_t SkippedBytes() const { return skipped_; }

private:
    bool Fill(); // false at the end of the input
    void SkipRestOfLine();

    int fd_;
    std::size_t maxLineBytes_;
    std::size_t skipped_ = 0;
    // Not cleared first: a short input never touches most of its pages.
    std::unique_ptr<char[]> buffer_;
    std::size_t start_ = 0, end_ = 0;
    bool ended_ = false;
    long lineNumber_ = 0;
    unsigned long fills_ = 0;
};

// Standard output, buffered in blocks (or by line for a terminal). Throws IOFailure; a
// closed pipe is an IOFailure with EPIPE when SIGPIPE is ignored.
class Output
{
public:
    explicit Output(bool byLine);
    void Line(std::string_view text);
    void Flush();

private:
    std::string pending_;
    bool byLine_;
};

// Reports a read or write failure (a closed pipe quietly); the exit status, 2.
int ReportIOFailure(const IOFailure& failure);

// Writes a text that ends in a newline to standard output at once; the exit status: 0, or 2
// after reporting a failure.
int WriteNow(std::string_view text);

// One line on standard error, prefixed with the program's name; failures are ignored, as
// nothing is left to report them on.
void ReportError(std::string_view message);

} // namespace tallybox::cli
