#pragma once
// What the tests look at, and set, inside a Journal.
#include <filesystem>
#include <optional>
#include <string_view>

#include "journal/companion_files.hpp"
#include "journal/journal.hpp"

namespace velk_core::journal {

class JournalProbe {
public:
    static const state::GameState& state(const Journal& journal) { return journal.state_; }
    static state::GameState& state(Journal& journal) { return journal.state_; }
    static bool in_game(const Journal& journal) { return journal.in_game_; }
    static bool replaying(const Journal& journal) { return journal.replaying_; }
    static bool has_open_file(Journal& journal) { return journal.journal_files_.open_file() != nullptr; }
    static bool has_open_file_named(Journal& journal, std::string_view name) {
        const JournalFile* open = journal.journal_files_.open_file();
        return open != nullptr && open->name == name;
    }

    // The pairing slot of the companion file with this name ("NavRoute.json").
    static const FileEvent& slot(const Journal& journal, std::string_view file_name) {
        return journal.companion_slots_.of(*find_companion_file(file_name));
    }
    static FileEvent& slot(Journal& journal, std::string_view file_name) {
        return journal.companion_slots_.of(*find_companion_file(file_name));
    }

    // As if a replay were running, or not.
    static void set_replaying(Journal& journal, bool replaying) { journal.replaying_ = replaying; }
    static void set_proc_root(Journal& journal, const std::filesystem::path& root) { journal.proc_root_ = root; }
};

}  // namespace velk_core::journal
