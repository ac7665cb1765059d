/*
 * Defines AsteroidCracked_ops, instantiating the generic reading and writing for this record here.
 */
#include "schema2/events/asteroid_cracked.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::asteroid_cracked {
VELK_DEFINE_EVENT_RECORD(AsteroidCracked)
}
