#include "watcher/parent_directory.hpp"

#include <string>
#include <vector>

namespace velk_core::watcher {

std::optional<std::filesystem::path> parent_directory(const std::filesystem::path& path) {
    // The components that count: empty elements (trailing or doubled
    // separators) and "." anywhere but at the start say nothing.
    std::vector<std::filesystem::path> components;
    for (const std::filesystem::path& element : path) {
        const std::string& text = element.native();
        if (text.empty() || (text == "." && !components.empty())) continue;
        components.push_back(element);
    }
    if (components.empty() || components.back() == "/") return std::nullopt;
    components.pop_back();
    std::filesystem::path parent;
    for (const std::filesystem::path& component : components) parent /= component;
    return parent;
}

}  // namespace velk_core::watcher
