#pragma once
// How a record is declared. A record is data: its name, whether it is strict
// or lenient, and its members in member order, each with its journal key,
// type (the C++ type of the field) and whether it is required. One generic
// reader (record_reader.hpp) and one generic writer (record_writer.hpp) walk
// that declaration; no record has reading or writing code of its own. The
// build fails where a member list leaves out a field of its struct.
//
//   struct Music {
//       Text event;
//       Text MusicTrack;
//       Timestamp timestamp;
//   };
//   VELK_RECORD(Music, strict,
//       VELK_EVENT_NAME,
//       VELK_REQUIRED(MusicTrack),
//       VELK_REQUIRED(timestamp));
//
// Member types: Text (text.hpp), std::int64_t (integer), double (number),
// bool (flag), Timestamp (date-time), Position, std::vector<T> (list),
// another declared record (nested record), json::Value (free-form object),
// TextOrNumber<Name> (a string-or-number choice). An optional scalar or
// nested record is held in std::optional; an optional list is a plain vector
// that reads as empty when its key is missing.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "json/value.hpp"
#include "schema2/text.hpp"
#include "time/timestamp.hpp"

namespace velk_core::schema2 {

// The three-number "StarPos".
using Position = std::array<double, 3>;

// A fixed text usable as a template argument.
template <std::size_t N>
struct FixedName {
    char chars[N]{};
    constexpr FixedName(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) chars[i] = text[i];
    }
    constexpr std::string_view view() const { return {chars, N - 1}; }
};

// A member that holds either a text or a number; `Name` is the type's name
// in the error text when a value is neither.
template <FixedName Name>
struct TextOrNumber {
    static constexpr std::string_view type_name = Name.view();
    std::variant<std::string, double> value;
    bool operator==(const TextOrNumber&) const = default;
};

enum class Strictness { strict, lenient };
enum class Presence { required, optional };
// `event` and `callsign` are members that are never read from input.
enum class MemberRole { value, event, callsign };

template <class R, class T>
struct Member {
    using Record = R;
    using Type = T;
    T R::*field;
    std::string_view key;
    Presence presence;
    MemberRole role;
};

template <class T>
struct is_optional : std::false_type {};
template <class T>
struct is_optional<std::optional<T>> : std::true_type {};
template <class T>
struct is_vector : std::false_type {};
template <class T, class A>
struct is_vector<std::vector<T, A>> : std::true_type {};

template <class R, class T>
constexpr Member<R, T> required_member(T R::*field, std::string_view key) {
    static_assert(!is_optional<T>::value, "a required member is not held in std::optional");
    return {field, key, Presence::required, MemberRole::value};
}

template <class R, class T>
constexpr Member<R, T> optional_member(T R::*field, std::string_view key) {
    static_assert(is_optional<T>::value || is_vector<T>::value,
                  "an optional member is held in std::optional, or is a list");
    return {field, key, Presence::optional, MemberRole::value};
}

template <class R>
constexpr Member<R, Text> event_member(Text R::*field) {
    return {field, "event", Presence::required, MemberRole::event};
}

template <class R>
constexpr Member<R, Text> callsign_member(Text R::*field) {
    return {field, "callsign", Presence::required, MemberRole::callsign};
}

// How a record writes absent optional members: left out (the rule), or as
// null (the synthesised start-up record, which always writes every key).
enum class AbsentMembers { left_out, written_as_null };

template <class R, class... Ms>
struct RecordDescription {
    using Record = R;
    std::string_view name;
    Strictness strictness;
    AbsentMembers absent;
    std::tuple<Ms...> members;
};

template <class R, class... Ms>
constexpr RecordDescription<R, Ms...> describe_record(std::string_view name, Strictness strictness,
                                                      AbsentMembers absent, Ms... members) {
    return {name, strictness, absent, std::tuple<Ms...>{members...}};
}

// A record type is any type with a `describe` function found by ADL.
template <class T>
concept Record = requires { describe(static_cast<const T*>(nullptr)); };

template <Record R>
inline constexpr auto description_of = describe(static_cast<const R*>(nullptr));

namespace field_counting {

// Stands for any field in a braced initialisation. std::optional takes it
// through its own converting constructor, so the conversion leaves it out
// (both would match, and the call would be ambiguous).
struct AnyField {
    template <class T>
        requires(!is_optional<T>::value)
    operator T() const;
};

template <class R, std::size_t... Is>
constexpr bool takes_initialisers(std::index_sequence<Is...>) {
    return requires { R{(void(Is), AnyField{})...}; };
}

// The number of fields of the aggregate R, the most initialisers its braces
// take, found by halving: R takes `Low` of them and not `High`.
template <class R, std::size_t Low = 0, std::size_t High = 128>
constexpr std::size_t count() {
    if constexpr (High - Low <= 1) {
        return Low;
    } else {
        constexpr std::size_t middle = (Low + High) / 2;
        if constexpr (takes_initialisers<R>(std::make_index_sequence<middle>{})) return count<R, middle, High>();
        else return count<R, Low, middle>();
    }
}

}  // namespace field_counting

// Whether the member list of R names as many members as R has fields: a
// field left out of the list would be neither read nor written.
template <Record R>
constexpr bool declares_every_field() {
    return field_counting::count<R>() == std::tuple_size_v<decltype(description_of<R>.members)>;
}

}  // namespace velk_core::schema2

// Declares the record `Type` (in the record's own namespace, after the struct).
#define VELK_RECORD(Type, strictness, ...)                                                      \
    [[maybe_unused]] constexpr auto describe(const Type*) {                                     \
        using Self = Type;                                                                      \
        return ::velk_core::schema2::describe_record<Type>(                                     \
            #Type, ::velk_core::schema2::Strictness::strictness,                                \
            ::velk_core::schema2::AbsentMembers::left_out, __VA_ARGS__);                        \
    }

// Like VELK_RECORD, for a record that writes every member, absent ones as null.
#define VELK_RECORD_WRITING_ALL(Type, strictness, ...)                                          \
    [[maybe_unused]] constexpr auto describe(const Type*) {                                     \
        using Self = Type;                                                                      \
        return ::velk_core::schema2::describe_record<Type>(                                     \
            #Type, ::velk_core::schema2::Strictness::strictness,                                \
            ::velk_core::schema2::AbsentMembers::written_as_null, __VA_ARGS__);                 \
    }

// Members whose key is the field's own name (every journal key is).
#define VELK_REQUIRED(key) ::velk_core::schema2::required_member(&Self::key, #key)
#define VELK_OPTIONAL(key) ::velk_core::schema2::optional_member(&Self::key, #key)
#define VELK_EVENT_NAME ::velk_core::schema2::event_member(&Self::event)
#define VELK_CALLSIGN ::velk_core::schema2::callsign_member(&Self::callsign)
