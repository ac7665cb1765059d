#pragma once
// A record's reading table, derived from its declaration at compile time:
// the key list (the members read from input, in member order), which of
// them are required, a hash table from key to member, and the reader of
// each member for each source.

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

#include "schema2/messages.hpp"
#include "schema2/record.hpp"
#include "schema2/value_rules.hpp"
#include "util/result.hpp"

namespace velk_core::schema2::reading {

// Equal texts; keys are short, so a word at a time beats a call to memcmp.
inline bool same_text(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    std::size_t i = 0;
    for (; i + 8 <= a.size(); i += 8) {
        std::uint64_t left, right;
        std::memcpy(&left, a.data() + i, sizeof left);
        std::memcpy(&right, b.data() + i, sizeof right);
        if (left != right) return false;
    }
    for (; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

template <Record R>
struct RecordTable {
    static_assert(declares_every_field<R>(), "the member list of a record names every field of its struct");
    static constexpr auto& description = description_of<R>;

    // The key list: every member but `event` and `callsign`.
    static constexpr std::size_t count = [] {
        std::size_t n = 0;
        std::apply([&](const auto&... m) { ((n += m.role == MemberRole::value ? 1 : 0), ...); },
                   description.members);
        return n;
    }();
    static_assert(count < 64, "the members set so far fit one word");

    // Tuple index of each key-list entry.
    static constexpr std::array<std::size_t, count> member_index = [] {
        std::array<std::size_t, count> indices{};
        std::size_t next = 0, i = 0;
        std::apply([&](const auto&... m) {
            ((m.role == MemberRole::value ? (indices[next++] = i, ++i) : ++i), ...);
        }, description.members);
        return indices;
    }();

    static constexpr std::array<std::string_view, count> keys = [] {
        std::array<std::string_view, count> result{};
        std::size_t next = 0;
        std::apply([&](const auto&... m) {
            ((m.role == MemberRole::value ? void(result[next++] = m.key) : void()), ...);
        }, description.members);
        return result;
    }();

    // One bit per key-list entry, set for the required members.
    static constexpr std::uint64_t required = [] {
        std::uint64_t result = 0;
        std::size_t next = 0;
        auto add = [&](const auto& member) {
            if (member.role != MemberRole::value) return;
            if (member.presence == Presence::required) result |= std::uint64_t{1} << next;
            ++next;
        };
        std::apply([&](const auto&... m) { (add(m), ...); }, description.members);
        return result;
    }();
    static constexpr bool is_required(std::size_t index) { return (required >> index) & 1; }

    // Key lookup through a small open-addressing table built at compile time.
    static constexpr std::size_t key_hash(std::string_view key) {
        if (key.empty()) return 0;
        return key.size() * 31u + static_cast<unsigned char>(key.front()) * 131u +
               static_cast<unsigned char>(key.back()) * 1031u + static_cast<unsigned char>(key[key.size() / 2]) * 8191u;
    }
    static constexpr std::size_t table_size = std::bit_ceil(std::max<std::size_t>(2 * count, 2));
    static constexpr std::array<int, table_size> table = [] {
        std::array<int, table_size> slots{};
        slots.fill(-1);
        for (std::size_t i = 0; i < count; ++i) {
            std::size_t slot = key_hash(keys[i]) & (table_size - 1);
            while (slots[slot] >= 0) slot = (slot + 1) & (table_size - 1);
            slots[slot] = static_cast<int>(i);
        }
        return slots;
    }();

    // The key-list position of `key`, or -1.
    static int find(std::string_view key) {
        for (std::size_t slot = key_hash(key) & (table_size - 1);; slot = (slot + 1) & (table_size - 1)) {
            const int index = table[slot];
            if (index < 0 || same_text(keys[static_cast<std::size_t>(index)], key)) return index;
        }
    }

    // The game writes a kind's keys in the same order line after line, so
    // the key that followed `previous` (-1: the first key) last time is
    // tried before any lookup. A guess, shared by all threads: a wrong one
    // costs one comparison.
    static int predict(int previous) {
        if constexpr (count == 0) return -1;
        return following[static_cast<std::size_t>(previous + 1)].load(std::memory_order_relaxed);
    }
    static void learn(int previous, int index) {
        following[static_cast<std::size_t>(previous + 1)].store(static_cast<std::int8_t>(index), std::memory_order_relaxed);
    }
    static inline std::array<std::atomic<std::int8_t>, count + 1> following{};

    // The members set so far while reading by name, one bit each.
    using Seen = std::uint64_t;

    template <std::size_t I, class Source>
    static Status read_member_value(R& record, Source& in) {
        const auto& member = std::get<I>(description.members);
        return read_value(in, record.*(member.field));
    }
    template <class Source>
    using MemberReader = Status (*)(R&, Source&);
    template <class Source>
    static constexpr auto readers = []<std::size_t... Is>(std::index_sequence<Is...>) {
        return std::array<MemberReader<Source>, count>{&read_member_value<member_index[Is], Source>...};
    }(std::make_index_sequence<count>{});

    // One member read by name: `index` is the key's place in the key list, or -1.
    template <class Source>
    static Status read_member(R& record, Seen& seen, int index, std::string_view key, Source& in) {
        if (index < 0) {
            // A lenient record passes over a key it does not know, unread.
            if (description.strictness == Strictness::lenient) return in.skip();
            return message::unknown_field(key, keys);
        }
        const std::uint64_t bit = std::uint64_t{1} << index;
        if (seen & bit) return message::duplicate_field(key);
        seen |= bit;
        return readers<Source>[static_cast<std::size_t>(index)](record, in);
    }

    // The member at `index` of the key list, read by position.
    template <class Source>
    static Status read_member_at(R& record, std::size_t index, Source& in) {
        return readers<Source>[index](record, in);
    }

    // After reading by name: every required member must have been set.
    static Status finish_by_name(R& record, Seen seen) {
        if (const std::uint64_t missing = required & ~seen; missing != 0)
            return message::missing_field(keys[static_cast<std::size_t>(std::countr_zero(missing))]);
        set_unread_members(record);
        return {};
    }

    // After reading `given` elements by position.
    static Status finish_by_position(R& record, std::size_t given) {
        for (std::size_t i = given; i < count; ++i)
            if (is_required(i)) return message::too_few_members(i, description.name, count);
        if (given > count) return message::too_many_elements(given, count);
        set_unread_members(record);
        return {};
    }

private:
    static void set_event_name(Text& field) { field = Text::viewing(description.name, true); }
    template <class T>
    static void set_event_name(T&) {}

    // `event` holds the record's name; `callsign` stays empty.
    static void set_unread_members(R& record) {
        std::apply([&](const auto&... m) {
            ((m.role == MemberRole::event ? set_event_name(record.*(m.field)) : void()), ...);
        }, description.members);
    }
};

}  // namespace velk_core::schema2::reading
