// The event envelope: error texts and positions for journal lines (text)
// and companion files (stream), and the buffered members handed on.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "json/parser.hpp"
#include "json/value.hpp"
#include "schema2/envelope_reader.hpp"
#include "schema2/events/music.hpp"
#include "schema2/journal_event.hpp"

namespace {

using velk_core::json::InputForm;
using velk_core::schema2::JournalEvent;
using velk_core::schema2::music::Music;

// A complete Music event in the line form, 76 bytes long, used as the base for the line-ending
// checks further down.
const std::string valid_music = R"({"timestamp":"2024-01-02T03:04:05Z","event":"Music","MusicTrack":"MainMenu"})";

// The error text of an input ("" when it reads), the same both ways: the
// direct reading (straight from the text) and the buffered one.
std::string error_both_ways(const std::string& input, InputForm form) {
    // The direct reading picks the entry point by form: the plain deserializer for a journal line
    // and the stream one for a companion file.
    auto direct = form == InputForm::text ? JournalEvent::deserialize(input) : JournalEvent::deserialize_stream(input);
    // The buffered reading takes the same input and form, so any difference between the two paths
    // shows up as a failed expectation here.
    auto buffered = velk_core::schema2::read_event_buffered(input, form);
    // An empty text stands for success, so a reading that works and one that fails never compare
    // equal.
    const std::string text = direct ? "" : direct.error().text();
    EXPECT_EQ(text, buffered ? "" : buffered.error().text()) << "the two readings differ on: " << input;
    // When both readings succeed, their serialized trees must match too, not just the absence of
    // an error.
    if (direct && buffered) {
        EXPECT_EQ(to_string(direct->serialize()), to_string(buffered->serialize()));
    }
    // Only the direct text is returned; the buffered one has already been checked against it
    // above.
    return text;
}

std::string line_error(const std::string& input) { return error_both_ways(input, InputForm::text); }
std::string stream_error(const std::string& input) { return error_both_ways(input, InputForm::stream); }

// One parameter row: `label` names the generated test, and the input is checked in both forms
// against the expected texts.
struct ErrorCase {
    std::string label;
    std::string input;
    std::string line_text;
    std::string stream_text;  // empty: same as line_text
};

class EnvelopeErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(EnvelopeErrors, ReportsTextAndPosition) {
    const auto& c = GetParam();
    EXPECT_EQ(line_error(c.input), c.line_text);
    // An empty `stream_text` falls back to `line_text`, so only the rows whose stream position
    // differs spell it out.
    EXPECT_EQ(stream_error(c.input), c.stream_text.empty() ? c.line_text : c.stream_text);
}

INSTANTIATE_TEST_SUITE_P(
    Envelope, EnvelopeErrors,
    testing::Values(
        ErrorCase{"Empty", "", "EOF while parsing a value at line 1 column 0", ""},
        ErrorCase{"OnlyNewline", "\n", "EOF while parsing a value at line 2 column 0", ""},
        ErrorCase{"String", R"("Music")",
                  R"(invalid type: string "Music", expected internally tagged enum JournalEvent at line 1 column 7)",
                  ""},
        ErrorCase{"IntegerThenNewline",
                  "5\n", "invalid type: integer `5`, expected internally tagged enum JournalEvent at line 1 column 1",
                  "invalid type: integer `5`, expected internally tagged enum JournalEvent at line 2 column 0"},
        ErrorCase{"Float",
                  "-1.5", "invalid type: floating point `-1.5`, expected internally tagged enum JournalEvent at line 1 column 4", ""},
        ErrorCase{"Boolean",
                  "true", "invalid type: boolean `true`, expected internally tagged enum JournalEvent at line 1 column 4", ""},
        ErrorCase{"CutShortNull", "nul", "EOF while parsing a value at line 1 column 3", ""},
        ErrorCase{"MisspelledNull", "nulx", "expected ident at line 1 column 4", ""},
        ErrorCase{"ByteOrderMark", "\xEF\xBB\xBF{}", "expected value at line 1 column 1", ""},
        ErrorCase{"MissingEvent",
                  R"({"timestamp":"2024-01-02T03:04:05Z"})", "missing field `event` at line 1 column 36", ""},
        ErrorCase{"EmptyArray", "[]", "missing field `event` at line 1 column 2", ""},
        ErrorCase{"DuplicateEvent",
                  R"({"event":"Music","event":"Music"})", "duplicate field `event` at line 1 column 24",
                  "duplicate field `event` at line 1 column 25"},
        ErrorCase{"IntegerEvent",
                  R"({"event":5})", "invalid type: integer `5`, expected variant identifier at line 1 column 10",
                  "invalid type: integer `5`, expected variant identifier at line 1 column 11"},
        ErrorCase{"NullEvent",
                  R"({"event":null})", "invalid type: null, expected variant identifier at line 1 column 13", ""},
        ErrorCase{"ArrayEvent",
                  R"({"event":["Music"]})", "invalid type: sequence, expected variant identifier at line 1 column 9",
                  "invalid type: sequence, expected variant identifier at line 1 column 10"},
        ErrorCase{"ObjectEvent", R"({"event":{}})", "invalid type: map, expected variant identifier at line 1 column 9",
                  "invalid type: map, expected variant identifier at line 1 column 10"},
        ErrorCase{"CapitalisedEventKey", R"({"Event":"Music"})", "missing field `event` at line 1 column 17", ""},
        ErrorCase{"TrailingComma", R"({"event":"Music",})", "trailing comma at line 1 column 18", ""},
        ErrorCase{"MissingComma", R"({"event":"Music" "a":1})", "expected `,` or `}` at line 1 column 18", ""},
        ErrorCase{"MissingColon", R"({"event":"Music","a" 1})", "expected `:` at line 1 column 22", ""},
        ErrorCase{"NumberKey", R"({"event":"Music",1:2})", "key must be a string at line 1 column 18", ""},
        ErrorCase{"ArrayMissingComma", R"({"event":"Music","a":[1 2]})", "expected `,` or `]` at line 1 column 25", ""},
        ErrorCase{"ArrayTrailingComma", R"({"event":"Music","a":[1,]})", "trailing comma at line 1 column 25", ""},
        ErrorCase{"UnclosedArray", R"({"event":"Music","a":[1)", "EOF while parsing a list at line 1 column 23", ""},
        ErrorCase{"UnclosedObject", R"({"event":"Music","a":1)", "EOF while parsing an object at line 1 column 22", ""},
        ErrorCase{"UnclosedString", R"({"event":"Music","a":"x)", "EOF while parsing a string at line 1 column 23", ""},
        ErrorCase{"InvalidEscape", R"({"event":"Music","a":"\q"})", "invalid escape at line 1 column 24", ""},
        ErrorCase{"LeadingZero", R"({"event":"Music","a":01})", "invalid number at line 1 column 23", ""},
        ErrorCase{"MinusWithoutDigits", R"({"event":"Music","a":-x})", "invalid number at line 1 column 23", ""},
        ErrorCase{"PointWithoutDigits", R"({"event":"Music","a":1.})", "invalid number at line 1 column 24", ""},
        ErrorCase{"NumberOutOfRange", R"({"event":"Music","a":1e400})", "number out of range at line 1 column 26",
                  "number out of range at line 1 column 27"},
        ErrorCase{"LoneTrailingSurrogate",
                  R"({"event":"Music","a":"\uDC00"})", "lone leading surrogate in hex escape at line 1 column 28", ""},
        // After a leading surrogate, the fault is the byte that is not a
        // backslash, or the one after the backslash that is not a u.
        ErrorCase{"LeadingSurrogateThenCharacter",
                  R"({"event":"Music","a":"\uD800x"})", "unexpected end of hex escape at line 1 column 29", ""},
        ErrorCase{"LeadingSurrogateThenOtherEscape",
                  R"({"event":"Music","a":"\uD800\x"})", "unexpected end of hex escape at line 1 column 30", ""},
        ErrorCase{"LeadingSurrogateThenNewline",
                  "{\"event\":\"Music\",\"a\":\"\\uD800\n\"}", "unexpected end of hex escape at line 2 column 0", ""},
        ErrorCase{"ControlCharacter",
                  "{\"event\":\"Music\",\"a\":\"\x01\"}", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 23", ""},
        ErrorCase{"NotUtf8",
                  "{\"event\":\"Music\",\"a\":\"\xFF\"}", "invalid unicode code point at line 1 column 24", ""},
        ErrorCase{"IntegerEventOnSecondLine",
                  "{\"a\":1,\n\"event\":7}", "invalid type: integer `7`, expected variant identifier at line 2 column 9",
                  "invalid type: integer `7`, expected variant identifier at line 2 column 10"}),
    [](const auto& test) { return std::string(test.param.label); });

// A record's error stands only once the whole value reads: a syntax or
// envelope error later in the input comes first, though the record is
// refused at a member before it (here "MusicTrack" given a number).
INSTANTIATE_TEST_SUITE_P(
    RecordErrorsWait, EnvelopeErrors,
    testing::Values(
        ErrorCase{"Music_TrailingComma", R"({"event":"Music","MusicTrack":5,"timestamp":"2024-01-02T03:04:05Z",})",
                  "trailing comma at line 1 column 68", ""},
        ErrorCase{"Music_DuplicateEvent",
                  R"({"event":"Music","MusicTrack":5,"event":"Music"})", "duplicate field `event` at line 1 column 39",
                  "duplicate field `event` at line 1 column 40"},
        // A member before "event" is read once the kind is known.
        ErrorCase{"Music_MissingCommaAfterLateEvent",
                  R"({"MusicTrack":5,"event":"Music","timestamp":"2024-01-02T03:04:05Z" x})",
                  "expected `,` or `}` at line 1 column 68", ""},
        ErrorCase{"Music_ArrayTrailingComma",
                  R"(["Music",5,"2024-01-02T03:04:05Z",])", "trailing comma at line 1 column 35", ""},
        ErrorCase{"Music_TooDeep",
                  R"({"event":"Music","Foo":1,"a":)" + std::string(127, '[') + std::string(127, ']') + "}",
                  "recursion limit exceeded at line 1 column 156", ""},
        ErrorCase{"Music_DuplicateTrackThenUnclosed",
                  R"({"event":"Music","MusicTrack":"x","timestamp":"2024-01-02T03:04:05Z","MusicTrack":"y" )",
                  "EOF while parsing an object at line 1 column 86", ""},
        // Trailing bytes come after the record.
        ErrorCase{"Music_BadTimestampThenTrailingBytes",
                  R"({"event":"Music","MusicTrack":"x","timestamp":"2024-13-02T03:04:05Z"} x)", "input is out of range",
                  ""}),
    [](const auto& test) { return std::string(test.param.label); });

// The unknown name is reported at the closing quote of "Foo" (column 14), so the broken text after
// it is never read.
TEST(Envelope, UnknownVariantListsEveryKindAndStopsReading) {
    const std::string error = line_error(R"({"event":"Foo", this is not json)");
    // rfind with position 0 can only match at the start, so this checks that the error begins with
    // the prefix.
    EXPECT_EQ(error.rfind("unknown variant `Foo`, expected one of `ApproachBody`, `ApproachSettlement`, `AsteroidCracked`, ", 0), 0u);
    EXPECT_TRUE(error.ends_with("`WingInvite`, `WingJoin` at line 1 column 14")) << error;
    std::size_t names = 0;
    // Counting starts at index 20, which is the closing backtick of `Foo`. That gives 1 + 2 × 270
    // = 541 backticks, and the integer halving below drops the odd one.
    for (std::size_t at = error.find('`', 20); at != std::string::npos; at = error.find('`', at + 1)) ++names;
    // The list names 270 kinds.
    EXPECT_EQ(names / 2, 270u);
}

TEST(Envelope, RecordErrorsCarryNoPositionAndComeBeforeTrailingBytes) {
    // The record's own error has no position, and it wins over the trailing text that would
    // otherwise give "trailing characters".
    EXPECT_EQ(line_error(R"({"event":"Music","timestamp":"2024-01-02T03:04:05Z"} trailing)"), "missing field `MusicTrack`");
}

// Both the member key and the tag value are unescaped before they are matched, so an escaped
// "event" key and an escaped kind name still select the Music record.
TEST(Envelope, EscapedTagAndNameAreUnescaped) {
    auto event = JournalEvent::deserialize(
        R"({"\u0065vent":"Mu\u0073ic","MusicTrack":"A\u00e9\ud83d\ude00","timestamp":"2024-01-02T03:04:05Z"})");
    ASSERT_TRUE(event) << event.error().text();
    EXPECT_EQ(event->get_if<Music>()->MusicTrack, "A\xC3\xA9\xF0\x9F\x98\x80");
}

TEST(Envelope, MembersBeforeTheNameAreReadOnceItIsKnown) {
    const std::string members =
        R"("Channel":"npc","From":"a","From_Localised":"A","Message":"m","Message_Localised":"M",)"
        R"("timestamp":"2024-01-02T03:04:05Z",)";
    // The kind comes last, so every earlier member has to be held until "event" names the record
    // and only then read into it.
    auto event = JournalEvent::deserialize("{" + members + R"("event":"ReceiveText"})");
    ASSERT_TRUE(event) << event.error().text();
    // The written order differs from the input order: "event" moves from the end to just before
    // "timestamp".
    EXPECT_EQ(to_string(event->serialize()),
              R"({"Channel":"npc","From":"a","From_Localised":"A","Message":"m","Message_Localised":"M",)"
              R"("event":"ReceiveText","timestamp":"2024-01-02T03:04:05Z"})");
    // A repeated member among the held ones is caught when they are read into the record, so the
    // error carries no position.
    EXPECT_EQ(line_error("{" + members + R"("From":"b","event":"ReceiveText"})"), "duplicate field `From`");
    EXPECT_EQ(line_error("{" + members + R"("From":"b","event":"ReceiveText"})"), "duplicate field `From`");
}

TEST(Envelope, ArrayFormReadsMembersByPosition) {
    // In the array form, the first element is the kind and the rest fill the record's members in
    // order: MusicTrack, then timestamp.
    auto event = JournalEvent::deserialize(R"(["Music","MainMenu","2024-01-02T03:04:05Z"])");
    ASSERT_TRUE(event) << event.error().text();
    EXPECT_EQ(event->get_if<Music>()->MusicTrack, "MainMenu");
    // The length counts only the elements after the kind, so ["Music"] has 0 of the 2 members.
    EXPECT_EQ(line_error(R"(["Music"])"), "invalid length 0, expected struct Music with 2 elements");
    // One element too many is refused with a count of 3 against the expected 2.
    EXPECT_EQ(line_error(R"(["Music","a","2024-01-02T03:04:05Z",1])"), "invalid length 3, expected 2 elements in sequence");
}

TEST(Envelope, LineEndingsAreWhitespace) {
    // A carriage return and line feed after a journal line read as whitespace in the line form.
    EXPECT_EQ(line_error(valid_music + "\r\n"), "");
    EXPECT_EQ(stream_error(valid_music + "\n"), "");
    // valid_music fills columns 1 to 76, so the space is column 77 and the stray x is column 78.
    EXPECT_EQ(line_error(valid_music + " x"), "trailing characters at line 1 column 78");
}

// Builds `depth` opening brackets followed by as many closing ones, e.g. depth 2 gives "[[]]".
std::string nested_arrays(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(Envelope, NestingAllowsAtMost127OpenBrackets) {
    const std::string prefix = R"({"event":"Music","a":)";
    // 126 arrays inside the outer object pass the envelope (the record then refuses the key).
    EXPECT_EQ(line_error(prefix + nested_arrays(126) + "}"), "unknown field `a`, expected `MusicTrack` or `timestamp`");
    // The prefix is 21 bytes and the outer object is the first level. With 127 arrays the 127th
    // "[" makes the 128th open bracket and is refused at column 21 + 127 = 148. The
    // RecordErrorsWait row "Music_TooDeep" has a 29-byte prefix and reports column 156 the same
    // way.
    EXPECT_EQ(line_error(prefix + nested_arrays(127) + "}"),
              "recursion limit exceeded at line 1 column " + std::to_string(prefix.size() + 127));
}

// The kind a line names, looked at no further than the name.
TEST(Envelope, PeekedKindIsTheNameBeforeAnythingElseIsRead) {
    using velk_core::schema2::EventKind;
    using velk_core::schema2::peek_event_kind;
    // A kind of nullopt means the peek must give nothing for that line.
    const struct {
        std::string line;
        std::optional<EventKind> kind;
    } cases[] = {
        {valid_music, EventKind::Music},
        // What follows the name is not read: faults there do not count.
        {R"({"timestamp":"x","event":"Music","MusicTrack":1,)", EventKind::Music},
        {R"({"event":"Music","event":"Scan"})", EventKind::Music},
        {R"({"a":[1,{"event":"Scan"}],"event":"Music"})", EventKind::Music},
        {R"( ["Music","MainMenu"])", EventKind::Music},
        {R"({"event":"Music"})", EventKind::Music},
        // Faulty before the name, or no known name: nothing.
        {R"({"event":"NoSuchEvent"})", std::nullopt},
        {R"({"timestamp":,"event":"Music"})", std::nullopt},
        {R"({"timestamp":"x"})", std::nullopt},
        {R"({"event":1})", std::nullopt},
        {R"("Music")", std::nullopt},
        {"", std::nullopt},
    };
    // Only a top-level "event" member, or the first element of a top-level array, names the kind;
    // the nested "Scan" is passed over. The first such name decides, so a later duplicate or
    // broken text after it changes nothing.
    for (const auto& c : cases) EXPECT_EQ(peek_event_kind(c.line), c.kind) << c.line;
}

}  // namespace
