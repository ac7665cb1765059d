#pragma once
#include <string_view>

#include "journal/file_event.hpp"

namespace velk_core::journal {

struct Journal;

// The pairing slot of a companion file, chosen by its exact file name
// ("Market.json" and seven more); nullptr for any other name.
FileEvent* companion_slot(Journal& journal, std::string_view file_name);

}  // namespace velk_core::journal
