#pragma once
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::jet_cone_damage {

// A module damaged while flying through a jet cone.
struct JetConeDamage {
    Text event;
    Text Module;
    std::optional<Text> Module_Localised;
    Timestamp timestamp;
};
VELK_RECORD(JetConeDamage, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Module),
    VELK_OPTIONAL(Module_Localised),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(JetConeDamage)

}  // namespace velk_core::schema2::jet_cone_damage
