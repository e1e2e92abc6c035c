// The new player's script, played by the built host to its own end on both kinds of server fixtures: the runs
// the program tests read (under ctest these play first, once, and the others read what they left).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/ScratchFolder.h"
#include "tests/host/NewPlayerRun.h"

namespace host_test {
namespace {

class NewPlayerRunTest : public ::testing::TestWithParam<ServerFixtures> {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.create("pellmoor-new-player-"));
        folder = scratch.path();
    }
    host::ScratchFolder scratch;  // gone with all it holds once the test ends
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
