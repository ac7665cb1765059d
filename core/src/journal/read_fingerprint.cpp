#include "journal/read_fingerprint.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace velk_core::journal {

namespace {

// What a file holds at an offset, against what was read there.
enum class Found { Same, Different, Short };

// Short when the file ends before `expected` does.
Found found_at(int fd, std::uint64_t offset, std::string_view expected) {
    std::array<char, ReadFingerprint::kSpan> found;
    std::size_t got = 0;
    while (got < expected.size()) {
        const ssize_t count = ::pread(fd, found.data() + got, expected.size() - got, static_cast<off_t>(offset + got));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return Found::Different;
        if (count == 0) return Found::Short;
        got += static_cast<std::size_t>(count);
    }
    return std::memcmp(found.data(), expected.data(), expected.size()) == 0 ? Found::Same : Found::Different;
}

// Looks at a file cut short after its size was taken are given up.
constexpr int kLooks = 3;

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
    for (int look = 0; look < kLooks; ++look) {
        if (const auto holding = compare_once(fd)) return *holding;
    }
    // Cut short at every look, as a copy onto it does again and again: it
    // is looked at again at its next change.
    return Holding::Beginning;
}

std::optional<Holding> ReadFingerprint::compare_once(int fd) const {
    struct stat metadata {};
    if (::fstat(fd, &metadata) != 0) return Holding::Other;
    const auto size = static_cast<std::uint64_t>(metadata.st_size);
    const std::string_view head(head_.data(), head_size_);
    const std::string_view tail(tail_.data(), tail_size_);
    const std::uint64_t tail_start = length_ - tail_size_;
    // Each end is compared as far as the file reaches: all of it, or the
    // start of it while the file is shorter.
    const auto reach = [&](std::uint64_t start, std::string_view bytes) {
        if (size >= length_) return bytes;
        return bytes.substr(0, static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), size - start)));
    };
    const Found head_found = found_at(fd, 0, reach(0, head));
    const Found tail_found = size <= tail_start ? Found::Same : found_at(fd, tail_start, reach(tail_start, tail));
    // A file cut short since its size was taken: what it holds now is not
    // what was looked at.
    if (head_found == Found::Short || tail_found == Found::Short) return std::nullopt;
    if (head_found != Found::Same || tail_found != Found::Same) return Holding::Other;
    return size >= length_ ? Holding::All : Holding::Beginning;
}

}  // namespace velk_core::journal
