#include "state/names.hpp"

#include "util/text_case.hpp"

namespace velk_core::state {
namespace {

std::string inner_name_lowered(const LazyPattern& token, std::string_view name) {
    if (name.empty()) return {};
    if (auto found = token.match(name)) return to_lower(found->group(1));
    return to_lower(name);
}

}  // namespace

std::string canonicalise(std::string_view name) { return inner_name_lowered(RE_CANONICALISE, name); }

std::string category(std::string_view name) { return inner_name_lowered(RE_CATEGORY, name); }

}  // namespace velk_core::state
