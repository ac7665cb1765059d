#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "util/pattern.hpp"
#include "util/text_case.hpp"

namespace velk_core {
namespace {

struct TextCase {
    std::string input;
    std::string expected;
};

TEST(ToLower, UsesTheFullUnicodeMapping) {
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

void expect_matches(const LazyPattern& pattern, std::initializer_list<MatchCase> cases) {
    for (const auto& c : cases) EXPECT_EQ(pattern.is_match(c.input), c.matches) << c.input;
}

TEST(Patterns, DigitsAreAnyUnicodeDecimalDigit) {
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
    static constinit LazyPattern pattern{R"(^\$(.+)_name;$)"};
    std::vector<std::thread> threads;
    std::vector<std::string> results(8);
    for (std::size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&, i] {
            const auto found = pattern.match("$Silver_name;");
            results[i] = found ? std::string(found->group(1)) : "";
        });
    for (auto& thread : threads) thread.join();
    for (const auto& result : results) EXPECT_EQ(result, "Silver");
}

}  // namespace
}  // namespace velk_core
