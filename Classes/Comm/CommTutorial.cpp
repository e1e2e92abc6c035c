// The sequences' saved progress and the end of the opening tutorial. The client keeps its progress
// before it sends it, so an accepted answer has nothing to apply; a refusal restarts the game once per
// answer, however many of its elements refuse.
#include "Comm/CommTutorial.h"

#include "Adjust/TDManager.h"
#include "Comm/Comm.h"
#include "Comm/CommLogMask.h"
#include "Comm/CommResponse.h"
#include "Comm/zeloDefaults.h"
#include "GamePot/Classes/GamePotManager.h"
#include "engine/base/Log.h"

bool Comm::reqMyStorySet(const Json::Value& record) {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommTutorial::kMyStorySet, record);
}

bool Comm::reqMyTutorialSet(const Json::Value& record) {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommTutorial::kMyTutorialSet, record);
}

bool Comm::reqMyEventSet(const Json::Value& record) {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommTutorial::kMyStoryEventSet, record);
}

bool Comm::initTutorialComplete() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommTutorial::kInitialTutorialComplete, Json::Value());
}

void Comm::processMyStorySet(Json::Value& data) {
    CommResponse::logData("processMyStorySet", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "processMyStorySet failure.", data, nullptr);
}

void Comm::processMyTutorialSet(Json::Value& data) {
    CommResponse::logData("processMyTutorialSet", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "processMyTutorialSet failure.", data, nullptr);
}

void Comm::processMyEventSet(Json::Value& data) {
    // The engine log only: the events' progress is not shown on the screen log.
    engine::logText("processMyEventSet : " + CommLogMask::styled(data));
    CommResponse::walk(CommResponse::Shape::STANDARD, "processMyEventSet failure.", data, nullptr);
}

void Comm::processInitTutorialComplete(Json::Value& data) {
    CommResponse::logData("processInitTutorialComplete", data);
    bool accepted = false;
    const bool unrefused = CommResponse::walk(CommResponse::Shape::STANDARD, "processInitTutorialComplete failure.",
                                              data, [&accepted](Json::Value&) { accepted = true; });
    // A player registers once the server has taken the opening's end, never on a refusal.
    if (unrefused && accepted) TDManager::instance()->trackRegister(GamePotManager::instance()->getLoginTypeString());
}

const CommFeatureTable& CommTutorial::table() {
    static const CommFeatureTable kTable{
        {
            {kMyStorySet, &Comm::processMyStorySet},
            {kMyTutorialSet, &Comm::processMyTutorialSet},
            {kMyStoryEventSet, &Comm::processMyEventSet},
            {kInitialTutorialComplete, &Comm::processInitTutorialComplete},
        },
        {},
    };
    return kTable;
}
