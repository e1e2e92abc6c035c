// Reading the cached resource list: addresses, duplicates, and the lists that are refused.
#include <gtest/gtest.h>

#include "Ddr/DdrMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "engine/platform/FileUtils.h"
#include "tests/Ddr/ZipWriter.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameTest.h"

namespace {

// Parses lists straight from the cached file, with no server or download thread involved.
class DdrListTest : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // There is no closing slash here, which makes the plain joining of addresses visible in
        // the results below.
        EnvMgr::instance()->setCdnServerAddress("https://cdn.example/res");
    }

    static void cacheList(const std::string& text) {
        // The file is named for "en", the language the tests pass to ddrListParse; a list cached
        // for another language would not be read.
        ddr_test::writeFile(FileMgr::writablePath() + DdrMgr::listFileName("en"), text);
    }
};

TEST_F(DdrListTest, FullAddressesStayAndOthersGetTheCdnAddressInFrontAsStored) {
    cacheList(R"({"result": "true", "ddrinfo": [
        {"key": "b_pack", "cdn_url": "https://other.example/b_pack.zip", "file_size": 10},
        {"key": "a_pack", "cdn_url": "/a_pack.zip", "file_size": 5000000000},
        {"key": "c_pack", "cdn_url": "c_pack.zip", "file_size": 7}]})");
    std::list<DdrInfo> list;
    ASSERT_TRUE(ddrListParse("en", list));
    ASSERT_EQ(list.size(), 3u);
    auto it = list.begin();
    // The parser keeps the order of the file, b, a, c; it does not sort by key.
    EXPECT_EQ(it->key, "b_pack");
    EXPECT_EQ(it->cdnUrl, "https://other.example/b_pack.zip");
    EXPECT_EQ(it->fileSize, 10);
    ++it;
    EXPECT_EQ(it->cdnUrl, "https://cdn.example/res/a_pack.zip");
    // The size is above the 32-bit range, so it must be carried as 64 bits.
    EXPECT_EQ(it->fileSize, 5000000000LL);
    ++it;
    // No slash is inserted between the parts: ".../res" + "c_pack.zip" gives ".../resc_pack.zip",
    // whereas "/a_pack.zip" brought its own.
    EXPECT_EQ(it->cdnUrl, "https://cdn.example/resc_pack.zip");
}

TEST_F(DdrListTest, ABooleanTrueResultIsAcceptedAndTheFirstOfTwoKeysWins) {
    // The result may be the JSON boolean or the string "true" used by the other lists. For a
    // repeated key the later entry is dropped as a whole, address and size together.
    cacheList(R"({"result": true, "ddrinfo": [
        {"key": "same", "cdn_url": "https://x.example/first.zip", "file_size": 1},
        {"key": "same", "cdn_url": "https://x.example/second.zip", "file_size": 2}]})");
    std::list<DdrInfo> list;
    ASSERT_TRUE(ddrListParse("en", list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().cdnUrl, "https://x.example/first.zip");
}

// A key names a file in the resource folder: one that could name another place is left out.
TEST_F(DdrListTest, KeysThatAreNotPlainFileNamesAreLeftOut) {
    // The refused keys are one that climbs out of the folder, one with a leading dot, an empty one
    // and one that is not a string. Each costs only its own entry: the list is still accepted and
    // keeps "good_01".
    cacheList(R"({"result": "true", "ddrinfo": [
        {"key": "../login_account", "cdn_url": "https://x.example/a.zip", "file_size": 1},
        {"key": ".hidden", "cdn_url": "https://x.example/b.zip", "file_size": 1},
        {"key": "", "cdn_url": "https://x.example/c.zip", "file_size": 1},
        {"key": 12, "cdn_url": "https://x.example/d.zip", "file_size": 1},
        {"key": "good_01", "cdn_url": "https://x.example/good_01.zip", "file_size": 1}]})");
    std::list<DdrInfo> list;
    ASSERT_TRUE(ddrListParse("en", list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().key, "good_01");
    EXPECT_TRUE(engineLogContains("ddrinfo entry refused: key '../login_account'"));
}

TEST_F(DdrListTest, SpritesAreDeletedFromBothGraphicsFoldersAndNothingOutsideTheResourceFolder) {
    for (const char* folder : {"ddr", "ddr/resources-iphone", "ddr/resources-iphonehd"}) ASSERT_TRUE(FileMgr::makeDir(folder));
    const std::string ddr = DdrMgr::ddrFolder();
    for (const char* file : {"resources-iphone/a.png", "resources-iphonehd/a.png", "resources-iphonehd/a.plist"}) {
        ddr_test::writeFile(ddr + file, "x");
    }
    // This file sits directly above the resource folder, exactly where "../login_account" would
    // lead from inside it.
    ddr_test::writeFile(FileMgr::writablePath() + "login_account", "kept");
    engine::FileUtils::getInstance()->setSearchPaths({ddr + "resources-iphonehd"});
    // This lookup has to come before the deletion. It makes the name resolve to the existing file,
    // so the last check can show that the remembered path was dropped too.
    ASSERT_EQ(engine::FileUtils::getInstance()->fullPathForFilename("a.png"), ddr + "resources-iphonehd/a.png");
    // One bare name covers the picture in both graphics folders and the .plist beside it.
    DdrMgr::deleteDdrSprite("a", true);
    DdrMgr::deleteDdrFile("../login_account");
    for (const char* file : {"resources-iphone/a.png", "resources-iphonehd/a.png", "resources-iphonehd/a.plist"}) {
        EXPECT_FALSE(ddr_test::fileExists(ddr + file)) << file;
    }
    EXPECT_TRUE(engineLogContains(ddr + "resources-iphonehd/a.plist deleted from ddr."));
    EXPECT_EQ(ddr_test::readFile(FileMgr::writablePath() + "login_account"), "kept");
    // With no file left to find, fullPathForFilename gives back the name it was asked for.
    EXPECT_EQ(engine::FileUtils::getInstance()->fullPathForFilename("a.png"), "a.png") << "a name that found it looks again";
}

struct RefusedList {
    const char* name;
    const char* text;  // null: no cached file
    const char* log;
};

// Deriving from DdrListTest gives the refusal cases the same set-up and cacheList.
class DdrListRefusalTest : public DdrListTest, public ::testing::WithParamInterface<RefusedList> {};

TEST_P(DdrListRefusalTest, IsRefusedWithItsReason) {
    if (GetParam().text) cacheList(GetParam().text);
    std::list<DdrInfo> list;
    // A refusal must show in both places: the return value and a list left empty.
    EXPECT_FALSE(ddrListParse("en", list));
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(engineLogContains(GetParam().log)) << GetParam().log;
}

// The cases fail at successive stages: no file, text that does not parse, and a parsed document
// without a true result. "[1, 2]" is valid JSON, so it is reported as a bad result and not as a
// parse error. The last argument turns each case into a test-name suffix, for which googletest
// accepts only unique names of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Lists, DdrListRefusalTest,
    ::testing::Values(RefusedList{"missing_file", nullptr, "ddrinfo none."},
                      RefusedList{"not_json", "{\"result\": \"true\", ", "ddrinfo parse error."},
                      RefusedList{"result_false", R"({"result": "false", "ddrinfo": []})", "ddrinfo error."},
                      RefusedList{"result_missing", R"({"ddrinfo": []})", "ddrinfo error."},
                      RefusedList{"not_an_object", R"([1, 2])", "ddrinfo error."}),
    testkit::CaseName());

}  // namespace
