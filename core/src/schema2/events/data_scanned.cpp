/*
 * Expands VELK_DEFINE_EVENT_RECORD for DataScanned, after including event_ops_impl.hpp.
 */
#include "schema2/events/data_scanned.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::data_scanned {
VELK_DEFINE_EVENT_RECORD(DataScanned)
}
