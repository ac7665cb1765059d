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
// can tell how a file stands to those bytes, and it keeps that, with an
// unfinished last line, while its file is closed: reading can go on in the
// same file opened again, or in a copy of it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "journal/file_identity.hpp"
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
        ReadError,    // the file could not be read (or is closed); nothing was consumed
    };

    // Opens the regular file read-only at its start (regular_file.hpp).
    static Result<LineReader, FileFailure> open(const std::filesystem::path& path,
                                                std::size_t max_line = kMaxLineBytes);
    // Reads the regular file `fd`, opened at its start.
    static LineReader over(UniqueFd fd, std::size_t max_line = kMaxLineBytes) {
        return LineReader(std::move(fd), max_line);
    }
    // A closed reader that takes the first `length` bytes of its file as
    // read: a file that could not be opened, whose bytes so far are history.
    static LineReader closed_after(std::uint64_t length) {
        LineReader reader(UniqueFd(), kMaxLineBytes);
        reader.fingerprint_.skip(length);
        return reader;
    }

    // `line` views the reader's buffer; it stays valid until the next call.
    Outcome read_line(std::string_view& line);

    // How the open file stands to what was read; a closed reader's file
    // holds something else.
    Holding holding() const;
    // How the open file `fd` stands to what was read.
    Holding holding_of(int fd) const { return fingerprint_.compare(fd); }
    // Whether it has seen bytes of its file that tell it from another.
    bool knows_its_file() const { return fingerprint_.seen(); }

    // Reads `fd` from now on, from where reading stopped; `fd` holds what
    // was read (the same file opened again, or a copy of it). Fails, keeping
    // the reader as it was, when `fd` cannot be positioned there.
    bool read_on_in(UniqueFd fd);
    // Forgets what was read, an unfinished line too, and reads the open
    // file again from its start.
    void start_over();
    // Closes the file; what was read, and an unfinished last line, are kept.
    void close();
    bool is_open() const { return static_cast<bool>(fd_); }

    // Whether `path` names the open file.
    bool reads_file_at(const std::filesystem::path& path) const;
    // Which file is open, when it can be learnt.
    std::optional<FileKey> file_key() const;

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
    void forget_what_was_read();

    UniqueFd fd_;
    std::size_t max_line_;
    // Made at the first read, and let go while the file is closed with no
    // unfinished line in it.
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
