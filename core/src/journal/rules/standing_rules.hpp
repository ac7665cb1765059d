#pragma once
// How the commander's standing changes the state: progress with engineers,
// ranks and the progress within them, power play, and the friends known to
// be online.

#include <optional>
#include <span>
#include <string_view>

#include "journal/rules/rule.hpp"
#include "schema2/events/engineer_progress.hpp"

namespace velk_core::journal::rules {

// `EngineerProgress`, `Rank`, `Promotion`, `Progress`, `Powerplay` and
// `Friends`.
std::span<const KindRule> standing_rules();

// Why an `EngineerProgress` event makes no sense and must not be applied
// (the text of the warning), or nothing when it may be applied. The event
// gives either a list of engineers or one engineer at the top level.
std::optional<std::string_view> engineer_progress_refusal(
    const schema2::engineer_progress::EngineerProgress& progress);

}  // namespace velk_core::journal::rules
