#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "journal/process_linux.hpp"
#include "journal_test_support.hpp"

namespace velk_core::process::linux {
namespace {

using velk_test::FakeProc;
using velk_test::ScratchDir;
using velk_test::status_with_uid;

TEST(ProcessFindProcesses, KeepsEntriesWhoseExecutableNamesTheGame) {
    FakeProc proc;
    proc.add("100", "/opt/game/EliteDangerous64.exe", std::nullopt);
    proc.add("101", "/usr/bin/bash", std::nullopt);
    // Only the link target's file name counts, not its directories.
    proc.add("102", "/games/EliteDangerous/launcher", std::nullopt);
    proc.add("103", "/games/ELITEDANGEROUS.EXE", std::nullopt);
    proc.add("104", "/games/MyEliteDangerousClient (deleted)", std::nullopt);
    // Not process entries: a name that is no number, one out of range, one
    // without an "exe" link.
    proc.add("self", "/opt/game/EliteDangerous64.exe", std::nullopt);
    proc.add("4294967296", "/opt/game/EliteDangerous64.exe", std::nullopt);
    proc.add("105", std::nullopt, std::nullopt);
    // A leading "+" still reads as the number, and the link is looked up
    // under the number as written plainly, which does not exist here.
    proc.add("+106", "/opt/game/EliteDangerous64.exe", std::nullopt);
    proc.add("107", "/", std::nullopt);

    std::vector<std::uint32_t> found = find_processes(proc.path());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::uint32_t>{100, 103, 104}));
}

TEST(ProcessFindProcesses, PlusSignedEntryUsesThePlainNumbersLink) {
    FakeProc proc;
    proc.add("+7", std::nullopt, std::nullopt);
    proc.add("7", "/opt/game/EliteDangerous64.exe", std::nullopt);
    EXPECT_EQ(find_processes(proc.path()), (std::vector<std::uint32_t>{7, 7}));
}

TEST(ProcessFindProcesses, LowerCasesWithFullUnicodeMapping) {
    FakeProc proc;
    // The full mapping turns a dotted capital I into "i" and a combining
    // dot, so this name does not read as the game's; fullwidth capitals
    // become fullwidth small letters, not ASCII ones.
    proc.add("1", "/x/EL\xC4\xB0TEDANGEROUS.EXE", std::nullopt);
    proc.add("3", "/x/\xEF\xBC\xA5liteDangerous", std::nullopt);
    // Bytes that are not UTF-8 do not hide the name.
    proc.add("2", "/x/\xFF" "EliteDangerous64.exe", std::nullopt);
    EXPECT_EQ(find_processes(proc.path()), (std::vector<std::uint32_t>{2}));
}

TEST(ProcessFindProcesses, UnlistableRootFindsNothing) {
    ScratchDir dir;
    EXPECT_TRUE(find_processes(dir / "missing").empty());
}

struct StatusCase {
    std::string name;
    std::optional<std::string> status;  // none: no status file
    std::optional<std::uint32_t> owner;
};

class ProcessOwner : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ProcessOwner, ReadsTheRealUidFromTheStatusFile) {
    FakeProc proc;
    proc.add("42", std::nullopt, GetParam().status);
    EXPECT_EQ(process_owner(42, proc.path()), GetParam().owner);
}

INSTANTIATE_TEST_SUITE_P(
    StatusFiles, ProcessOwner,
    ::testing::Values(
        StatusCase{"KernelLayout", status_with_uid(1000), 1000},
        StatusCase{"RealUidIsTheFirstNumber", "Uid:\t1000\t1001\t1001\t1001\n", 1000},
        StatusCase{"CarriageReturnsAndSpaces", "Name: x\r\nUid:   77   0 0 0\r\n", 77},
        StatusCase{"LastLineWithoutFeed", "Name:\tx\nUid:\t5", 5},
        StatusCase{"FirstUidLineDecides", "Uid:\tnope\t1\nUid:\t2\t2\n", std::nullopt},
        StatusCase{"NothingAfterTheLabel", "Uid:\n", std::nullopt},
        StatusCase{"NumberJoinedToTheLabel", "Uid:12 34\n", 34},
        StatusCase{"OutOfRange", "Uid:\t4294967296\n", std::nullopt},
        StatusCase{"PlusSign", "Uid:\t+9\n", 9},
        StatusCase{"IndentedLabelDoesNotCount", " Uid:\t9\n", std::nullopt},
        StatusCase{"NoUidLine", "Name:\tx\nGid:\t1\n", std::nullopt},
        StatusCase{"NotUtf8", "Name:\t\xff\nUid:\t1\n", std::nullopt},
        StatusCase{"NoStatusFile", std::nullopt, std::nullopt}),
    [](const auto& case_info) { return case_info.param.name; });

TEST(ProcessFileOwner, GivesTheOwnerOrNothing) {
    ScratchDir dir;
    EXPECT_EQ(file_owner(dir.path()), static_cast<std::uint32_t>(::geteuid()));
    EXPECT_EQ(file_owner(dir / "missing"), std::nullopt);

    // Symbolic links are followed: a dangling one has no owner.
    std::filesystem::create_symlink(dir / "missing", dir / "link");
    EXPECT_EQ(file_owner(dir / "link"), std::nullopt);
}

}  // namespace
}  // namespace velk_core::process::linux
