#include "watcher/journal_watcher.hpp"

#include <mutex>
#include <string>
#include <system_error>
#include <utility>

#include "journal/journal_file_name.hpp"
#include "journal/rules/rule_table.hpp"
#include "schema2/event_kind.hpp"
#include "util/text_case.hpp"
#include "watcher/worker.hpp"

namespace velk_core::watcher {
namespace {

// What the worker builds on first use - ICU's shared tables, the compiled
// journal-name pattern, the kind -> rules table, the kind list of an error
// text - sits behind locks that a fork does not reset: a child forked while
// a worker was halfway through one would wait for it for good. So they are
// built here, on the thread that starts the watcher, before any worker runs.
void build_shared_tables() {
    static std::once_flag once;
    std::call_once(once, [] {
        (void)journal::is_journal_file_name("Journal.2024-01-01T000000.01.log");
        (void)to_lower("A");
        (void)journal::rules::has_rules(schema2::EventKind{});
        (void)schema2::event_kind_list_text();
    });
}

}  // namespace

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
    journal::Journal journal(directory, kPairingWindow, sender_);
    // The journal it replaces, if any, is destroyed here, outside the lock.
    std::optional<journal::Journal> replaced = journals_->insert(directory, std::move(journal));
    if (action_sender_) (void)action_sender_->send(ActionMessage{Action::Watch, std::move(directory)});
}

Status JournalWatcher::start() {
    end_worker();
    build_shared_tables();
    // The directory watcher is made here, not on the worker, so that a
    // failure to set it up reaches the caller.
    auto [batches_tx, batches_rx] = concurrency::Channel<DebounceResult>::unbounded();
    Result<Debouncer> debouncer = Debouncer::create(kDebounceTimeout, std::nullopt, std::move(batches_tx));
    if (!debouncer) return std::move(debouncer).error();

    auto [actions_tx, actions_rx] = concurrency::Channel<ActionMessage>::unbounded();
    auto [stop_tx, stop_rx] = concurrency::Channel<StopMessage>::bounded(1);
    // std::jthread reports a failed start by throwing; the core returns it.
    // The debouncer, handed over with the arguments, then goes with them and
    // takes its threads along.
    try {
        worker_ = std::jthread(run_worker, journals_, std::move(debouncer).value(), std::move(batches_rx),
                               std::move(actions_rx), std::move(stop_rx));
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
