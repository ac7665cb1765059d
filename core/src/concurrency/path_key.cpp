#include "concurrency/path_key.hpp"

#include <functional>
#include <string_view>

namespace velk_core::concurrency {

namespace {

// Steps through the components that count for equality: the empty element
// after a trailing separator, and "." anywhere but at the start, are skipped.
class ComponentCursor {
public:
    explicit ComponentCursor(const std::filesystem::path& path) : it_(path.begin()), end_(path.end()) {}

    // The next component, or nullptr at the end.
    const std::string* next() {
        while (it_ != end_) {
            const std::string& text = it_->native();
            const bool skip = text.empty() || (text == "." && !first_);
            first_ = false;
            ++it_;
            if (!skip) return &text;
        }
        return nullptr;
    }

private:
    std::filesystem::path::iterator it_;
    std::filesystem::path::iterator end_;
    bool first_ = true;
};

}  // namespace

bool PathComponentsEqual::operator()(const std::filesystem::path& a,
                                     const std::filesystem::path& b) const {
    ComponentCursor left(a);
    ComponentCursor right(b);
    for (;;) {
        const std::string* l = left.next();
        const std::string* r = right.next();
        if (!l || !r) return l == r;
        if (*l != *r) return false;
    }
}

std::size_t PathComponentsHash::operator()(const std::filesystem::path& path) const {
    std::size_t hash = 0xcbf29ce484222325ull;
    ComponentCursor cursor(path);
    while (const std::string* component = cursor.next()) {
        const std::size_t h = std::hash<std::string_view>{}(*component);
        hash ^= h + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    }
    return hash;
}

}  // namespace velk_core::concurrency
