// Walks every record, nested ones included, and checks what every
// declaration must get right: member order, `event` and `callsign`.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "schema2/journal_event.hpp"

namespace {

using velk_core::schema2::AbsentMembers;
using velk_core::schema2::MemberRole;
using velk_core::schema2::RecordInfo;

bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_lower(char c) { return c >= 'a' && c <= 'z'; }

// The snake-case form that members are ordered by: words split at "_",
// between a lower-case letter and a capital, and before the last capital of
// a run of capitals followed by a lower-case letter; lower-cased, joined by "_".
std::string snake_case(std::string_view key) {
    std::string out;
    auto new_word = [&] {
        if (!out.empty() && out.back() != '_') out += '_';
    };
    for (std::size_t i = 0; i < key.size(); ++i) {
        char c = key[i];
        if (c == '_') {
            new_word();
            continue;
        }
        if (i > 0 && is_upper(c)) {
            char before = key[i - 1];
            bool after_lower = is_lower(before);
            bool ends_capital_run = is_upper(before) && i + 1 < key.size() && is_lower(key[i + 1]);
            if (after_lower || ends_capital_run) new_word();
        }
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

TEST(SnakeCase, SplitsKeysIntoWords) {
    struct Case {
        const char* key;
        const char* snake;
    } cases[] = {
        {"FSDJump", "fsd_jump"},       {"MarketID", "market_id"},
        {"DistFromStarLS", "dist_from_star_ls"}, {"USSType", "uss_type"},
        {"Age_MY", "age_my"},          {"TG_ENCOUNTERS", "tg_encounters"},
        {"Grade_1_Materials_Traded", "grade_1_materials_traded"},
        {"Faction1", "faction1"},      {"Ship_Localised", "ship_localised"},
    };
    for (const auto& c : cases) EXPECT_EQ(snake_case(c.key), c.snake) << c.key;
}

// Where `callsign` stands: right after the member it is derived from.
std::string_view callsign_follows(std::string_view record) {
    if (record == "CarrierJump") return "StationName";
    if (record == "CarrierJumpCancelled" || record == "CarrierJumpRequest") return "CarrierID";
    return "";
}

void check_record(const RecordInfo& record, bool is_event, std::set<const RecordInfo*>& checked) {
    if (!checked.insert(&record).second) return;
    SCOPED_TRACE(std::string(record.name));

    int events = 0;
    for (const auto& m : record.members) events += m.role == MemberRole::event;
    EXPECT_EQ(events, is_event ? 1 : 0) << "`event` belongs to event records only";

    if (is_event) {
        bool has_timestamp = false;
        for (const auto& m : record.members)
            has_timestamp |= m.key == "timestamp" && m.presence == velk_core::schema2::Presence::required;
        EXPECT_TRUE(has_timestamp) << "event records have a required timestamp";
    }

    // The synthesised start-up record keeps an order of its own.
    if (record.absent != AbsentMembers::written_as_null) {
        std::string previous;
        std::string_view previous_key;
        for (std::size_t i = 0; i < record.members.size(); ++i) {
            const auto& m = record.members[i];
            if (m.role == MemberRole::callsign) {
                ASSERT_GT(i, 0u);
                EXPECT_EQ(record.members[i - 1].key, callsign_follows(record.name));
                continue;
            }
            std::string snake = snake_case(m.key);
            EXPECT_LT(previous, snake) << "`" << previous_key << "` must come after `" << m.key << "`";
            previous = snake;
            previous_key = m.key;
        }
    }

    for (const auto& m : record.members)
        if (m.nested) check_record(*m.nested, false, checked);
}

TEST(RecordDeclarations, EveryRecordFollowsTheMemberRules) {
    std::set<const RecordInfo*> checked;
    for (std::size_t i = 0; i < velk_core::schema2::kEventKindCount; ++i) {
        auto kind = static_cast<velk_core::schema2::EventKind>(i);
        const auto& ops = velk_core::schema2::event_ops(kind);
        EXPECT_EQ(ops.kind, kind);
        const auto& info = ops.info();
        EXPECT_EQ(info.name, velk_core::schema2::event_kind_name(kind));
        check_record(info, true, checked);
    }
}

}  // namespace
