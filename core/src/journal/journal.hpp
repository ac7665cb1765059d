#pragma once
// One followed journal directory: its newest journal file, its companion
// files, and the game state that the journal's events imply.
//
// The directory watcher makes one Journal per directory, calls `init` once
// its worker thread runs and then `handle_event` for every debounced event of
// a file directly in the directory. Everything the journal emits goes out on
// its clone of the output channel; nothing is returned. A Journal has no lock
// of its own: the watcher calls it under the journal map's shard lock.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "concurrency/channel.hpp"
#include "journal/file_event.hpp"
#include "journal/line_reader.hpp"
#include "journal/watch_result.hpp"
#include "schema2/journal_event.hpp"
#include "state/game_state.hpp"
#include "state/snapshots.hpp"
#include "watcher/fs_event.hpp"

namespace velk_core::journal {

using OutputSender = concurrency::Sender<WatchResult>;

struct Journal {
    // `window` is the largest timestamp difference at which a companion file
    // and its journal twin pair (the watcher passes 5 seconds).
    Journal(std::filesystem::path dir, std::chrono::nanoseconds window, OutputSender sender);

    Journal(Journal&&) noexcept = default;
    Journal& operator=(Journal&&) noexcept = default;

    // Replays the newest journal file into `state` without sending anything,
    // keeps it open at its end, then synthesises a StartUp event when a
    // commander was left in the game and the game still runs. Does its work
    // once; a directory that does not exist yet is tried again next call.
    void init();

    // Handles one debounced file-system event of a file in `dir`: a creation
    // of a journal file switches to it, a modification of the current journal
    // file reads its new lines, a modification of a companion file reads it.
    void handle_event(watcher::Event event);

    // The state tracker: applies one journal event to `state` and this
    // journal's own fields and returns the event to send, or nothing.
    std::optional<schema2::JournalEvent> parse_entry(schema2::JournalEvent event);

    // The snapshot of `state` that a result sent now carries: the one sent
    // last while no event has changed the state since.
    const state::StateSnapshot& snapshot() { return snapshots.of(state); }

    std::filesystem::path dir;
    OutputSender sender;
    std::optional<LineReader> reader;
    std::optional<std::string> current_file;

    // Companion-file pairing slots, one per companion file.
    FileEvent cargo_json;
    FileEvent backpack_json;
    FileEvent market_json;
    FileEvent shipyard_json;
    FileEvent nav_route_json;
    FileEvent outfitting_json;
    FileEvent fc_materials_json;
    FileEvent modules_info_json;

    std::unordered_map<std::int64_t, std::string> carrier_callsigns;
    state::GameState state;
    bool in_game = false;
    bool initialised = false;
    bool replaying = false;

    // Where the game-process check looks for processes; tests point it at a
    // fake tree.
    std::filesystem::path proc_root = "/proc";

private:
    void replay_newest_file();
    void read_appended_lines();
    void open_new_journal_file(const std::string& name);
    void read_companion_file(const std::filesystem::path& path, const std::string& name);
    void synthesise_startup_if_running();
    void send_event(schema2::JournalEvent event);
    void send_error(std::string message);

    // What the results carry of `state`.
    state::Snapshots snapshots;
};

}  // namespace velk_core::journal
