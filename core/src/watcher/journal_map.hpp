#pragma once
// The journal map: every followed directory's Journal under the directory's
// path. Paths are one key when their components are equal ("/a/b" and
// "/a/b/"). The JournalWatcher and its worker thread share it; the worker
// holds a journal's shard for writing while the journal works.

#include <filesystem>

#include "concurrency/path_key.hpp"
#include "concurrency/sharded_map.hpp"
#include "journal/journal.hpp"

namespace velk_core::watcher {

using JournalMap = concurrency::ShardedMap<std::filesystem::path, journal::Journal,
                                           concurrency::PathComponentsHash, concurrency::PathComponentsEqual>;

}  // namespace velk_core::watcher
