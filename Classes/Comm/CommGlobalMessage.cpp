// The global-message poll.
#include "Comm/CommGlobalMessage.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Comm/Comm.h"
#include "Comm/CommResponse.h"
#include "Comm/zeloDefaults.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Hud/HudGlobalMessage.h"
#include "Town/StageTown.h"

namespace {

enum class ToyIdText { NUMBER, NO_NUMBER, OUT_OF_RANGE };

// The text's leading number as the standard conversion reads it: white space, a sign, then digits up to
// the first other character ("12abc" is 12).
ToyIdText readToyId(const std::string& text, int& toyId) {
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str()) return ToyIdText::NO_NUMBER;
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX) return ToyIdText::OUT_OF_RANGE;
    toyId = static_cast<int>(value);
    return ToyIdText::NUMBER;
}

}  // namespace

// Its own path, with the country and the player: posted alone, without login id and serial.
bool Comm::getGlobalMessage() {
    const EnvMgr* env = EnvMgr::instance();
    const std::string url = zeloDefaults::ZELOCURL_GLOBALMESSAGE_URL() + "/" + env->getCountryCode() + "/" +
                            std::to_string(env->getLoginId());
    return queueAction(url, CommGlobalMessage::kGlobalMessage, Json::Value());
}

// The data is the list of messages itself. A message that cannot be read ends the answer: those before it
// stay queued and the ticker waits for the next answer.
void Comm::processGetGlobalMessage(Json::Value& data) {
    CommResponse::logData("processGetGlobalMessage", data);
    bool anyRecord = false;
    for (const Json::Value& entry : data) {
        anyRecord = true;
        int toyId = 0;
        switch (readToyId(SafeJson::getString(entry, "value"), toyId)) {
            case ToyIdText::NO_NUMBER: GAME_FAILED_CHECK("Invalid argument."); return;
            case ToyIdText::OUT_OF_RANGE: GAME_FAILED_CHECK("Out of range."); return;
            case ToyIdText::NUMBER: break;
        }
        int64_t userId = 0;
        if (!SafeJson::readInt64(SafeJson::member(entry, "user_id"), userId)) {
            GAME_FAILED_CHECK("Invalid user id.");
            return;
        }
        HudGlobalMessage::insertMsg(userId, SafeJson::getString(entry, "nickname"), toyId);
    }
    if (anyRecord && StageTown::instance()) StageTown::instance()->showGlobalMessage();
}

const CommFeatureTable& CommGlobalMessage::table() {
    static const CommFeatureTable kTable{
        {{kGlobalMessage, &Comm::processGetGlobalMessage}},
        {},
    };
    return kTable;
}
