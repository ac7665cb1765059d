#include "journal/journal_file_name.hpp"

namespace velk_core::journal {

constinit const state::LazyPattern RE_LOGFILE(RE_LOGFILE_SOURCE);

}  // namespace velk_core::journal
