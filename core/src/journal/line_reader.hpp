#pragma once
// Reads a file that another process appends to, one complete line at a time.
//
// A line is complete once its line feed is in the file; the bytes after the
// last line feed are kept until the rest of their line arrives, so a line
// that is still being written is never handed out in pieces. Reads take
// large blocks from where the last read stopped, and lines are handed out as
// views into the reader's buffer, without a copy.
//
// A line longer than the reader's limit (its line feed not counted) is not
// kept: it is reported once, as soon as it is known to be too long, and the
// reader drops its bytes and reads on after its line feed. So the buffer
// never holds much more than one line of the greatest length allowed, however
// the file grows.
//
// The reader remembers what it has read (read_fingerprint.hpp), so that it
// can tell whether the file under its name still holds those bytes.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "journal/read_fingerprint.hpp"
#include "journal/regular_file.hpp"
#include "util/result.hpp"
#include "util/unique_fd.hpp"

namespace velk_core::journal {

class LineReader {
public:
    // The size of one read; the buffer grows past it only for longer lines.
    static constexpr std::size_t kBlockSize = 64 * 1024;
    // The longest line a journal may hold, far beyond the few hundred KB of
    // the longest real lines.
    static constexpr std::size_t kMaxLineBytes = 16 * 1024 * 1024;

    enum class Outcome {
        Line,         // `line` holds one complete line, its line feed included
        NoLine,       // no complete line yet; the bytes read so far are kept
        LineTooLong,  // a line over the limit was dropped; reading resumes after its line feed
        ReadError,    // the file could not be read; nothing was consumed
    };

    // How `follow` found the file.
    enum class Continuity {
        ReadOn,       // it holds what was read: reading goes on where it stopped
        StartedOver,  // it does not: reading starts again at its start
    };

    // Opens the regular file read-only at its start (regular_file.hpp).
    static Result<LineReader, FileFailure> open(const std::filesystem::path& path,
                                                std::size_t max_line = kMaxLineBytes);

    // `line` views the reader's buffer; it stays valid until the next call.
    Outcome read_line(std::string_view& line);

    // Follows the file that `path` names now: the open file, or another one
    // put in its place. When that file still holds what was read (however
    // it came there), reading goes on from where it stopped; otherwise the
    // reader starts over at its start and forgets an unfinished line. A path
    // that names no readable regular file leaves the reader on its open file.
    // Before the reader leaves its open file for another one, it calls
    // `leaving`, which may read on from the open file: the lines that remain
    // in it are not the other file's to give.
    Continuity follow(const std::filesystem::path& path, const std::function<void()>& leaving = {});

    // Whether the open file still holds what was read where it was read
    // (read_fingerprint.hpp): only then does what follows it belong to it.
    bool holds_what_was_read() const { return fingerprint_.matches(fd_.get()); }

    // Whether `path` names the open file.
    bool reads_file_at(const std::filesystem::path& path) const;

    // The open file's length now, or nullopt when it cannot be learnt.
    std::optional<std::uint64_t> file_length() const;
    // Reads stop at `length` bytes from the file's start: what lies beyond
    // is not read until the limit is lifted. A line that the limit cuts is
    // kept, unfinished, until then.
    void limit_reads_to(std::uint64_t length) { read_limit_ = length; }
    void lift_read_limit() { read_limit_.reset(); }
    // Reads one block ahead, within the limit, without handing out a line:
    // those bytes are kept as the file holds them now, whatever happens to
    // it before they are read as lines.
    void read_ahead() { (void)read_block(); }

    // Bytes read from the file so far: the position of the next read.
    std::uint64_t offset() const { return fingerprint_.length(); }
    // Bytes of the file handed out as lines or dropped: the start of the
    // next line.
    std::uint64_t position() const { return offset() - (end_ - begin_); }

private:
    LineReader(UniqueFd fd, std::size_t max_line);

    // Makes room at the buffer's end for the next read: forgets what has
    // been handed out, moves an unfinished line to the front, or grows.
    void make_room();
    enum class BlockRead { Read, End, Failed };
    BlockRead read_block();
    void start_over();

    UniqueFd fd_;
    std::size_t max_line_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t begin_ = 0;    // first byte not handed out
    std::size_t scanned_ = 0;  // [begin_, scanned_) holds no line feed
    std::size_t end_ = 0;      // end of the bytes read
    bool skipping_ = false;    // dropping the rest of a line over the limit
    std::optional<std::uint64_t> read_limit_;
    ReadFingerprint fingerprint_;
};

}  // namespace velk_core::journal
