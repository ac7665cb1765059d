/*
 * Builds the events that replace lost notifications for one directory, from a sorted listing of
 * its regular files and the journal's current file.
 */
#include "watcher/rescan.hpp"

#include <algorithm>
#include <system_error>

namespace velk_core::watcher {

namespace {

// Names of the regular files directly in the directory, in byte order; an
// unreadable directory or entry counts as absent.
std::vector<std::string> file_names(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator it(directory, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::error_code type_error;
        // is_regular_file follows links, so a link to a file counts; an entry whose type cannot be
        // read is skipped.
        if (it->is_regular_file(type_error)) names.push_back(it->path().filename().native());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::vector<Event> rescan_events(const std::filesystem::path& directory,
                                 const std::optional<std::string>& current_file) {
    std::vector<Event> events;
    if (current_file) {
        events.push_back(event_at({EventCategory::Modify, EventDetail::Data}, directory / *current_file));
    }
    for (const std::string& name : file_names(directory)) {
        if (name == current_file) continue;
        // For current "J.2" and files "J.1", "J.3": modify J.2, modify J.1, create J.3, modify
        // J.3.
        if (!current_file || name > *current_file) {
            events.push_back(event_at({EventCategory::Create, EventDetail::File}, directory / name));
        }
        events.push_back(event_at({EventCategory::Modify, EventDetail::Data}, directory / name));
    }
    return events;
}

}  // namespace velk_core::watcher
