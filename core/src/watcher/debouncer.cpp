#include "watcher/debouncer.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "concurrency/guarded.hpp"
#include "concurrency/path_key.hpp"
#include "util/contain_failure.hpp"
#include "util/os_error.hpp"
#include "util/unique_fd.hpp"

namespace velk_core::watcher {

namespace {

constexpr std::uint32_t kNamesMask =
    IN_CREATE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
constexpr std::uint32_t kContentsMask = kNamesMask | IN_MODIFY | IN_ATTRIB;

std::uint32_t mask_of(WatchScope scope) {
    // Added to what the directory's watch looks at already: another path
    // that shares the watch may need more.
    return (scope == WatchScope::Contents ? kContentsMask : kNamesMask) | IN_MASK_ADD;
}

// The event an inotify record stands for, or nullopt for records that are
// bookkeeping only.
std::optional<Event> translate(const inotify_event& raw, const std::filesystem::path& directory) {
    const bool is_dir = (raw.mask & IN_ISDIR) != 0;
    const EventDetail file_or_folder = is_dir ? EventDetail::Folder : EventDetail::File;
    const std::filesystem::path path = raw.len > 0 ? directory / raw.name : directory;
    Event event;
    event.paths.push_back(path);
    if (raw.mask & IN_CREATE) {
        event.kind = {EventCategory::Create, file_or_folder};
    } else if (raw.mask & IN_MODIFY) {
        event.kind = {EventCategory::Modify, EventDetail::Data};
    } else if (raw.mask & IN_ATTRIB) {
        event.kind = {EventCategory::Modify, EventDetail::Metadata};
    } else if (raw.mask & IN_MOVED_FROM) {
        event.kind = {EventCategory::Modify, EventDetail::RenameFrom};
        event.attrs.tracker = raw.cookie;
    } else if (raw.mask & IN_MOVED_TO) {
        event.kind = {EventCategory::Modify, EventDetail::RenameTo};
        event.attrs.tracker = raw.cookie;
    } else if (raw.mask & IN_DELETE) {
        event.kind = {EventCategory::Remove, file_or_folder};
    } else if (raw.mask & IN_DELETE_SELF) {
        event.kind = {EventCategory::Remove, EventDetail::Folder};
    } else if (raw.mask & IN_MOVE_SELF) {
        event.kind = {EventCategory::Modify, EventDetail::RenameAny};
    } else if (raw.mask & IN_UNMOUNT) {
        event.kind = {EventCategory::Remove, EventDetail::Folder};  // the directory is gone from the path
    } else {
        return std::nullopt;
    }
    return event;
}

}  // namespace

struct Debouncer::Impl {
    // What the two threads and the callers share.
    struct Shared {
        explicit Shared(std::chrono::milliseconds timeout) : queue(timeout) {}

        bool stopping = false;
        DebounceQueue queue;
        std::map<int, std::vector<WatchUse>> uses;  // by watch descriptor
    };

    Impl(std::chrono::milliseconds timeout, std::chrono::milliseconds tick_interval,
         concurrency::Sender<DebounceResult> batches, UniqueFd inotify, UniqueFd wake)
        : tick(tick_interval),
          sender(std::move(batches)),
          inotify_fd(std::move(inotify)),
          wake_fd(std::move(wake)),
          shared(timeout) {}

    ~Impl() {
        for (const auto& [wd, uses] : shared.lock()->uses) inotify_rm_watch(inotify_fd.get(), wd);
    }

    void stop_threads() {
        shared.lock()->stopping = true;
        ticker.notify_all();
        const std::uint64_t one = 1;
        // The event loop waits in poll(); the counter going non-zero wakes it.
        [[maybe_unused]] ssize_t written = write(wake_fd.get(), &one, sizeof one);
        if (event_thread.joinable()) event_thread.join();
        if (debounce_thread.joinable()) debounce_thread.join();
    }

    void run_event_loop() {
        // The mount table, polled for changes: a file system mounted over a
        // path, or one taken away lazily, gives no inotify event. A negative
        // descriptor (no /proc) is left out of the poll.
        pollfd fds[3] = {{inotify_fd.get(), POLLIN, 0}, {wake_fd.get(), POLLIN, 0}, {mounts_fd.get(), POLLPRI, 0}};
        for (;;) {
            if (poll(fds, 3, -1) < 0) {
                if (errno == EINTR) continue;
                report("cannot wait for inotify events: ", errno);
                return;
            }
            if (fds[1].revents != 0) return;  // shutting down
            if (fds[2].revents & (POLLPRI | POLLERR)) note_mount_change();
            if (fds[0].revents & POLLIN) {
                bool readable = true;
                // Memory running out while events are queued loses them; a
                // rescan makes up for whatever was lost.
                contain_failure([&] { readable = read_events(); }, [&](std::string_view) { request_rescan(); });
                if (!readable) return;
            } else if (fds[0].revents != 0) {
                report("inotify descriptor failed");
                return;
            }
        }
    }

    // Reads until the descriptor has nothing more; false on a read error.
    bool read_events() {
        alignas(inotify_event) char buffer[16 * 1024];
        for (;;) {
            const ssize_t length = read(inotify_fd.get(), buffer, sizeof buffer);
            if (length < 0) {
                if (errno == EINTR) continue;
                if (errno == EAGAIN || errno == EWOULDBLOCK) return true;
                report("cannot read inotify events: ", errno);
                return false;
            }
            if (length == 0) return true;
            queue_records(buffer, static_cast<std::size_t>(length));
        }
    }

    void queue_records(const char* buffer, std::size_t length) {
        const auto seen = std::chrono::steady_clock::now();
        auto locked = shared.lock();
        DebounceQueue& queue = locked->queue;
        auto& uses = locked->uses;
        const bool was_idle = queue.empty();
        for (std::size_t offset = 0; offset < length;) {
            const auto* raw = reinterpret_cast<const inotify_event*>(buffer + offset);
            offset += sizeof(inotify_event) + raw->len;
            if (raw->mask & IN_Q_OVERFLOW) {
                queue.add_rescan(seen);
                continue;
            }
            auto watch = uses.find(raw->wd);
            if (watch == uses.end()) continue;  // unwatched meanwhile
            if (raw->mask & IN_IGNORED) {
                // The kernel dropped the watch (directory removed or
                // unmounted): the directory counts as removed, so that its
                // paths are followed anew.
                for (const WatchUse& use : watch->second) {
                    queue.add(event_at({EventCategory::Remove, EventDetail::Folder}, use.spelling), seen);
                }
                uses.erase(watch);
                continue;
            }
            queue_for_each_use(*raw, watch->second, seen, queue);
            // The watch is gone and its removal told: the IN_IGNORED that
            // follows finds nothing more to tell.
            if (raw->mask & (IN_DELETE_SELF | IN_UNMOUNT)) uses.erase(watch);
        }
        if (was_idle && !queue.empty()) ticker.notify_all();
    }

    // Queues the record once for each use told of it; uses of one spelling
    // are told once.
    static void queue_for_each_use(const inotify_event& raw, const std::vector<WatchUse>& uses,
                                   std::chrono::steady_clock::time_point seen, DebounceQueue& queue) {
        const std::string_view entry = raw.len > 0 ? std::string_view(raw.name) : std::string_view();
        // A names use is told of its own entry and of the directory itself.
        const auto told_of = [&](const WatchUse& use) {
            return use.scope == WatchScope::Contents || entry.empty() || entry == use.entry;
        };
        const concurrency::PathComponentsEqual same_path;
        for (auto use = uses.begin(); use != uses.end(); ++use) {
            if (!told_of(*use)) continue;
            const bool told_already = std::any_of(uses.begin(), use, [&](const WatchUse& earlier) {
                return told_of(earlier) && same_path(earlier.spelling, use->spelling);
            });
            if (told_already) continue;
            if (std::optional<Event> event = translate(raw, use->spelling)) queue.add(std::move(*event), seen);
        }
    }

    void run_debounce_loop() {
        auto locked = shared.lock();
        std::unique_lock<std::mutex>& lock = locked.lock();
        for (;;) {
            // Idle until something waits, then tick until it has gone out.
            ticker.wait(lock, [&] { return locked->stopping || !locked->queue.empty(); });
            if (ticker.wait_for(lock, tick, [&] { return locked->stopping; })) return;
            contain_failure([&] { send_due(locked); },
                            [&](std::string_view) {
                                // The batch is lost; a rescan makes up for it.
                                if (!lock.owns_lock()) lock.lock();
                                locked->queue.add_rescan(std::chrono::steady_clock::now());
                            });
            if (!lock.owns_lock()) lock.lock();
        }
    }

    // Sends what is due; called and returns with the lock held, which it
    // lets go while it sends.
    void send_due(concurrency::Guarded<Shared>::Locked& locked) {
        std::vector<DebouncedEvent> events = locked->queue.take_due(std::chrono::steady_clock::now());
        std::vector<Error> errors = locked->queue.take_errors();
        std::unique_lock<std::mutex>& lock = locked.lock();
        lock.unlock();
        // A failed send means nobody listens any more; keep going until dropped.
        if (!events.empty()) (void)sender.send(DebounceResult(std::move(events)));
        if (!errors.empty()) (void)sender.send(DebounceResult(std::move(errors)));
        lock.lock();
    }

    // Queues an error of the watcher: `text`, followed by the system's text
    // for `error` when there is one.
    void report(std::string_view text, int error = 0) {
        contain_failure(
            [&] {
                Error failure{std::string(text) + (error != 0 ? os_error_text(error) : "")};
                shared.lock()->queue.add_error(std::move(failure));
                ticker.notify_all();
            },
            ignore_failure);
    }

    void note_mount_change() {
        contain_failure(
            [&] {
                shared.lock()->queue.add_mount_change(std::chrono::steady_clock::now());
                ticker.notify_all();
            },
            ignore_failure);
    }

    void request_rescan() {
        shared.lock()->queue.add_rescan(std::chrono::steady_clock::now());
        ticker.notify_all();
    }

    const std::chrono::milliseconds tick;
    concurrency::Sender<DebounceResult> sender;
    const UniqueFd inotify_fd;
    const UniqueFd wake_fd;
    const UniqueFd mounts_fd{::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC)};

    concurrency::Guarded<Shared> shared;
    std::condition_variable ticker;  // waits on the lock of `shared`

    std::thread event_thread;
    std::thread debounce_thread;
};

Result<Debouncer> Debouncer::create(std::chrono::milliseconds timeout,
                                    std::optional<std::chrono::milliseconds> tick,
                                    concurrency::Sender<DebounceResult> sender) {
    UniqueFd inotify_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (!inotify_fd) return Error{"cannot create inotify instance: " + os_error_text(errno)};
    UniqueFd wake_fd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC));
    if (!wake_fd) return Error{"cannot create wake-up descriptor: " + os_error_text(errno)};
    auto impl = std::make_unique<Impl>(timeout, tick.value_or(timeout / 4), std::move(sender), std::move(inotify_fd),
                                       std::move(wake_fd));
    // std::thread reports a failed start by throwing; turn that into a value.
    try {
        impl->event_thread = std::thread([state = impl.get()] { state->run_event_loop(); });
        impl->debounce_thread = std::thread([state = impl.get()] { state->run_debounce_loop(); });
    } catch (const std::system_error& error) {
        impl->stop_threads();
        return Error{std::string("cannot start watcher thread: ") + error.what()};
    }
    return Debouncer(std::move(impl));
}

Debouncer::Debouncer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Debouncer::Debouncer(Debouncer&&) noexcept = default;

Debouncer& Debouncer::operator=(Debouncer&& other) noexcept {
    if (this != &other) {
        if (impl_) impl_->stop_threads();
        impl_ = std::move(other.impl_);
    }
    return *this;
}

Debouncer::~Debouncer() {
    if (impl_) impl_->stop_threads();
}

Result<int, WatchFailure> Debouncer::watch(const std::filesystem::path& directory, const WatchUse& use) {
    auto locked = impl_->shared.lock();
    // A link is not followed: whoever watches has resolved the path, and a
    // link put there since is a change it will hear of from the directory
    // above.
    const int wd = inotify_add_watch(impl_->inotify_fd.get(), directory.c_str(), mask_of(use.scope) | IN_DONT_FOLLOW);
    if (wd < 0) return watch_failure(directory, errno);
    std::vector<WatchUse>& uses = locked->uses[wd];
    if (std::find(uses.begin(), uses.end(), use) == uses.end()) uses.push_back(use);
    return wd;
}

void Debouncer::unwatch(int number, const WatchUse& use) {
    auto locked = impl_->shared.lock();
    auto watch = locked->uses.find(number);
    if (watch == locked->uses.end()) return;  // dropped by the kernel already
    std::erase(watch->second, use);
    if (!watch->second.empty()) return;
    // The kernel may have dropped the watch meanwhile (EINVAL): gone either way.
    inotify_rm_watch(impl_->inotify_fd.get(), number);
    locked->uses.erase(watch);
}

}  // namespace velk_core::watcher
