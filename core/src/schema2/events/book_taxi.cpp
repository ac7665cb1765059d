/*
 * Defines BookTaxi_ops, a separate table from BookDropship_ops although the fields match.
 */
#include "schema2/events/book_taxi.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::book_taxi {
VELK_DEFINE_EVENT_RECORD(BookTaxi)
}
