#include "journal/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace velk_core::journal {

Result<UniqueFd, FileFailure> open_regular_file(const std::filesystem::path& path) {
    UniqueFd fd;
    do {
        // O_NONBLOCK: opening a FIFO without a writer would wait for one.
        fd.reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    } while (!fd && errno == EINTR);
    if (!fd) return FileFailure{FileFailure::Kind::System, errno};

    struct stat metadata {};
    if (::fstat(fd.get(), &metadata) != 0) return FileFailure{FileFailure::Kind::System, errno};
    if (!S_ISREG(metadata.st_mode)) return FileFailure{FileFailure::Kind::NotRegularFile};
    // Reads of a regular file never wait anyway; clearing the flag keeps
    // file systems that honour it from answering EAGAIN.
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return FileFailure{FileFailure::Kind::System, errno};
    }
    return fd;
}

}  // namespace velk_core::journal
