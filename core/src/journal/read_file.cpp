#include "journal/read_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "journal/os_error.hpp"

namespace velk_core::journal {

Result<std::string> read_file(const std::filesystem::path& path) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return Error{os_error_text(errno)};
    std::string contents;
    char buffer[8192];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            const int error = errno;
            ::close(fd);
            return Error{os_error_text(error)};
        }
        if (count == 0) break;
        contents.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return contents;
}

}  // namespace velk_core::journal
