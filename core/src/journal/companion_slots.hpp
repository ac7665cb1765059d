#pragma once
// The pairing slots of a journal's companion files (file_event.hpp), one per
// row of the companion file table (companion_files.hpp), and which version
// of each file was read last into its slot.

#include <array>
#include <chrono>
#include <optional>

#include "journal/companion_files.hpp"
#include "journal/file_event.hpp"
#include "journal/file_identity.hpp"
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

    // The slot whose file a journal line of `kind` says was rewritten with
    // something else than its twin (companion_files.hpp, `also_holds`);
    // nullptr for every other kind.
    FileEvent* slot_rewritten_by(schema2::EventKind kind);

    // Every waiting line that is overdue at `now`, taken out of its slot, in
    // the order the lines started to wait.
    Released take_overdue_lines(SteadyTime now);
    // The earliest instant at which a waiting line becomes overdue; nothing
    // while no line waits.
    std::optional<SteadyTime> next_line_due() const;

    // The identity of `file` when it was last read into its slot; nothing
    // when it has not been, or its last read failed.
    std::optional<FileIdentity>& last_read(const CompanionFile& file);

private:
    std::array<FileEvent, kCompanionFileCount> slots_;
    std::array<std::optional<FileIdentity>, kCompanionFileCount> last_read_;
};

}  // namespace velk_core::journal
