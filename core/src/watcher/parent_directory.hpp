#pragma once
// The directory that holds a path, judged by the path's components alone:
// "/a/b/c" and "/a/b/c/" lie in "/a/b", "c" lies in "" (the current
// directory), while "/" and "" lie in nothing.

#include <filesystem>
#include <optional>

namespace velk_core::watcher {

std::optional<std::filesystem::path> parent_directory(const std::filesystem::path& path);

}  // namespace velk_core::watcher
