#pragma once
// Directory paths as map keys: two paths are the same key when their
// components are equal, so "/a/b", "/a/b/", "/a//b" and "/a/./b" are one key.
// A leading "." of a relative path is a component of its own ("./a" is not
// "a"); ".." is never resolved and symbolic links are not followed.

#include <cstddef>
#include <filesystem>

namespace velk_core::concurrency {

struct PathComponentsEqual {
    bool operator()(const std::filesystem::path& a, const std::filesystem::path& b) const;
};

struct PathComponentsHash {
    std::size_t operator()(const std::filesystem::path& path) const;
};

}  // namespace velk_core::concurrency
