// The built host program: a fast run ends by itself with 0 and takes its devserver down, the screenshot
// flag writes a PNG that decodes, and bad starts end with a failure status.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/image/Image.h"
#include "host/ScratchFolder.h"
#include "tests/host/HostProgramRun.h"

namespace host_test {
namespace {

class HostProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.create("pellmoor-host-test-"));
        folder = scratch.path();
    }
    host::ScratchFolder scratch;  // gone with all it holds once the test ends
    std::string folder;
};

TEST_F(HostProgram, RunsHundredsOfFastFramesEndsWithZeroAndTakesItsDevserverDown) {
    const HostRun run = runHost({"--fast", "--frames", "300", "--writable", folder + "/writable"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("300 frames"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("embedded devserver"), std::string::npos) << run.output;
    // The server runs inside the host, so its port is free once the host is gone and another test's server
    // may already hold it: the host says when it has stopped the server, after the frames.
    const std::size_t framesAt = run.output.find("300 frames");
    EXPECT_NE(run.output.find("embedded devserver stopped", framesAt == std::string::npos ? 0 : framesAt),
              std::string::npos)
        << run.output;
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/writable"));
}

TEST_F(HostProgram, AGivenServerAddressStartsNoDevserver) {
    const HostRun run = runHost({"--fast", "--seconds", "0.5", "--server", "http://127.0.0.1:9"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("game server: http://127.0.0.1:9\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("30 frames"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("embedded devserver"), std::string::npos) << run.output;
}

TEST_F(HostProgram, ScreenshotOfTheFinalFrameIsAPngOfTheFrameSize) {
    const std::string path = folder + "/final.png";
    const HostRun run = runHost({"--fast", "--frames", "5", "--screenshot", path});
    ASSERT_EQ(run.status, 0) << run.output;
    engine::Image* image = new engine::Image();
    EXPECT_TRUE(image->initWithImageFile(path));
    EXPECT_EQ(image->getWidth(), 1136);
    EXPECT_EQ(image->getHeight(), 640);
    image->release();
}

TEST_F(HostProgram, BadStartsEndWithAFailureStatusAndSayWhy) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {{"--frames", "ten"}, 2, "bad value 'ten' for --frames"},
        {{"--bogus"}, 2, "unknown argument '--bogus'"},
        {{"--content", "/nonexistent/content"}, 1, "no content folder at /nonexistent/content"},
        {{"--script", "/nonexistent/script.txt"}, 1, "cannot read the script"},
        {{"--screenshot", "/nonexistent/shot.png"}, 1, "no folder for the screenshot"},
        {{"--help"}, 0, "usage: pellmoor-host"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"--fast", "--frames", "1"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const HostRun run = runHost(arguments);
        EXPECT_EQ(run.status, c.status) << c.says << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}

TEST_F(HostProgram, ABadScriptLineStopsTheStartNamingTheLine) {
    const std::string script = folder + "/input.txt";
    std::ofstream(script) << "at 0.1 tap 568 320\nat 0.2 wave\n";
    const HostRun run = runHost({"--fast", "--frames", "30", "--script", script});
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("line 2: unknown action 'wave'"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace host_test
