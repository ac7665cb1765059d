#include <gtest/gtest.h>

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

// Every complete line available now.
std::vector<std::string> read_lines(LineReader& reader) {
    std::vector<std::string> lines;
    std::string line;
    while (reader.read_line(line) == Outcome::Line) lines.push_back(line);
    return lines;
}

LineReader open_reader(const std::filesystem::path& path) {
    auto opened = LineReader::open(path);
    EXPECT_TRUE(opened.ok());
    return std::move(opened).value();
}

TEST(JournalLineReader, HandsOutOnlyCompleteLines) {
    ScratchDir dir;
    const auto path = dir / "journal.log";
    write_file(path, "one\ntwo\nthr");
    LineReader reader = open_reader(path);

    EXPECT_EQ(read_lines(reader), (std::vector<std::string>{"one\n", "two\n"}));

    // The unfinished line waits for the rest of itself, however it is cut.
    append_file(path, "e");
    EXPECT_TRUE(read_lines(reader).empty());
    append_file(path, "e\nfo");
    EXPECT_EQ(read_lines(reader), (std::vector<std::string>{"three\n"}));
    append_file(path, "ur\n\n");
    EXPECT_EQ(read_lines(reader), (std::vector<std::string>{"four\n", "\n"}));
}

TEST(JournalLineReader, JoinsLinesAcrossBufferRefills) {
    ScratchDir dir;
    const auto path = dir / "journal.log";
    // Lines around and well over the buffer's size, so that line feeds fall
    // at, just before and just after its edges.
    std::vector<std::string> expected;
    std::string contents;
    for (std::size_t length : {LineReader::buffer_size - 1, LineReader::buffer_size, LineReader::buffer_size + 1,
                               std::size_t{1}, 3 * LineReader::buffer_size + 7, std::size_t{10}}) {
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
    std::string line = "left over";
    EXPECT_EQ(reader.read_line(line), Outcome::NoLine);
    EXPECT_TRUE(line.empty());
}

TEST(JournalLineReader, MissingFileDoesNotOpen) {
    ScratchDir dir;
    auto opened = LineReader::open(dir / "absent.log");
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.error().text(), "No such file or directory (os error 2)");
}

TEST(JournalLineReader, ReadingADirectoryFails) {
    ScratchDir dir;
    LineReader reader = open_reader(dir.path());
    std::string line;
    EXPECT_EQ(reader.read_line(line), Outcome::ReadError);
}

TEST(JournalLineReader, StartsOverWhenTheFileIsCutShort) {
    ScratchDir dir;
    const auto path = dir / "journal.log";
    write_file(path, "first line\nsecond line\nunfini");
    LineReader reader = open_reader(path);
    EXPECT_EQ(read_lines(reader).size(), 2u);

    write_file(path, "new\n");
    reader.rewind_if_truncated();
    EXPECT_EQ(read_lines(reader), (std::vector<std::string>{"new\n"}));

    // A file that only grew is read on from where it stopped.
    append_file(path, "more\n");
    reader.rewind_if_truncated();
    EXPECT_EQ(read_lines(reader), (std::vector<std::string>{"more\n"}));
}

TEST(JournalLineReader, KnowsWhetherItsPathStillNamesIt) {
    ScratchDir dir;
    const auto path = dir / "journal.log";
    write_file(path, "a\n");
    LineReader reader = open_reader(path);
    EXPECT_TRUE(reader.is_file_at(path));

    std::filesystem::rename(path, dir / "moved.log");
    EXPECT_FALSE(reader.is_file_at(path));
    EXPECT_TRUE(reader.is_file_at(dir / "moved.log"));
    write_file(path, "b\n");
    EXPECT_FALSE(reader.is_file_at(path));
}

}  // namespace
}  // namespace velk_core::journal
