/*
 * Builds user-facing error text from the system's message for an error number.
 */
#include "util/os_error.hpp"

#include <cstring>

namespace velk_core {

std::string os_error_text(int error) {
    char buffer[256];
    // The GNU strerror_r returns the text, which need not be in buffer.
    const char* text = strerror_r(error, buffer, sizeof buffer);
    return std::string(text) + " (os error " + std::to_string(error) + ")";
}

}  // namespace velk_core
