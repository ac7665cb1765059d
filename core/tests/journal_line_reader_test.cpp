#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "journal/line_reader.hpp"
#include "journal_test_support.hpp"

namespace velk_core::journal {
namespace {

using velk_test::append_file;
using velk_test::ScratchDir;
using velk_test::write_file;
using Outcome = LineReader::Outcome;
using Continuity = LineReader::Continuity;
using Lines = std::vector<std::string>;

constexpr const char* kTooLong = "<too long>";

// Every complete line available now; a dropped line shows as kTooLong.
Lines read_lines(LineReader& reader) {
    Lines lines;
    std::string_view line;
    for (;;) {
        const Outcome outcome = reader.read_line(line);
        if (outcome == Outcome::Line) {
            lines.emplace_back(line);
        } else if (outcome == Outcome::LineTooLong) {
            lines.emplace_back(kTooLong);
        } else {
            return lines;
        }
    }
}

LineReader open_reader(const std::filesystem::path& path, std::size_t max_line = LineReader::kMaxLineBytes) {
    auto opened = LineReader::open(path, max_line);
    EXPECT_TRUE(opened.ok());
    return std::move(opened).value();
}

TEST(JournalLineReader, HandsOutOnlyCompleteLines) {
    ScratchDir dir;
    const auto path = dir / "journal.log";
    write_file(path, "one\ntwo\nthr");
    LineReader reader = open_reader(path);

    EXPECT_EQ(read_lines(reader), (Lines{"one\n", "two\n"}));

    // The unfinished line waits for the rest of itself, however it is cut.
    append_file(path, "e");
    EXPECT_TRUE(read_lines(reader).empty());
    append_file(path, "e\nfo");
    EXPECT_EQ(read_lines(reader), (Lines{"three\n"}));
    append_file(path, "ur\n\n");
    EXPECT_EQ(read_lines(reader), (Lines{"four\n", "\n"}));
    EXPECT_EQ(reader.offset(), 20u);
}

TEST(JournalLineReader, JoinsLinesAcrossBlocks) {
    ScratchDir dir;
    const auto path = dir / "journal.log";
    // Lines around and well over the block's size, so that line feeds fall
    // at, just before and just after the edges of reads.
    constexpr std::size_t block = LineReader::kBlockSize;
    Lines expected;
    std::string contents;
    for (std::size_t length : {block - 1, block, block + 1, std::size_t{1}, 3 * block + 7, std::size_t{10}, block / 4,
                               block / 4 * 3, block - 2}) {
        std::string line(length - 1, static_cast<char>('a' + expected.size()));
        line += '\n';
        expected.push_back(line);
        contents += line;
    }
    write_file(path, contents);
    LineReader reader = open_reader(path);
    EXPECT_EQ(read_lines(reader), expected);
}

TEST(JournalLineReader, EmptyFileHasNoLine) {
    ScratchDir dir;
    write_file(dir / "journal.log", "");
    LineReader reader = open_reader(dir / "journal.log");
    std::string_view line = "left over";
    EXPECT_EQ(reader.read_line(line), Outcome::NoLine);
    EXPECT_TRUE(line.empty());
}

TEST(JournalLineReader, OpensOnlyRegularFilesAndNeverWaits) {
    ScratchDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero");
    std::filesystem::create_directory(dir / "folder");
    write_file(dir / "real.log", "a\n");
    std::filesystem::create_symlink(dir / "real.log", dir / "link.log");

    const std::pair<const char*, std::optional<FileFailure::Kind>> cases[] = {
        {"fifo", FileFailure::Kind::NotRegularFile},   // would wait for a writer
        {"zero", FileFailure::Kind::NotRegularFile},   // would never end
        {"folder", FileFailure::Kind::NotRegularFile},
        {"absent", FileFailure::Kind::System},
        {"link.log", std::nullopt},
    };
    for (const auto& [name, failure] : cases) {
        SCOPED_TRACE(name);
        auto opened = LineReader::open(dir / name);
        ASSERT_EQ(opened.ok(), !failure.has_value());
        if (failure) {
            EXPECT_EQ(opened.error().kind, *failure);
        }
    }
    EXPECT_EQ(LineReader::open(dir / "absent").error().error, ENOENT);
}

// Lines over a limit of 10 bytes, the line feed not counted.
TEST(JournalLineReader, DropsALineOverTheLimitAndReadsOnAfterIt) {
    ScratchDir dir;
    const auto path = dir / "journal.log";
    write_file(path, "0123456789\n0123456789A\nok\n");
    LineReader reader = open_reader(path, 10);
    EXPECT_EQ(read_lines(reader), (Lines{"0123456789\n", kTooLong, "ok\n"}));

    // Known to be too long before its line feed arrives: reported once, at
    // once, and the rest of the line is dropped as it comes.
    append_file(path, "0123456789ABC");
    EXPECT_EQ(read_lines(reader), (Lines{kTooLong}));
    append_file(path, "DEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_TRUE(read_lines(reader).empty());
    append_file(path, "end of the long line\nnext\n");
    EXPECT_EQ(read_lines(reader), (Lines{"next\n"}));

    // An unfinished line of exactly the limit is kept.
    append_file(path, "0123456789");
    EXPECT_TRUE(read_lines(reader).empty());
    append_file(path, "\n");
    EXPECT_EQ(read_lines(reader), (Lines{"0123456789\n"}));
}

TEST(JournalLineReader, DropsALongLineThatSpansManyReads) {
    ScratchDir dir;
    const auto path = dir / "journal.log";
    const std::size_t limit = 3 * LineReader::kBlockSize;
    const std::string fits(limit, 'f');
    const std::string over(5 * LineReader::kBlockSize, 'o');
    write_file(path, "first\n" + over + "\n" + fits + "\nlast\n" + over);
    LineReader reader = open_reader(path, limit);
    EXPECT_EQ(read_lines(reader), (Lines{"first\n", kTooLong, fits + "\n", "last\n", kTooLong}));
    append_file(path, "\nafter\n");
    EXPECT_EQ(read_lines(reader), (Lines{"after\n"}));
}

TEST(JournalLineReader, FollowsTheFileUnderItsName) {
    // What was read ("old") and what the path names at the follow ("now"):
    // read on when "now" still holds "old" where it was read, else start
    // over. Files past twice the fingerprint's span test its two ends apart.
    const std::string big(3 * ReadFingerprint::span, 'x');
    struct Case {
        const char* name;
        std::string old_contents;
        std::string now_contents;
        bool replace;  // a new file renamed over the name, else rewritten in place
        Continuity expected;
        Lines lines;
    };
    const Case cases[] = {
        {"appended", "a\nb\n", "a\nb\nc\n", false, Continuity::ReadOn, {"c\n"}},
        {"rewritten longer", "a\nb\n", "A\nb\nc\n", false, Continuity::StartedOver, {"A\n", "b\n", "c\n"}},
        {"cut short", "a\nb\n", "a\n", false, Continuity::StartedOver, {"a\n"}},
        {"emptied", "a\nb\n", "", false, Continuity::StartedOver, {}},
        {"copy that grew", "a\nb\n", "a\nb\nc\n", true, Continuity::ReadOn, {"c\n"}},
        {"other file", "a\nb\n", "c\nd\ne\n", true, Continuity::StartedOver, {"c\n", "d\n", "e\n"}},
        {"unfinished line completed", "a\nbb", "a\nbbb\n", true, Continuity::ReadOn, {"bbb\n"}},
        {"same head, other tail", big + "\nend\n", big + "\nEND\nmore\n", false, Continuity::StartedOver,
         {big + "\n", "END\n", "more\n"}},
        {"other head, same tail", big + "\nend\n", "y" + big.substr(1) + "\nend\n", true, Continuity::StartedOver,
         {"y" + big.substr(1) + "\n", "end\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        const auto path = dir / "journal.log";
        write_file(path, c.old_contents);
        LineReader reader = open_reader(path);
        (void)read_lines(reader);
        if (c.replace) {
            write_file(dir / "new", c.now_contents);
            std::filesystem::rename(dir / "new", path);
        } else {
            write_file(path, c.now_contents);
        }
        EXPECT_EQ(reader.follow(path), c.expected);
        EXPECT_EQ(read_lines(reader), c.lines);
        // From now on it reads the file under the name.
        append_file(path, "later\n");
        EXPECT_EQ(read_lines(reader), Lines{"later\n"});
    }
}

TEST(JournalLineReader, StaysOnItsFileWhenTheNameLeadsNowhere) {
    ScratchDir dir;
    const auto path = dir / "journal.log";
    write_file(path, "a\n");
    LineReader reader = open_reader(path);
    (void)read_lines(reader);
    std::filesystem::rename(path, dir / "moved.log");
    EXPECT_EQ(reader.follow(path), Continuity::ReadOn);
    append_file(dir / "moved.log", "b\n");
    EXPECT_EQ(read_lines(reader), Lines{"b\n"});

    // A FIFO under the name is no file to follow either, and never waits.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(reader.follow(path), Continuity::ReadOn);
    append_file(dir / "moved.log", "c\n");
    EXPECT_EQ(read_lines(reader), Lines{"c\n"});
}

}  // namespace
}  // namespace velk_core::journal
