#include "watcher/worker.hpp"

#include <optional>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "concurrency/select.hpp"
#include "util/contain_failure.hpp"
#include "watcher/directory_watches.hpp"
#include "watcher/file_changes.hpp"
#include "watcher/parent_directory.hpp"
#include "watcher/rescan.hpp"

namespace velk_core::watcher {

namespace {

namespace fs = std::filesystem;

// Runs one piece of a journal's work; whatever escapes it is sent as an
// error of that journal.
template <class Work>
void run_journal_work(journal::Journal& journal, Work&& work) {
    contain_failure(std::forward<Work>(work), [&](std::string_view text) {
        journal.send_error(std::string(text));
    });
}

void handle_change(JournalMap& journals, journal::FileChange change) {
    std::optional<fs::path> directory = parent_directory(change.path);
    if (!directory) return;
    journals.write(*directory, [&](journal::Journal& journal) {
        run_journal_work(journal, [&] { journal.handle_event(std::move(change)); });
    });
}

void rescan_every_journal(JournalMap& journals) {
    journals.for_each_write([](const fs::path&, journal::Journal& journal) {
        run_journal_work(journal, [&] {
            for (const Event& event : rescan_events(journal.dir(), journal.current_file())) {
                for (journal::FileChange& change : to_file_changes(event)) journal.handle_event(std::move(change));
            }
        });
    });
}

// Whether the event may mean that a watched directory has gone.
bool may_remove_directory(const Event& event) {
    if (event.kind.is_remove()) return true;
    if (!event.kind.is_modify()) return false;
    const EventDetail detail = event.kind.detail;
    return detail == EventDetail::RenameFrom || detail == EventDetail::RenameBoth || detail == EventDetail::RenameAny;
}

class Worker {
public:
    Worker(std::shared_ptr<JournalMap> journals, Debouncer debouncer)
        : journals_(std::move(journals)),
          debouncer_(std::move(debouncer)),
          watches_({[this](const fs::path& dir) { return debouncer_.watch(dir); },
                    [this](int number) { debouncer_.remove_watch(number); }}) {}

    void start_journals(const std::stop_token& ending) {
        std::vector<fs::path> appeared;
        journals_->for_each_write([&](const fs::path&, journal::Journal& journal) {
            if (ending.stop_requested()) return;
            run_journal_work(journal, [&] { journal.init(ending); });
            if (ending.stop_requested()) return;  // the replay may be unfinished
            contain_failure(
                [&] {
                    watches_.follow(journal.dir());
                    for (fs::path& dir : watches_.update()) appeared.push_back(std::move(dir));
                },
                ignore_failure);
            // Made between the replay's look and the watch: new as well.
            run_journal_work(journal, [&] {
                if (!journal.initialised() && watches_.is_watched(journal.dir())) journal.read_new_directory();
            });
        });
        // Read outside the loop, which holds a shard lock of the map.
        if (ending.stop_requested()) return;
        for (const fs::path& dir : appeared) read_new_directory(dir);
    }

    void handle_action(const ActionMessage& message) {
        if (is_watch(message.action)) {
            watches_.follow(message.directory);
        } else {
            watches_.unfollow(message.directory);
        }
        update_watches();
    }

    void handle_batch(DebounceResult batch) {
        // A batch of errors only says that the watcher had trouble; the
        // journals learn nothing from it.
        auto* events = std::get_if<std::vector<DebouncedEvent>>(&batch);
        if (events == nullptr) return;
        // The debouncer's time stamp is of no use to the journals.
        for (const DebouncedEvent& debounced : *events) {
            const Event& event = debounced.event;
            if (event.attrs.rescan) {
                watches_.suspect_all();
            } else if (may_remove_directory(event) && !event.paths.empty()) {
                watches_.suspect(event.paths.front());
            }
            route_event(*journals_, event);
        }
        update_watches();
    }

private:
    void update_watches() {
        for (const fs::path& dir : watches_.update()) read_new_directory(dir);
    }

    void read_new_directory(const fs::path& dir) {
        journals_->write(dir, [&](journal::Journal& journal) {
            run_journal_work(journal, [&] { journal.read_new_directory(); });
        });
    }

    std::shared_ptr<JournalMap> journals_;
    Debouncer debouncer_;
    DirectoryWatches watches_;
};

}  // namespace

void route_event(JournalMap& journals, const Event& event) {
    if (event.attrs.rescan) {
        rescan_every_journal(journals);
        return;
    }
    for (journal::FileChange& change : to_file_changes(event)) handle_change(journals, std::move(change));
}

void run_worker(std::stop_token ending, std::shared_ptr<JournalMap> journals, Debouncer debouncer,
                concurrency::Receiver<DebounceResult> batches, concurrency::Receiver<ActionMessage> actions,
                concurrency::Receiver<StopMessage> stop) {
    Worker worker(std::move(journals), std::move(debouncer));
    contain_failure([&] { worker.start_journals(ending); }, ignore_failure);

    bool running = true;
    bool actions_open = true;
    bool batches_open = true;
    while (running) {
        contain_failure(
            [&] {
                // A closed channel is always ready, so it leaves the wait once seen.
                concurrency::Select select;
                select.recv(stop, [&](std::optional<StopMessage>) { running = false; });
                if (actions_open) {
                    select.recv(actions, [&](std::optional<ActionMessage> message) {
                        if (message) {
                            worker.handle_action(*message);
                        } else {
                            actions_open = false;
                        }
                    });
                }
                if (batches_open) {
                    select.recv(batches, [&](std::optional<DebounceResult> batch) {
                        if (batch) {
                            worker.handle_batch(std::move(*batch));
                        } else {
                            batches_open = false;
                        }
                    });
                }
                select.wait();
            },
            [](std::string_view) {
                // The failure had no journal to go to. Memory may come back;
                // a pause keeps a lasting shortage from spinning the loop.
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            });
    }
    // The worker goes first, ending the debouncer's threads and watches,
    // then the channels.
}

}  // namespace velk_core::watcher
