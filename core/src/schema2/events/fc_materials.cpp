/*
 * Includes the FCMaterials header, then event_ops_impl.hpp, and expands VELK_DEFINE_EVENT_RECORD
 * for FCMaterials.
 */
#include "schema2/events/fc_materials.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::fc_materials {
VELK_DEFINE_EVENT_RECORD(FCMaterials)
}
