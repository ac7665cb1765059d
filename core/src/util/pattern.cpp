#include "util/pattern.hpp"

#include <unicode/uregex.h>
#include <unicode/utext.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace velk_core {
namespace {

struct RegexCloser {
    void operator()(URegularExpression* regex) const { uregex_close(regex); }
};
using RegexHandle = std::unique_ptr<URegularExpression, RegexCloser>;

struct TextCloser {
    void operator()(UText* text) const { utext_close(text); }
};

// Each pattern gets a number of its own, never reused, so that a thread's
// matchers can never be mistaken for those of a pattern freed before.
std::atomic<std::uint64_t> next_pattern_id{1};

// A thread's matchers, one clone per pattern it has matched: a clone shares
// the compiled pattern and carries its own match state, so threads match
// concurrently without cloning per match. Closed when the thread ends.
URegularExpression* thread_matcher(std::uint64_t id, const URegularExpression* compiled) {
    thread_local std::vector<std::pair<std::uint64_t, RegexHandle>> matchers;
    for (const auto& [pattern_id, matcher] : matchers)
        if (pattern_id == id) return matcher.get();
    UErrorCode status = U_ZERO_ERROR;
    RegexHandle matcher(uregex_clone(compiled, &status));
    if (U_FAILURE(status)) return nullptr;
    return matchers.emplace_back(id, std::move(matcher)).second.get();
}

}  // namespace

Pattern::Pattern(std::string_view source) : id_(next_pattern_id.fetch_add(1, std::memory_order_relaxed)) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError where{};
    UText pattern_text = UTEXT_INITIALIZER;
    utext_openUTF8(&pattern_text, source.data(), static_cast<int64_t>(source.size()), &status);
    // UNIX_LINES: only a line feed ends a line, so `.` matches every other character.
    compiled_ = uregex_openUText(&pattern_text, UREGEX_UNIX_LINES, &where, &status);
    utext_close(&pattern_text);
    if (U_FAILURE(status)) std::abort();
}

Pattern::~Pattern() { uregex_close(compiled_); }

std::optional<PatternMatch> Pattern::match(std::string_view text) const {
    URegularExpression* matcher = thread_matcher(id_, compiled_);
    if (matcher == nullptr) return std::nullopt;

    UErrorCode status = U_ZERO_ERROR;
    UText input = UTEXT_INITIALIZER;
    const char* data = text.empty() ? "" : text.data();
    std::unique_ptr<UText, TextCloser> input_guard(
        utext_openUTF8(&input, data, static_cast<int64_t>(text.size()), &status));
    uregex_setUText(matcher, &input, &status);
    if (U_FAILURE(status) || !uregex_matches64(matcher, 0, &status) || U_FAILURE(status)) return std::nullopt;

    // Over UTF-8 input, match positions are byte offsets.
    PatternMatch found;
    const int32_t groups = uregex_groupCount(matcher, &status);
    for (int32_t i = 0; i <= groups && i < static_cast<int32_t>(PatternMatch::kMaxGroups); ++i) {
        const int64_t start = uregex_start64(matcher, i, &status);
        const int64_t end = uregex_end64(matcher, i, &status);
        if (U_FAILURE(status)) return std::nullopt;
        if (start >= 0)
            found.groups_[static_cast<std::size_t>(i)] =
                text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    }
    return found;
}

const Pattern& LazyPattern::get() const {
    std::call_once(once_, [this] { compiled_ = new Pattern(source_); });
    return *compiled_;
}

}  // namespace velk_core
