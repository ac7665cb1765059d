#include "watcher/worker.hpp"

#include <algorithm>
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

// Hands the journal the events that bring it up to date with its directory
// after events were lost.
void bring_up_to_date(journal::Journal& journal) {
    run_journal_work(journal, [&] {
        for (const Event& event : rescan_events(journal.dir(), journal.current_file())) {
            for (journal::FileChange& change : to_file_changes(event)) journal.handle_event(std::move(change));
        }
    });
}

void rescan_every_journal(JournalMap& journals) {
    journals.for_each_write(
        [](const fs::path&, journal::Journal& journal) { bring_up_to_date(journal); });
}

// Whether the worker is told to stop: a stop message (taken here), or every
// stop sender gone.
bool stop_has_come(const concurrency::Receiver<StopMessage>& stop) {
    concurrency::RecvResult<StopMessage> taken = stop.try_recv();
    return taken.ok() || taken.error == concurrency::RecvError::Disconnected;
}

// Whether the event made, removed or moved a name: a followed path may name
// another directory now, or none.
bool changes_names(const Event& event) {
    const FsChangeKind& kind = event.kind;
    if (event.attrs.rescan || event.attrs.mounts_changed) return true;
    const bool renamed = kind.is_modify() && kind.detail != EventDetail::Data && kind.detail != EventDetail::Metadata;
    return kind.is_create() || kind.is_remove() || renamed;
}

}  // namespace

Worker::Worker(std::shared_ptr<JournalMap> journals, Debouncer debouncer)
    : journals_(std::move(journals)),
      debouncer_(std::move(debouncer)),
      watches_({[this](const fs::path& dir, const WatchUse& use) { return debouncer_.watch(dir, use); },
                [this](int number, const WatchUse& use) { debouncer_.unwatch(number, use); }}) {}

Status Worker::prepare() {
    journals_->for_each_write([&](const fs::path&, journal::Journal& journal) { watches_.follow(journal.dir()); });
    DirectoryWatches::Update update = watches_.update();
    if (!update.refused.empty()) return Error{std::move(update.refused.front().second.text)};
    // Watched first, then looked at: whatever is written after the look
    // reaches the worker as an event.
    journals_->for_each_write([](const fs::path&, journal::Journal& journal) {
        if (!journal.initialised()) run_journal_work(journal, [&] { journal.note_replay_end(); });
    });
    return {};
}

void Worker::start_journals(const std::stop_token& ending) {
    journals_->for_each_write([&](const fs::path&, journal::Journal& journal) {
        if (ending.stop_requested()) return;
        if (journal.initialised()) {
            run_journal_work(journal, [&] { journal.catch_up(); });  // written while no worker ran: news
        } else {
            run_journal_work(journal, [&] { journal.init(ending); });
        }
    });
}

void Worker::handle_action(const ActionMessage& message) {
    if (is_watch(message.action)) {
        watches_.follow(message.directory);
    } else {
        watches_.unfollow(message.directory);
    }
    update_watches();
}

bool Worker::handle_batch(DebounceResult batch, const concurrency::Receiver<StopMessage>& stop) {
    if (auto* errors = std::get_if<std::vector<Error>>(&batch)) {
        // The watcher's own trouble (its event loop ended): every journal is
        // told, since none of them will hear of a change again.
        for (const Error& error : *errors) {
            journals_->for_each_write(
                [&](const fs::path&, journal::Journal& journal) { journal.send_error(error.text()); });
        }
        return true;
    }
    // The debouncer's time stamp is of no use to the journals.
    for (const DebouncedEvent& debounced : std::get<std::vector<DebouncedEvent>>(batch)) {
        // A stop that came meanwhile leaves the rest of the batch to the next
        // worker's catch-up, which reads what these events tell of.
        if (stop_has_come(stop)) return false;
        if (changes_names(debounced.event)) watches_.recheck();
        route_event(*journals_, debounced.event);
    }
    update_watches();
    return true;
}

void Worker::update_watches() {
    DirectoryWatches::Update update = watches_.update();
    for (auto& refused : update.refused) {
        journals_->write(refused.first,
                         [&](journal::Journal& journal) { journal.send_error(std::move(refused.second.text)); });
    }
    for (const fs::path& dir : update.appeared) read_new_directory(dir);
    if (!watches_.has_refused()) {
        retry_at_.reset();
    } else if (!retry_at_) {
        retry_delay_ = kRetryFirst;
        retry_at_ = std::chrono::steady_clock::now() + retry_delay_;
    }
}

void Worker::retry_refused_watches() {
    // Still refused, the next try waits twice as long; a retry still due
    // is what keeps update_watches from starting the schedule afresh.
    update_watches();
    if (!retry_at_) return;
    retry_delay_ = std::min(2 * retry_delay_, kRetryMost);
    retry_at_ = std::chrono::steady_clock::now() + retry_delay_;
}

void Worker::read_new_directory(const fs::path& dir) {
    journals_->write(dir, [&](journal::Journal& journal) {
        run_journal_work(journal, [&] { journal.read_new_directory(); });
    });
}

void Worker::wait_for_work(concurrency::Select& select) {
    using Time = std::chrono::steady_clock::time_point;
    std::optional<Time> deadline = retry_at_;
    if (line_due_ && (!deadline || *line_due_ < *deadline)) deadline = line_due_;
    if (!deadline) {
        select.wait();
        return;
    }
    if (select.wait_until(*deadline)) return;
    if (retry_at_ && *retry_at_ <= *deadline) retry_refused_watches();
}

void Worker::send_overdue_lines() {
    const auto now = std::chrono::steady_clock::now();
    std::optional<std::chrono::steady_clock::time_point> earliest;
    journals_->for_each_write([&](const fs::path&, journal::Journal& journal) {
        run_journal_work(journal, [&] {
            journal.send_overdue_lines(now);
            const auto due = journal.next_line_due();
            if (due && (!earliest || *due < *earliest)) earliest = due;
        });
    });
    line_due_ = earliest;
}

void route_event(JournalMap& journals, const Event& event) {
    if (event.attrs.rescan) {
        rescan_every_journal(journals);
        return;
    }
    for (journal::FileChange& change : to_file_changes(event)) handle_change(journals, std::move(change));
}

void Worker::run(std::stop_token ending, concurrency::Receiver<DebounceResult> batches,
                 concurrency::Receiver<ActionMessage> actions, concurrency::Receiver<StopMessage> stop) {
    contain_failure([&] { start_journals(ending); }, ignore_failure);
    contain_failure([&] { send_overdue_lines(); }, ignore_failure);

    bool running = true;
    bool actions_open = true;
    bool batches_open = true;
    while (running) {
        contain_failure(
            [&] {
                // A closed channel is always ready, so it leaves the wait once
                // seen. The stop goes before whatever is ready with it.
                concurrency::Select select;
                select.recv_first(stop, [&](std::optional<StopMessage>) { running = false; });
                if (actions_open) {
                    select.recv(actions, [&](std::optional<ActionMessage> message) {
                        if (message) {
                            handle_action(*message);
                        } else {
                            actions_open = false;
                        }
                    });
                }
                if (batches_open) {
                    select.recv(batches, [&](std::optional<DebounceResult> batch) {
                        if (batch) {
                            running = handle_batch(std::move(*batch), stop);
                        } else {
                            batches_open = false;
                        }
                    });
                }
                wait_for_work(select);
                send_overdue_lines();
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
