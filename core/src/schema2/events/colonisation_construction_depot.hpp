#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::colonisation_construction_depot {

// One resource the construction needs. Lenient, and its localised name is
// required, unlike the localised companions elsewhere.
struct ResourcesRequiredItem {
    Text Name;
    Text Name_Localised;
    std::int64_t Payment;
    std::int64_t ProvidedAmount;
    std::int64_t RequiredAmount;
};
VELK_RECORD(ResourcesRequiredItem, lenient,
    VELK_REQUIRED(Name),
    VELK_REQUIRED(Name_Localised),
    VELK_REQUIRED(Payment),
    VELK_REQUIRED(ProvidedAmount),
    VELK_REQUIRED(RequiredAmount))

// The state of a construction site's depot.
struct ColonisationConstructionDepot {
    bool ConstructionComplete;
    bool ConstructionFailed;
    double ConstructionProgress;
    Text event;
    std::int64_t MarketID;
    std::vector<ResourcesRequiredItem> ResourcesRequired;
    Timestamp timestamp;
};
VELK_RECORD(ColonisationConstructionDepot, strict,
    VELK_REQUIRED(ConstructionComplete),
    VELK_REQUIRED(ConstructionFailed),
    VELK_REQUIRED(ConstructionProgress),
    VELK_EVENT_NAME,
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(ResourcesRequired),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ColonisationConstructionDepot)

}  // namespace velk_core::schema2::colonisation_construction_depot
