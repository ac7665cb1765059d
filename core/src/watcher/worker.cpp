#include "watcher/worker.hpp"

#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "concurrency/select.hpp"
#include "watcher/file_changes.hpp"
#include "watcher/parent_directory.hpp"
#include "watcher/rescan.hpp"

namespace velk_core::watcher {

namespace {

void rescan_every_journal(JournalMap& journals) {
    journals.for_each_write([](const std::filesystem::path&, journal::Journal& journal) {
        for (const Event& event : rescan_events(journal.dir, journal.current_file)) {
            for (journal::FileChange& change : to_file_changes(event)) journal.handle_event(std::move(change));
        }
    });
}

void handle_change(JournalMap& journals, journal::FileChange change) {
    std::optional<std::filesystem::path> directory = parent_directory(change.path);
    if (!directory) return;
    journals.write(*directory, [&](journal::Journal& journal) { journal.handle_event(std::move(change)); });
}

void handle_batch(JournalMap& journals, DebounceResult batch) {
    if (auto* events = std::get_if<std::vector<DebouncedEvent>>(&batch)) {
        // The debouncer's time stamp is of no use to the journal.
        for (const DebouncedEvent& debounced : *events) route_event(journals, debounced.event);
    }
    // A batch of errors only says that the watcher had trouble; the journals
    // learn nothing from it.
}

void handle_action(Debouncer& debouncer, const ActionMessage& message) {
    // A failure to watch or unwatch is dropped, as at start.
    if (is_watch(message.action)) {
        (void)debouncer.watch(message.directory);
    } else {
        (void)debouncer.unwatch(message.directory);
    }
}

}  // namespace

void route_event(JournalMap& journals, const Event& event) {
    if (event.attrs.rescan) {
        rescan_every_journal(journals);
        return;
    }
    for (journal::FileChange& change : to_file_changes(event)) handle_change(journals, std::move(change));
}

void run_worker(std::shared_ptr<JournalMap> journals, concurrency::Receiver<ActionMessage> actions,
                concurrency::Receiver<StopMessage> stop) {
    auto [batch_sender, batches] = concurrency::Channel<DebounceResult>::unbounded();
    Result<Debouncer> created = Debouncer::create(kDebounceTimeout, std::nullopt, std::move(batch_sender));
    if (!created) return;
    Debouncer debouncer = std::move(created).value();

    journals->for_each_write([&](const std::filesystem::path&, journal::Journal& journal) {
        journal.init();
        (void)debouncer.watch(journal.dir);
    });

    bool running = true;
    bool actions_open = true;
    bool batches_open = true;
    while (running) {
        // A closed channel is always ready, so it leaves the wait once seen.
        concurrency::Select select;
        select.recv(stop, [&](std::optional<StopMessage>) { running = false; });
        if (actions_open) {
            select.recv(actions, [&](std::optional<ActionMessage> message) {
                if (message) {
                    handle_action(debouncer, *message);
                } else {
                    actions_open = false;
                }
            });
        }
        if (batches_open) {
            select.recv(batches, [&](std::optional<DebounceResult> batch) {
                if (batch) {
                    handle_batch(*journals, std::move(*batch));
                } else {
                    batches_open = false;
                }
            });
        }
        select.wait();
    }
    // The debouncer goes first, ending its threads and watches, then the
    // channels and the map reference.
}

}  // namespace velk_core::watcher
