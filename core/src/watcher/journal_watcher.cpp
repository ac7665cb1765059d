#include "watcher/journal_watcher.hpp"

#include <string>
#include <system_error>
#include <utility>

#include "watcher/worker.hpp"

namespace velk_core::watcher {

namespace {

// A std::thread that is still joinable when destroyed or overwritten ends
// the process; letting go of a worker means detaching it.
void let_go(std::optional<std::thread>& thread) {
    if (thread && thread->joinable()) thread->detach();
    thread.reset();
}

}  // namespace

JournalWatcher::JournalWatcher(journal::OutputSender sender)
    : journals(std::make_shared<JournalMap>()), sender(std::move(sender)) {}

JournalWatcher::~JournalWatcher() {
    // In the order of the fields; the worker ends once the control senders
    // are gone.
    journals.reset();
    action_sender.reset();
    stop_sender.reset();
    let_go(thread);
}

void JournalWatcher::add_impl(std::filesystem::path directory) {
    journal::Journal journal(directory, kPairingWindow, sender);
    // The journal it replaces, if any, is destroyed here, outside the lock.
    std::optional<journal::Journal> replaced = journals->insert(directory, std::move(journal));
    if (action_sender) (void)action_sender->send(ActionMessage{Action::Watch, std::move(directory)});
}

Status JournalWatcher::start() {
    // The directory watcher is made here, not on the worker, so that a
    // failure to set it up reaches the caller.
    auto [batches_tx, batches_rx] = concurrency::Channel<DebounceResult>::unbounded();
    Result<Debouncer> debouncer = Debouncer::create(kDebounceTimeout, std::nullopt, std::move(batches_tx));
    if (!debouncer) return std::move(debouncer).error();

    std::shared_ptr<JournalMap> worker_journals = journals;
    auto [actions_tx, actions_rx] = concurrency::Channel<ActionMessage>::unbounded();
    auto [stop_tx, stop_rx] = concurrency::Channel<StopMessage>::bounded(1);
    action_sender = std::move(actions_tx);
    stop_sender = std::move(stop_tx);
    let_go(thread);
    // std::thread reports a failed start by throwing; the core returns it.
    // The debouncer, handed over with the arguments, then goes with them and
    // takes its threads along.
    try {
        thread.emplace(run_worker, std::move(worker_journals), std::move(debouncer).value(), std::move(batches_rx),
                       std::move(actions_rx), std::move(stop_rx));
    } catch (const std::exception& error) {
        return Error{std::string("failed to spawn thread: ") + error.what()};
    }
    return {};
}

void JournalWatcher::stop(bool join) {
    if (stop_sender) (void)stop_sender->try_send(StopMessage{});
    if (join && thread) {
        std::optional<std::thread> worker = std::exchange(thread, std::nullopt);
        if (worker->joinable()) worker->join();
    }
}

}  // namespace velk_core::watcher
