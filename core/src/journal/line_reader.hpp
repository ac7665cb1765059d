#pragma once
// Reads a file that another process appends to, one complete line at a time.
//
// A line is complete once its line feed is in the file; the bytes after the
// last line feed are kept until the rest of their line arrives, so a line
// that is still being written is never handed out in pieces. Reads go
// through a buffer of 8192 bytes from where the last read stopped.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "util/result.hpp"

namespace velk_core::journal {

class LineReader {
public:
    static constexpr std::size_t buffer_size = 8192;

    enum class Outcome {
        Line,       // `line` holds one complete line, its line feed included
        NoLine,     // no complete line yet; the bytes read so far are kept
        ReadError,  // the file could not be read; nothing was consumed
    };

    // Opens the file read-only at its start.
    static Result<LineReader> open(const std::filesystem::path& path);

    LineReader(LineReader&& other) noexcept;
    LineReader& operator=(LineReader&& other) noexcept;
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;
    ~LineReader();

    Outcome read_line(std::string& line);

    // Whether `path` still names the open file (false when the file was
    // removed or replaced by another one under the same name).
    bool is_file_at(const std::filesystem::path& path) const;

    // When the file has become shorter than what was read of it, starts over
    // from its start and forgets the kept bytes of an unfinished line.
    void rewind_if_truncated();

private:
    explicit LineReader(int fd);
    void close();

    int fd_ = -1;
    std::unique_ptr<char[]> buffer_;
    std::size_t begin_ = 0;  // first unread byte of the buffer
    std::size_t end_ = 0;    // end of the bytes in the buffer
    std::string partial_;    // start of an unfinished line, taken out of the buffer
};

}  // namespace velk_core::journal
