/*
 * Defines BookDropship_ops, instantiating the generic reader, writer and destroy for this record.
 */
#include "schema2/events/book_dropship.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::book_dropship {
VELK_DEFINE_EVENT_RECORD(BookDropship)
}
