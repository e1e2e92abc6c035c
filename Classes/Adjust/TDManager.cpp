/*
 * Passes start-up, login and progress moments to the analytics SDK, each track method sending a
 * fixed event name without properties of its own. init must run first, since it starts the SDK
 * that the other methods use. Login then ties the records to a user key and switches on automatic
 * tracking.
 */
#include "Adjust/TDManager.h"

#include "Adjust/ApiCaller.h"
#include "Adjust/SdkSettings.h"
#include "Frame/EnvMgr.h"
#include "platform/sdk/analytics/TDAnalytics.h"
#include "platform/sdk/attribution/Adjust.h"

void TDManager::init() {
    // The SDK must be started before its distinct id is read for the attribution parameter below.
    thinkingdata::TDAnalytics::init(PELLMOOR_ANALYTICS_APP_ID, PELLMOOR_ANALYTICS_SERVER_URL);
    // Attribution records are joined with analytics records through this id.
    adjust::Adjust::addSessionCallbackParameter("ta_distinct_id", thinkingdata::TDAnalytics::getDistinctId());
}

// The SDK keeps the first value stored for each property, so a later call with another device id
// does not replace it.
void TDManager::userDataSetOnce() {
    thinkingdata::TDJSONObject properties;
    properties.setString("device_id", ApiCaller::getInstance()->getIdfaGaid());
    properties.setString("channel", "");
    thinkingdata::TDAnalytics::userSetOnce(properties);
}

void TDManager::trackNewDevice() { thinkingdata::TDAnalytics::trackFirst(thinkingdata::TDFirstEventModel("te_new_device")); }

void TDManager::trackSplash() { thinkingdata::TDAnalytics::track("te_splash"); }

void TDManager::trackIntroStart() { thinkingdata::TDAnalytics::track("te_intro_start"); }

void TDManager::trackIntroEnd() { thinkingdata::TDAnalytics::track("te_intro_end"); }

// The sent name says "cdn" where the method says Ddr; the records carry the sent text.
void TDManager::trackDdrDownloadEnd() { thinkingdata::TDAnalytics::track("te_cdn_download_end"); }

void TDManager::trackDdrDownloadStart() { thinkingdata::TDAnalytics::track("te_cdn_download_start"); }

void TDManager::login() {
    // The user is set before automatic tracking starts, so automatic events from here on belong to
    // that user.
    thinkingdata::TDAnalytics::login(EnvMgr::instance()->getLoginUserKey());
    onAutoTrack();
}

void TDManager::onAutoTrack() { thinkingdata::TDAnalytics::enableAutoTrack(); }

void TDManager::trackLoginStart() { thinkingdata::TDAnalytics::track("te_login_start"); }

void TDManager::trackLoginEnd() { thinkingdata::TDAnalytics::track("login_end"); }

void TDManager::trackLogout() { thinkingdata::TDAnalytics::track("te_logout"); }

void TDManager::trackAccountDel() { thinkingdata::TDAnalytics::track("te_account_del"); }

void TDManager::trackChangeNickname() { thinkingdata::TDAnalytics::track("te_change_nickname"); }

void TDManager::trackNickNameStart() { thinkingdata::TDAnalytics::track("te_nickname_start"); }

void TDManager::trackNickNameEnd() { thinkingdata::TDAnalytics::track("te_nickname_end"); }

void TDManager::trackTutorialStart() { thinkingdata::TDAnalytics::track("te_tutorial_start"); }

// The argument is ignored, so the super properties must already hold the new level when this is
// called.
void TDManager::trackLevelUp(int32_t) { thinkingdata::TDAnalytics::track("te_levelup"); }

void TDManager::trackWelcomMissionComplete() { thinkingdata::TDAnalytics::track("te_welcome_mission"); }
