#include "Adjust/ApiCaller.h"

#include "Adjust/AppActivityCall.h"
#include "Frame/GameLog.h"
#include "engine/core/EngineReset.h"

namespace {
ApiCaller* g_instance = nullptr;
}  // namespace

ApiCaller* ApiCaller::getInstance() {
    if (!g_instance) {
        g_instance = new ApiCaller();
        engine::runAtNextReset([] { ApiCaller::destroyInstance(); });
    }
    return g_instance;
}

void ApiCaller::destroyInstance() {
    if (!g_instance) return;
    g_instance->release();
    g_instance = nullptr;
}

void ApiCaller::requestPermission() {
    if (AppActivityCall::callVoid("requestPermission")) GameLog::info("requestPermission exists.");
}

bool ApiCaller::isNetworkAvailable() { return AppActivityCall::callBool("isNetworkAvailable", false); }

std::string ApiCaller::getIdfaGaid() { return AppActivityCall::callString("getGaid"); }

void ApiCaller::initGoogleAds(const std::string& text) {
    if (AppActivityCall::callVoid("requestInitGoogleAds", text)) GameLog::info("requestInitGoogleAds exists.");
}

bool ApiCaller::osVersionGreaterThan(long, long) {
    GameLog::info("osVersionGreaterThan is not implemented.");
    return true;
}
