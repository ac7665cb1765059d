/*
 * Keeps one pairing slot and one last-read identity per companion file row, both indexed by the
 * row's position in companion_files, and gathers across the slots the lines whose wait is over and
 * the earliest time another will be.
 */
#include "journal/companion_slots.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace velk_core::journal {

namespace {

// Expands the index pack into one FileEvent per row, each built with the same window; the index
// value itself is discarded.
template <std::size_t... Row>
std::array<FileEvent, sizeof...(Row)> empty_slots(std::chrono::nanoseconds window, std::index_sequence<Row...>) {
    return {((void)Row, FileEvent(window))...};
}

// The pointer difference from the table's start is the row index, so file must be an element of
// companion_files itself, not a copy of one.
std::size_t row_of(const CompanionFile& file) { return static_cast<std::size_t>(&file - companion_files.data()); }

}  // namespace

CompanionSlots::CompanionSlots(std::chrono::nanoseconds window)
    : slots_(empty_slots(window, std::make_index_sequence<kCompanionFileCount>())) {}

FileEvent& CompanionSlots::of(const CompanionFile& file) { return slots_[row_of(file)]; }

const FileEvent& CompanionSlots::of(const CompanionFile& file) const { return slots_[row_of(file)]; }

FileEvent* CompanionSlots::twin_slot(schema2::EventKind kind) {
    const CompanionFile* file = find_twin_file(kind);
    return file != nullptr ? &of(*file) : nullptr;
}

FileEvent* CompanionSlots::slot_rewritten_by(schema2::EventKind kind) {
    const CompanionFile* file = find_file_also_holding(kind);
    return file != nullptr ? &of(*file) : nullptr;
}

Released CompanionSlots::take_overdue_lines(SteadyTime now) {
    // Lines read one after another start to wait one after another: sent in
    // that order, they keep the journal's order.
    std::vector<FileEvent*> overdue;
    for (FileEvent& slot : slots_) {
        if (const auto due = slot.line_due(); due && *due <= now) overdue.push_back(&slot);
    }
    // Stable, so slots whose lines started waiting at the same instant keep the table's row order.
    std::stable_sort(overdue.begin(), overdue.end(),
                     [](const FileEvent* a, const FileEvent* b) { return a->journal_since < b->journal_since; });
    Released released;
    for (FileEvent* slot : overdue) released.push_back(std::move(*slot->take_line()));
    return released;
}

std::optional<SteadyTime> CompanionSlots::next_line_due() const {
    std::optional<SteadyTime> earliest;
    for (const FileEvent& slot : slots_) {
        const auto due = slot.line_due();
        // Slots with no waiting line give no due time and are skipped.
        if (due && (!earliest || *due < *earliest)) earliest = due;
    }
    return earliest;
}

std::optional<FileIdentity>& CompanionSlots::last_read(const CompanionFile& file) { return last_read_[row_of(file)]; }

}  // namespace velk_core::journal
