#include "journal/line_reader.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "journal/os_error.hpp"

namespace velk_core::journal {

Result<LineReader> LineReader::open(const std::filesystem::path& path) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return Error{os_error_text(errno)};
    return LineReader(fd);
}

LineReader::LineReader(int fd) : fd_(fd), buffer_(std::make_unique<char[]>(buffer_size)) {}

LineReader::LineReader(LineReader&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      buffer_(std::move(other.buffer_)),
      begin_(std::exchange(other.begin_, 0)),
      end_(std::exchange(other.end_, 0)),
      partial_(std::move(other.partial_)) {}

LineReader& LineReader::operator=(LineReader&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        buffer_ = std::move(other.buffer_);
        begin_ = std::exchange(other.begin_, 0);
        end_ = std::exchange(other.end_, 0);
        partial_ = std::move(other.partial_);
    }
    return *this;
}

LineReader::~LineReader() { close(); }

void LineReader::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

LineReader::Outcome LineReader::read_line(std::string& line) {
    line.clear();
    for (;;) {
        if (begin_ < end_) {
            const char* start = buffer_.get() + begin_;
            const std::size_t available = end_ - begin_;
            const void* feed = std::memchr(start, '\n', available);
            if (feed != nullptr) {
                const std::size_t length = static_cast<const char*>(feed) - start + 1;
                if (partial_.empty()) {
                    line.assign(start, length);
                } else {
                    partial_.append(start, length);
                    line.swap(partial_);
                    partial_.clear();
                }
                begin_ += length;
                return Outcome::Line;
            }
            partial_.append(start, available);
            begin_ = end_ = 0;
        }
        ssize_t count;
        do {
            count = ::read(fd_, buffer_.get(), buffer_size);
        } while (count < 0 && errno == EINTR);
        if (count < 0) return Outcome::ReadError;
        if (count == 0) return Outcome::NoLine;
        begin_ = 0;
        end_ = static_cast<std::size_t>(count);
    }
}

bool LineReader::is_file_at(const std::filesystem::path& path) const {
    struct stat open_file {};
    struct stat named_file {};
    if (::fstat(fd_, &open_file) != 0 || ::stat(path.c_str(), &named_file) != 0) return false;
    return open_file.st_dev == named_file.st_dev && open_file.st_ino == named_file.st_ino;
}

void LineReader::rewind_if_truncated() {
    struct stat open_file {};
    if (::fstat(fd_, &open_file) != 0) return;
    const off_t position = ::lseek(fd_, 0, SEEK_CUR);
    if (position < 0 || open_file.st_size >= position) return;
    if (::lseek(fd_, 0, SEEK_SET) != 0) return;
    begin_ = end_ = 0;
    partial_.clear();
}

}  // namespace velk_core::journal
