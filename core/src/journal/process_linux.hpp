#pragma once
// Whether the game runs, learnt from the "/proc" file system. Every failure
// (an unreadable "/proc", entry, link or status file) means "not found" or
// "unknown" and is never reported. The "/proc" root is a parameter so that
// tests can point it at a fake tree.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace velk_core::process::linux {

// The owner's user id of the file or directory (symbolic links followed).
std::optional<std::uint32_t> file_owner(const std::filesystem::path& path);

// The ids of the processes whose executable's file name contains
// "elitedangerous" in any case, in the order of the "/proc" listing.
std::vector<std::uint32_t> find_processes(const std::filesystem::path& proc_root = "/proc");

// The real user id of the process, from the "Uid:" line of its status file.
std::optional<std::uint32_t> process_owner(std::uint32_t pid, const std::filesystem::path& proc_root = "/proc");

}  // namespace velk_core::process::linux
