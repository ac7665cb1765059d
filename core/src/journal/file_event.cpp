#include "journal/file_event.hpp"

#include <cstdint>
#include <limits>
#include <utility>

namespace velk_core::journal {

namespace {

using schema2::JournalEvent;

bool within(const Timestamp& a, const Timestamp& b, std::chrono::nanoseconds window) {
    const std::int64_t difference = nanos_between(b, a);
    // The difference is clamped to the int64 range, so its lowest value
    // stands for "further apart than any window".
    if (difference == std::numeric_limits<std::int64_t>::min()) return false;
    const std::int64_t magnitude = difference < 0 ? -difference : difference;
    return magnitude <= window.count();
}

// Only twins of one kind pair: "NavRoute.json" may hold a NavRouteClear,
// which is no twin of a NavRoute line however close their timestamps are.
bool twins(const JournalEvent& waiting, const JournalEvent& offered, std::chrono::nanoseconds window) {
    return waiting.kind() == offered.kind() && within(waiting.timestamp(), offered.timestamp(), window);
}

// `offered` arrives on one side of the slot; `own` is that side, `other` the
// opposite side. An offered event that is no twin of the other side's waits
// on its own side and leaves the other side as it was.
std::optional<JournalEvent> offer(JournalEvent offered, std::optional<JournalEvent>& own,
                                  std::optional<JournalEvent>& other, std::chrono::nanoseconds window) {
    if (other && twins(*other, offered, window)) {
        std::optional<JournalEvent> waiting = std::move(other);
        other.reset();
        return waiting;
    }
    own = std::move(offered);
    return std::nullopt;
}

}  // namespace

std::optional<JournalEvent> FileEvent::on_journal(JournalEvent event) {
    return offer(std::move(event), journal_event, file_event, window);
}

std::optional<JournalEvent> FileEvent::on_file(JournalEvent event) {
    return offer(std::move(event), file_event, journal_event, window);
}

}  // namespace velk_core::journal
