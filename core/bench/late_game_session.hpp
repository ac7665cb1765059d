#pragma once
#include <string>
#include <vector>

// The journal lines of a long session's start that leave a late-game state:
// 111 engineering materials (27 raw, 51 manufactured, 33 encoded), 37
// engineers, 8 ranks, 2 friends online, a ship of 34 modules of which most
// are engineered with 3 to 8 modifiers, docked at a station. Each line
// without its line feed.
std::vector<std::string> late_game_session_lines();

// Single lines of kinds that the benchmarks apply to that state, at the
// given second after the session start.
std::string music_line(int second);                 // changes nothing
std::string fsd_jump_line(int second);              // changes the place only
std::string material_collected_line(int second);    // changes one material count
std::string engineer_craft_line(int second);        // re-engineers one fitted module (no ingredients)
std::string same_loadout_line(int second);          // the session's loadout again
