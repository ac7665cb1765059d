/*
 * Tests the name helpers that pull inner names out of tokens, lower-case text, recognise on-foot
 * ships and build carrier callsigns. Example tables pin down specific answers, such as
 * case-sensitive suffixes, greedy groups and Unicode lower-casing. A second test runs each helper
 * and its pattern (RE_CANONICALISE, RE_CATEGORY, RE_ONFOOT, RE_FC_JUMPNAME) on the same awkward
 * texts and expects identical results. Those texts include line breaks, multi-byte characters,
 * stray bytes and embedded NUL.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/names.hpp"

namespace velk_core::state {
namespace {

struct NameCase {
    std::string input;
    std::string expected;
};

TEST(Canonicalise, TakesTheInnerNameOfATokenOrTheWholeText) {
    // A matching token yields its inner group, lower-cased: "$Gold_name;" gives "gold". Any other
    // text comes back whole and lower-cased: "$gold_Name;" gives "$gold_name;".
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
    // The input is streamed after a failure so the message names the row.
    for (const auto& c : cases) EXPECT_EQ(canonicalise(c.input), c.expected) << c.input;
}

TEST(Category, TakesTheInnerNameOfACategoryToken) {
    // The same scheme applies to category tokens: "$MICRORESOURCE_CATEGORY_Data;" gives "data". An
    // empty inner part or a lower-case prefix does not match, so the whole text is lower-cased.
    // "Item;;" keeps one semicolon, because the group takes everything up to the final one.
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

TEST(OnFootShip, IsAFlightSuitOrASuitClassOfOneCharacter) {
    // Exactly one character may follow "_Class", so "Class10" and a bare "Class" fail. The match
    // is case-sensitive, and a trailing line feed is rejected.
    const MatchCase cases[] = {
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
    };
    for (const auto& c : cases) EXPECT_EQ(is_on_foot_ship(c.input), c.matches) << c.input;
}

TEST(CarrierCallsign, JoinsTheHalvesOfACarriersStationName) {
    // The six characters after "FC " are split three and three around a hyphen.
    EXPECT_EQ(carrier_callsign("FC K7Q2B4"), "K7Q-2B4");
    for (const char* name : {"FC K7O2B4", "FC K7Q2B45", "FC abc123", "ABC-123", "FC ABC123 "})
        EXPECT_EQ(carrier_callsign(name), std::nullopt) << name;  // no letter O; exactly six; upper case
}

// The name functions match by hand what these patterns define; on texts
// chosen to trip a hand matcher they must answer as the pattern does.
TEST(NameMatchers, AnswerAsTheirPatterns) {
    using namespace std::string_view_literals;
    // Turns a pattern match into the text of group 1, or nullopt, so it has the same type as the
    // helper's answer.
    const auto group = [](const LazyPattern& pattern, std::string_view text) -> std::optional<std::string> {
        const auto found = pattern.match(text);
        if (!found) return std::nullopt;
        return std::string(found->group(1));
    };
    // Copies the helper's view into an owned string, because an optional string_view cannot be
    // compared with an optional string in EXPECT_EQ.
    const auto as_string = [](std::optional<std::string_view> inner) -> std::optional<std::string> {
        if (!inner) return std::nullopt;
        return std::string(*inner);
    };

    // The sv suffix keeps embedded NUL bytes in the view; a plain char pointer would stop at them.
    // The texts probe the edges where a hand matcher could differ from the pattern: line ends,
    // repeated suffixes and multi-byte or lone bytes.
    const std::string_view tokens[] = {
        ""sv, "$"sv, "_name;"sv, "$_name;"sv, "$a_name;"sv, "$Gold_name;"sv, "$gold_Name;"sv, "$a_name;_name;"sv,
        "$_name;_name;"sv, "$$_name;"sv, "$Gold_name;\n"sv, "\n$Gold_name;"sv, "$Go\nld_name;"sv, "$\n_name;"sv,
        "$Go\rld_name;"sv, "$Gold\r\n_name;"sv, "x$Gold_name;"sv, "$Gold_name; "sv, "$Gold_name"sv, "$name;"sv,
        "$a_name;;"sv, "$ΩMEGA_name;"sv, "$\xC3_name;"sv, "$\x80_name;"sv, "$\xFF_name;"sv, "$\xE2\x82_name;"sv,
        "$a\0b_name;"sv, "$\0_name;"sv, "$\u2028_name;"sv, "$\u0085_name;"sv, "$_name;;"sv,
    };
    for (std::string_view text : tokens)
        EXPECT_EQ(as_string(name_token_inner(text)), group(RE_CANONICALISE, text)) << text;

    const std::string_view categories[] = {
        ""sv, "$MICRORESOURCE_CATEGORY_"sv, "$MICRORESOURCE_CATEGORY_;"sv, "$MICRORESOURCE_CATEGORY_;;"sv,
        "$MICRORESOURCE_CATEGORY_Data;"sv, "$MICRORESOURCE_CATEGORY_Item;;"sv, "$microresource_category_Data;"sv,
        "$MICRORESOURCE_CATEGORY_Data"sv, "$MICRORESOURCE_CATEGORY_Data;\n"sv, "$MICRORESOURCE_CATEGORY_Da\nta;"sv,
        "$MICRORESOURCE_CATEGORY_\n;"sv, " $MICRORESOURCE_CATEGORY_Data;"sv, "MICRORESOURCE_CATEGORY_Data;"sv,
        "$MICRORESOURCE_CATEGORY_Δεδομένα;"sv, "$MICRORESOURCE_CATEGORY_\xC3;"sv, "$MICRORESOURCE_CATEGORY_\0;"sv,
        "$MICRORESOURCE_CATEGORY_\r;"sv,
    };
    for (std::string_view text : categories)
        EXPECT_EQ(as_string(category_token_inner(text)), group(RE_CATEGORY, text)) << text;

    const std::string_view stations[] = {
        "FC K7Q2B4"sv, "FC K7O2B4"sv, "FC K7Q2B45"sv, "FC K7Q2B"sv, "FC abc123"sv, "fc ABC123"sv, "FC ABC123 "sv,
        "FC ABC123\n"sv, " FC ABC123"sv, "FC  ABC12"sv, "FCABC1234"sv, "FC ÀBC12"sv, "FC ABC-123"sv, "FC 000000"sv,
        "FC ZZZZZZ"sv, "FC AAA@AA"sv, "FC AAA[AA"sv, "FC AAA/AA"sv, "FC AAA:AA"sv, "FC AAANAA"sv, "FC AAAPAA"sv,
        "FC AAA\0AA"sv, ""sv, "FC "sv,
    };
    // Builds the expected callsign from the pattern's two groups joined by a hyphen, the same
    // shape carrier_callsign returns.
    for (std::string_view text : stations) {
        const auto found = RE_FC_JUMPNAME.match(text);
        const std::optional<std::string> expected =
            found ? std::optional(std::string(found->group(1)) + "-" + std::string(found->group(2))) : std::nullopt;
        EXPECT_EQ(carrier_callsign(text), expected) << text;
    }

    const std::string_view ships[] = {
        "FlightSuit"sv, "FlightSuit\n"sv, "flightsuit"sv, "FlightSuitX"sv, "XFlightSuit"sv, ""sv,
        "UtilitySuit_Class1"sv, "UtilitySuit_Class"sv, "UtilitySuit_Class10"sv, "UtilitySuit_Class\n"sv,
        "UtilitySuit_Class\r"sv, "UtilitySuit_Class\0"sv, "UtilitySuit_ClassΩ"sv, "UtilitySuit_Class日"sv,
        "UtilitySuit_Class😀"sv, "UtilitySuit_Class\xC3"sv, "UtilitySuit_Class\xE2\x82"sv, "UtilitySuit_Class\xFF"sv,
        "UtilitySuit_Class\xFF\xFF"sv, "UtilitySuit_Class\xC0\x80"sv, "UtilitySuit_Class\xED\xA0\x80"sv,
        "UtilitySuit_Class\xF4\x90\x80\x80"sv, "UtilitySuit_Class\x80"sv, "TacticalSuit_Class3"sv,
        "TacticalSuit_Class33"sv, "ExplorationSuit_Class5"sv, "ExplorationSuit_Class"sv, "utilitysuit_class1"sv,
    };
    // is_on_foot_ship returns a bool, so it is compared directly with is_match.
    for (std::string_view text : ships) EXPECT_EQ(is_on_foot_ship(text), RE_ONFOOT.is_match(text)) << text;
}

}  // namespace
}  // namespace velk_core::state
