/*
 * Answers lookups on the companion file table by exact file name, by journal twin kind, or by the
 * kind a file also holds; each is a linear scan over the eight rows that returns the first
 * matching row, or nullptr.
 */
#include "journal/companion_files.hpp"

namespace velk_core::journal {

using schema2::EventKind;

// Only the NavRoute row sets also_holds, so NavRouteClear is the one kind find_file_also_holding
// can match.
const std::array<CompanionFile, kCompanionFileCount> companion_files = {{
    {"Cargo.json", std::nullopt},
    {"Backpack.json", std::nullopt},
    {"Market.json", EventKind::Market},
    {"Shipyard.json", EventKind::Shipyard},
    {"NavRoute.json", EventKind::NavRoute, EventKind::NavRouteClear},
    {"Outfitting.json", EventKind::Outfitting},
    {"FCMaterials.json", EventKind::FCMaterials},
    {"ModulesInfo.json", EventKind::ModuleInfo},
}};

const CompanionFile* find_companion_file(std::string_view file_name) {
    for (const CompanionFile& file : companion_files) {
        if (file.file_name == file_name) return &file;
    }
    return nullptr;
}

const CompanionFile* find_twin_file(EventKind kind) {
    for (const CompanionFile& file : companion_files) {
        // An empty journal_twin never equals a kind, so the Cargo and Backpack rows are never
        // returned here.
        if (file.journal_twin == kind) return &file;
    }
    return nullptr;
}

const CompanionFile* find_file_also_holding(EventKind kind) {
    for (const CompanionFile& file : companion_files) {
        if (file.also_holds == kind) return &file;
    }
    return nullptr;
}

}  // namespace velk_core::journal
