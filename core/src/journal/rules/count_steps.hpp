#pragma once
// The steps by which events move a counted store: the cargo hold, a material
// store or a backpack store, each a map from name to a signed 32-bit count.
// An event's 64-bit count enters through its low 32 bits, and every step
// wraps like the 32-bit value it is.

#include <cstdint>
#include <string>

#include "state/game_state.hpp"

namespace velk_core::journal::rules {

using state::Counts;

// Raises the count (from 0 when absent) by `count`.
void add(Counts& store, const std::string& name, std::int64_t count);

// Lowers the count (from 0 when absent) by `count`, and keeps it whatever
// the result.
void lower(Counts& store, const std::string& name, std::int64_t count);

// Lowers the count (from 0 when absent) and drops the entry when nothing is
// left: the store never holds a count of 0 or less from this step.
void take(Counts& store, const std::string& name, std::int64_t count);

// `take`, but only of a name the store holds: an absent entry stays absent.
void take_existing(Counts& store, const std::string& name, std::int64_t count);

// Sets the count, whatever it was.
void set(Counts& store, const std::string& name, std::int64_t count);

}  // namespace velk_core::journal::rules
