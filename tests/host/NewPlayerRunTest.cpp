// The new player's script, played by the built host to its own end on both kinds of server fixtures: the runs
// the program tests read (under ctest these play first, once, and the others read what they left).
#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "tests/host/NewPlayerRun.h"

namespace host_test {
namespace {

class NewPlayerRunTest : public ::testing::TestWithParam<ServerFixtures> {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "pellmoor-new-player-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder;
};

TEST_P(NewPlayerRunTest, TheScriptPlaysToItsEndAndTheGameLeavesItsFinalFrame) {
    const PlayedRun played = newPlayerRun(GetParam(), folder / "run");
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    EXPECT_NE(played.run.output.find("the script ended the run"), std::string::npos) << played.run.output;
    EXPECT_FALSE(postedActions(played.requests).empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(played.folder / "town.png"));
}

INSTANTIATE_TEST_SUITE_P(NewPlayerRun, NewPlayerRunTest,
                         ::testing::Values(ServerFixtures::AsInContent, ServerFixtures::WithStoreGems),
                         [](const ::testing::TestParamInfo<ServerFixtures>& info) {
                             return info.param == ServerFixtures::WithStoreGems ? "WithStoreGems" : "AsInContent";
                         });

}  // namespace
}  // namespace host_test
