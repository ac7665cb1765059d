#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/names.hpp"

namespace velk_core::state {
namespace {

struct NameCase {
    std::string input;
    std::string expected;
};

TEST(Canonicalise, TakesTheInnerNameOfATokenOrTheWholeText) {
    const NameCase cases[] = {
        {"$Gold_name;", "gold"},
        {"Gold", "gold"},
        {"$int_fueltank_size5_class3_name;", "int_fueltank_size5_class3"},
        {"", ""},
        {"$gold_Name;", "$gold_name;"},      // the suffix is case-sensitive
        {"$a_name;_name;", "a_name;"},       // the group is greedy
        {"$_name;", "$_name;"},              // the group needs one character
        {"$Gold_name;\n", "$gold_name;\n"},  // "$" anchors at the very end only
        {"$Go\nld_name;", "$go\nld_name;"},  // "." does not cross a line feed
        {"x$Gold_name;", "x$gold_name;"},
        {"$ΩMEGA_name;", "ωmega"},
        {"$ΟΔΟΣ_name;", "οδος"},  // capital sigma at a word's end: final sigma
    };
    for (const auto& c : cases) EXPECT_EQ(canonicalise(c.input), c.expected) << c.input;
}

TEST(Category, TakesTheInnerNameOfACategoryToken) {
    const NameCase cases[] = {
        {"$MICRORESOURCE_CATEGORY_Data;", "data"},
        {"Data", "data"},
        {"$MICRORESOURCE_CATEGORY_;", "$microresource_category_;"},
        {"$MICRORESOURCE_CATEGORY_Item;;", "item;"},
        {"$microresource_category_Data;", "$microresource_category_data;"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(category(c.input), c.expected) << c.input;
}

struct MatchCase {
    std::string input;
    bool matches;
};

void expect_matches(const LazyPattern& pattern, std::initializer_list<MatchCase> cases) {
    for (const auto& c : cases) EXPECT_EQ(pattern.is_match(c.input), c.matches) << c.input;
}

TEST(Patterns, OnFootShipNames) {
    expect_matches(RE_ONFOOT, {
                                  {"FlightSuit", true},
                                  {"TacticalSuit_Class3", true},
                                  {"UtilitySuit_Class1", true},
                                  {"ExplorationSuit_ClassΩ", true},  // any one character, not one byte
                                  {"UtilitySuit_Class10", false},
                                  {"TacticalSuit_Class", false},
                                  {"flightsuit", false},
                                  {"UtilitySuit_Class\n", false},
                                  {"FlightSuit\n", false},
                                  {"SideWinder", false},
                              });
}

TEST(Patterns, CarrierStationNamesGiveTheCallSignHalves) {
    const auto found = RE_FC_JUMPNAME.match("FC K7Q2B4");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->group(1), "K7Q");
    EXPECT_EQ(found->group(2), "2B4");
    expect_matches(RE_FC_JUMPNAME, {
                                       {"FC K7O2B4", false},  // no letter O
                                       {"FC K7Q2B45", false},
                                       {"FC abc123", false},
                                       {"ABC-123", false},
                                       {"FC ABC123 ", false},
                                   });
}

}  // namespace
}  // namespace velk_core::state
