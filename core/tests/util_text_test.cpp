/*
 * Tests for text case mapping and lazily compiled patterns. They check to_lower against fixed
 * input and expected pairs, and \d against digits from several scripts. They also check one
 * LazyPattern that several threads use at the same time on first use, and Pattern objects that
 * must not answer with another pattern's per-thread matcher after that pattern is freed.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "util/pattern.hpp"
#include "util/text_case.hpp"

namespace velk_core {
namespace {

// One to_lower input and its expected lowercase form; the input is streamed into failure messages
// to name the case.
struct TextCase {
    std::string input;
    std::string expected;
};

TEST(ToLower, UsesTheFullUnicodeMapping) {
    // The sigma cases check that the lowercase form depends on position: the final form ends each
    // word of "ΣΑΣ ΣΑΣ", while a capital followed by a letter gets the plain form.
    const TextCase cases[] = {
        {"Anaconda", "anaconda"},
        {"ÄÖÜ", "äöü"},
        {"İ", "i\xCC\x87"},  // one character becomes two
        {"ΣΑΣ ΣΑΣ", "σας σας"},
        {"Σ", "σ"},  // a lone sigma ends no word
        {"ΣA", "σa"},
        {"ẞ", "ß"},
        {"日本", "日本"},
    };
    for (const auto& c : cases) EXPECT_EQ(to_lower(c.input), c.expected) << c.input;
}

struct MatchCase {
    std::string input;
    bool matches;
};

// Each case reports its input on failure, so a failing case can be told apart inside the loop.
void expect_matches(const LazyPattern& pattern, std::initializer_list<MatchCase> cases) {
    for (const auto& c : cases) EXPECT_EQ(pattern.is_match(c.input), c.matches) << c.input;
}

TEST(Patterns, DigitsAreAnyUnicodeDecimalDigit) {
    // constinit requires constant initialization, so compiling can only happen at first use. The
    // cases demand that Unicode decimal digits match, and that a trailing line feed and
    // non-decimal numerals fail.
    static constinit LazyPattern four_digits{R"(^\d{4}$)"};
    expect_matches(four_digits, {
                                    {"2025", true},
                                    {"٢٠٢٥", true},      // Arabic-Indic
                                    {"２０２５", true},  // full-width
                                    {"202", false},
                                    {"2025\n", false},
                                    {"²⁰²⁵", false},  // superscripts are no decimal digits
                                    {"Ⅻ000", false},
                                });
}

TEST(Patterns, CompileOnceWhenFirstUsedFromManyThreads) {
    // Eight threads race on the first match. Each writes only its own slot of results, so the
    // vector needs no lock, and every slot must hold the captured group.
    static constinit LazyPattern pattern{R"(^\$(.+)_name;$)"};
    std::vector<std::thread> threads;
    std::vector<std::string> results(8);
    for (std::size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&, i] {
            const auto found = pattern.match("$Silver_name;");
            // A failed match leaves an empty string, which then fails the check below.
            results[i] = found ? std::string(found->group(1)) : "";
        });
    for (auto& thread : threads) thread.join();
    for (const auto& result : results) EXPECT_EQ(result, "Silver");
}

TEST(Patterns, EachPatternAnswersForItselfInEveryThread) {
    // A thread keeps a matcher per pattern; a pattern made where a freed one
    // lived must not answer with the old one's matcher.
    for (int round = 0; round < 3; ++round) {
        // letters is freed in the middle of each round and upper is made right after, so the
        // allocator may place upper at the freed address. Three rounds, with two passes each, give
        // a per-thread cache several chances to answer with a stale matcher.
        auto letters = std::make_unique<Pattern>(R"(^[a-z]+$)");
        const auto digits = std::make_unique<Pattern>(R"(^\d+$)");
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(letters->is_match("abc"));
            EXPECT_FALSE(letters->is_match("123"));
            EXPECT_TRUE(digits->is_match("123"));
            EXPECT_FALSE(digits->is_match("abc"));
        }
        letters.reset();
        const auto upper = std::make_unique<Pattern>(R"(^[A-Z]+$)");
        EXPECT_TRUE(upper->is_match("ABC"));
        EXPECT_FALSE(upper->is_match("abc"));
    }
}

}  // namespace
}  // namespace velk_core
