#include "journal/companion_files.hpp"

#include "journal/journal.hpp"

namespace velk_core::journal {

FileEvent* companion_slot(Journal& journal, std::string_view file_name) {
    if (file_name == "Cargo.json") return &journal.cargo_json;
    if (file_name == "Backpack.json") return &journal.backpack_json;
    if (file_name == "Market.json") return &journal.market_json;
    if (file_name == "Shipyard.json") return &journal.shipyard_json;
    if (file_name == "NavRoute.json") return &journal.nav_route_json;
    if (file_name == "Outfitting.json") return &journal.outfitting_json;
    if (file_name == "FCMaterials.json") return &journal.fc_materials_json;
    if (file_name == "ModulesInfo.json") return &journal.modules_info_json;
    return nullptr;
}

}  // namespace velk_core::journal
