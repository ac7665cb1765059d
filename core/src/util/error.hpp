#pragma once
#include <cstdint>
#include <string>

namespace velk_core {

// An error value: the message, and for errors found in JSON text a position.
// Line 0 means "no position"; then the text is the message alone.
struct Error {
    std::string message;
    std::uint64_t line = 0;
    std::uint64_t column = 0;

    std::string text() const {
        if (line == 0) return message;
        return message + " at line " + std::to_string(line) + " column " + std::to_string(column);
    }
};

}  // namespace velk_core
