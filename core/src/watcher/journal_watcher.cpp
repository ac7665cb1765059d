#include "watcher/journal_watcher.hpp"

#include <string>
#include <system_error>
#include <utility>

#include "watcher/fork_safe_warm_up.hpp"
#include "watcher/worker.hpp"

namespace velk_core::watcher {

JournalWatcher::JournalWatcher(journal::OutputSender sender)
    : journals_(std::make_shared<JournalMap>()), sender_(std::move(sender)) {}

JournalWatcher::~JournalWatcher() { end_worker(); }

void JournalWatcher::end_worker() {
    // Without its control senders the worker leaves its wait; the stop
    // request ends a replay between two lines.
    action_sender_.reset();
    stop_sender_.reset();
    if (!worker_.joinable()) return;
    worker_.request_stop();
    worker_.join();
}

void JournalWatcher::add_impl(std::filesystem::path directory) {
    journal::Journal journal(directory, journal::kPairingWindow, sender_);
    // The journal it replaces, if any, is destroyed here, outside the lock.
    std::optional<journal::Journal> replaced = journals_->insert(directory, std::move(journal));
    if (action_sender_) (void)action_sender_->send(ActionMessage{Action::Watch, std::move(directory)});
}

Status JournalWatcher::start() {
    end_worker();
    fork_safe_warm_up();
    // The directory watcher is made here, not on the worker, so that a
    // failure to set it up reaches the caller.
    auto [batches_tx, batches_rx] = concurrency::Channel<DebounceResult>::unbounded();
    Result<Debouncer> debouncer = Debouncer::create(kDebounceTimeout, std::nullopt, std::move(batches_tx));
    if (!debouncer) return std::move(debouncer).error();

    // Watching and noting where the replays end happen here, before start
    // returns, so that a refused watch reaches the caller and every line
    // written after the return arrives as an event.
    auto worker = std::make_unique<Worker>(journals_, std::move(debouncer).value());
    if (Status prepared = worker->prepare(); !prepared) return prepared;

    auto [actions_tx, actions_rx] = concurrency::Channel<ActionMessage>::unbounded();
    auto [stop_tx, stop_rx] = concurrency::Channel<StopMessage>::bounded(1);
    // std::jthread reports a failed start by throwing; the core returns it.
    // The worker, handed over with the arguments, then goes with them and
    // takes the debouncer's threads along.
    try {
        worker_ = std::jthread(
            [work = std::move(worker), batches = std::move(batches_rx), actions = std::move(actions_rx),
             stop = std::move(stop_rx)](std::stop_token ending) mutable {
                work->run(std::move(ending), std::move(batches), std::move(actions), std::move(stop));
            });
    } catch (const std::exception& error) {
        return Error{std::string("failed to spawn thread: ") + error.what()};
    }
    action_sender_ = std::move(actions_tx);
    stop_sender_ = std::move(stop_tx);
    return {};
}

void JournalWatcher::stop(bool join) {
    if (stop_sender_) (void)stop_sender_->try_send(StopMessage{});
    if (join && worker_.joinable()) worker_.join();
}

}  // namespace velk_core::watcher
