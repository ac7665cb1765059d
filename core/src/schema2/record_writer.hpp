#pragma once
// The generic record writer: writes any declared record, member by member in
// member order, to a sink. Included by the source file of each event record,
// which writes through the Writer interface; a sink that wants no virtual
// call per value instantiates the walk for itself (`write_record_to`).
//
// A sink provides, besides the calls of Writer:
//   template <Record R> void begin_record(std::size_t member_count);
//                                      // opens an object for a record of type R
//   void key(std::size_t member_index, std::string_view key);
//                                      // before each written member's value
//   void timestamp(const Timestamp& value);
//   void event_name(std::string_view value);  // the "event" member's value

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "schema2/record.hpp"
#include "schema2/writer.hpp"

namespace velk_core::schema2 {

template <Record R, class Sink>
void write_record_to(const R& record, Sink& out);

namespace writing {

template <class Sink>
void write(const Text& value, Sink& out) { out.text(value.view()); }
template <class Sink>
void write(std::int64_t value, Sink& out) { out.integer(value); }
template <class Sink>
void write(double value, Sink& out) { out.number(value); }
template <class Sink>
void write(bool value, Sink& out) { out.boolean(value); }
template <class Sink>
void write(const Timestamp& value, Sink& out) { out.timestamp(value); }
template <class Sink>
void write(const Position& value, Sink& out) { out.position(value); }
template <class Sink>
void write(const json::Value& value, Sink& out) { out.free_form(value); }

template <FixedName Name, class Sink>
void write(const TextOrNumber<Name>& value, Sink& out) {
    if (const auto* text = std::get_if<std::string>(&value.value)) out.text(*text);
    else out.number(std::get<double>(value.value));
}

template <Record R, class Sink>
void write(const R& value, Sink& out) { write_record_to(value, out); }

template <class T, class Sink>
void write(const std::vector<T>& values, Sink& out) {
    out.begin_array(values.size());
    for (const auto& value : values) write(value, out);
    out.end_array();
}

// Whether a member is written at all: absent optional values and empty
// optional lists are left out.
template <class T>
bool is_written(const T&, Presence) { return true; }
template <class T>
bool is_written(const std::optional<T>& value, Presence) { return value.has_value(); }
template <class T>
bool is_written(const std::vector<T>& value, Presence presence) {
    return presence == Presence::required || !value.empty();
}

template <std::size_t Index, class R, class Sink>
void write_member(const R& record, Sink& out) {
    constexpr auto& description = description_of<R>;
    constexpr auto& member = std::get<Index>(description.members);
    const auto& value = record.*(member.field);
    if (!is_written(value, member.presence)) {
        if constexpr (description.absent == AbsentMembers::left_out) {
            return;
        } else {
            out.key(Index, member.key);
            out.null();
            return;
        }
    }
    out.key(Index, member.key);
    if constexpr (member.role == MemberRole::event) out.event_name(value);
    else if constexpr (is_optional<std::remove_cvref_t<decltype(value)>>::value) write(*value, out);
    else write(value, out);
}

// The Writer interface as a sink.
class WriterSink {
public:
    explicit WriterSink(Writer& out) : out_(out) {}

    template <Record R>
    void begin_record(std::size_t member_count) { out_.begin_object(member_count); }
    void key(std::size_t, std::string_view key) { out_.key(key); }
    void end_object() { out_.end_object(); }
    void begin_array(std::size_t size) { out_.begin_array(size); }
    void end_array() { out_.end_array(); }
    void null() { out_.null(); }
    void boolean(bool value) { out_.boolean(value); }
    void integer(std::int64_t value) { out_.integer(value); }
    void number(double value) { out_.number(value); }
    void text(std::string_view value) { out_.text(value); }
    void event_name(std::string_view value) { out_.text(value); }
    void timestamp(const Timestamp& value) { out_.text(value.to_rfc3339()); }
    void position(const Position& value) { out_.position(value); }
    void free_form(const json::Value& value) { out_.free_form(value); }

private:
    Writer& out_;
};

}  // namespace writing

template <Record R, class Sink>
void write_record_to(const R& record, Sink& out) {
    constexpr std::size_t member_count = std::tuple_size_v<decltype(description_of<R>.members)>;
    out.template begin_record<R>(member_count);
    [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        (writing::write_member<Index>(record, out), ...);
    }(std::make_index_sequence<member_count>{});
    out.end_object();
}

template <Record R>
void write_record(const R& record, Writer& out) {
    writing::WriterSink sink(out);
    write_record_to(record, sink);
}

}  // namespace velk_core::schema2
