#pragma once
// A run-time view of record declarations, so that tests and tools can walk
// every record and its nested records without knowing their types.

#include <optional>
#include <string_view>
#include <vector>

#include "schema2/record.hpp"

namespace velk_core::schema2 {

struct RecordInfo;

struct MemberInfo {
    std::string_view key;
    Presence presence;
    MemberRole role;
    const RecordInfo* nested;  // the nested record, or the element record of a list; else nullptr
};

struct RecordInfo {
    std::string_view name;
    Strictness strictness;
    AbsentMembers absent;
    std::vector<MemberInfo> members;
};

template <Record R>
const RecordInfo& record_info();

namespace info_detail {

template <class T>
const RecordInfo* nested_info() {
    if constexpr (Record<T>) return &record_info<T>();
    else if constexpr (is_optional<T>::value || is_vector<T>::value) return nested_info<typename T::value_type>();
    else return nullptr;
}

}  // namespace info_detail

template <Record R>
const RecordInfo& record_info() {
    static const RecordInfo info = [] {
        constexpr auto& description = description_of<R>;
        RecordInfo result{description.name, description.strictness, description.absent, {}};
        std::apply([&](const auto&... m) {
            (result.members.push_back(MemberInfo{
                 m.key, m.presence, m.role,
                 info_detail::nested_info<typename std::remove_cvref_t<decltype(m)>::Type>()}),
             ...);
        }, description.members);
        return result;
    }();
    return info;
}

}  // namespace velk_core::schema2
