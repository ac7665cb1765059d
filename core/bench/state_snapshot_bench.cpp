// What a journal pays per sent result for the state that travels with it:
// the tracker's rule, the snapshot of the state and its release, over a
// late-game state (late_game_session.hpp), for an event that changes nothing
// and for events that change one part of the state. Beside them, in the same
// run, the reading of the same line as a yardstick.
//
// Heap use is counted by replacing the global allocation functions (sizes
// as the allocator rounds them): "allocs" and "bytes" per event are the
// allocations made while the event was tracked and its snapshot taken;
// BM_WaitingSnapshots keeps the snapshots of many events alive, as a
// consumer that falls behind does, and reports the heap they hold per result
// (the events themselves not counted). Given a journal file (--journal=FILE
// or VELK_BENCH_JOURNAL, written by tools/sample_journal.py), it also times
// the tracker and the snapshots over that file's real kind mix.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "concurrency/channel.hpp"
#include "journal/journal.hpp"
#include "late_game_session.hpp"
#include "schema2/journal_event.hpp"

namespace {

std::atomic<std::int64_t> allocation_count{0};
std::atomic<std::int64_t> allocated_bytes{0};
std::atomic<std::int64_t> live_bytes{0};

void* counted_allocation(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    const auto usable = static_cast<std::int64_t>(malloc_usable_size(block));
    allocation_count.fetch_add(1, std::memory_order_relaxed);
    allocated_bytes.fetch_add(usable, std::memory_order_relaxed);
    live_bytes.fetch_add(usable, std::memory_order_relaxed);
    return block;
}

void counted_free(void* block) {
    if (block == nullptr) return;
    live_bytes.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return counted_allocation(size); }
void* operator new[](std::size_t size) { return counted_allocation(size); }
void operator delete(void* block) noexcept { counted_free(block); }
void operator delete[](void* block) noexcept { counted_free(block); }
void operator delete(void* block, std::size_t) noexcept { counted_free(block); }
void operator delete[](void* block, std::size_t) noexcept { counted_free(block); }

namespace {

using velk_core::journal::Journal;
using velk_core::journal::WatchResult;
using velk_core::schema2::JournalEvent;

using LineMaker = std::string (*)(int second);

JournalEvent read(const std::string& line) {
    auto event = JournalEvent::deserialize(line);
    if (!event) std::abort();
    return std::move(event).value();
}

// A journal whose state is the late-game state.
Journal late_game_journal() {
    Journal journal("/nonexistent-journal-dir", std::chrono::seconds(5),
                    velk_core::concurrency::Channel<WatchResult>::unbounded().first);
    for (const auto& line : late_game_session_lines()) (void)journal.parse_entry(read(line));
    return journal;
}

// What the journal sends with each result.
velk_core::state::StateSnapshot take_snapshot(Journal& journal) { return journal.snapshot(); }

// Events of one kind, read ahead in batches so that reading is not timed.
class EventSupply {
public:
    explicit EventSupply(LineMaker make) : make_(make) {}

    // Refills when empty; call with the timing paused.
    bool empty() const { return next_ == events_.size(); }
    void refill() {
        events_.clear();
        next_ = 0;
        for (int i = 0; i < 512; ++i) events_.push_back(read(make_(second_++)));
    }
    JournalEvent take() { return std::move(events_[next_++]); }

private:
    LineMaker make_;
    std::vector<JournalEvent> events_;
    std::size_t next_ = 0;
    int second_ = 100;
};

void BM_TrackAndSnapshot(benchmark::State& state, LineMaker make) {
    Journal journal = late_game_journal();
    EventSupply supply(make);
    std::int64_t allocations = 0;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        if (supply.empty()) {
            state.PauseTiming();
            supply.refill();
            state.ResumeTiming();
        }
        JournalEvent event = supply.take();
        const std::int64_t count_before = allocation_count.load(std::memory_order_relaxed);
        const std::int64_t bytes_before = allocated_bytes.load(std::memory_order_relaxed);
        auto emitted = journal.parse_entry(std::move(event));
        auto snapshot = take_snapshot(journal);
        benchmark::DoNotOptimize(snapshot.get());
        allocations += allocation_count.load(std::memory_order_relaxed) - count_before;
        bytes += allocated_bytes.load(std::memory_order_relaxed) - bytes_before;
        snapshot.reset();
        emitted.reset();
    }
    const auto events = static_cast<double>(state.iterations());
    state.counters["allocs"] = static_cast<double>(allocations) / events;
    state.counters["bytes"] = static_cast<double>(bytes) / events;
}

// The yardstick: reading the same line into its event.
void BM_ReadLine(benchmark::State& state, LineMaker make) {
    const std::string line = make(100);
    for (auto _ : state) {
        auto event = JournalEvent::deserialize(line);
        benchmark::DoNotOptimize(event);
    }
}

// Heap held by the snapshots of results that wait, per result.
void BM_WaitingSnapshots(benchmark::State& state, LineMaker make) {
    constexpr int waiting = 2000;
    double bytes_per_result = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Journal journal = late_game_journal();
        const std::int64_t before_events = live_bytes.load(std::memory_order_relaxed);
        std::vector<JournalEvent> events;
        for (int i = 0; i < waiting; ++i) events.push_back(read(make(100 + i)));
        // The events are dropped as they are tracked; their heap is not the snapshots'.
        const std::int64_t event_bytes = live_bytes.load(std::memory_order_relaxed) - before_events;
        std::vector<decltype(take_snapshot(journal))> snapshots;
        snapshots.reserve(waiting);
        // The first snapshot of the run is the state itself; the results that
        // follow it are what waiting costs.
        snapshots.push_back(take_snapshot(journal));
        state.ResumeTiming();
        const std::int64_t before = live_bytes.load(std::memory_order_relaxed);
        for (auto& event : events) {
            (void)journal.parse_entry(std::move(event));
            snapshots.push_back(take_snapshot(journal));
        }
        events.clear();
        events.shrink_to_fit();
        bytes_per_result =
            static_cast<double>(live_bytes.load(std::memory_order_relaxed) - before + event_bytes) / waiting;
    }
    state.counters["bytes_per_result"] = bytes_per_result;
}

#define VELK_SNAPSHOT_CASES(bench, ...)                                                    \
    BENCHMARK_CAPTURE(bench, Music_changes_nothing, music_line) __VA_ARGS__;               \
    BENCHMARK_CAPTURE(bench, FSDJump_place, fsd_jump_line) __VA_ARGS__;                    \
    BENCHMARK_CAPTURE(bench, MaterialCollected_one_count, material_collected_line) __VA_ARGS__; \
    BENCHMARK_CAPTURE(bench, EngineerCraft_one_module, engineer_craft_line) __VA_ARGS__;   \
    BENCHMARK_CAPTURE(bench, Loadout_same_ship, same_loadout_line) __VA_ARGS__

VELK_SNAPSHOT_CASES(BM_TrackAndSnapshot);
VELK_SNAPSHOT_CASES(BM_ReadLine);
VELK_SNAPSHOT_CASES(BM_WaitingSnapshots, ->Iterations(3));

// A journal file's lines (tools/sample_journal.py), each without its line end.
std::vector<std::string> journal_lines(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

// The whole file as a live journal would take it: each event through the
// tracker, and a snapshot for each event sent, dropped at once as by a
// receiver that keeps up; or the tracker alone, as in the start-up replay.
// The events are read beforehand, untimed; per line.
void BM_TrackJournal(benchmark::State& state, const std::vector<std::string>& lines, bool with_snapshots) {
    for (auto _ : state) {
        state.PauseTiming();
        Journal journal("/nonexistent-journal-dir", std::chrono::seconds(5),
                        velk_core::concurrency::Channel<WatchResult>::unbounded().first);
        std::vector<JournalEvent> events;
        events.reserve(lines.size());
        for (const auto& line : lines) events.push_back(read(line));
        std::vector<JournalEvent> sent;  // freed untimed, as the receiver frees them
        sent.reserve(lines.size());
        state.ResumeTiming();
        for (auto& event : events) {
            auto emitted = journal.parse_entry(std::move(event));
            if (!emitted) continue;
            if (with_snapshots) {
                auto snapshot = take_snapshot(journal);
                benchmark::DoNotOptimize(snapshot.get());
            }
            sent.push_back(std::move(*emitted));
        }
        state.PauseTiming();
        events.clear();
        sent.clear();
        state.ResumeTiming();
    }
    state.counters["ns_per_line"] = benchmark::Counter(
        static_cast<double>(state.iterations() * lines.size()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

// With --journal=FILE (or VELK_BENCH_JOURNAL), also the tracker over that
// file's lines.
int main(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    std::string path;
    constexpr std::string_view flag = "--journal=";
    for (auto it = arguments.begin(); it != arguments.end();) {
        if (std::string_view(*it).starts_with(flag)) {
            path = std::string_view(*it).substr(flag.size());
            it = arguments.erase(it);
        } else {
            ++it;
        }
    }
    if (const char* given = std::getenv("VELK_BENCH_JOURNAL"); path.empty() && given) path = given;
    static std::vector<std::string> lines;
    if (!path.empty()) {
        lines = journal_lines(path);
        benchmark::RegisterBenchmark("BM_TrackAndSnapshotJournal", BM_TrackJournal, lines, true)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_TrackJournal", BM_TrackJournal, lines, false)->Unit(benchmark::kMillisecond);
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
