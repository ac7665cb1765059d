// Text members: those read without unescaping view the event's own copy of
// its line. Each case reads the texts after what they might have viewed is
// gone, which the sanitizer runs turn into a failure if a view was left.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "schema2/events/receive_text.hpp"
#include "schema2/events/ship_locker.hpp"
#include "schema2/journal_event.hpp"
#include "schema2/text.hpp"

namespace {

using velk_core::schema2::JournalEvent;
using velk_core::schema2::Text;
using velk_core::schema2::receive_text::ReceiveText;
using velk_core::schema2::ship_locker::ShipLocker;

// The escaped quotes in From mean that member has to be unescaped, while Message and Channel need
// no unescaping; the line ends in CR LF.
const std::string chat_line =
    R"({ "timestamp":"2024-05-01T18:04:55Z", "event":"ReceiveText", "From":"Zoë \"Ace\" Vale", )"
    R"("Message":"o7 Commander, see you at the carrier", "Channel":"local" })"
    "\r\n";

// Items hold texts with and without a localised name; the other lists are empty, with spaces
// inside.
const std::string locker_line =
    R"({ "timestamp":"2024-05-01T18:04:55Z", "event":"ShipLocker", "Items":[ )"
    R"({ "Name":"insightentertainmentsuite", "Name_Localised":"Insight Entertainment Suite", "OwnerID":0, "Count":2 }, )"
    R"({ "Name":"push", "OwnerID":0, "Count":19 } ], "Components":[  ], "Consumables":[  ], "Data":[  ] })"
    "\r\n";

// Takes the line by value, so this copy is the only text the reader saw and the one that is
// overwritten.
JournalEvent read(std::string line) {
    auto event = JournalEvent::deserialize(line);
    if (!event) ADD_FAILURE() << event.error().text();
    // The caller's text goes away at once: the event keeps its own copy.
    line.assign(line.size(), '#');
    return std::move(event).value();
}

// The values match only if the event kept its own bytes, since the text it was read from is all
// '#' by now.
TEST(RecordTextTest, TextsOutliveTheTextTheLineWasGivenIn) {
    JournalEvent event = read(chat_line);
    const auto& chat = *event.get_if<ReceiveText>();
    EXPECT_EQ(chat.From, "Zoë \"Ace\" Vale");  // unescaped: a copy of its own
    EXPECT_EQ(chat.Message, "o7 Commander, see you at the carrier");
    EXPECT_EQ(chat.Channel, "local");
    EXPECT_EQ(chat.event, "ReceiveText");
}

TEST(RecordTextTest, TextsFollowTheEventWhenItMoves) {
    std::optional<JournalEvent> moved;
    {
        JournalEvent event = read(locker_line);
        // The event is moved twice, into the optional and then into the vector, and each earlier
        // holder is gone before the texts are read.
        moved.emplace(std::move(event));
    }
    std::vector<JournalEvent> holders;
    holders.push_back(std::move(*moved));
    moved.reset();
    const auto& locker = *holders.front().get_if<ShipLocker>();
    ASSERT_EQ(locker.Items.size(), 2u);
    EXPECT_EQ(locker.Items[0].Name, "insightentertainmentsuite");
    EXPECT_EQ(locker.Items[0].Name_Localised, std::optional<Text>("Insight Entertainment Suite"));
    EXPECT_EQ(locker.Items[1].Name, "push");
}

TEST(RecordTextTest, ACopiedRecordOutlivesItsEvent) {
    std::optional<ShipLocker> copy;
    std::string name;
    {
        JournalEvent event = read(locker_line);
        // The record is copied out of an event that ends with this block, so the copy's texts must
        // still hold their bytes afterwards.
        copy = *event.get_if<ShipLocker>();
        name = event.get_if<ShipLocker>()->Items[0].Name;
    }
    ASSERT_EQ(copy->Items.size(), 2u);
    EXPECT_EQ(copy->Items[0].Name, "insightentertainmentsuite");
    EXPECT_EQ(copy->Items[0].Name_Localised, std::optional<Text>("Insight Entertainment Suite"));
    EXPECT_EQ(copy->event, "ShipLocker");
    EXPECT_EQ(name, "insightentertainmentsuite");
}

TEST(RecordTextTest, CopiesOwnTheirBytesAndAssignmentsReplaceThem) {
    auto bytes = std::make_unique<char[]>(4);
    std::copy_n("abcd", 4, bytes.get());
    // A viewing Text points at bytes it does not own, and the bytes are freed before the checks,
    // so each Text made from it below must copy them.
    Text viewing = Text::viewing(std::string_view(bytes.get(), 4));
    Text copy = viewing;
    Text assigned;
    assigned = viewing;
    // Text(viewing) is a temporary, so from_move is built by a move from a copy of the view.
    Text from_move = Text(viewing);
    bytes.reset();
    EXPECT_EQ(copy, "abcd");
    EXPECT_EQ(assigned, "abcd");
    EXPECT_EQ(from_move, "abcd");

    // A text longer than a small-string buffer, and then an empty Text, each replace what the
    // assigned Text held.
    assigned = std::string("longer than the small-string buffer");
    EXPECT_EQ(assigned, "longer than the small-string buffer");
    assigned = Text();
    EXPECT_TRUE(assigned.empty());
    EXPECT_EQ(std::string(Text("x")) + "y", "xy");
}

}  // namespace
