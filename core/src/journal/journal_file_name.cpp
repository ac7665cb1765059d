/*
 * Defines the one shared journal-name pattern, constant-initialised from its source text.
 */
#include "journal/journal_file_name.hpp"

namespace velk_core::journal {

constinit const LazyPattern RE_LOGFILE(RE_LOGFILE_SOURCE);

}  // namespace velk_core::journal
