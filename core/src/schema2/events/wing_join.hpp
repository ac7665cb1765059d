#pragma once
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::wing_join {

// The commander joined a wing; the others already in it.
struct WingJoin {
    Text event;
    std::vector<Text> Others;
    Timestamp timestamp;
};
VELK_RECORD(WingJoin, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Others),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(WingJoin)

}  // namespace velk_core::schema2::wing_join
