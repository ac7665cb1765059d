#pragma once
// What a file-system event means to the journals: the changes of directory
// entries that it stands for, each with its own path.
//
// - a creation is Created; a write or a change of metadata is Modified;
// - a rename within the watched directories, Modify(RenameBoth) with paths
//   [from, to], is Removed for the old name and MovedIn for the new one, each
//   to go to its own directory's journal; a rename whose other end lies
//   outside them is Removed (moved away) or MovedIn (moved in);
// - a removal is Removed;
// - everything else (a watched directory moved, access, Other) means nothing
//   to a journal.

#include <vector>

#include "journal/file_change.hpp"
#include "watcher/fs_event.hpp"

namespace velk_core::watcher {

std::vector<journal::FileChange> to_file_changes(const Event& event);

}  // namespace velk_core::watcher
