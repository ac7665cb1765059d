#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "journal/line_reader.hpp"
#include "journal_test_support.hpp"

namespace velk_core::journal {
namespace {

using velk_test::append_file;
using velk_test::ScratchDir;
using velk_test::write_file;
using Outcome = LineReader::Outcome;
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

UniqueFd open_fd(const std::filesystem::path& path) {
    auto opened = open_regular_file(path);
    EXPECT_TRUE(opened.ok());
    return std::move(opened).value();
}

TEST(JournalLineReader, TellsHowAFileStandsToWhatWasRead) {
    // What was read ("old") and what the file holds now: all of it, and
    // maybe more (read on); the start of it, shorter (a copy onto it under
    // way: wait); or something else (read again). Files past twice the
    // fingerprint's span test its two ends apart.
    const std::string big(3 * ReadFingerprint::kSpan, 'x');
    const std::string long_old = big + "\nend\n";
    struct Case {
        const char* name;
        std::string old_contents;
        std::string now_contents;
        bool replace;  // a new file renamed over the name, else rewritten in place
        Holding expected;
        Lines read_on;  // for All: the lines read on from where reading stopped
    };
    const Case cases[] = {
        {"appended", "a\nb\n", "a\nb\nc\n", false, Holding::All, {"c\n"}},
        {"unchanged", "a\nb\n", "a\nb\n", false, Holding::All, {}},
        {"rewritten longer", "a\nb\n", "A\nb\nc\n", false, Holding::Other, {}},
        {"cut short to its start", "a\nb\n", "a\n", false, Holding::Beginning, {}},
        {"emptied", "a\nb\n", "", false, Holding::Beginning, {}},
        {"cut short to something else", "a\nb\n", "x\n", false, Holding::Other, {}},
        {"copy that grew", "a\nb\n", "a\nb\nc\n", true, Holding::All, {"c\n"}},
        {"copy under way", "a\nb\n", "a\nb", true, Holding::Beginning, {}},
        {"other file", "a\nb\n", "c\nd\ne\n", true, Holding::Other, {}},
        {"unfinished line completed", "a\nbb", "a\nbbb\n", true, Holding::All, {"bbb\n"}},
        {"same head, other tail", long_old, big + "\nEND\nmore\n", false, Holding::Other, {}},
        {"other head, same tail", long_old, "y" + big.substr(1) + "\nend\n", true, Holding::Other, {}},
        {"copied up to the middle", long_old, long_old.substr(0, 2 * ReadFingerprint::kSpan), false,
         Holding::Beginning, {}},
        {"copied into the last bytes read", long_old, long_old.substr(0, long_old.size() - 3), false,
         Holding::Beginning, {}},
        {"other bytes among the last read", long_old, long_old.substr(0, long_old.size() - 100) + "y", false,
         Holding::Other, {}},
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
            UniqueFd now = open_fd(path);
            EXPECT_EQ(reader.holding_of(now.get()), c.expected);
            if (c.expected == Holding::All) {
                ASSERT_TRUE(reader.read_on_in(std::move(now)));
            }
        } else {
            write_file(path, c.now_contents);
            EXPECT_EQ(reader.holding(), c.expected);
        }
        if (c.expected == Holding::All) {
            EXPECT_EQ(read_lines(reader), c.read_on);
        }
    }
}

TEST(JournalLineReader, KeepsWhatWasReadWhileItsFileIsClosed) {
    ScratchDir dir;
    const auto path = dir / "journal.log";
    write_file(path, "a\nbb");
    LineReader reader = open_reader(path);
    EXPECT_EQ(read_lines(reader), Lines{"a\n"});
    reader.close();
    EXPECT_FALSE(reader.is_open());
    EXPECT_EQ(reader.holding(), Holding::Other);
    EXPECT_EQ(read_lines(reader), Lines{}) << "nothing to read while closed";

    // Opened again, it goes on with the unfinished line.
    append_file(path, "b\nc\n");
    ASSERT_TRUE(reader.read_on_in(open_fd(path)));
    EXPECT_EQ(reader.holding(), Holding::All);
    EXPECT_EQ(read_lines(reader), (Lines{"bbb\n", "c\n"}));
}

TEST(JournalLineReader, StartsOverInTheFileItHolds) {
    ScratchDir dir;
    const auto path = dir / "journal.log";
    write_file(path, "a\nb\nunfinished");
    LineReader reader = open_reader(path);
    (void)read_lines(reader);
    write_file(path, "A\nB\n");
    reader.start_over();
    EXPECT_EQ(reader.offset(), 0u);
    EXPECT_EQ(read_lines(reader), (Lines{"A\n", "B\n"})) << "the unfinished line is forgotten";
    append_file(path, "C\n");
    EXPECT_EQ(read_lines(reader), Lines{"C\n"});
}

// A copy onto the file truncates it and writes it again while the reader
// looks: whenever it looks, the file holds the start of what was read, or
// all of it, and never something else (which would read it again).
TEST(JournalLineReader, AFileCopiedOverWhileItIsLookedAtHoldsItsStart) {
    ScratchDir dir;
    const auto path = dir / "journal.log";
    const std::string contents = std::string(3 * ReadFingerprint::kSpan, 'x') + "\nend\n";
    write_file(path, contents);
    LineReader reader = open_reader(path);
    (void)read_lines(reader);

    std::atomic<bool> done = false;
    std::thread copier([&] {
        const int fd = ::open(path.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        const std::size_t half = contents.size() / 2;
        while (!done) {
            ASSERT_EQ(::ftruncate(fd, 0), 0);
            ASSERT_EQ(::pwrite(fd, contents.data(), half, 0), static_cast<ssize_t>(half));
            ASSERT_EQ(::pwrite(fd, contents.data() + half, contents.size() - half, static_cast<off_t>(half)),
                      static_cast<ssize_t>(contents.size() - half));
        }
        ::close(fd);
    });
    int something_else = 0;
    for (int look = 0; look < 20000; ++look) something_else += reader.holding() == Holding::Other;
    done = true;
    copier.join();
    EXPECT_EQ(something_else, 0);
}

}  // namespace
}  // namespace velk_core::journal
