// What a handler's log line keeps of an answer: a small answer whole, a large one as its first entries and
// counts, and the whole text of a large one only while debug logging is on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <json/json.h>

#include "Comm/CommAnswerSummary.h"
#include "Comm/CommLogMask.h"
#include "Comm/CommResponse.h"
#include "engine/base/Log.h"

namespace {

// "tb_toy_all_get" as the server answers it: one element of `count` toys, each with a credential beside it.
Json::Value toyAnswer(int count) {
    Json::Value element(Json::objectValue);
    element["result"] = true;
    element["user_key"] = "key-secret";
    Json::Value& toys = element["toy_list"];
    toys = Json::Value(Json::arrayValue);
    for (int i = 0; i < count; ++i) {
        Json::Value toy(Json::objectValue);
        toy["client_action_id"] = 500000 + i;
        toy["toy_id"] = 11;
        toy["status"] = "NONE";
        toys.append(toy);
    }
    Json::Value answer(Json::objectValue);
    answer["result_list"].append(element);
    return answer;
}

std::string loggedLine(const Json::Value& answer, bool debug) {
    if (debug) setenv("PELLMOOR_DEBUG_LOG", "1", 1);
    else unsetenv("PELLMOOR_DEBUG_LOG");
    engine::engineLog().clear();
    CommResponse::logData("processTbToyAllGet", answer);
    unsetenv("PELLMOOR_DEBUG_LOG");
    std::string all;
    for (const std::string& text : engine::engineLog().texts()) all += text + "\n";
    return all;
}

TEST(CommAnswerLog, ASmallAnswerIsLoggedWholeALargeOneAsItsFirstEntriesAndCounts) {
    struct Case {
        const char* what;
        int toys;
        bool debug;
        bool whole;             // every toy's id in the log
        bool summary;           // the cut list's count in the log
    };
    const Case cases[] = {
        {"ten toys", 10, false, true, false},
        {"a thousand toys", 1000, false, false, true},
        {"a thousand toys, debug logging on", 1000, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Json::Value answer = toyAnswer(c.toys);
        const std::string logged = loggedLine(answer, c.debug);
        EXPECT_EQ(logged.find("key-secret"), std::string::npos) << "the credential stays masked";
        EXPECT_NE(logged.find("processTbToyAllGet : "), std::string::npos);
        for (int shown = 0; shown < static_cast<int>(CommAnswerSummary::kShownEntries); ++shown)
            EXPECT_NE(logged.find(std::to_string(500000 + shown)), std::string::npos) << shown;
        EXPECT_EQ(logged.find(std::to_string(500000 + c.toys - 1)) != std::string::npos, c.whole);
        EXPECT_EQ(logged.find("997 more of 1000") != std::string::npos, c.summary);
        if (!c.whole || c.summary) continue;
        EXPECT_EQ(logged, "processTbToyAllGet : " + CommLogMask::styled(answer) + "\n") << "as it always was";
    }
}

TEST(CommAnswerLog, TheSummaryCutsEveryLongListAtAnyDepthAndKeepsTheRest) {
    Json::Value answer;
    Json::Value& lists = answer["result_list"];
    for (int i = 0; i < 500; ++i) lists[0]["a"].append(i);
    lists[0]["b"] = "kept";
    lists[0]["short"].append(1);
    EXPECT_TRUE(CommAnswerSummary::isLarge(answer));
    const Json::Value cut = CommAnswerSummary::bounded(answer);
    const Json::Value& a = cut["result_list"][0]["a"];
    ASSERT_EQ(a.size(), CommAnswerSummary::kShownEntries + 1);
    EXPECT_EQ(a[0].asInt(), 0);
    EXPECT_EQ(a[CommAnswerSummary::kShownEntries].asString(), "... 497 more of 500");
    EXPECT_EQ(cut["result_list"][0]["b"].asString(), "kept");
    EXPECT_EQ(cut["result_list"][0]["short"].size(), 1u);
    EXPECT_FALSE(CommAnswerSummary::isLarge(cut));
}

}  // namespace
