#include "journal/read_fingerprint.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace velk_core::journal {

namespace {

// Whether the file holds exactly `expected` at `offset`.
bool holds_at(int fd, std::uint64_t offset, std::string_view expected) {
    std::array<char, ReadFingerprint::kSpan> found;
    std::size_t got = 0;
    while (got < expected.size()) {
        const ssize_t count = ::pread(fd, found.data() + got, expected.size() - got, static_cast<off_t>(offset + got));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        got += static_cast<std::size_t>(count);
    }
    return std::memcmp(found.data(), expected.data(), expected.size()) == 0;
}

}  // namespace

void ReadFingerprint::add(std::string_view bytes) {
    length_ += bytes.size();
    const std::size_t to_head = std::min(kSpan - head_size_, bytes.size());
    std::memcpy(head_.data() + head_size_, bytes.data(), to_head);
    head_size_ += to_head;

    if (bytes.size() >= kSpan) {
        std::memcpy(tail_.data(), bytes.data() + bytes.size() - kSpan, kSpan);
        tail_size_ = kSpan;
        return;
    }
    const std::size_t kept = std::min(tail_size_, kSpan - bytes.size());
    std::memmove(tail_.data(), tail_.data() + tail_size_ - kept, kept);
    std::memcpy(tail_.data() + kept, bytes.data(), bytes.size());
    tail_size_ = kept + bytes.size();
}

Holding ReadFingerprint::compare(int fd) const {
    struct stat metadata {};
    if (::fstat(fd, &metadata) != 0) return Holding::Other;
    const auto size = static_cast<std::uint64_t>(metadata.st_size);
    const std::string_view head(head_.data(), head_size_);
    const std::string_view tail(tail_.data(), tail_size_);
    const std::uint64_t tail_start = length_ - tail_size_;
    if (size >= length_) {
        return holds_at(fd, 0, head) && holds_at(fd, tail_start, tail) ? Holding::All : Holding::Other;
    }
    // Shorter: each end is compared as far as the file reaches.
    const auto reach = [&](std::uint64_t start, std::string_view bytes) {
        return bytes.substr(0, static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), size - start)));
    };
    const bool head_holds = holds_at(fd, 0, reach(0, head));
    const bool tail_holds = size <= tail_start || holds_at(fd, tail_start, reach(tail_start, tail));
    return head_holds && tail_holds ? Holding::Beginning : Holding::Other;
}

}  // namespace velk_core::journal
