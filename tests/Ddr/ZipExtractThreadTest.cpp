// The extraction worker on archives written by the test: what lands where, the marker, the progress, the
// archives it refuses before writing anything, and the failed or stopped ones that leave nothing behind.
#include <gtest/gtest.h>

#include <atomic>
#include <utility>
#include <vector>

#include "Ddr/ZipExtract.h"
#include "Frame/ScreenLog.h"
#include "Util/GameReset.h"
#include "engine/platform/FileUtils.h"
#include "tests/Ddr/ZipWriter.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameTest.h"

namespace {

using ddr_test::ZipEntry;

// Runs doExtract directly on the test's own thread, so its result and the files can be checked as
// soon as it returns. The archive and its marker lie in the same temporary folder, which is also
// where the entries land.
class ZipExtractThreadTest : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The game's log exists before any worker writes to it, as in the game.
        ScreenLog::instance();
    }

    std::string archive() const { return folder.path() + "pack.zip"; }
    std::string marker() const { return folder.path() + "pack"; }

    // Writes the entries to the archive path, replacing an earlier archive there, and extracts
    // them at once. The write is checked with EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    ZipExtract::EXTRACT_RESULT extract(const std::vector<ZipEntry>& entries,
                                       const ZipExtract::Limits& limits = ZipExtract::Limits()) {
        EXPECT_TRUE(ddr_test::writeZip(archive(), entries));
        return ZipExtract::getInstance()->doExtract(archive().c_str(), marker(), limits);
    }

    void expectStatus(ZipExtract::EXTRACT_RESULT result, int extracted, int entryCount) {
        ZipExtract::EXTRACT_RESULT actualResult;
        // Both counters start at -1, which no case expects, so a value that getStatus left
        // untouched would fail the comparison.
        int actualExtracted = -1;
        int actualCount = -1;
        ZipExtract::getInstance()->getStatus(actualResult, actualExtracted, actualCount);
        EXPECT_EQ(actualResult, result);
        EXPECT_EQ(actualExtracted, extracted);
        EXPECT_EQ(actualCount, entryCount);
    }

    // Each test gets its own folder, as gtest builds a new fixture object per test. It is deleted
    // with the fixture, after TearDown.
    ddr_test::TempFolder folder;
};

TEST_F(ZipExtractThreadTest, FilesTwoFoldersDeepAreWrittenWithTheirFoldersAndTheMarker) {
    // The archive has no entries for a/ and a/b/, so these folders can only come from the file's
    // name. They are not counted either: the status is 2 of 2, for the two files.
    ASSERT_EQ(extract({{"a/b/deep.txt", "deep"}, {"top.txt", "top"}}), ZipExtract::RESULT_DONE);
    EXPECT_EQ(ddr_test::readFile(folder.path() + "a/b/deep.txt"), "deep");
    EXPECT_EQ(ddr_test::readFile(folder.path() + "top.txt"), "top");
    EXPECT_TRUE(ddr_test::fileExists(marker()));
    EXPECT_EQ(ddr_test::readFile(marker()), "");
    expectStatus(ZipExtract::RESULT_DONE, 2, 2);
}

TEST_F(ZipExtractThreadTest, TheGameResetLeavesTheNextLoginAFreshStatus) {
    ASSERT_EQ(extract({{"top.txt", "top"}}), ZipExtract::RESULT_DONE);
    expectStatus(ZipExtract::RESULT_DONE, 1, 1);
    GameReset::run();
    // This has to come before expectStatus, whose getInstance call creates a new object. That new
    // object is the one reporting RUNNING with 0 of 0.
    EXPECT_FALSE(ZipExtract::hasInstance());
    expectStatus(ZipExtract::RESULT_RUNNING, 0, 0);
}

// The folder is searched, as the game's resource folder is: names asked before the install, found or not,
// find what it installed.
TEST_F(ZipExtractThreadTest, NamesLookedUpBeforeAnInstallFindWhatItInstalled) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The hd folder is searched first. Before the install icon.png is found in the plain folder,
    // and afterwards hd/icon.png must win. Asking for both names beforehand, one found and one
    // not, makes an outdated remembered answer show up as a failure.
    files->setSearchPaths({folder.path() + "hd", folder.path()});
    ddr_test::writeFile(folder.path() + "icon.png", "old");
    ASSERT_EQ(files->fullPathForFilename("icon.png"), folder.path() + "icon.png");
    ASSERT_FALSE(files->isFileExist("new.png"));

    ASSERT_EQ(extract({{"hd/icon.png", "hd"}, {"new.png", "new"}}), ZipExtract::RESULT_DONE);
    EXPECT_EQ(files->fullPathForFilename("icon.png"), folder.path() + "hd/icon.png");
    EXPECT_EQ(files->getStringFromFile("new.png"), "new");
}

TEST_F(ZipExtractThreadTest, AnArchiveOfFoldersOnlyMakesTheFoldersAndCountsThemExtracted) {
    ASSERT_EQ(extract({{"x/", "", ZipEntry::FOLDER}, {"x/y/", "", ZipEntry::FOLDER}}), ZipExtract::RESULT_DONE);
    // The mask asks only that these bits are present: full rights for the owner, read and enter
    // for the rest. Further bits would not fail here; the write bits have their own test.
    EXPECT_EQ(ddr_test::permissionsOf(folder.path() + "x/y") & 0755, 0755);
    EXPECT_TRUE(ddr_test::fileExists(marker()));
    expectStatus(ZipExtract::RESULT_DONE, 2, 2);
}

TEST_F(ZipExtractThreadTest, FoldersAndFilesAreNotWritableByOthers) {
    ASSERT_EQ(extract({{"f/", "", ZipEntry::FOLDER}, {"g/h.txt", "h"}}), ZipExtract::RESULT_DONE);
    // f comes from a folder entry, while g is made only because g/h.txt needs it, so both ways of
    // creating a folder are covered. 0022 is the write bit of group and others.
    for (const char* made : {"f", "g", "g/h.txt"}) {
        const int mode = ddr_test::permissionsOf(folder.path() + made);
        // -1 means the path is missing. It is ruled out first because -1 has all bits set and
        // would otherwise look like a wrong permission.
        ASSERT_NE(mode, -1) << made;
        EXPECT_EQ(mode & 0022, 0) << made;
    }
}

// Written a buffer at a time: the parts join up.
TEST_F(ZipExtractThreadTest, AnEntryLargerThanTheBufferIsWrittenWhole) {
    // Two full buffers and a partial one, so both the joins and the short last write are
    // exercised. The content hardly shrinks, which keeps the compressed side large as well.
    const std::string big = ddr_test::incompressible(ZipExtract::kMaxBufferSize * 2 + 12345);
    ASSERT_EQ(extract({{"big.bin", big}, {"small.txt", "small"}}), ZipExtract::RESULT_DONE);
    // Compared inside EXPECT_TRUE so that a mismatch does not print the whole content.
    EXPECT_TRUE(ddr_test::readFile(folder.path() + "big.bin") == big);
    EXPECT_EQ(ddr_test::readFile(folder.path() + "small.txt"), "small");
}

// An archive of no entries is its end record alone, which minizip does not open: it is installed all the same.
TEST_F(ZipExtractThreadTest, AnArchiveWithoutEntriesIsInstalled) {
    ASSERT_EQ(extract({}), ZipExtract::RESULT_DONE);
    ASSERT_EQ(ddr_test::readFile(archive()).size(), 22u) << "the end record alone";
    EXPECT_TRUE(ddr_test::fileExists(marker()));
    expectStatus(ZipExtract::RESULT_DONE, 0, 0);
}

TEST_F(ZipExtractThreadTest, AnExistingFileIsReplaced) {
    // The old text is longer on purpose: overwriting without truncating would leave "new old and
    // longer content".
    ddr_test::writeFile(folder.path() + "same.txt", "the old and longer content");
    ASSERT_EQ(extract({{"same.txt", "new"}}), ZipExtract::RESULT_DONE);
    EXPECT_EQ(ddr_test::readFile(folder.path() + "same.txt"), "new");
}

TEST_F(ZipExtractThreadTest, AMissingArchiveFailsWithoutAMarker) {
    // Called directly, because the extract helper would first write the archive that has to be
    // missing.
    EXPECT_EQ(ZipExtract::getInstance()->doExtract(archive().c_str(), marker()), ZipExtract::RESULT_FAILED);
    EXPECT_FALSE(ddr_test::fileExists(marker()));
}

// Both bad paths return FAILED, yet the stored status stays at DONE with 1 of 1 from the first
// run. The returned result and getStatus can therefore differ after a refused call.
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

// The fixture already derives from a gtest test class, so the parameter is added through
// WithParamInterface and not TestWithParam.
class ZipExtractRefusalThreadTest : public ZipExtractThreadTest,
                                    public ::testing::WithParamInterface<RefusedCase> {};

// Each archive also holds a harmless file first: a refused archive writes nothing at all.
TEST_P(ZipExtractRefusalThreadTest, AnEntryLeavingTheFolderRefusesTheWholeArchive) {
    ddr_test::TempFolder outside;
    std::vector<ZipEntry> entries = {{"fine.txt", "fine"}, GetParam().entry};
    const std::string escaped = outside.path() + "escaped.txt";
    // The table is built before any temporary folder exists, so it holds a placeholder name that
    // is replaced here by a full path in the second folder.
    if (entries[1].name == "ABSOLUTE") entries[1].name = escaped;
    EXPECT_EQ(extract(entries), ZipExtract::RESULT_FAILED);
    EXPECT_FALSE(ddr_test::fileExists(folder.path() + "fine.txt"));
    EXPECT_FALSE(ddr_test::fileExists(escaped));
    EXPECT_FALSE(ddr_test::fileExists(marker()));
    // fileExists looks at the link itself, so a link would be noticed even if its target did not
    // exist. Only the symbolic link case could create it.
    EXPECT_FALSE(ddr_test::fileExists(folder.path() + "link"));
}

// nested_parent goes one folder down and two up, so it ends outside. The backslash name would
// resolve to a place inside the folder even with backslashes read as separators, and is refused
// all the same. For the symbolic link the data is the link's target.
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

// Small limits, so that small archives reach them.
ZipExtract::Limits smallLimits() {
    // The ratio limit does not apply to sizes within ratioFreeBytes, here 16384 bytes. Change
    // these numbers together with the table below, whose sizes and messages are derived from them.
    ZipExtract::Limits limits;
    limits.maxEntryBytes = 64 * 1024;
    limits.maxTotalBytes = 128 * 1024;
    limits.maxInflateRatio = 100;
    limits.ratioFreeBytes = 16 * 1024;
    return limits;
}

// A row that ends in DONE leaves logged empty, since the text is only looked at for refusals.
struct LimitCase {
    const char* name;
    std::vector<ZipEntry> entries;  // after a harmless first file
    ZipExtract::EXTRACT_RESULT result;
    const char* logged;  // what a refusal says
};

class ZipExtractLimitThreadTest : public ZipExtractThreadTest, public ::testing::WithParamInterface<LimitCase> {};

// A refused archive writes nothing at all; one within the limits is installed whole.
TEST_P(ZipExtractLimitThreadTest, AnArchiveInflatingBeyondTheLimitsIsRefusedBeforeAnythingIsWritten) {
    std::vector<ZipEntry> entries = {{"fine.txt", "fine"}};
    entries.insert(entries.end(), GetParam().entries.begin(), GetParam().entries.end());
    EXPECT_EQ(extract(entries, smallLimits()), GetParam().result);
    if (GetParam().result == ZipExtract::RESULT_DONE) {
        // The listing counts folders too, so this sum holds only while the names in the table are
        // flat. For entry_at_the_limit it is 2 entries + 2 = 4.
        EXPECT_EQ(ddr_test::filesUnder(folder.path()).size(), entries.size() + 2) << "the files, the archive, the marker";
        EXPECT_TRUE(ddr_test::readFile(folder.path() + entries.back().name) == entries.back().data);
        return;
    }
    EXPECT_TRUE(engineLogContains(GetParam().logged));
    // The exact listing shows that neither the harmless first file nor a marker or temporary file
    // was left.
    EXPECT_EQ(ddr_test::filesUnder(folder.path()), std::vector<std::string>({"pack.zip"}));
}

// The entry limit is inclusive: 65536 bytes pass and 65537 do not. Three entries of 50000 each fit
// on their own, but 150004 with fine.txt exceeds the total of 131072. 15000 bytes of one letter
// are under the 16384 exempt from the ratio, 20000 are not. The four entries of 10000 are each
// exempt, so only their sum with fine.txt, 40004, is refused. Messages on the ratio stop at
// "from", because the compressed size that follows depends on zlib.
INSTANTIATE_TEST_SUITE_P(
    Archives, ZipExtractLimitThreadTest,
    ::testing::Values(
        LimitCase{"entry_at_the_limit", {{"big.bin", ddr_test::incompressible(64 * 1024)}}, ZipExtract::RESULT_DONE, ""},
        LimitCase{"entry_over_the_limit",
                  {{"big.bin", ddr_test::incompressible(64 * 1024 + 1)}},
                  ZipExtract::RESULT_FAILED,
                  "archive refused: entry big.bin inflates to 65537 bytes, more than 65536"},
        LimitCase{"entries_over_the_total",
                  {{"a.bin", ddr_test::incompressible(50000)},
                   {"b.bin", ddr_test::incompressible(50000)},
                   {"c.bin", ddr_test::incompressible(50000)}},
                  ZipExtract::RESULT_FAILED,
                  "archive refused: its entries inflate to more than 131072 bytes"},
        LimitCase{"small_entry_inflating_far",
                  {{"zeros.bin", ddr_test::compressible(15000)}},
                  ZipExtract::RESULT_DONE,
                  ""},
        LimitCase{"entry_inflating_too_far",
                  {{"zeros.bin", ddr_test::compressible(20000)}},
                  ZipExtract::RESULT_FAILED,
                  "archive refused: entry zeros.bin inflates to 20000 bytes from"},
        LimitCase{"archive_inflating_too_far",
                  {{"z1.bin", ddr_test::compressible(10000)},
                   {"z2.bin", ddr_test::compressible(10000)},
                   {"z3.bin", ddr_test::compressible(10000)},
                   {"z4.bin", ddr_test::compressible(10000)}},
                  ZipExtract::RESULT_FAILED,
                  "archive refused: it inflates to 40004 bytes from"}),
    testkit::CaseName());

// The archive passes every check and fails later: the files it had written go, the file it would have
// replaced keeps its old content, and the folders it made go too.
TEST_F(ZipExtractThreadTest, AnArchiveFailingOrStoppedPartWayLeavesNothingItWroteAndKeepsWhatWasThere) {
    using Field = ddr_test::StatedField;
    // Describes how the finished archive is spoiled: header fields of last.bin to overwrite, a
    // stream cut short, or a stop flag that is already set when the extraction begins.
    struct Case {
        const char* name;
        std::vector<std::pair<Field, uint32_t>> restated;
        bool streamEndsEarly;
        bool stop;
    };
    // last.bin really holds 40000 bytes, so stating 100 claims too little and 50000 too much.
    const Case cases[] = {
        {"damaged last entry", {{Field::CHECKSUM, 12345}}, false, false},
        // More than it states: the extra is never written, and the checksum then fails.
        {"last entry larger than stated", {{Field::INFLATED_SIZE, 100}}, false, false},
        // Less than it states: minizip checks no checksum on an entry it did not read whole.
        {"last entry smaller than stated", {{Field::INFLATED_SIZE, 50000}}, false, false},
        {"smaller than stated, wrong checksum", {{Field::INFLATED_SIZE, 50000}, {Field::CHECKSUM, 12345}}, false, false},
        {"deflate stream ending early", {}, true, false},
        {"stopped", {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps one failure's leftovers from hiding or causing
        // another's.
        ddr_test::TempFolder place;
        ddr_test::writeFile(place.path() + "kept.txt", "old");
        const std::string path = place.path() + "pack.zip";
        // The order matters: the file to replace and the one in new folders come before last.bin,
        // so the damage is met only after there is something to undo.
        ASSERT_TRUE(ddr_test::writeZip(path, {{"kept.txt", "new"},
                                              {"made/deeper/first.txt", "first"},
                                              {"last.bin", ddr_test::incompressible(40000)}}));
        for (const auto& [field, value] : c.restated) ASSERT_TRUE(ddr_test::restateEntry(path, "last.bin", field, value));
        if (c.streamEndsEarly) {
            ASSERT_TRUE(ddr_test::endStreamAfterFirstBlock(path, "last.bin"));
        }
        // The worker gets a pointer to this flag, so it has to live until doExtract returns. A
        // stop is reported as FAILED, like any other failure.
        const std::atomic<bool> stop{c.stop};
        EXPECT_EQ(ZipExtract::getInstance()->doExtract(path.c_str(), place.path() + "pack", ZipExtract::Limits(), &stop),
                  ZipExtract::RESULT_FAILED);
        // Folders are listed as well, so a leftover made or made/deeper would fail here, and so
        // would a marker.
        EXPECT_EQ(ddr_test::filesUnder(place.path()), std::vector<std::string>({"kept.txt", "pack.zip"}));
        EXPECT_EQ(ddr_test::readFile(place.path() + "kept.txt"), "old");
    }
}

}  // namespace
