#include "schema2/event_kind.hpp"

namespace velk_core::schema2 {

const std::string& event_kind_list_text() {
    static const std::string list = [] {
        std::string text;
        for (auto name : kEventKindNames) {
            if (!text.empty()) text += ", ";
            text += '`';
            text += name;
            text += '`';
        }
        return text;
    }();
    return list;
}

}  // namespace velk_core::schema2
