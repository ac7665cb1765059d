#pragma once
// Helpers for the journal tests: a scratch directory, journal lines of a few
// kinds, a fake "/proc" tree and a look at what a journal has sent.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "concurrency/channel.hpp"
#include "journal/journal.hpp"

namespace velk_test {

namespace fs = std::filesystem;

// A fresh directory, removed with everything in it at the end of the test.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const fs::path& path() const { return path_; }
    fs::path operator/(std::string_view name) const { return path_ / name; }

private:
    fs::path path_;
};

// Journal file names in the order the game makes them; the older one sorts
// before them all.
inline constexpr const char* kFirst = "Journal.2025-01-02T101010.01.log";
inline constexpr const char* kSecond = "Journal.2025-01-02T101010.02.log";
inline constexpr const char* kThird = "Journal.2025-01-03T101010.01.log";
inline constexpr const char* kFourth = "Journal.2025-01-04T101010.01.log";
inline constexpr const char* kOlder = "Journal.2024-12-31T101010.01.log";

void write_file(const fs::path& path, std::string_view bytes);
void append_file(const fs::path& path, std::string_view bytes);

// Journal lines, each with its line feed. `seconds` is added to a fixed time.
std::string fileheader_line(int seconds = 0);
std::string commander_line(std::string_view fid = "F1", int seconds = 0);
std::string music_line(std::string_view track, int seconds = 0);
std::string nav_route_line(int seconds, std::int64_t nanos = 0);

// A "/proc" with the processes a test puts there.
class FakeProc {
public:
    const fs::path& path() const { return dir_.path(); }
    // An entry `name` ("1234", "self") whose "exe" links to `executable` and
    // whose "status" holds `status`, when given.
    void add(std::string_view name, std::optional<std::string_view> executable,
             std::optional<std::string_view> status);
    // A process of the game running under `uid`.
    void add_game(std::uint32_t pid, std::uint32_t uid);

private:
    ScratchDir dir_;
};

// "Uid:\t<real>\t<effective>\t..." as the kernel writes it, among other lines.
std::string status_with_uid(std::uint32_t uid);

using Output = velk_core::concurrency::Receiver<velk_core::journal::WatchResult>;

// A journal over `dir` with a fresh output channel whose receiver is kept.
struct JournalUnderTest {
    JournalUnderTest(const fs::path& dir, const fs::path& proc_root);
    velk_core::journal::Journal journal;
    Output output;

private:
    JournalUnderTest(const fs::path& dir, const fs::path& proc_root,
                     std::pair<velk_core::journal::OutputSender, Output> channel);
};

// Everything sent so far, taken without waiting.
std::vector<velk_core::journal::WatchResult> take_sent(const Output& output);

// One result in short: "Music:Track", "NavRoute@<timestamp>", "StartUp",
// "Commander", or "error:<text>".
std::string describe(const velk_core::journal::WatchResult& result);

// take_sent, each result described.
std::vector<std::string> sent(const Output& output);

// Whether an inotify instance of this process watches the directory, as
// "/proc/self/fdinfo" lists the watches (by inode); polls until it does or
// the time is up.
bool wait_until_watched(const fs::path& dir, std::chrono::milliseconds limit = std::chrono::seconds(10));

velk_core::journal::FileChange create_event(const fs::path& path);
velk_core::journal::FileChange modify_event(const fs::path& path);
velk_core::journal::FileChange moved_in_event(const fs::path& path);

}  // namespace velk_test
