#pragma once
// Which file, and which version of it, a read saw: the device and inode tell
// the file; its size, modification time (in nanoseconds) and a hash of what
// was read tell the version. The contents count because a file written again
// with as many bytes within one tick of the file system's clock keeps its
// size and time. A companion file whose identity is still that of its last
// read holds nothing new.

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>

namespace velk_core::journal {

// Which file, whatever its name: its device and inode.
struct FileKey {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    bool operator==(const FileKey&) const = default;
};

inline FileKey key_of(const struct stat& metadata) {
    return FileKey{static_cast<std::uint64_t>(metadata.st_dev), static_cast<std::uint64_t>(metadata.st_ino)};
}

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified_ns = 0;
    std::size_t contents_hash = 0;

    bool operator==(const FileIdentity&) const = default;
};

inline FileIdentity identity_of(const struct stat& metadata) {
    return FileIdentity{static_cast<std::uint64_t>(metadata.st_dev), static_cast<std::uint64_t>(metadata.st_ino),
                        static_cast<std::int64_t>(metadata.st_size),
                        static_cast<std::int64_t>(metadata.st_mtim.tv_sec) * 1'000'000'000 +
                            static_cast<std::int64_t>(metadata.st_mtim.tv_nsec)};
}

}  // namespace velk_core::journal
