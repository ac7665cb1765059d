// The start-up replay of a journal file: lines read from the file and, for
// the whole replay, read into events and tracked. Beside each, the way lines
// were read before as the yardstick of the same run: 8 KB reads, each line
// copied out of the buffer and checked for UTF-8 as a whole before reading.
//
// The file is the generated sample with CR LF line ends, or the journal
// named by VELK_BENCH_JOURNAL.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "concurrency/channel.hpp"
#include "journal/journal.hpp"
#include "journal/line_reader.hpp"
#include "journal_sample.hpp"
#include "json/utf8.hpp"
#include "schema2/journal_event.hpp"

namespace {

namespace fs = std::filesystem;
using velk_core::journal::Journal;
using velk_core::journal::LineReader;
using velk_core::schema2::JournalEvent;

constexpr const char* kJournalName = "Journal.2024-05-01T120000.01.log";

// A directory holding the journal file, made once and removed at exit.
class JournalDir {
public:
    JournalDir() {
        std::string pattern = (fs::temp_directory_path() / "velk-replay-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        std::ofstream out(path_ / kJournalName, std::ios::binary);
        if (const char* given = std::getenv("VELK_BENCH_JOURNAL")) {
            out << std::ifstream(given, std::ios::binary).rdbuf();
        } else {
            for (const std::string& line : journal_sample_lines(40000)) out << line << "\r\n";
        }
    }
    ~JournalDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

const fs::path& journal_dir() {
    static const JournalDir dir;
    return dir.path();
}

fs::path journal_file() { return journal_dir() / kJournalName; }

void count_bytes(benchmark::State& state) {
    const auto bytes = static_cast<std::int64_t>(fs::file_size(journal_file()));
    state.SetBytesProcessed(state.iterations() * bytes);
}

// The lines as they were read before: 8 KB reads, each line copied into a
// string of its own, then checked as a whole.
template <class OnLine>
void read_lines_by_copy(const fs::path& path, OnLine&& on_line) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    char buffer[8192];
    std::string partial;
    std::string line;
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count <= 0) break;
        std::size_t begin = 0;
        while (begin < static_cast<std::size_t>(count)) {
            const void* feed = std::memchr(buffer + begin, '\n', static_cast<std::size_t>(count) - begin);
            if (feed == nullptr) {
                partial.append(buffer + begin, static_cast<std::size_t>(count) - begin);
                break;
            }
            const std::size_t length = static_cast<const char*>(feed) - (buffer + begin) + 1;
            line.assign(partial);
            line.append(buffer + begin, length);
            partial.clear();
            begin += length;
            if (velk_core::json::is_valid_utf8(line)) on_line(std::string_view(line));
        }
    }
    ::close(fd);
}

void BM_LinesCopiedFrom8KReads(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t lines = 0;
        read_lines_by_copy(journal_file(), [&](std::string_view) { ++lines; });
        benchmark::DoNotOptimize(lines);
    }
    count_bytes(state);
}
BENCHMARK(BM_LinesCopiedFrom8KReads);

void BM_LineReader(benchmark::State& state) {
    for (auto _ : state) {
        auto reader = LineReader::open(journal_file());
        std::string_view line;
        std::size_t lines = 0;
        while (reader->read_line(line) == LineReader::Outcome::Line) ++lines;
        benchmark::DoNotOptimize(lines);
    }
    count_bytes(state);
}
BENCHMARK(BM_LineReader);

Journal fresh_journal() {
    auto [sender, receiver] = velk_core::concurrency::Channel<velk_core::journal::WatchResult>::unbounded();
    Journal journal(journal_dir(), std::chrono::seconds(5), std::move(sender));
    journal.proc_root = journal_dir();  // no game runs there
    return journal;
}

void BM_ReplayAsBefore(benchmark::State& state) {
    for (auto _ : state) {
        Journal journal = fresh_journal();
        journal.replaying = true;
        read_lines_by_copy(journal_file(), [&](std::string_view line) {
            if (auto event = JournalEvent::deserialize(line)) (void)journal.parse_entry(std::move(event).value());
        });
        benchmark::DoNotOptimize(journal.state);
    }
    count_bytes(state);
}
BENCHMARK(BM_ReplayAsBefore);

void BM_Replay(benchmark::State& state) {
    for (auto _ : state) {
        Journal journal = fresh_journal();
        journal.init();
        benchmark::DoNotOptimize(journal.state);
    }
    count_bytes(state);
}
BENCHMARK(BM_Replay);

}  // namespace

BENCHMARK_MAIN();
