#include "watcher/fork_safe_warm_up.hpp"

#include <mutex>

#include "journal/journal_file_name.hpp"
#include "util/text_case.hpp"

namespace velk_core::watcher {

void fork_safe_warm_up() {
    static std::once_flag once;
    std::call_once(once, [] {
        (void)journal::is_journal_file_name("Journal.2024-01-01T000000.01.log");
        // Beyond ASCII: plain ASCII is lower-cased without ICU.
        (void)to_lower("\xC3\x89");  // "É"
    });
}

}  // namespace velk_core::watcher
