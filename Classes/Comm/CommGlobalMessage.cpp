// The global-message poll.
#include "Comm/CommGlobalMessage.h"

#include <string>

#include "Comm/Comm.h"
#include "Comm/zeloDefaults.h"
#include "Frame/EnvMgr.h"

// Its own path, with the country and the player: posted alone, without login id and serial.
bool Comm::getGlobalMessage() {
    const EnvMgr* env = EnvMgr::instance();
    const std::string url = zeloDefaults::ZELOCURL_GLOBALMESSAGE_URL() + "/" + env->getCountryCode() + "/" +
                            std::to_string(env->getLoginId());
    return queueAction(url, CommGlobalMessage::kGlobalMessage, Json::Value());
}

const CommFeatureTable& CommGlobalMessage::table() {
    static const CommFeatureTable kTable{
        {},
        {kGlobalMessage},
    };
    return kTable;
}
