#include "journal/read_file.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>

namespace velk_core::journal {

namespace {

// Reads the open file `fd`, whose metadata says `size` bytes, to its end.
Result<std::string, FileFailure> read_to_end(const UniqueFd& fd, std::uint64_t size, std::size_t max_bytes) {
    if (size > max_bytes) return FileFailure{FileFailure::Kind::TooLarge};

    // Reads straight into the result and never more than one byte past the
    // limit, so a file that grows meanwhile is caught without holding more.
    const std::size_t most = max_bytes + 1;
    std::string contents(std::min(std::max<std::size_t>(static_cast<std::size_t>(size) + 1, 4096), most), '\0');
    std::size_t length = 0;
    for (;;) {
        if (length == contents.size()) contents.resize(std::min(2 * contents.size(), most));
        const ssize_t count = ::read(fd.get(), contents.data() + length, contents.size() - length);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return FileFailure{FileFailure::Kind::System, errno};
        if (count == 0) break;
        length += static_cast<std::size_t>(count);
        if (length > max_bytes) return FileFailure{FileFailure::Kind::TooLarge};
    }
    contents.resize(length);
    return contents;
}

}  // namespace

Result<std::string, FileFailure> read_file(const std::filesystem::path& path, std::size_t max_bytes) {
    // With no identity to match, the file is always read.
    auto read = read_changed_file(path, max_bytes, std::nullopt);
    if (!read) return std::move(read).error();
    return std::move((*read)->contents);
}

Result<std::optional<FileRead>, FileFailure> read_changed_file(const std::filesystem::path& path,
                                                                std::size_t max_bytes,
                                                                const std::optional<FileIdentity>& last_read) {
    auto opened = open_regular_file(path);
    if (!opened) return std::move(opened).error();
    const UniqueFd fd = std::move(opened).value();

    struct stat metadata {};
    if (::fstat(fd.get(), &metadata) != 0) return FileFailure{FileFailure::Kind::System, errno};
    auto contents = read_to_end(fd, static_cast<std::uint64_t>(metadata.st_size), max_bytes);
    if (!contents) return std::move(contents).error();
    FileIdentity identity = identity_of(metadata);
    identity.contents_hash = std::hash<std::string>{}(*contents);
    if (identity == last_read) return std::optional<FileRead>();
    return std::optional<FileRead>(FileRead{std::move(contents).value(), identity});
}

}  // namespace velk_core::journal
