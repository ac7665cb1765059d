#include "journal/companion_files.hpp"

#include "journal/journal.hpp"

namespace velk_core::journal {

using schema2::EventKind;

const std::array<CompanionFile, 8> companion_files = {{
    {"Cargo.json", std::nullopt, &Journal::cargo_json},
    {"Backpack.json", std::nullopt, &Journal::backpack_json},
    {"Market.json", EventKind::Market, &Journal::market_json},
    {"Shipyard.json", EventKind::Shipyard, &Journal::shipyard_json},
    {"NavRoute.json", EventKind::NavRoute, &Journal::nav_route_json},
    {"Outfitting.json", EventKind::Outfitting, &Journal::outfitting_json},
    {"FCMaterials.json", EventKind::FCMaterials, &Journal::fc_materials_json},
    {"ModulesInfo.json", EventKind::ModuleInfo, &Journal::modules_info_json},
}};

const CompanionFile* find_companion_file(std::string_view file_name) {
    for (const CompanionFile& file : companion_files) {
        if (file.file_name == file_name) return &file;
    }
    return nullptr;
}

FileEvent* twin_slot(Journal& journal, EventKind kind) {
    for (const CompanionFile& file : companion_files) {
        if (file.journal_twin == kind) return &(journal.*file.slot);
    }
    return nullptr;
}

}  // namespace velk_core::journal
