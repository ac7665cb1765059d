#pragma once
// An event as the dict Python receives.
#include <Python.h>

#include "module_state.hpp"
#include "py_ref.hpp"
#include "schema2/journal_event.hpp"

namespace vorund {

// The event as a new dict, or nullptr with the Python error set.
PyRef event_to_dict(const ModuleState& module, const velk_core::schema2::JournalEvent& event);

}  // namespace vorund
