// The ranking boards' actions: the top of a board and the ranks near the player fill the open board;
// the other answers are acknowledgements. Every answer restarts the game at most once, on its first refusal.
#include "Comm/CommRanking.h"

#include "Comm/Comm.h"
#include "Comm/CommResponse.h"
#include "Comm/zeloDefaults.h"
#include "Ranking/RankingUI.h"
#include "Town/StageInterface.h"
#include "Town/StageTown.h"

namespace {

// The awaited texts pair a request with its answer: the builder hands one to awaitAnswer and the
// handler hands the same constant to stopAwaitingAnswer, so both sides must change together. Each
// failure text is likewise shared by the wait and the walk over the answer.
const char* const kTopRangeAwaited = "the ranking board";
const char* const kTopRangeFailure = "tb_ranking_top_range_get failure.";
const char* const kMynearAwaited = "the near ranks";
const char* const kMynearFailure = "processRankingMynearGet failure.";

// {wrapper: {"leaderboard_id": id}}, the shape every leaderboard query shares.
Json::Value leaderboardData(const char* wrapper, const std::string& leaderboardId) {
    Json::Value data(Json::objectValue);
    // Indexing a missing member creates it, so the wrapper object comes into being here. A builder
    // that adds members must index with the same wrapper text, or they land in a second object.
    data[wrapper]["leaderboard_id"] = leaderboardId;
    return data;
}

// For answers with nothing to keep. The step is empty, but the walk still matters: a missing list
// or a refused entry restarts the game with failureText.
void acknowledge(const char* handler, const char* failureText, Json::Value& data) {
    CommResponse::logData(handler, data);
    CommResponse::walk(CommResponse::Shape::STANDARD, failureText, data, [](Json::Value&) {});
}

// The wait layer goes whatever the answer holds: an empty one, or a board closed meanwhile, fills nothing.
void fillBoard(const char* awaitedHandler, const char* failureText, bool top, Json::Value& data) {
    // Comes before the walk, because a refusal there goes to the restart and never reaches the
    // step.
    if (StageInterface* stage = StageInterface::instance()) stage->hidePacketLoading();
    CommResponse::logData(awaitedHandler, data);
    // The step runs for each accepted entry in turn, so entries ahead of a refused one have
    // already reached the board when the restart comes.
    CommResponse::walk(CommResponse::Shape::STANDARD, failureText, data, [top](Json::Value& element) {
        // Looked up when the answer is handled, not kept from the request, since stage and board
        // may both have gone by then.
        StageTown* stage = StageTown::instance();
        if (RankingUI* board = stage ? stage->getRankingUI() : nullptr) board->setRankingInfo(top, element);
    });
}

}  // namespace

bool Comm::leaderboardActiveGet(int rankingFactor) {
    Json::Value data(Json::objectValue);
    // Asks by ranking factor and sends no leaderboard id, so leaderboardData does not fit here.
    data["leaderboard_get_data"]["ranking_factor"] = rankingFactor;
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommRanking::kLeaderboardActiveGet, data);
}

bool Comm::rankingScorePut(const std::string& leaderboardId, int score) {
    Json::Value data = leaderboardData("leaderboard_put_data", leaderboardId);
    // Joins the id in the wrapper made above: board "a" with score 50 gives
    // {"leaderboard_put_data": {"leaderboard_id": "a", "score": 50}}.
    data["leaderboard_put_data"]["score"] = score;
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommRanking::kRankingScorePut, data);
}

bool Comm::rankingMyscoreGet(const std::string& leaderboardId) {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommRanking::kRankingMyscoreGet,
                       leaderboardData("leaderboard_get_data", leaderboardId));
}

bool Comm::rankingTopRangeGet(const std::string& leaderboardId, int start, int count) {
    Json::Value data = leaderboardData("leaderboard_get_data", leaderboardId);
    data["leaderboard_get_data"]["start"] = start;
    data["leaderboard_get_data"]["count"] = count;
    // The wait is set before the action is queued; processRankingTopRangeGet ends it under the
    // same key.
    awaitAnswer(kTopRangeAwaited, kTopRangeFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommRanking::kRankingTopRangeGet, data);
}

bool Comm::rankingMynearGet(const std::string& leaderboardId, int count) {
    Json::Value data = leaderboardData("leaderboard_get_data", leaderboardId);
    data["leaderboard_get_data"]["count"] = count;
    awaitAnswer(kMynearAwaited, kMynearFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommRanking::kRankingMynearGet, data);
}

bool Comm::rankingUserGet(const std::vector<std::string>& userKeys) {
    Json::Value data(Json::objectValue);
    // No keys leave the wrapper null, as the server expects of an empty lookup.
    data["ranking_user_get_data"] = Json::Value();
    // The first append turns the null wrapper into an object holding a list: keys "a" and "b" give
    // {"user_key_list": ["a", "b"]}. Order and duplicates go out as given.
    for (const std::string& key : userKeys) data["ranking_user_get_data"]["user_key_list"].append(key);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommRanking::kRankingUserGet, data);
}

void Comm::processLeaderboardActiveGet(Json::Value& data) {
    acknowledge("processLeaderboardActiveGet", "processLeaderboardActiveGet failure.", data);
}

void Comm::processRankingScorePut(Json::Value& data) {
    acknowledge("processRankingScorePut", "processRankingScorePut failure.", data);
}

void Comm::processRankingMyscoreGet(Json::Value& data) {
    acknowledge("processRankingMyscoreGet", "processRankingMyscoreGet failure.", data);
}

void Comm::processRankingTopRangeGet(Json::Value& data) {
    // Ends the wait before any entry is checked, so a refused or empty answer counts as an answer
    // too.
    stopAwaitingAnswer(kTopRangeAwaited);
    // True hands the entries over as the top of the board; processRankingMynearGet passes false
    // for the ranks near the player.
    fillBoard("processRankingTopRangeGet", kTopRangeFailure, true, data);
}

void Comm::processRankingMynearGet(Json::Value& data) {
    stopAwaitingAnswer(kMynearAwaited);
    fillBoard("processRankingMynearGet", kMynearFailure, false, data);
}

void Comm::processRankingUserGet(Json::Value& data) {
    acknowledge("processRankingUserGet", "processRankingUserGet failure.", data);
}

const CommFeatureTable& CommRanking::table() {
    // Built on the first call and shared by reference afterwards. This is where an action name
    // meets its handler, so a new action needs a row here.
    static const CommFeatureTable kTable{
        {
            {kLeaderboardActiveGet, &Comm::processLeaderboardActiveGet},
            {kRankingScorePut, &Comm::processRankingScorePut},
            {kRankingMyscoreGet, &Comm::processRankingMyscoreGet},
            {kRankingTopRangeGet, &Comm::processRankingTopRangeGet},
            {kRankingMynearGet, &Comm::processRankingMynearGet},
            {kRankingUserGet, &Comm::processRankingUserGet},
        },
        {},
    };
    return kTable;
}
