#pragma once
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::under_attack {

// The commander, or what `Target` names, is under attack.
struct UnderAttack {
    Text event;
    std::optional<Text> Target;
    Timestamp timestamp;
};
VELK_RECORD(UnderAttack, strict,
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Target),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(UnderAttack)

}  // namespace velk_core::schema2::under_attack
