/*
 * Emits the TransferMicroResources event-record definitions from the shared implementation header,
 * in this source file.
 */
#include "schema2/events/transfer_micro_resources.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::transfer_micro_resources {
VELK_DEFINE_EVENT_RECORD(TransferMicroResources)
}
