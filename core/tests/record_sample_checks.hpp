#pragma once
// Checks a record declaration against its member table, written down as
// sample values: one valid value per member, in member order, each with the
// expecting text of its type and whether it is required. From one such
// sample the checks build the lines that must read (every member, only the
// required ones, the positional form) and those that must fail (a member
// missing, null, unknown or repeated), and the texts they must give.
#include <string>
#include <vector>

namespace velk_test {

// The expecting texts of the member types, as the type errors name them.
inline constexpr const char* text_type = "a string";
inline constexpr const char* integer_type = "i64";
inline constexpr const char* number_type = "f64";
inline constexpr const char* flag_type = "a boolean";
inline constexpr const char* time_type = "an RFC 3339 formatted date and time string";
inline constexpr const char* list_type = "a sequence";
// A nested record's expecting text is "struct <Name>".

struct MemberSample {
    std::string key;
    std::string expects;  // expecting text of the member's type; empty for `event`
    bool required;
    std::string input;    // a valid value as JSON text
    std::string output;   // the value as written, when it differs from `input`

    const std::string& written() const { return output.empty() ? input : output; }
    bool is_event() const { return expects.empty(); }
    bool is_list() const { return expects == list_type; }
};

// `event` takes its place in member order.
inline MemberSample event_member() { return {"event", "", true, "", ""}; }
inline MemberSample required(std::string key, std::string expects, std::string input, std::string output = "") {
    return {std::move(key), std::move(expects), true, std::move(input), std::move(output)};
}
inline MemberSample optional(std::string key, std::string expects, std::string input, std::string output = "") {
    return {std::move(key), std::move(expects), false, std::move(input), std::move(output)};
}

struct RecordSample {
    std::string name;  // the record type's name, as in "struct <name>"
    bool lenient;
    std::vector<MemberSample> members;
    // A nested record is read inside a valid event line: `line` holds "@"
    // where the record's value goes, and `written_line` "@" where it is
    // written. Both are empty for an event record, whose line is its own.
    std::string line;
    std::string written_line;

    bool is_event() const { return line.empty(); }
};

// Every member given, in reverse member order: reads, and writes every
// member in member order.
void check_every_member(const RecordSample& record);
// Only the required members: reads, and writes only those and `event`.
void check_required_only(const RecordSample& record);
// Each required member left out fails with "missing field `K`"; given null,
// with the type error of its type.
void check_required_members(const RecordSample& record);
// Each optional member given null is absent and not written; an optional
// list given null fails. Lists given empty are written only when required.
void check_optional_members(const RecordSample& record);
// An unknown key fails a strict record, naming its key list; a lenient
// record skips it. A key given twice fails either kind.
void check_keys(const RecordSample& record);
// The positional form: the values in member order, cut at every length.
void check_positional(const RecordSample& record);
// A nested record given neither an object nor an array.
void check_not_a_record(const RecordSample& record);

// All of the above.
void check_record_sample(const RecordSample& record);
// All of the above, for each record.
void check_record_samples(const std::vector<RecordSample>& records);

// `text` with its first "@" replaced by `value`.
std::string fill_marker(const std::string& text, const std::string& value);
// `text` with the first `from` replaced by `to`.
std::string replace_first(const std::string& text, const std::string& from, const std::string& to);

}  // namespace velk_test
