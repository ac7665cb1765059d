#include "journal/line_reader.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <utility>

namespace velk_core::journal {

namespace {

// A read smaller than this is not worth a system call while room can be made.
constexpr std::size_t kLeastRead = LineReader::kBlockSize / 4;

bool same_file(const struct stat& a, const struct stat& b) { return key_of(a) == key_of(b); }

}  // namespace

Result<LineReader, FileFailure> LineReader::open(const std::filesystem::path& path, std::size_t max_line) {
    auto opened = open_regular_file(path);
    if (!opened) return std::move(opened).error();
    return LineReader(std::move(opened).value(), max_line);
}

LineReader::LineReader(UniqueFd fd, std::size_t max_line) : fd_(std::move(fd)), max_line_(max_line) {}

LineReader::Outcome LineReader::read_line(std::string_view& line) {
    line = {};
    for (;;) {
        char* const data = buffer_.get();
        // With nothing left to look through (and maybe no buffer yet), read.
        if (skipping_ && end_ > begin_) {
            const void* feed = std::memchr(data + begin_, '\n', end_ - begin_);
            if (feed != nullptr) {
                begin_ = scanned_ = static_cast<const char*>(feed) - data + 1;
                skipping_ = false;
                continue;
            }
            begin_ = scanned_ = end_;
        } else if (!skipping_ && end_ > scanned_) {
            const void* feed = std::memchr(data + scanned_, '\n', end_ - scanned_);
            if (feed != nullptr) {
                const std::size_t next = static_cast<const char*>(feed) - data + 1;
                const std::size_t start = std::exchange(begin_, next);
                scanned_ = next;
                if (next - start - 1 > max_line_) return Outcome::LineTooLong;
                line = std::string_view(data + start, next - start);
                return Outcome::Line;
            }
            scanned_ = end_;
            if (end_ - begin_ > max_line_) {
                // Known to be too long before its end arrives: the bytes go
                // now, and so does the rest of the line when it comes.
                begin_ = scanned_ = end_;
                skipping_ = true;
                return Outcome::LineTooLong;
            }
        }

        switch (read_block()) {
            case BlockRead::Read: break;
            case BlockRead::End: return Outcome::NoLine;
            case BlockRead::Failed: return Outcome::ReadError;
        }
    }
}

LineReader::BlockRead LineReader::read_block() {
    if (!fd_) return BlockRead::Failed;
    make_room();
    std::size_t room = capacity_ - end_;
    if (read_limit_) {
        if (offset() >= *read_limit_) return BlockRead::End;
        room = static_cast<std::size_t>(std::min<std::uint64_t>(room, *read_limit_ - offset()));
    }
    ssize_t count;
    do {
        count = ::read(fd_.get(), buffer_.get() + end_, room);
    } while (count < 0 && errno == EINTR);
    if (count < 0) return BlockRead::Failed;
    if (count == 0) return BlockRead::End;
    fingerprint_.add(std::string_view(buffer_.get() + end_, static_cast<std::size_t>(count)));
    end_ += static_cast<std::size_t>(count);
    return BlockRead::Read;
}

void LineReader::make_room() {
    if (capacity_ == 0) {
        buffer_ = std::make_unique_for_overwrite<char[]>(kBlockSize);
        capacity_ = kBlockSize;
    }
    if (begin_ == end_) {
        begin_ = scanned_ = end_ = 0;
        // A buffer grown for one long line goes back to its usual size; if
        // even that cannot be had, the large one serves on.
        if (capacity_ > kBlockSize) {
            std::unique_ptr<char[]> usual(new (std::nothrow) char[kBlockSize]);
            if (usual) {
                buffer_ = std::move(usual);
                capacity_ = kBlockSize;
            }
        }
        return;
    }
    if (capacity_ - end_ >= kLeastRead) return;
    if (begin_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
        end_ -= begin_;
        scanned_ -= begin_;
        begin_ = 0;
        if (capacity_ - end_ >= kLeastRead) return;
    }
    // An unfinished line fills the buffer. It is at most max_line_ bytes
    // long, so the buffer never grows past that and one block.
    const std::size_t grown = std::min(std::max(2 * capacity_, end_ + kBlockSize), max_line_ + kBlockSize + 1);
    try {
        auto larger = std::make_unique_for_overwrite<char[]>(grown);
        std::memcpy(larger.get(), buffer_.get(), end_);
        buffer_ = std::move(larger);
        capacity_ = grown;
    } catch (const std::bad_alloc&) {
        // The line cannot be held: it is dropped like one over the limit, so
        // reading goes on after it once memory is back.
        begin_ = scanned_ = end_ = 0;
        skipping_ = true;
        throw;
    }
}

bool LineReader::reads_file_at(const std::filesystem::path& path) const {
    struct stat named {};
    struct stat open_file {};
    return ::stat(path.c_str(), &named) == 0 && ::fstat(fd_.get(), &open_file) == 0 && same_file(named, open_file);
}

std::optional<std::uint64_t> LineReader::file_length() const {
    struct stat open_file {};
    if (::fstat(fd_.get(), &open_file) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(open_file.st_size);
}

Holding LineReader::holding() const { return fd_ ? fingerprint_.compare(fd_.get()) : Holding::Other; }

bool LineReader::read_on_in(UniqueFd fd) {
    const auto at = static_cast<off_t>(offset());
    if (::lseek(fd.get(), at, SEEK_SET) != at) return false;
    fd_ = std::move(fd);
    return true;
}

void LineReader::start_over() {
    // A regular file always seeks; should it not, the reader reads on.
    if (!fd_ || ::lseek(fd_.get(), 0, SEEK_SET) != 0) return;
    forget_what_was_read();
}

void LineReader::close() {
    fd_.reset();
    if (begin_ != end_) return;
    buffer_.reset();
    capacity_ = begin_ = scanned_ = end_ = 0;
}

std::optional<FileKey> LineReader::file_key() const {
    struct stat open_file {};
    if (::fstat(fd_.get(), &open_file) != 0) return std::nullopt;
    return key_of(open_file);
}

void LineReader::forget_what_was_read() {
    begin_ = scanned_ = end_ = 0;
    skipping_ = false;
    fingerprint_.clear();
}

}  // namespace velk_core::journal
