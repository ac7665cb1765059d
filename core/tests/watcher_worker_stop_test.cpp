#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "journal_test_support.hpp"
#include "watcher/worker.hpp"

namespace velk_core::watcher {
namespace {

using namespace std::chrono_literals;
using velk_test::append_file;
using velk_test::fileheader_line;
using velk_test::kFirst;
using velk_test::music_line;
using velk_test::ScratchDir;
using velk_test::write_file;
namespace fs = std::filesystem;

// A worker over the journals of two directories, `held` and `other`, whose
// batches come from the test instead of its directory watcher. Its output
// holds one result, so a journal reading several lines waits at each until
// the test takes the one before: once the test has the first of three lines,
// the worker cannot leave the event that read them before the test takes
// the second.
class WorkerStopTest : public ::testing::Test {
protected:
    WorkerStopTest() {
        auto [output_tx, output_rx] = concurrency::Channel<journal::WatchResult>::bounded(1);
        output.emplace(std::move(output_rx));
        for (const ScratchDir* dir : {&held, &other}) {
            write_file(*dir / kFirst, fileheader_line());
            journals->insert(dir->path(), journal::Journal(dir->path(), journal::kPairingWindow, output_tx, proc.path()));
        }
        Result<Debouncer> debouncer = Debouncer::create(kDebounceTimeout, std::nullopt, unheard.first);
        EXPECT_TRUE(debouncer.ok());
        worker = std::make_unique<Worker>(journals, std::move(debouncer).value());
        EXPECT_TRUE(worker->prepare().ok());
        thread = std::thread([this, batches = batches.second, actions = actions.second, stop = stop.second] {
            worker->run(std::stop_token{}, batches, actions, stop);
        });
        for (const ScratchDir* dir : {&held, &other}) wait_until_initialised(dir->path());
    }

    ~WorkerStopTest() override {
        if (!thread.joinable()) return;
        // Without a receiver, a send the worker waits in returns.
        output.reset();
        (void)stop.first.try_send(StopMessage{});
        thread.join();
    }

    void wait_until_initialised(const fs::path& dir) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        bool initialised = false;
        while (!initialised && std::chrono::steady_clock::now() < deadline) {
            journals->write(dir, [&](journal::Journal& journal) { initialised = journal.initialised(); });
            if (!initialised) std::this_thread::sleep_for(5ms);
        }
        ASSERT_TRUE(initialised) << dir;
    }

    // A batch telling that each file was written to.
    static DebounceResult written(const std::vector<fs::path>& files) {
        std::vector<DebouncedEvent> events;
        for (const fs::path& file : files) {
            events.push_back({event_at({EventCategory::Modify, EventDetail::Data}, file), std::chrono::steady_clock::now()});
        }
        return events;
    }

    std::string next_result() {
        auto result = output->recv_until(concurrency::deadline_after(10s));
        return result ? velk_test::describe(*result.message) : "nothing";
    }

    ScratchDir held, other;
    velk_test::FakeProc proc;  // no game runs
    std::shared_ptr<JournalMap> journals = std::make_shared<JournalMap>();
    std::optional<velk_test::Output> output;
    std::pair<concurrency::Sender<DebounceResult>, concurrency::Receiver<DebounceResult>> unheard =
        concurrency::Channel<DebounceResult>::unbounded();
    std::pair<concurrency::Sender<DebounceResult>, concurrency::Receiver<DebounceResult>> batches =
        concurrency::Channel<DebounceResult>::unbounded();
    std::pair<concurrency::Sender<ActionMessage>, concurrency::Receiver<ActionMessage>> actions =
        concurrency::Channel<ActionMessage>::unbounded();
    std::pair<concurrency::Sender<StopMessage>, concurrency::Receiver<StopMessage>> stop =
        concurrency::Channel<StopMessage>::bounded(1);
    std::unique_ptr<Worker> worker;
    std::thread thread;
};

// The other directory's line is told of later in the batch the worker has in
// hand, or in the next batch, which is ready together with the stop when the
// worker next waits. Either way it is left to the next worker.
struct StopCase {
    const char* name;
    bool same_batch;
};

class WorkerStopCases : public WorkerStopTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(WorkerStopCases, NoEventIsBegunAfterAStop) {
    append_file(held / kFirst, music_line("One") + music_line("Two") + music_line("Three"));
    append_file(other / kFirst, music_line("Left"));
    const fs::path left = other / kFirst;
    ASSERT_TRUE(batches.first.send(GetParam().same_batch ? written({held / kFirst, left}) : written({held / kFirst})));

    ASSERT_EQ(next_result(), "Music:One");
    if (!GetParam().same_batch) {
        ASSERT_TRUE(batches.first.send(written({left})));
    }
    ASSERT_EQ(stop.first.try_send(StopMessage{}), concurrency::TrySendResult::Sent);
    EXPECT_EQ(next_result(), "Music:Two");
    EXPECT_EQ(next_result(), "Music:Three");
    thread.join();  // the worker ends at the stop
    EXPECT_EQ(velk_test::sent(*output), std::vector<std::string>{}) << "the other line was read after the stop";
}

INSTANTIATE_TEST_SUITE_P(Batches, WorkerStopCases,
                         ::testing::Values(StopCase{"LaterInTheBatchInHand", true},
                                           StopCase{"InTheBatchReadyWithTheStop", false}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace velk_core::watcher
