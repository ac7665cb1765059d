#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::jet_cone_boost {

// A boost taken from a neutron star's or white dwarf's jet cone.
struct JetConeBoost {
    double BoostValue;
    Text event;
    Timestamp timestamp;
};
VELK_RECORD(JetConeBoost, strict,
    VELK_REQUIRED(BoostValue),
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(JetConeBoost)

}  // namespace velk_core::schema2::jet_cone_boost
