/*
 * Includes the DropshipDeploy header, then event_ops_impl.hpp, and expands
 * VELK_DEFINE_EVENT_RECORD for DropshipDeploy.
 */
#include "schema2/events/dropship_deploy.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::dropship_deploy {
VELK_DEFINE_EVENT_RECORD(DropshipDeploy)
}
