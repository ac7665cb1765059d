/*
 * Turns one debounced event into the journal changes it stands for, chosen by its category and,
 * for a Modify, by its detail; only the first path is used, and a second one only for a rename
 * that names both ends.
 */
#include "watcher/file_changes.hpp"

namespace velk_core::watcher {

std::vector<journal::FileChange> to_file_changes(const Event& event) {
    using Kind = journal::FileChange::Kind;
    std::vector<journal::FileChange> changes;
    // An event without paths, such as a rescan or mounts-changed Other event, stands for no
    // change.
    if (event.paths.empty()) return changes;
    const auto& path = event.paths.front();
    switch (event.kind.category) {
        case EventCategory::Create:
            changes.push_back({Kind::Created, path});
            break;
        case EventCategory::Remove:
            changes.push_back({Kind::Removed, path});
            break;
        case EventCategory::Modify:
            switch (event.kind.detail) {
                case EventDetail::RenameFrom:
                    changes.push_back({Kind::Removed, path});
                    break;
                case EventDetail::RenameTo:
                    changes.push_back({Kind::MovedIn, path});
                    break;
                case EventDetail::RenameBoth:
                    changes.push_back({Kind::Removed, path});
                    // A RenameBoth that carries one path still gives its Removed half.
                    if (event.paths.size() > 1) changes.push_back({Kind::MovedIn, event.paths[1]});
                    break;
                // The other end of the move is unknown, so neither half can be placed in a
                // journal.
                case EventDetail::RenameAny:
                    break;
                default:
                    changes.push_back({Kind::Modified, path});
                    break;
            }
            break;
        default:
            break;
    }
    return changes;
}

}  // namespace velk_core::watcher
