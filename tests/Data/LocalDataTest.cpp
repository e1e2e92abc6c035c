/*
 * Checks which import_from_local.json DataMgr::getLocalData accepts: the packaged one is parsed, a
 * downloaded one is refused, and a missing, empty or malformed one gives null with a log line. The
 * file is planted either as an overlay under ccbi or in the download folder, after the fixture has
 * set the search paths.
 */
#include <gtest/gtest.h>

#include <string>

#include "Frame/FileMgr.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/Data/DataTest.h"

namespace data_test {
namespace {

// "import_from_local.json" is looked up through the game's own search paths, downloads first.
class LocalDataTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        DataMgr::setSearchPath();
    }
    static void package(const std::string& text) {
        engine::FileUtils::getInstance()->addOverlayFile("ccbi/import_from_local.json", text);
    }
    static void plantInDownloads(const std::string& text) {
        // A failed ASSERT leaves only this helper, and the test itself runs on.
        ASSERT_TRUE(FileMgr::saveFile("ddr", "import_from_local.json", text.data(), text.size()));
    }
};

TEST_F(LocalDataTest, PackagedFileIsReadAndWinsOverADownloadedOne) {
    package(R"({"tb_map_object_list": [{"object_id": 10}]})");
    // The ids 10 and 66 tell which of the two files was read.
    plantInDownloads(R"({"tb_map_object_list": [{"object_id": 66}]})");
    const Json::Value local = DataMgr::getLocalData();
    EXPECT_EQ(local["tb_map_object_list"][0]["object_id"].asInt(), 10);
}

TEST_F(LocalDataTest, DownloadedFileAloneIsRefused) {
    plantInDownloads(R"({"tb_map_object_list": [{"object_id": 66}]})");
    EXPECT_TRUE(DataMgr::getLocalData().isNull());
    EXPECT_TRUE(engineLogContains("import_from_local.json outside the packaged content is not read."));
    EXPECT_TRUE(engineLogContains("empty file : import_from_local.json,"));
}

struct BadLocalFileCase {
    const char* text;  // null: no file
    const char* log;
};

TEST_F(LocalDataTest, MissingEmptyOrMalformedFileGivesNullWithItsLine) {
    const BadLocalFileCase cases[] = {
        {nullptr, "empty file : import_from_local.json,"},
        {"", "empty file : "},
        {R"({"tb_map_object_list": [)", "Local data is incorrect."},
    };
    for (const BadLocalFileCase& c : cases) {
        SCOPED_TRACE(c.log);
        // Needed between cases: the line of the first case also contains the shorter text that the
        // second looks for.
        engine::engineLog().clear();
        // The overlay of the previous case would otherwise still be found when no file is meant to
        // exist.
        engine::FileUtils::getInstance()->removeOverlayFile("ccbi/import_from_local.json");
        if (c.text) package(c.text);
        EXPECT_TRUE(DataMgr::getLocalData().isNull());
        EXPECT_TRUE(engineLogContains(c.log));
    }
}

}  // namespace
}  // namespace data_test
