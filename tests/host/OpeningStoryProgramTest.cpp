// The opening's first story as the new player's run plays it in the built host, read from its log: each
// sentence of the shipped story stands on the screen until the tap that moves the story on, never under the
// fade layer, and the story's checkpoint reaches the server before the story ends.
#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/ScratchFolder.h"
#include "tests/host/NewPlayerRun.h"

namespace host_test {
namespace {

constexpr int kStoryId = 1;
const std::string kStoryStart = "tutorial StoryEventSeq excute. id : 1";
const std::string kStoryEnd = "tutorial StoryEventSeq end. id : 1";

// What the shipped content says of the story.
struct ShippedStory {
    std::vector<std::string> sentences;  // the "talk_text" keys, in step order
    int checkpoint = -1;                 // the index of the step marked "save"
    int steps = 0;
};

ShippedStory shippedStory() {
    std::ifstream file(std::string(PELLMOOR_CONTENT_ROOT_DEFAULT) + "server/base_info.json");
    Json::Value table;
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), file, &table, &errors)) << errors;
    ShippedStory story;
    for (const Json::Value& definition : table["story_list"]) {
        if (definition["story_id"].asInt() != kStoryId) continue;
        const Json::Value& steps = definition["list"];
        story.steps = static_cast<int>(steps.size());
        for (Json::ArrayIndex i = 0; i < steps.size(); ++i) {
            if (!steps[i]["talk_text"].asString().empty()) story.sentences.push_back(steps[i]["talk_text"].asString());
            if (steps[i]["save"].asBool()) story.checkpoint = static_cast<int>(i);
        }
    }
    return story;
}

std::vector<std::string> linesOf(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream text(output);
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

bool endsWith(const std::string& line, const std::string& end) {
    return line.size() >= end.size() && line.compare(line.size() - end.size(), end.size(), end) == 0;
}

// The log's lines from the story's start to its end.
std::vector<std::string> storyLines(const std::string& output) {
    std::vector<std::string> story;
    bool inStory = false;
    for (const std::string& line : linesOf(output)) {
        inStory = inStory || endsWith(line, kStoryStart);
        if (!inStory) continue;
        story.push_back(line);
        if (endsWith(line, kStoryEnd)) return story;
    }
    ADD_FAILURE() << "story " << kStoryId << " did not play to its end";
    return story;
}

// Follows the story's lines: the sentence the dialogue says, the fade layer coming and going, the script's
// taps on the dialogue and the sequence moving on. Each broken rule adds a failure naming the sentence; the
// sentences said are returned in order.
std::vector<std::string> followSentences(const std::vector<std::string>& lines) {
    const std::string says = "StoryEventUI says ";
    const std::string tap = "tap on engine::MenuItemImage named \"bg\" in StoryEventUI at (";
    std::vector<std::string> said;
    std::string waiting;  // the sentence on the screen whose tap has not moved the story on
    bool tapped = false;
    bool covered = false;
    for (const std::string& line : lines) {
        const std::size_t at = line.find(says);
        if (at != std::string::npos) {
            const std::string sentence = line.substr(at + says.size());
            EXPECT_FALSE(covered) << sentence << " is said under the fade layer";
            EXPECT_TRUE(waiting.empty()) << waiting << " was replaced by " << sentence << " before its tap";
            said.push_back(sentence);
            waiting = sentence;
            tapped = false;
        } else if (line.find("tutorial layer fade in") != std::string::npos ||
                   line.find("tutorial layer fade out") != std::string::npos) {
            EXPECT_TRUE(waiting.empty()) << waiting << " was covered by the fade before its tap";
            covered = true;
        } else if (line.find("tutorial layer fade removed") != std::string::npos) {
            covered = false;
        } else if (line.find(tap) != std::string::npos) {
            EXPECT_FALSE(covered) << "a tap on the dialogue under the fade layer";
            tapped = tapped || !waiting.empty();
        } else if (line.find("tutorial StoryEventSeq nextEvent.") != std::string::npos) {
            EXPECT_TRUE(waiting.empty() || tapped) << waiting << " was passed without a tap";
            waiting.clear();
        }
    }
    EXPECT_TRUE(waiting.empty()) << waiting << " was still waiting at the story's end";
    return said;
}

// The story's tokens ("id:step:T|F") in the progress of the "my_story_set" actions posted, in order; each
// action carries every story's progress, so a token repeated by the next one is left out.
std::vector<std::string> storyTokensSent(const std::vector<devserver::RecordedRequest>& requests) {
    const std::string id = std::to_string(kStoryId) + ":";
    std::vector<std::string> tokens;
    for (const Json::Value& action : postedActions(requests)) {
        if (action["name"].asString() != "my_story_set") continue;
        std::istringstream progress(action["data"]["data"].asString());
        for (std::string token; std::getline(progress, token, ',');) {
            if (token.rfind(id, 0) == 0 && (tokens.empty() || tokens.back() != token)) tokens.push_back(token);
        }
    }
    return tokens;
}

class OpeningStoryProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.create("pellmoor-opening-story-test-"));
        folder = scratch.path();
    }
    host::ScratchFolder scratch;  // gone with all it holds once the test ends
    std::filesystem::path folder;
};

TEST_F(OpeningStoryProgram, EachSentenceWaitsForItsTapOnAVisibleScreenAndTheCheckpointGoesBeforeTheEnd) {
    const ShippedStory story = shippedStory();
    ASSERT_FALSE(story.sentences.empty());
    ASSERT_GT(story.checkpoint, 0) << "the story has a checkpoint";
    const PlayedRun played = newPlayerRun(ServerFixtures::AsInContent, folder / "run");
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<std::string> lines = storyLines(played.run.output);

    EXPECT_EQ(followSentences(lines), story.sentences) << "every sentence is said once, in its order";

    // The checkpoint is sent and answered while the story still plays; its end then sends it finished.
    bool answeredInStory = false;
    for (const std::string& line : lines) {
        answeredInStory = answeredInStory || line.find("processMyStorySet :") != std::string::npos;
    }
    EXPECT_TRUE(answeredInStory) << "no \"my_story_set\" was answered before the story ended";
    const std::vector<std::string> expected = {
        std::to_string(kStoryId) + ":" + std::to_string(story.checkpoint) + ":F",
        std::to_string(kStoryId) + ":" + std::to_string(story.steps) + ":T"};
    EXPECT_EQ(storyTokensSent(played.requests), expected);
}

}  // namespace
}  // namespace host_test
