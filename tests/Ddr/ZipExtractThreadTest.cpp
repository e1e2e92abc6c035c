// The extraction worker on archives written by the test: what lands where, the marker, the progress, and
// the archives it refuses before writing anything.
#include <gtest/gtest.h>

#include "Ddr/ZipExtract.h"
#include "Frame/ScreenLog.h"
#include "tests/Ddr/ZipWriter.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineTest.h"

namespace {

using ddr_test::ZipEntry;

class ZipExtractThreadTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The game's log exists before any worker writes to it, as in the game.
        ScreenLog::instance();
    }

    std::string archive() const { return folder.path() + "pack.zip"; }
    std::string marker() const { return folder.path() + "pack"; }

    ZipExtract::EXTRACT_RESULT extract(const std::vector<ZipEntry>& entries) {
        EXPECT_TRUE(ddr_test::writeZip(archive(), entries));
        return ZipExtract::getInstance()->doExtract(archive().c_str(), marker());
    }

    void expectStatus(ZipExtract::EXTRACT_RESULT result, int extracted, int entryCount) {
        ZipExtract::EXTRACT_RESULT actualResult;
        int actualExtracted = -1;
        int actualCount = -1;
        ZipExtract::getInstance()->getStatus(actualResult, actualExtracted, actualCount);
        EXPECT_EQ(actualResult, result);
        EXPECT_EQ(actualExtracted, extracted);
        EXPECT_EQ(actualCount, entryCount);
    }

    ddr_test::TempFolder folder;
};

TEST_F(ZipExtractThreadTest, FilesTwoFoldersDeepAreWrittenWithTheirFoldersAndTheMarker) {
    ASSERT_EQ(extract({{"a/b/deep.txt", "deep"}, {"top.txt", "top"}}), ZipExtract::RESULT_DONE);
    EXPECT_EQ(ddr_test::readFile(folder.path() + "a/b/deep.txt"), "deep");
    EXPECT_EQ(ddr_test::readFile(folder.path() + "top.txt"), "top");
    EXPECT_TRUE(ddr_test::fileExists(marker()));
    EXPECT_EQ(ddr_test::readFile(marker()), "");
    expectStatus(ZipExtract::RESULT_DONE, 2, 2);
}

TEST_F(ZipExtractThreadTest, AnArchiveOfFoldersOnlyMakesTheFoldersAndCountsThemExtracted) {
    ASSERT_EQ(extract({{"x/", "", ZipEntry::FOLDER}, {"x/y/", "", ZipEntry::FOLDER}}), ZipExtract::RESULT_DONE);
    EXPECT_EQ(ddr_test::permissionsOf(folder.path() + "x/y") & 0755, 0755);
    EXPECT_TRUE(ddr_test::fileExists(marker()));
    expectStatus(ZipExtract::RESULT_DONE, 2, 2);
}

TEST_F(ZipExtractThreadTest, FoldersAndFilesAreNotWritableByOthers) {
    ASSERT_EQ(extract({{"f/", "", ZipEntry::FOLDER}, {"g/h.txt", "h"}}), ZipExtract::RESULT_DONE);
    for (const char* made : {"f", "g", "g/h.txt"}) {
        const int mode = ddr_test::permissionsOf(folder.path() + made);
        ASSERT_NE(mode, -1) << made;
        EXPECT_EQ(mode & 0022, 0) << made;
    }
}

TEST_F(ZipExtractThreadTest, AnExistingFileIsReplaced) {
    ddr_test::writeFile(folder.path() + "same.txt", "the old and longer content");
    ASSERT_EQ(extract({{"same.txt", "new"}}), ZipExtract::RESULT_DONE);
    EXPECT_EQ(ddr_test::readFile(folder.path() + "same.txt"), "new");
}

TEST_F(ZipExtractThreadTest, AMissingArchiveFailsWithoutAMarker) {
    EXPECT_EQ(ZipExtract::getInstance()->doExtract(archive().c_str(), marker()), ZipExtract::RESULT_FAILED);
    EXPECT_FALSE(ddr_test::fileExists(marker()));
}

TEST_F(ZipExtractThreadTest, APathWithoutAFolderIsRefusedAndKeepsTheEarlierResult) {
    ASSERT_EQ(extract({{"one.txt", "1"}}), ZipExtract::RESULT_DONE);
    EXPECT_EQ(ZipExtract::getInstance()->doExtract("pack.zip", marker()), ZipExtract::RESULT_FAILED);
    EXPECT_EQ(ZipExtract::getInstance()->doExtract(nullptr, marker()), ZipExtract::RESULT_FAILED);
    expectStatus(ZipExtract::RESULT_DONE, 1, 1);
}

struct RefusedCase {
    const char* name;
    ZipEntry entry;
};

class ZipExtractRefusalThreadTest : public ZipExtractThreadTest,
                                    public ::testing::WithParamInterface<RefusedCase> {};

// Each archive also holds a harmless file first: a refused archive writes nothing at all.
TEST_P(ZipExtractRefusalThreadTest, AnEntryLeavingTheFolderRefusesTheWholeArchive) {
    ddr_test::TempFolder outside;
    std::vector<ZipEntry> entries = {{"fine.txt", "fine"}, GetParam().entry};
    const std::string escaped = outside.path() + "escaped.txt";
    if (entries[1].name == "ABSOLUTE") entries[1].name = escaped;
    EXPECT_EQ(extract(entries), ZipExtract::RESULT_FAILED);
    EXPECT_FALSE(ddr_test::fileExists(folder.path() + "fine.txt"));
    EXPECT_FALSE(ddr_test::fileExists(escaped));
    EXPECT_FALSE(ddr_test::fileExists(marker()));
    EXPECT_FALSE(ddr_test::fileExists(folder.path() + "link"));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ZipExtractRefusalThreadTest,
    ::testing::Values(RefusedCase{"parent", {"../escaped.txt", "x"}},
                      RefusedCase{"nested_parent", {"a/../../escaped.txt", "x"}},
                      RefusedCase{"absolute", {"ABSOLUTE", "x"}},
                      RefusedCase{"backslash", {"a\\..\\escaped.txt", "x"}},
                      RefusedCase{"drive", {"C:escaped.txt", "x"}},
                      RefusedCase{"parent_folder", {"../", "", ZipEntry::FOLDER}},
                      RefusedCase{"symbolic_link", {"link", "/etc", ZipEntry::LINK}}),
    testkit::CaseName());

}  // namespace
