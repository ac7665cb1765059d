#pragma once
#include <string>

namespace velk_core {

// The system's text for an error number as it is shown to users:
// "No such file or directory (os error 2)".
std::string os_error_text(int error);

}  // namespace velk_core
