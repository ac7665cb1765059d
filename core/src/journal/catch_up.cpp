// Bringing a journal's files up to date with its directory: at the end of
// the replay, at every entry, for a directory the path comes to name, and at
// every change of a journal file's name. The directory is listed and each
// journal file in it compared with what the record says was read of it:
// - a file read before (known by device and inode) is read on where reading
//   stopped while it holds what was read; while it is shorter but holds the
//   start of that, a copy onto it is under way, and it waits; if it holds
//   something else, it is read again from its start when it is the newest
//   journal file, and left alone otherwise;
// - a file never seen that holds what a file no longer there held (a copy
//   put in its place, or the file back by another way) is read on from
//   there; one that holds the start of what the file of its name held waits;
// - any other file is read from its start, oldest first, when nothing was
//   read yet or it is no older than every file read; an older one is a
//   restored backup and stays unread.
// The files are taken oldest first, the open one among them (at the name it
// was last seen under, if it left): an older file's lines go out before a
// newer file's. The names of the files left waiting (a copy under way, a
// file made and not yet read) are kept, so that the open file's next lines
// wait for them too.

#include <sys/stat.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "journal/journal.hpp"

namespace velk_core::journal {

namespace {

namespace fs = std::filesystem;

const ListedFile* find_present(const std::vector<ListedFile>& present, const FileKey& key) {
    for (const ListedFile& file : present) {
        if (file.key == key) return &file;
    }
    return nullptr;
}

// The listed file, opened, if its name still names it.
std::optional<UniqueFd> open_listed(const fs::path& dir, const ListedFile& listed) {
    auto opened = open_regular_file(dir / listed.name);
    if (!opened) return std::nullopt;
    UniqueFd fd = std::move(opened).value();
    struct stat metadata {};
    if (::fstat(fd.get(), &metadata) != 0 || key_of(metadata) != listed.key) return std::nullopt;
    return fd;
}

// Opens the closed file of the record again, where reading stopped.
bool reopen(const fs::path& dir, JournalFile& file, const ListedFile& listed) {
    auto fd = open_listed(dir, listed);
    return fd && file.reader.read_on_in(std::move(*fd));
}

}  // namespace

void Journal::catch_up_journal_files(Occasion occasion) {
    // Older files are restored backups, unread: only their names are seen.
    const std::vector<ListedFile> present = list_journal_files(dir_, journal_files_.oldest_name());
    const auto is_newest = [&](const ListedFile& file) { return &file == &present.back(); };

    forget_files_replaced(present);
    oldest_waiting_.reset();
    JournalFile* open = journal_files_.open_file();
    const ListedFile* open_here = open != nullptr ? find_present(present, open->key) : nullptr;
    if (open_here != nullptr) open->name = open_here->name;
    // At a creation, the open file's new lines are left to their own change
    // event unless another file is read now.
    const bool read_open = open_here != nullptr && (occasion != Occasion::Creation || has_other_files_to_read(present));
    // Gone from the directory, the open file still has its turn among the
    // others: at the name it was last seen under.
    JournalFile* gone_open = open_here == nullptr ? open : nullptr;

    // Oldest first: every file's lines go out after those of each older file.
    for (const ListedFile& file : present) {
        if (gone_open != nullptr && gone_open->name <= file.name) {
            leave(*gone_open);
            gone_open = nullptr;
        }
        if (JournalFile* known = journal_files_.find(file.key)) {
            known->name = file.name;
            const bool to_read =
                known->reader.is_open() ? read_open : !known->unchanged(file) && reopen(dir_, *known, file);
            if (!to_read) continue;
            bring_up_to_date(*known, is_newest(file));
            known->modified_ns = file.modified_ns;
            continue;
        }
        auto fd = open_listed(dir_, file);
        if (!fd || take_up_copy(file, *fd, present)) continue;
        take_up_new_file(file, std::move(*fd), is_newest(file), occasion);
    }
    if (gone_open != nullptr) leave(*gone_open);
    keep_newest_open(present);
}

void Journal::wait_for(const std::string& name) {
    if (!oldest_waiting_ || name < *oldest_waiting_) oldest_waiting_ = name;
}

void Journal::forget_files_replaced(const std::vector<ListedFile>& present) {
    for (JournalFile& file : journal_files_.all()) {
        // The open file's inode is its own while it is open.
        if (file.reader.is_open()) continue;
        const ListedFile* here = find_present(present, file.key);
        if (here == nullptr || file.unchanged(*here)) continue;
        // Something else on the inode: the file rewritten with other
        // contents, or another file on an inode the system gave again. Either
        // way the record names no file present, and a copy of the file it
        // read may still turn up.
        auto fd = open_listed(dir_, *here);
        if (fd && file.reader.holding_of(fd->get()) == Holding::Other) file.key = FileKey{};
    }
}

bool Journal::has_other_files_to_read(const std::vector<ListedFile>& present) {
    const bool any_gone = std::any_of(journal_files_.all().begin(), journal_files_.all().end(),
                                      [&](const JournalFile& file) { return !find_present(present, file.key); });
    return std::any_of(present.begin(), present.end(), [&](const ListedFile& file) {
        const JournalFile* known = journal_files_.find(file.key);
        if (known == nullptr) return any_gone || journal_files_.admits(file.name);
        return !known->reader.is_open() && !known->unchanged(file);
    });
}

void Journal::bring_up_to_date(JournalFile& file, bool newest) {
    switch (file.reader.holding()) {
        case Holding::All:
            read_lines(file.reader);
            return;
        case Holding::Beginning:
            // Being written again, by a copy onto it: read on once it holds
            // what was read.
            wait_for(file.name);
            return;
        case Holding::Other:
            // Only the journal being written is read again; an older file
            // rewritten with something else is no news of the game.
            if (!newest) return;
            file.reader.start_over();
            read_lines(file.reader);
            return;
    }
}

void Journal::leave(JournalFile& file) {
    // Written before it left, so news, while the file holds what was read.
    if (file.reader.holding() == Holding::All) read_lines(file.reader);
    // Let go, so that it does not hold its directory, whose removal the
    // watcher would otherwise not hear of; the record keeps what was read.
    file.reader.close();
}

bool Journal::take_up_copy(const ListedFile& listed, UniqueFd& fd, const std::vector<ListedFile>& present) {
    JournalFile* copied = nullptr;
    bool being_copied = false;
    for (JournalFile& gone : journal_files_.all()) {
        // With no byte seen, any file would hold what was read.
        if (!gone.reader.knows_its_file() || find_present(present, gone.key) != nullptr) continue;
        const bool same_name = gone.name == listed.name;
        switch (gone.reader.holding_of(fd.get())) {
            case Holding::All:
                if (copied == nullptr || (same_name && copied->name != listed.name)) copied = &gone;
                break;
            case Holding::Beginning:
                being_copied = being_copied || same_name;
                break;
            case Holding::Other:
                break;
        }
    }
    if (copied == nullptr) {
        if (being_copied) wait_for(listed.name);
        return being_copied;
    }
    if (!copied->reader.read_on_in(std::move(fd))) return true;
    copied->key = listed.key;
    copied->name = listed.name;
    read_lines(copied->reader);
    copied->modified_ns = listed.modified_ns;
    return true;
}

void Journal::take_up_new_file(const ListedFile& listed, UniqueFd fd, bool newest, Occasion occasion) {
    if (!journal_files_.admits(listed.name)) return;
    // Something else under the name of a file read before: only the journal
    // being written is read again, and at once.
    const bool name_read_before = journal_files_.read_under(listed.name);
    if (name_read_before && !newest) return;
    JournalFile& added = journal_files_.add(listed.name, listed.key, LineReader::over(std::move(fd)));
    if (occasion == Occasion::Creation && !name_read_before) {
        // Read at its first change, or before any newer file's next line.
        wait_for(listed.name);
        return;
    }
    read_lines(added.reader);
    added.modified_ns = listed.modified_ns;
}

void Journal::keep_newest_open(const std::vector<ListedFile>& present) {
    // The game writes only to its newest journal file.
    JournalFile* newest = nullptr;
    const ListedFile* newest_listed = nullptr;
    for (auto file = present.rbegin(); file != present.rend() && newest == nullptr; ++file) {
        newest = journal_files_.find(file->key);
        newest_listed = &*file;
    }
    for (JournalFile& file : journal_files_.all()) {
        if (&file != newest && file.reader.is_open()) file.reader.close();
    }
    if (newest != nullptr && !newest->reader.is_open()) (void)reopen(dir_, *newest, *newest_listed);
}

}  // namespace velk_core::journal
