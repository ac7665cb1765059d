/*
 * Helpers shared by the journal tests. They make a scratch directory that is removed on
 * destruction, write and append journal lines with fixed timestamps, and build a fake "/proc" of
 * process entries. They also tie a Journal to an unbounded output channel and drain or describe
 * what was sent. The inotify check scans this process's own file descriptors, so a test can wait
 * until a watcher really watches a directory before it changes files.
 */
#include "journal_test_support.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <thread>
#include <variant>

#include "schema2/events/music.hpp"

namespace velk_test {

using velk_core::journal::StateAndEvent;
using velk_core::journal::WatchError;
using velk_core::journal::WatchResult;

ScratchDir::ScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "velk-journal-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer in place, which is why pattern is copied into
    // path_ afterwards. A failure is only recorded as a non-fatal test failure.
    const char* made = mkdtemp(pattern.data());
    if (made == nullptr) ADD_FAILURE() << "cannot make a scratch directory";
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when removal fails.
    fs::remove_all(path_, ignored);
}

void write_file(const fs::path& path, std::string_view bytes) {
    // The file is truncated, so calling write_file on an existing file replaces its contents.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // ASSERT_TRUE inside a void helper only returns from the helper, so the calling test keeps
    // running.
    ASSERT_TRUE(out.good()) << path;
}

void append_file(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

namespace {

std::string at(int seconds, std::int64_t nanos = 0) {
    // Every helper timestamp is an offset in seconds from one fixed base. For example,
    // fileheader_line(60) is stamped one minute after the default.
    const velk_core::Timestamp base{1735812610 + seconds, static_cast<std::uint32_t>(nanos)};  // 2025-01-02T10:10:10Z
    return base.to_rfc3339();
}

}  // namespace

// Each line ends in a newline, so concatenated or appended lines stay separate journal lines.
std::string fileheader_line(int seconds) {
    return R"({"timestamp":")" + at(seconds) +
           R"(","event":"Fileheader","part":1,"language":"English/UK","Odyssey":true,"gameversion":"4.0.0.1904","build":"r308767/r0 "})"
           "\n";
}

std::string commander_line(std::string_view fid, int seconds) {
    return R"({"timestamp":")" + at(seconds) + R"(","event":"Commander","FID":")" + std::string(fid) +
           R"(","Name":"Jameson"})"
           "\n";
}

std::string music_line(std::string_view track, int seconds) {
    return R"({"timestamp":")" + at(seconds) + R"(","event":"Music","MusicTrack":")" + std::string(track) +
           R"("})"
           "\n";
}

std::string nav_route_line(int seconds, std::int64_t nanos) {
    return R"({"timestamp":")" + at(seconds, nanos) + R"(","event":"NavRoute"})"
                                                     "\n";
}

void FakeProc::add(std::string_view name, std::optional<std::string_view> executable,
                   std::optional<std::string_view> status) {
    // The entry is named like a pid directory, for example "4242".
    const fs::path entry = dir_.path() / name;
    fs::create_directories(entry);
    // The exe symlink may point to a path that does not exist. Leaving out the executable or the
    // status leaves out that file, which lets a test show an unreadable process.
    if (executable) fs::create_symlink(std::string(*executable), entry / "exe");
    if (status) write_file(entry / "status", *status);
}

void FakeProc::add_game(std::uint32_t pid, std::uint32_t uid) {
    add(std::to_string(pid), "/opt/game/EliteDangerous64.exe", status_with_uid(uid));
}

// The Uid line repeats the uid in all four fields (real, effective, saved, filesystem), so a check
// of any one of them finds the same value.
std::string status_with_uid(std::uint32_t uid) {
    const std::string id = std::to_string(uid);
    return "Name:\tEliteDangerous6\nUmask:\t0022\nState:\tS (sleeping)\nPid:\t4242\n"
           "Uid:\t" + id + "\t" + id + "\t" + id + "\t" + id + "\nGid:\t100\t100\t100\t100\n";
}

JournalUnderTest::JournalUnderTest(const fs::path& dir, const fs::path& proc_root)
    : JournalUnderTest(dir, proc_root, velk_core::concurrency::Channel<WatchResult>::unbounded()) {}

JournalUnderTest::JournalUnderTest(const fs::path& dir, const fs::path& proc_root,
                                   std::pair<velk_core::journal::OutputSender, Output> channel)
    : journal(dir, std::chrono::seconds(5), std::move(channel.first), proc_root), output(std::move(channel.second)) {}

std::vector<WatchResult> take_sent(const Output& output) {
    std::vector<WatchResult> results;
    while (auto received = output.try_recv()) results.push_back(std::move(*received.message));
    return results;
}

std::string describe(const WatchResult& result) {
    // Results become short strings for comparison: errors as "error:" plus the message, Music as
    // its track, NavRoute with its timestamp so routes can be told apart, and any other event by
    // its name.
    if (const auto* error = std::get_if<WatchError>(&result)) return "error:" + error->message;
    const auto& event = std::get<StateAndEvent>(result).event;
    if (const auto* music = event.get_if<velk_core::schema2::music::Music>()) return "Music:" + std::string(music->MusicTrack);
    if (event.kind() == velk_core::schema2::EventKind::NavRoute)
        return "NavRoute@" + event.timestamp().to_rfc3339();
    return std::string(event.name());
}

std::vector<std::string> sent(const Output& output) {
    std::vector<std::string> described;
    for (const auto& result : take_sent(output)) described.push_back(describe(result));
    return described;
}

namespace {

bool inotify_watches(const fs::path& dir) {
    struct stat metadata {};
    if (::stat(dir.c_str(), &metadata) != 0) return false;
    char inode[32];
    // The inode is formatted in hex with a space on each side, matching the "ino:" field of
    // inotify fdinfo lines. The spaces keep it from matching the start of a longer inode.
    std::snprintf(inode, sizeof inode, " ino:%llx ", static_cast<unsigned long long>(metadata.st_ino));
    std::error_code error;
    for (fs::directory_iterator fd("/proc/self/fd", error), end; !error && fd != end; fd.increment(error)) {
        std::error_code link_error;
        // Only descriptors whose link reads anon_inode:inotify are inotify instances; all others
        // are skipped.
        if (fs::read_symlink(fd->path(), link_error) != "anon_inode:inotify") continue;
        std::ifstream info(fs::path("/proc/self/fdinfo") / fd->path().filename());
        for (std::string line; std::getline(info, line);) {
            // Each "inotify " line in fdinfo is one watch, so finding the directory's inode there
            // means some watch covers it.
            if (line.starts_with("inotify ") && line.find(inode) != std::string::npos) return true;
        }
    }
    return false;
}

}  // namespace

bool wait_until_watched(const fs::path& dir, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!inotify_watches(dir)) {
        // Polls every 5 ms and returns false once the deadline has passed without a watch.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// These build FileChange values directly, so a test can feed handle_event without a real watcher.
velk_core::journal::FileChange create_event(const fs::path& path) {
    return {velk_core::journal::FileChange::Kind::Created, path};
}

velk_core::journal::FileChange modify_event(const fs::path& path) {
    return {velk_core::journal::FileChange::Kind::Modified, path};
}

velk_core::journal::FileChange moved_in_event(const fs::path& path) {
    return {velk_core::journal::FileChange::Kind::MovedIn, path};
}

}  // namespace velk_test
