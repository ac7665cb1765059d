#include "journal/companion_slots.hpp"

#include <cstddef>
#include <utility>

namespace velk_core::journal {

namespace {

template <std::size_t... Row>
std::array<FileEvent, sizeof...(Row)> empty_slots(std::chrono::nanoseconds window, std::index_sequence<Row...>) {
    return {((void)Row, FileEvent(window))...};
}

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

}  // namespace velk_core::journal
