// Lines of different journal files go out in the order of the files' names:
// journal files made close together are heard of by hints in any order (a
// newer file's change before an older file's creation, a creation after its
// own change, a move-in last), and every order gives the same lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "journal_test_support.hpp"

namespace velk_core::journal {
namespace {

using namespace velk_test;
using Strings = std::vector<std::string>;
using Kind = FileChange::Kind;

// A replayed journal file with one line written after the replay, and newer
// journal files made after it, each a header and a line naming its file.
struct FilesMadeTogether {
    explicit FilesMadeTogether(const std::vector<const char*>& newer) {
        write_file(dir / kFirst, fileheader_line() + commander_line("A"));
        journal().init();
        append_file(dir / kFirst, music_line("left"));
        for (const char* name : newer) write_file(dir / name, fileheader_line(60) + music_line(name));
    }

    Journal& journal() { return under_test.journal; }
    void hint(Kind kind, const char* name) { journal().handle_event(FileChange{kind, dir / name}); }

    // What the journal sends for all of them, in order.
    static Strings lines_of(const std::vector<const char*>& newer) {
        Strings lines{"Music:left"};
        for (const char* name : newer) {
            lines.push_back("Fileheader");
            lines.push_back(std::string("Music:") + name);
        }
        return lines;
    }

    ScratchDir dir;
    FakeProc proc;
    JournalUnderTest under_test{dir.path(), proc.path()};
};

struct OrderCase {
    const char* label;
    std::vector<const char*> newer;
    std::vector<std::pair<Kind, const char*>> hints;  // delivered in every order
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.label; }

class JournalFileOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(JournalFileOrder, EveryOrderOfHintsGivesTheLinesInTheOrderOfTheFiles) {
    const OrderCase& c = GetParam();
    std::vector<std::size_t> order(c.hints.size());
    std::iota(order.begin(), order.end(), 0);
    do {
        FilesMadeTogether t(c.newer);
        std::string delivered;
        for (std::size_t index : order) {
            const auto& [kind, name] = c.hints[index];
            t.hint(kind, name);
            delivered += std::to_string(index) + " ";
        }
        SCOPED_TRACE("hints delivered: " + delivered);
        EXPECT_EQ(sent(t.under_test.output), FilesMadeTogether::lines_of(c.newer));

        // The newest file is followed, as the game appends to it.
        append_file(t.dir / c.newer.back(), music_line("next"));
        t.hint(Kind::Modified, c.newer.back());
        EXPECT_EQ(sent(t.under_test.output), Strings{"Music:next"});
    } while (std::next_permutation(order.begin(), order.end()) && !::testing::Test::HasFailure());
}

INSTANTIATE_TEST_SUITE_P(
    Hints, JournalFileOrder,
    ::testing::Values(
        OrderCase{"TwoMadeInPlace",
                  {kSecond, kThird},
                  {{Kind::Created, kSecond}, {Kind::Modified, kSecond}, {Kind::Created, kThird},
                   {Kind::Modified, kThird}}},
        OrderCase{"ThreeMadeInPlace",
                  {kSecond, kThird, kFourth},
                  {{Kind::Created, kSecond}, {Kind::Modified, kSecond}, {Kind::Created, kThird},
                   {Kind::Modified, kThird}, {Kind::Created, kFourth}, {Kind::Modified, kFourth}}},
        OrderCase{"TheNewerMovedIn",
                  {kSecond, kThird},
                  {{Kind::Created, kSecond}, {Kind::Modified, kSecond}, {Kind::MovedIn, kThird}}},
        OrderCase{"TheOlderMovedIn",
                  {kSecond, kThird},
                  {{Kind::MovedIn, kSecond}, {Kind::Created, kThird}, {Kind::Modified, kThird}}}),
    [](const auto& test) { return std::string(test.param.label); });

// The newest file, made with an older one and taken up before the older was
// read, leaves its name: its last lines still wait for the older file's.
TEST(JournalFileOrderWhenLeaving, TheOpenFileLeavingAfterAnOlderOneWasMadeSendsTheOlderLinesFirst) {
    FilesMadeTogether t({kSecond, kThird});
    t.hint(Kind::Created, kSecond);
    std::filesystem::rename(t.dir / kThird, t.dir / "aside.log");
    t.hint(Kind::Removed, kThird);
    EXPECT_EQ(sent(t.under_test.output), FilesMadeTogether::lines_of({kSecond, kThird}));
}

}  // namespace
}  // namespace velk_core::journal
