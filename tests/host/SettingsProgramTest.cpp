// The settings popup in the built host program, fast and headless: after the notice screen and the toy box's
// story (10012, played to its end and saved) the new player's script opens the settings popup from the money HUD (the social timeline of the Google
// login), switches the music off, which writes the "option" file, switches event push on and off again in the
// push settings and closes them, which sends the five switches, opens and closes the purchase information and
// the language popup, and cancels the account deletion at its second warning: the development server's
// recording holds no "account_delete", and the final frame shows the settings popup.
#include <gtest/gtest.h>
#include <json/json.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/image/Image.h"
#include "host/ScratchFolder.h"
#include "tests/host/HostProgramRun.h"
#include "tests/host/NewPlayerRun.h"

namespace host_test {
namespace {

// The actions of one name the game posted to the action path, in order.
std::vector<Json::Value> actionsNamed(const std::vector<devserver::RecordedRequest>& requests, const std::string& name) {
    std::vector<Json::Value> actions;
    for (const Json::Value& action : postedActions(requests)) {
        if (action["name"].asString() == name) actions.push_back(action);
    }
    return actions;
}

std::size_t countOf(const std::string& output, const std::string& text) {
    std::size_t count = 0;
    for (std::size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + 1)) ++count;
    return count;
}

using Rgb = std::array<int, 3>;

// The colour at a frame pixel (origin top-left), as a screenshot holds it.
Rgb colourAt(const engine::Image& image, int x, int y) {
    const unsigned char* p = image.getData() + (static_cast<std::size_t>(y) * image.getWidth() + x) * 4;
    return {p[0], p[1], p[2]};
}

class SettingsProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.create("pellmoor-settings-test-"));
        folder = scratch.path();
    }
    // The energy shop's fill on the way needs the gem pack the embedded server would count.
    HostRun play() {
        played = newPlayerRun(ServerFixtures::WithStoreGems, folder + "/run");
        return played.run;
    }
    std::string screenshot() const { return (played.folder / "town.png").string(); }
    std::string optionFile() const {
        std::ifstream file(played.folder / "writable" / "option", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    host::ScratchFolder scratch;  // gone with all it holds once the test ends
    std::string folder;
    PlayedRun played;
};

TEST_F(SettingsProgram, TheSettingsPopupSwitchesSoundAndPushOpensItsPopupsAndDeletesNothing) {
    const HostRun run = play();
    ASSERT_EQ(run.status, 0) << run.output;
    expectInOrder(
        run.output,
        {"NoticePopup onExit", "NoticeUI onExit", "StoryEventSeq begin. id : 10012", "StoryEventSeq end. id : 10012",
         "ToyBoxUI onExit", "Option onEnter", "Option::open : login type 1, 02_multi_social",
         "saveSoundOption path", "OptionMessage onEnter", "OptionMessage::onEventPushBtn",
         "OptionMessage::onEventPushBtn", "OptionMessage::onBtnClose", "OptionMessage onExit",
         "OptionPurchaseInfo onEnter", "OptionPurchaseInfo onExit", "OptionLanguage onEnter", "OptionLanguage onExit",
         "WarningPopup onEnter", "WarningPopup onEnter", "the script ended the run"});
    const std::size_t opened = run.output.find("Option onEnter");
    ASSERT_NE(opened, std::string::npos);
    const std::string settingsSteps = run.output.substr(opened, run.output.find("the script ended the run") - opened);
    EXPECT_EQ(countOf(settingsSteps, "WarningPopup onEnter"), 2u) << "the chain ended at the second warning";
    EXPECT_EQ(settingsSteps.find("Option onExit"), std::string::npos) << "the popup stays open";
    EXPECT_EQ(settingsSteps.find("restartWithMsg"), std::string::npos) << run.output;

    // Music off, effects as they were.
    const std::string option = optionFile();
    ASSERT_EQ(option.size(), 2u);
    EXPECT_EQ(option[0], '\0');
    EXPECT_EQ(option[1], '\1');

    // The toy box's story played to its end before the settings, its progress saved.
    const std::vector<Json::Value> stories = actionsNamed(played.requests, "my_story_set");
    ASSERT_FALSE(stories.empty()) << run.output;
    EXPECT_NE(stories.back()["data"]["data"].asString().find("10012:2:T,"), std::string::npos)
        << stories.back().toStyledString();

    const std::vector<Json::Value> pushes = actionsNamed(played.requests, "user_push_config_set");
    ASSERT_FALSE(pushes.empty()) << run.output;
    const Json::Value& sent = pushes.back()["data"]["list"][0];
    EXPECT_FALSE(sent["activate"].asBool()) << sent.toStyledString();
    EXPECT_FALSE(sent["activate_night"].asBool());
    for (const char* key : {"combi_complete", "toy_factory_complete", "global_message"}) {
        EXPECT_TRUE(sent.isMember(key)) << key;
    }
    EXPECT_TRUE(actionsNamed(played.requests, "account_delete").empty());

    // The final frame: the settings popup with the music switch off and the effects switch on.
    engine::Image frame;
    ASSERT_TRUE(frame.initWithImageFile(screenshot()));
    EXPECT_EQ(colourAt(frame, 440, 150), (Rgb{120, 120, 120})) << "the music switch's off picture";
    EXPECT_EQ(colourAt(frame, 840, 150), (Rgb{76, 175, 80})) << "the effects switch's on picture";
    EXPECT_EQ(colourAt(frame, 230, 225), (Rgb{58, 96, 150})) << "the language button";
}

}  // namespace
}  // namespace host_test
