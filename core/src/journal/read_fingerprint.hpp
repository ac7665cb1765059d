#pragma once
// What a reader has read of a file, in brief: how many bytes, the first few
// KB and the last few KB of them. A file that still holds these bytes at
// these places is taken to hold everything that was read, so the reader may
// go on where it stopped. A file shorter than that whose bytes are the start
// of what was read is being written again (a copy onto it); any other file
// (rewritten in place with something else, replaced by another) has to be
// read again from its start.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace velk_core::journal {

// How a file stands to what was read of a file.
enum class Holding {
    All,        // it holds what was read where it was read, and may hold more
    Beginning,  // it is shorter, and what it holds is the start of what was read
    Other,      // it holds something else
};

class ReadFingerprint {
public:
    static constexpr std::size_t kSpan = 4096;

    // The bytes read next from the file, in order.
    void add(std::string_view bytes);
    // The next `length` bytes of the file count as read, unseen.
    void skip(std::uint64_t length) { length_ += length; }
    void clear() { *this = ReadFingerprint(); }
    // Whether any byte read was seen: only then can it tell files apart.
    bool seen() const { return head_size_ > 0; }

    // How many bytes were read in all.
    std::uint64_t length() const { return length_; }

    // How the open file `fd` stands to what was read. The file position of
    // `fd` is not used. A file that cannot be looked at holds something else.
    Holding compare(int fd) const;

private:
    // Nothing when the file was cut short while it was looked at.
    std::optional<Holding> compare_once(int fd) const;

    std::array<char, kSpan> head_{};
    std::size_t head_size_ = 0;
    std::array<char, kSpan> tail_{};  // the last bytes read, oldest first
    std::size_t tail_size_ = 0;
    std::uint64_t length_ = 0;
};

}  // namespace velk_core::journal
