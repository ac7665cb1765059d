/*
 * Builds a json::Value from Writer calls by keeping a stack of open containers. Each begin_ call
 * pushes an empty array or object together with a key slot. Scalars and finished containers go
 * through put into the innermost open container, and each end_ call pops the container and hands
 * it to its parent the same way. The keys_ stack runs parallel to open_, so each open container
 * has exactly one pending key, which key() sets just before a member's value.
 */
#include "schema2/tree_writer.hpp"

#include <algorithm>

namespace velk_core::schema2 {

void TreeWriter::begin_object(std::size_t member_count_hint) {
    json::Object members;
    members.reserve(member_count_hint);
    open_.emplace_back(std::move(members));
    keys_.emplace_back();
}

void TreeWriter::key(std::string_view key) { keys_.back().assign(key); }

void TreeWriter::end_object() {
    json::Value done = std::move(open_.back());
    open_.pop_back();
    keys_.pop_back();
    auto& members = done.as_object();
    // Sorting happens only when the object closes, and stable_sort keeps members with equal keys
    // in the order they were written.
    std::stable_sort(members.begin(), members.end(),
                     [](const json::Member& a, const json::Member& b) { return a.first < b.first; });
    put(std::move(done));
}

void TreeWriter::begin_array(std::size_t size) {
    json::Array items;
    items.reserve(size);
    open_.emplace_back(std::move(items));
    keys_.emplace_back();
}

void TreeWriter::end_array() {
    json::Value done = std::move(open_.back());
    open_.pop_back();
    keys_.pop_back();
    put(std::move(done));
}

void TreeWriter::null() { put(json::Value()); }
void TreeWriter::boolean(bool value) { put(json::Value(value)); }
void TreeWriter::integer(std::int64_t value) { put(json::Value(value)); }
void TreeWriter::number(double value) { put(json::Value(value)); }
void TreeWriter::text(std::string_view value) { put(json::Value(value)); }

void TreeWriter::position(const Position& value) {
    put(json::Value(json::Array{json::Value(value[0]), json::Value(value[1]), json::Value(value[2])}));
}

void TreeWriter::free_form(const json::Value& value) { put(value); }

void TreeWriter::put(json::Value value) {
    // With no container open, the value is the whole record, and a later top-level value replaces
    // it.
    if (open_.empty()) {
        result_ = std::move(value);
        return;
    }
    auto& container = open_.back();
    if (container.is_array()) container.as_array().push_back(std::move(value));
    else container.as_object().emplace_back(std::move(keys_.back()), std::move(value));
}

json::Value TreeWriter::take() && { return std::move(result_); }

}  // namespace velk_core::schema2
