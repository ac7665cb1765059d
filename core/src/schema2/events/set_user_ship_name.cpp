/*
 * Expands VELK_DEFINE_EVENT_RECORD for SetUserShipName in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/set_user_ship_name.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::set_user_ship_name {
VELK_DEFINE_EVENT_RECORD(SetUserShipName)
}
