#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::colonisation_contribution {

// One resource handed over. Lenient, and its localised name is required.
struct ContributionsItem {
    std::int64_t Amount;
    Text Name;
    Text Name_Localised;
};
VELK_RECORD(ContributionsItem, lenient,
    VELK_REQUIRED(Amount),
    VELK_REQUIRED(Name),
    VELK_REQUIRED(Name_Localised))

// Resources contributed to a construction depot.
struct ColonisationContribution {
    std::vector<ContributionsItem> Contributions;
    Text event;
    std::int64_t MarketID;
    Timestamp timestamp;
};
VELK_RECORD(ColonisationContribution, strict,
    VELK_REQUIRED(Contributions),
    VELK_EVENT_NAME,
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ColonisationContribution)

}  // namespace velk_core::schema2::colonisation_contribution
