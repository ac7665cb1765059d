#pragma once
#include <cstddef>
#include <string>
#include <vector>

// A generated journal: lines as the game writes them, in the mix of a play
// session (many short events, some long nested ones such as Scan, FSDJump,
// Location, Loadout, Market, Statistics and CarrierStats), each without its
// line feed. The same count always gives the same lines.
std::vector<std::string> journal_sample_lines(std::size_t count);
