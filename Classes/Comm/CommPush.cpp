// The player's push switches: the server's copy loaded into the environment, the platform SDK's
// switches winning a disagreement, and the SDK told once the server has stored them.
#include "Comm/CommPush.h"

#include "Comm/Comm.h"
#include "Comm/CommResponse.h"
#include "Comm/zeloDefaults.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "GamePot/Classes/GamePotManager.h"

namespace {

// Only Korea has a night switch of its own; elsewhere the SDK's night push stays off.
bool nightSwitchApplies() { return EnvMgr::instance()->getCountryCode() == "KR"; }

void loadServerSwitches(const Json::Value& element) {
    EnvMgr* env = EnvMgr::instance();
    env->setPushActivate(SafeJson::getBool(element, "activate"));
    env->setPushNightActivate(SafeJson::getBool(element, "activate_night"));
    env->setPushCombiComplete(SafeJson::getBool(element, "combi_complete"));
    env->setPushToyFactoryComplete(SafeJson::getBool(element, "toy_factory_complete"));
    env->setPushGlobalMessage(SafeJson::getBool(element, "global_message"));
}

// The night switch is compared only while push is on.
bool disagreesWithSdk() {
    const EnvMgr* env = EnvMgr::instance();
    GamePotManager* sdk = GamePotManager::instance();
    if (env->getPushActivate() != sdk->getPushEnable()) return true;
    return env->getPushActivate() && env->getPushNightActivate() != sdk->getNightPushEnable();
}

void takeSdkSwitches() {
    EnvMgr* env = EnvMgr::instance();
    GamePotManager* sdk = GamePotManager::instance();
    const bool push = sdk->getPushEnable();
    env->setPushActivate(push);
    if (nightSwitchApplies()) env->setPushNightActivate(push && sdk->getNightPushEnable());
}

// The player has one set of switches: an answer acts once, on its first accepted entry, however long a
// list the server sends; a refusal is a failed check.
void walkOwnSwitches(const char* handler, const char* failureText, Json::Value& data,
                     const CommResponse::EntryStep& step) {
    CommResponse::walkBounded(CommResponse::Shape::CHECKED, failureText, data, 1, handler, step);
}

}  // namespace

bool Comm::getUserPush() { return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommPush::kUserPushGet, Json::Value()); }

bool Comm::setUserPushConfig() {
    const EnvMgr* env = EnvMgr::instance();
    Json::Value switches(Json::objectValue);
    switches["activate"] = env->getPushActivate();
    switches["activate_night"] = env->getPushNightActivate();
    switches["combi_complete"] = env->getPushCombiComplete();
    switches["toy_factory_complete"] = env->getPushToyFactoryComplete();
    switches["global_message"] = env->getPushGlobalMessage();
    Json::Value data(Json::objectValue);
    data["list"].append(switches);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommPush::kUserPushConfigSet, data);
}

void Comm::processGetUserPush(Json::Value& data) {
    walkOwnSwitches("processGetUserPush", "processGetUserPush failure.", data, [this](Json::Value& element) {
        loadServerSwitches(element);
        if (!disagreesWithSdk()) return;
        takeSdkSwitches();
        setUserPushConfig();
    });
}

void Comm::processSetUserPushConfig(Json::Value& data) {
    walkOwnSwitches("processSetUserPushConfig", "processSetUserPushConfig failure.", data, [](Json::Value&) {
        const EnvMgr* env = EnvMgr::instance();
        GamePotManager::instance()->setPushEnable(env->getPushActivate(),
                                                  nightSwitchApplies() && env->getPushNightActivate());
    });
}

const CommFeatureTable& CommPush::table() {
    static const CommFeatureTable kTable{
        {
            {kUserPushGet, &Comm::processGetUserPush},
            {kUserPushConfigSet, &Comm::processSetUserPushConfig},
        },
        {},
    };
    return kTable;
}
