#pragma once
// The pairing slots of a journal's companion files (file_event.hpp), one per
// row of the companion file table (companion_files.hpp).

#include <array>
#include <chrono>

#include "journal/companion_files.hpp"
#include "journal/file_event.hpp"
#include "schema2/event_kind.hpp"

namespace velk_core::journal {

class CompanionSlots {
public:
    // `window` is the largest timestamp difference at which a companion file
    // and its journal twin pair.
    explicit CompanionSlots(std::chrono::nanoseconds window);

    // The slot of `file`, a row of `companion_files`.
    FileEvent& of(const CompanionFile& file);
    const FileEvent& of(const CompanionFile& file) const;

    // The slot in which journal lines of `kind` wait for their companion-file
    // twin; nullptr for every other kind.
    FileEvent* twin_slot(schema2::EventKind kind);

private:
    std::array<FileEvent, kCompanionFileCount> slots_;
};

}  // namespace velk_core::journal
