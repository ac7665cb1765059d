// Input that is no journal's: lines and files past the limits, bytes that
// are not UTF-8, files that are not regular files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "journal/line_reader.hpp"
#include "journal/read_errors.hpp"
#include "journal/read_file.hpp"
#include "journal_probe.hpp"
#include "journal_test_support.hpp"

namespace velk_core::journal {
namespace {

using namespace velk_test;
using Strings = std::vector<std::string>;

constexpr const char* kJournal = "Journal.2025-01-02T101010.01.log";
const std::string kLineTooLong = "error:journal line is longer than 16777216 bytes";

// Grows the file to `size` bytes without writing them: a tail of zero bytes,
// as a crashed writer or a pre-allocating one leaves, that costs no disk.
void extend_with_zeros(const std::filesystem::path& path, std::uint64_t size) {
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(size)), 0);
}

class HostileInput : public ::testing::Test {
protected:
    HostileInput() {
        write_file(dir / kJournal, fileheader_line());
        journal().init();
    }
    Journal& journal() { return under_test.journal; }
    Strings sent_now() { return sent(under_test.output); }
    void append_and_notify(std::string_view bytes) {
        append_file(dir / kJournal, bytes);
        journal().handle_event(modify_event(dir / kJournal));
    }
    void notify(const char* name) { journal().handle_event(modify_event(dir / name)); }

    ScratchDir dir;
    FakeProc proc;
    JournalUnderTest under_test{dir.path(), proc.path()};
};

TEST(JournalLimits, TextsNameTheLimits) {
    EXPECT_EQ(LineReader::kMaxLineBytes, 16777216u);
    EXPECT_EQ(kMaxCompanionFileBytes, 67108864u);
    EXPECT_EQ(message::line_too_long, "journal line is longer than " + std::to_string(LineReader::kMaxLineBytes) + " bytes");
    EXPECT_EQ(message::companion_too_large, "companion file is larger than " + std::to_string(kMaxCompanionFileBytes) + " bytes");
}

// A Music line of exactly `length` bytes before its line feed.
std::string music_line_of_length(std::size_t length) {
    const std::size_t frame = music_line("").size() - 1;
    return music_line(std::string(length - frame, 'x'));
}

TEST_F(HostileInput, ALineAtTheLimitIsReadAndOneByteMoreIsDropped) {
    const std::string at_limit = music_line_of_length(LineReader::kMaxLineBytes);
    ASSERT_EQ(at_limit.size(), LineReader::kMaxLineBytes + 1);
    append_and_notify(at_limit + music_line_of_length(LineReader::kMaxLineBytes + 1) + music_line("after"));
    const Strings got = sent_now();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].size(), std::string("Music:").size() + LineReader::kMaxLineBytes - (music_line("").size() - 1));
    EXPECT_EQ(got[1], kLineTooLong);
    EXPECT_EQ(got[2], "Music:after");
}

TEST_F(HostileInput, AZeroFilledTailIsOneErrorAndTheNextLineIsRead) {
    const auto size = std::filesystem::file_size(dir / kJournal);
    extend_with_zeros(dir / kJournal, size + 40 * 1024 * 1024);
    notify(kJournal);
    EXPECT_EQ(sent_now(), Strings{kLineTooLong});
    notify(kJournal);
    EXPECT_TRUE(sent_now().empty()) << "reported once";
    append_and_notify("\n" + music_line("after"));
    EXPECT_EQ(sent_now(), Strings{"Music:after"});
}

TEST(HostileReplay, SkipsALineOverTheLimitSilently) {
    ScratchDir dir;
    FakeProc proc;
    write_file(dir / kJournal, commander_line("before") + std::string(LineReader::kMaxLineBytes + 1, ' ') + "\n" +
                                   commander_line("after"));
    JournalUnderTest under_test(dir.path(), proc.path());
    under_test.journal.init();
    EXPECT_TRUE(sent(under_test.output).empty());
    EXPECT_EQ(JournalProbe::state(under_test.journal).FID, "after");
}

// The reader refuses bytes that are not UTF-8 wherever they stand, so only
// a line that fails to read is checked; the text is the same wherever they
// stand.
TEST_F(HostileInput, BytesThatAreNotUtf8AreOneErrorWhereverTheyStand) {
    const char* lines[] = {
        "{\"timestamp\":\"2025-01-02T10:10:10Z\",\"event\":\"Music\",\"MusicTrack\":\"\xff\"}\n",
        "{\"timestamp\":\"2025-01-02T10:10:10Z\",\"event\":\"Music\",\"MusicTrack\":\"x\",\"Extra\":\"\xc3\x28\"}\n",
        "{\"timestamp\":\"2025-01-02T10:10:10Z\",\"event\":\"Music\",\"MusicTrack\":\"x\",\"\xe2\x82\":1}\n",
        "{\"timestamp\":\"2025-01-02T10:10:10Z\",\"event\":\"Music\",\"MusicTrack\":\"x\",\"L\":[\"\xed\xa0\x80\"]}\n",
        "{\"timestamp\":\"2025-01-02T10:10:10Z\",\"event\":\"Music\",\"MusicTrack\":\"x\"}\xa0\n",
        "{\"timestamp\":\"2025-01-02T10:10:10Z\",\"event\":\"Music\",\xa0\"MusicTrack\":\"x\"}\n",
        "{\"timestamp\":\"2025-01-02T10:10:10Z\",\"event\":\"Music\",\"MusicTrack\":\"x\",\"N\":1\xf0}\n",
        "{\"timestamp\":\"2025-01-02T10:10:10Z\",\"event\":\"Mus\xf4\x90\x80\x80ic\",\"MusicTrack\":\"x\"}\n",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        append_and_notify(line);
        EXPECT_EQ(sent_now(), Strings{"error:stream did not contain valid UTF-8"});
    }
    append_and_notify(music_line("caf\xc3\xa9 \xf0\x9f\x8e\xb5"));
    EXPECT_EQ(sent_now(), Strings{"Music:caf\xc3\xa9 \xf0\x9f\x8e\xb5"});
}

TEST_F(HostileInput, ACompanionFileOverTheLimitIsOneErrorAndNotRead) {
    write_file(dir / "Market.json", "");
    extend_with_zeros(dir / "Market.json", kMaxCompanionFileBytes + 1);
    notify("Market.json");
    EXPECT_EQ(sent_now(), Strings{"error:companion file is larger than 67108864 bytes"});

    // At the limit it is read: zero bytes are no JSON.
    extend_with_zeros(dir / "Market.json", kMaxCompanionFileBytes);
    notify("Market.json");
    EXPECT_EQ(sent_now(), Strings{"error:expected value at line 1 column 1"});
}

TEST_F(HostileInput, ACompanionFileThatIsNoRegularFileIsOneError) {
    ASSERT_EQ(::mkfifo((dir / "Market.json").c_str(), 0600), 0);  // would wait for a writer
    std::filesystem::create_directory(dir / "Shipyard.json");
    std::filesystem::create_symlink("/dev/zero", dir / "NavRoute.json");  // would never end
    for (const char* name : {"Market.json", "Shipyard.json", "NavRoute.json"}) {
        SCOPED_TRACE(name);
        notify(name);
        EXPECT_EQ(sent_now(), Strings{"error:companion file is not a regular file"});
    }
}

TEST(ReadFile, RefusesMoreThanItsLimitByTheSizeOrByWhatItReads) {
    ScratchDir dir;
    write_file(dir / "ten", "0123456789");
    EXPECT_EQ(*read_file(dir / "ten", 10), "0123456789");
    EXPECT_EQ(read_file(dir / "ten", 9).error().kind, FileFailure::Kind::TooLarge);
    EXPECT_EQ(*read_file(dir / "ten", 1 << 20), "0123456789");

    // The files of "/proc" say they are empty: what they yield counts.
    auto status = read_file("/proc/self/status", 1 << 20);
    ASSERT_TRUE(status.ok());
    EXPECT_NE(status->find("Uid:"), std::string::npos);
    EXPECT_EQ(read_file("/proc/self/status", 100).error().kind, FileFailure::Kind::TooLarge);

    // Larger than the first guess at its size: read in several steps.
    const std::string big(200 * 1024 + 3, 'b');
    write_file(dir / "big", big);
    EXPECT_EQ(*read_file(dir / "big", big.size()), big);
}

}  // namespace
}  // namespace velk_core::journal
