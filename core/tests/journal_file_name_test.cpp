/*
 * Checks is_journal_file_name against a table of names, each row giving the expected verdict, with
 * one parameterized test per row. The rows show that the whole name must match. A suffix, a
 * trailing line feed or a leading character makes it fail. The case of "Journal" and "log"
 * matters. The part needs two decimal digits, the time six, and the date hyphens.
 */
#include <gtest/gtest.h>

#include <string>

#include "journal/journal_file_name.hpp"

namespace velk_core::journal {
namespace {

// One row of the table. The label becomes the test's name, so it must be unique and use only
// letters, digits and underscores.
struct NameCase {
    std::string label;
    std::string name;
    // The verdict expected from is_journal_file_name for this name.
    bool is_journal;
};

class JournalFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(JournalFileName, MatchesTheWholeName) {
    // The name is streamed into the failure message so that a failing row shows which string was
    // judged.
    EXPECT_EQ(is_journal_file_name(GetParam().name), GetParam().is_journal) << GetParam().name;
}

// The lambda turns each row's label into the generated test's suffix, such as
// Names/JournalFileName.PartOne.
INSTANTIATE_TEST_SUITE_P(
    Names, JournalFileName,
    ::testing::Values(NameCase{"PartOne", "Journal.2025-01-02T101010.01.log", true},
                      NameCase{"PartNinetyNine", "Journal.2025-01-02T101010.99.log", true},
                      // Any Unicode decimal digit counts: Arabic-Indic and fullwidth.
                      NameCase{"ArabicIndicDigits", "Journal.\u0662\u0660\u0662\u0665-01-02T101010.01.log", true},
                      NameCase{"FullwidthDigits", "Journal.2025-01-02T101010.\uff10\uff11.log", true},
                      // A superscript two is a digit but not a decimal one.
                      NameCase{"SuperscriptTwo", "Journal.2025-01-02T101010.0\u00b2.log", false},
                      NameCase{"BackupSuffix", "Journal.2025-01-02T101010.01.log.bak", false},
                      NameCase{"LowercaseJournal", "journal.2025-01-02T101010.01.log", false},
                      NameCase{"UppercaseLog", "Journal.2025-01-02T101010.01.LOG", false},
                      NameCase{"OneDigitPart", "Journal.2025-01-02T101010.1.log", false},
                      NameCase{"SevenDigitTime", "Journal.2025-01-02T1010100.01.log", false},
                      NameCase{"SpaceForT", "Journal.2025-01-02 101010.01.log", false},
                      NameCase{"TrailingNewline", "Journal.2025-01-02T101010.01.log\n", false},
                      NameCase{"LeadingCharacter", "xJournal.2025-01-02T101010.01.log", false},
                      NameCase{"UnderscoresInDate", "Journal.2025_01_02T101010.01.log", false},
                      NameCase{"CompanionFile", "Cargo.json", false},
                      NameCase{"Empty", "", false}),
    [](const auto& test) { return std::string(test.param.label); });

}  // namespace
}  // namespace velk_core::journal
