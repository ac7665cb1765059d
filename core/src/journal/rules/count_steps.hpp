#pragma once
// The steps by which events move a counted store: the cargo hold, a material
// store or a backpack store, each a map from name to a signed 32-bit count.
// An event's 64-bit count enters through its low 32 bits, and every step
// wraps like the 32-bit value it is.
//
// A store is shared with the snapshots already sent; a step that leaves it
// as it was does not copy it, so it stays shared.

#include <cstdint>
#include <string_view>

#include "state/counts.hpp"
#include "state/shared.hpp"

namespace velk_core::journal::rules {

using state::Counts;
using Store = state::Shared<Counts>;

// Raises the count (from 0 when absent) by `count`.
void add(Store& store, std::string_view name, std::int64_t count);

// Lowers the count (from 0 when absent) by `count`, and keeps it whatever
// the result.
void lower(Store& store, std::string_view name, std::int64_t count);

// Lowers the count (from 0 when absent) and drops the entry when nothing is
// left: the store never holds a count of 0 or less from this step.
void take(Store& store, std::string_view name, std::int64_t count);

// `take`, but only of a name the store holds: an absent entry stays absent.
void take_existing(Store& store, std::string_view name, std::int64_t count);

// Sets the count, whatever it was.
void set(Store& store, std::string_view name, std::int64_t count);

}  // namespace velk_core::journal::rules
