#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>

struct URegularExpression;

namespace velk_core {

// The groups of a whole-text match; group 0 is the whole text.
class PatternMatch {
public:
    static constexpr std::size_t kMaxGroups = 4;

    std::string_view group(std::size_t index) const { return groups_[index]; }

private:
    friend class Pattern;
    std::array<std::string_view, kMaxGroups> groups_{};
};

// A compiled regular expression over UTF-8 text, with Unicode semantics:
// `\d` is any decimal digit, `.` any character but a line feed. Matching is
// case-sensitive. A compiled pattern is read-only and shared by all threads.
class Pattern {
public:
    // Aborts when the source does not compile: patterns are fixed in code.
    explicit Pattern(std::string_view source);
    ~Pattern();
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;

    // Succeeds when the whole text matches.
    std::optional<PatternMatch> match(std::string_view text) const;
    bool is_match(std::string_view text) const { return match(text).has_value(); }

private:
    std::uint64_t id_;
    URegularExpression* compiled_;
};

// A pattern compiled on its first use, by whichever thread needs it first.
// Constant-initialised, so it can be a global; the compiled pattern is never
// freed: a Watcher still alive when the process exits (held by a daemon
// thread, say) keeps its worker matching while static objects are destroyed.
class LazyPattern {
public:
    constexpr explicit LazyPattern(const char* source) : source_(source) {}

    std::optional<PatternMatch> match(std::string_view text) const { return get().match(text); }
    bool is_match(std::string_view text) const { return get().is_match(text); }

private:
    const Pattern& get() const;

    const char* source_;
    mutable std::once_flag once_;
    mutable const Pattern* compiled_ = nullptr;
};

}  // namespace velk_core
