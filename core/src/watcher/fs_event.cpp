/*
 * Renders events as one-line text for logs and builds events of a single path. A kind's text is
 * its category name, followed by the detail in parentheses except for Any and Other; describe then
 * adds the quoted paths and each attribute that is set.
 */
#include "watcher/fs_event.hpp"

#include <utility>

namespace velk_core::watcher {

namespace {

const char* detail_name(EventDetail detail) {
    switch (detail) {
        case EventDetail::Any: return "Any";
        case EventDetail::File: return "File";
        case EventDetail::Folder: return "Folder";
        case EventDetail::Data: return "Data";
        case EventDetail::Metadata: return "Metadata";
        case EventDetail::RenameAny: return "Name(Any)";
        case EventDetail::RenameFrom: return "Name(From)";
        case EventDetail::RenameTo: return "Name(To)";
        case EventDetail::RenameBoth: return "Name(Both)";
        case EventDetail::Other: return "Other";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

const char* category_name(EventCategory category) {
    switch (category) {
        case EventCategory::Any: return "Any";
        case EventCategory::Create: return "Create";
        case EventCategory::Modify: return "Modify";
        case EventCategory::Remove: return "Remove";
        case EventCategory::Other: return "Other";
    }
    return "?";
}

}  // namespace

std::string to_string(FsChangeKind kind) {
    std::string text = category_name(kind.category);
    // An Other event reads "Other" whatever its detail, while Modify with RenameBoth reads
    // "Modify(Name(Both))".
    if (kind.category != EventCategory::Any && kind.category != EventCategory::Other) {
        text += "(";
        text += detail_name(kind.detail);
        text += ")";
    }
    return text;
}

Event event_at(FsChangeKind kind, std::filesystem::path path) {
    Event event;
    event.kind = kind;
    event.paths.push_back(std::move(path));
    return event;
}

std::string describe(const Event& event) {
    std::string text = to_string(event.kind) + " [";
    for (std::size_t i = 0; i < event.paths.size(); ++i) {
        if (i > 0) text += ", ";
        text += "\"" + event.paths[i].string() + "\"";
    }
    text += "]";
    // A rename with cookie 7 from "a" to "b" reads: Modify(Name(Both)) ["a", "b"] tracker 7.
    if (event.attrs.tracker) text += " tracker " + std::to_string(*event.attrs.tracker);
    if (event.attrs.rescan) text += " rescan";
    if (event.attrs.mounts_changed) text += " mounts-changed";
    return text;
}

}  // namespace velk_core::watcher
