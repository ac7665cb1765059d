#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::module_info {

// One fitted module with the power it draws.
struct ModulesItem {
    Text Item;
    double Power;
    std::optional<std::int64_t> Priority;
    Text Slot;
};
VELK_RECORD(ModulesItem, strict,
    VELK_REQUIRED(Item),
    VELK_REQUIRED(Power),
    VELK_OPTIONAL(Priority),
    VELK_REQUIRED(Slot))

// The fitted modules and their power draw, from a journal line or from
// "ModulesInfo.json".
struct ModuleInfo {
    Text event;
    std::vector<ModulesItem> Modules;
    Timestamp timestamp;
};
VELK_RECORD(ModuleInfo, strict,
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Modules),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ModuleInfo)

}  // namespace velk_core::schema2::module_info
