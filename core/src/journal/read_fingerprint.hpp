#pragma once
// What a reader has read of a file, in brief: how many bytes, the first few
// KB and the last few KB of them. A file that still holds these bytes at
// these places is taken to hold everything that was read, so the reader may
// go on where it stopped; any other file (rewritten in place, replaced by
// another, cut short) has to be read again from its start.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velk_core::journal {

class ReadFingerprint {
public:
    static constexpr std::size_t kSpan = 4096;

    // The bytes read next from the file, in order.
    void add(std::string_view bytes);
    void clear() { *this = ReadFingerprint(); }

    // How many bytes were read in all.
    std::uint64_t length() const { return length_; }

    // Whether the open file `fd` is at least `length()` bytes long and holds
    // the first and the last bytes read where they were read. The file
    // position of `fd` is not used.
    bool matches(int fd) const;

private:
    std::array<char, kSpan> head_{};
    std::size_t head_size_ = 0;
    std::array<char, kSpan> tail_{};  // the last bytes read, oldest first
    std::size_t tail_size_ = 0;
    std::uint64_t length_ = 0;
};

}  // namespace velk_core::journal
