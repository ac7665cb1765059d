#pragma once
#include <string_view>

#include "util/pattern.hpp"

namespace velk_core::journal {

// A journal file's name; `\d` takes any Unicode decimal digit. Compiled on
// its first use and shared by all journals.
inline constexpr const char* RE_LOGFILE_SOURCE = R"(^Journal\.(\d{4}-\d{2}-\d{2}T\d{6})\.(\d{2})\.log$)";
extern const LazyPattern RE_LOGFILE;

// Whether the whole file name (valid UTF-8) matches RE_LOGFILE.
inline bool is_journal_file_name(std::string_view name) { return RE_LOGFILE.is_match(name); }

}  // namespace velk_core::journal
