// Login and account actions, and the handlers of the login answers.
#include "AppDelegate.h"
#include "Adjust/AdjustCaller.h"
#include "Adjust/ApiCaller.h"
#include "Adjust/TDManager.h"
#include "Adjust/AppActivityCall.h"
#include "Comm/CommLogin.h"

#include "Comm/Comm.h"
#include "Comm/CommLogMask.h"
#include "Comm/CommResponse.h"
#include "Comm/zeloDefaults.h"
#include "Data/InventoryMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/GameServices.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "GamePot/Classes/GamePotManager.h"
#include "Mission/MissionMgr.h"
#include "Notice/NoticeMgr.h"
#include "Pennant/Classes/PennantManager.h"
#include "Town/StageInterface.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/app/Application.h"
#include "platform/sdk/attribution/Adjust.h"

namespace {

// Either login form: the loading screen stays up until its answer.
const char* const kLoginAwaited = "the login";
const char* const kAccountDeleteAwaited = "the account deletion";

std::string applicationVersion() {
    engine::Application* application = engine::Application::getInstance();
    return application ? application->getVersion() : "";
}

Json::Value deviceBody(const std::string& countryCode) {
    Json::Value body(Json::objectValue);
    body["client_version"] = applicationVersion();
    body["package_version"] = AppActivityCall::callString("getVersionCode");
    body["device_type"] = "android";
    body["country_code"] = countryCode;
    body["language_code"] = STR::g_locale;
    body["device_ad_id"] = adjust::Adjust::getAdid();
    return body;
}

// "result" is read as text: the server sends "true", and a boolean true reads the same.
bool loginAccepted(const Json::Value& data) {
    const Json::Value& result = SafeJson::member(data, "result");
    if (result.isBool()) return result.asBool();
    return SafeJson::toString(result) == "true";
}

// The deleted account's traces on the device: a later account must not start from them.
const char* const kDeletedAccountFiles[] = {"user_home.json", NoticeMgr::kReadStateFile, "tutorial_save_data.json",
                                            "story_save_data.json", "event_save_data.json"};

// The balances the deletion takes, as spent down to nothing.
void trackLostBalances() {
    std::vector<TDManager::ResourceChangeInfo> lost;
    for (CURRENCY_TYPE type : {CURRENCY_GEM, CURRENCY_COIN, CURRENCY_ENERGY, CURRENCY_CANDY}) {
        const int balance = InventoryMgr::instance()->getCurrency(type);
        if (balance > 0) lost.push_back({CommonUtil::replaceCurrencyType2Str(type), balance, 0});
    }
    TDManager::instance()->trackResourceChange(TDManager::RESOURCE_COST, TDManager::REASON_ACCOUNT_DELETION_BALANCE,
                                               lost);
}

void logoutAfterDeletion() { GamePotManager::instance()->logout(); }

// The local files go first, so that the logout's restart finds none of them.
void accountDeleted() {
    for (const char* file : kDeletedAccountFiles) FileMgr::removeFile(file);
    trackLostBalances();
    MsgBox* box = MsgBox::createWithFormat(STR::getUIText("ACCOUNT_DELETE_COMPLETE_TEXT"), MsgBox::TYPE_OK,
                                           STR::getUIText("ACCOUNT_DELETE_COMPLETE_TITLE"));
    if (!box || !GameServices::addOverTown(box, ZLayer::kMessage)) {
        logoutAfterDeletion();
        return;
    }
    box->setSelector(engine::CallFunc::create(logoutAfterDeletion), engine::CallFunc::create(logoutAfterDeletion));
    box->open();
}

void restartIfStaged(const std::string& clientText, const std::string& serverText) {
    if (StageInterface* stage = StageInterface::instance()) stage->logAndRestart(clientText, serverText);
}

}  // namespace

bool Comm::login(long userId, std::string& ticket) {
    if (userId < 1 || ticket.empty()) {
        GameLog::info("param is empty");
        return false;
    }
    Json::Value body = deviceBody(EnvMgr::instance()->getCountryCode());
    {
        // Each login sets the whole cookie, never adding to an earlier one.
        std::lock_guard<std::mutex> lock(g_inputLock);
        _cookie.text = std::string(zeloCurlText::COOKIE_USER_ID) + std::to_string(userId) + zeloCurlText::COOKIE_END +
                       zeloCurlText::COOKIE_USER_TICKET + ticket + zeloCurlText::COOKIE_END;
        _cookie.domain = zeloDefaults::ZELOCURL_DOMAIN();
        _cookie.path = "/";
    }
    _serial = 0;
    awaitAnswer(kLoginAwaited, "Login Failure");
    request(zeloDefaults::ZELOCURL_LOGIN_URL(), body, true);
    return true;
}

bool Comm::loginGamePot() {
    GamePotManager* gamePot = GamePotManager::instance();
    const int loginType = gamePot->getLoginType();
    Json::Value body = deviceBody(gamePot->getCountry());
    body["login_type"] = GamePotManager::loginTypeString(loginType);
    body["user_key"] = gamePot->getMemberId();
    {
        std::lock_guard<std::mutex> lock(g_inputLock);
        _cookie.text = std::string(zeloCurlText::COOKIE_USER_TOKEN) + gamePot->getToken() + zeloCurlText::COOKIE_END;
        _cookie.domain = zeloDefaults::ZELOCURL_DOMAIN();
        _cookie.path = "/";
    }
    const std::string url = loginType != GamePotManager::GUEST ? zeloDefaults::ZELOCURL_LOGIN_GAMEPOT_URL()
                                                                : zeloDefaults::ZELOCURL_LOGIN_GAMEPOT_GUEST_URL();
    awaitAnswer(kLoginAwaited, "Pennant Login Failure");
    request(url, body, true);
    return true;
}

bool Comm::userAdConfigSet() {
    Json::Value item(Json::objectValue);
    item["user_key"] = EnvMgr::instance()->getLoginUserKey();
    item["ad_type"] = "GAID";
    const std::string advertisingId = ApiCaller::getInstance()->getIdfaGaid();
    GameLog::info("IDFA or GAID : %s", CommLogMask::text(advertisingId).c_str());
    std::string deviceId = adjust::Adjust::getAdid();
    if (advertisingId.empty()) {
        item["ad_type"] = "ADID";
        deviceId = adjust::Adjust::getAdid();
        GameLog::info("ADID : %s", CommLogMask::text(deviceId).c_str());
    }
    if (deviceId.empty()) return false;
    item["adid"] = deviceId;
    item["idfa_gaid"] = advertisingId;
    Json::Value data(Json::objectValue);
    data["list"].append(item);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommLogin::kUserAdConfigSet, data, true);
}

bool Comm::userAccountDelete() {
    if (StageInterface* stage = StageInterface::instance()) stage->showPacketLoading(false, true);
    awaitAnswer(kAccountDeleteAwaited, "processUserAccountDelete failure.");
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommLogin::kAccountDelete, Json::Value(), true);
}

bool Comm::pennantVerifyAuth(bool billing) {
    PennantManager* pennant = PennantManager::instance();
    if (pennant->getProviderName().empty()) return false;
    const std::string token = pennant->getAccessToken();
    if (token.empty() || token == PennantManager::kNotInitialisedToken) {
        GAME_FAILED_CHECK("token is empty.");
        return false;
    }
    Json::Value data(Json::objectValue);
    data["pennant_token"] = token;
    Json::Value attachment;
    if (billing) {
        attachment["biiling"] = true;
        if (StageInterface* stage = StageInterface::instance()) stage->showPacketLoading(false, true);
    }
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommLogin::kVerifyAuth, data, false, attachment);
}

void Comm::processLogin(Json::Value& data) {
    stopAwaitingAnswer(kLoginAwaited);
    CommResponse::logData("processLogin", data);
    if (!loginAccepted(data)) {
        const std::string text = "Login Failure(" + std::to_string(SafeJson::getInt64(data, "error_code")) + ")";
        restartIfStaged(text, text);
        return;
    }
    if (SafeJson::getInt64(data, "server_time") < 1) {
        restartIfStaged("Login Failure : server_time", "Login Failure : server_time");
        return;
    }
    EnvMgr::instance()->deserialize(data);
    // A login that names no player is no login: the load would run for user 0.
    if (EnvMgr::instance()->getLoginId() < 1) {
        restartIfStaged("Login Failure : user_id", "Login Failure : user_id");
        return;
    }
    EnvMgr::instance()->setCdnServerAddress(SafeJson::getString(data, "cdn_url").c_str());
    TDManager::instance()->login();
    if (StageInterface* stage = StageInterface::instance()) stage->onUserLoggedIn();
}

void Comm::processLoginGuest(Json::Value& data) {
    CommResponse::logData("processLoginGuest", data);
    processLoginByAuthType(AUTH_TYPE_GUEST, data);
}

void Comm::processLoginGamePot(Json::Value& data) {
    CommResponse::logData("processLoginGamePot", data);
    processLoginByAuthType(AUTH_TYPE_GAMEPOT, data);
}

void Comm::processLoginByAuthType(AUTH_TYPE type, Json::Value& data) {
    stopAwaitingAnswer(kLoginAwaited);
    GameLog::info("processLoginByAuthType");
    if (!loginAccepted(data)) {
        const int64_t code = SafeJson::getInt64(data, "error_code");
        if (code == kReloginCode && _reloginCount < kMaxRelogins) {
            ++_reloginCount;
            if (AppDelegate* app = AppDelegate::instance()) app->relogin();
            return;
        }
        const std::string text = "Pennant Login Failure(" + std::to_string(code) + ")";
        restartIfStaged(text, text);
        GameLog::info("%s", text.c_str());
        return;
    }
    _reloginCount = 0;
    if (SafeJson::getInt64(data, "server_time") < 1) {
        restartIfStaged("Login Failure : server_time", "Pennant Login Failure : server_time");
        GameLog::info("Login Failure : server_time");
        return;
    }
    EnvMgr::instance()->setRawCountryCode(SafeJson::getString(data, "country_code"));
    MissionMgr::instance()->clear();
    EnvMgr::instance()->deserialize(data);
    if (EnvMgr::instance()->getLoginId() < 1) {
        restartIfStaged("Login Failure : user_id", "Pennant Login Failure : user_id");
        return;
    }
    TDManager::instance()->login();
    AdjustCaller::Instance()->sendLogin(type == AUTH_TYPE_GUEST);
    if (StageInterface* stage = StageInterface::instance()) stage->onUserLoggedIn();
}

void Comm::processUserAdConfigSet(Json::Value& data) { CommResponse::logData("processUserAdConfigSet", data); }

void Comm::processUserAccountDelete(Json::Value& data) {
    stopAwaitingAnswer(kAccountDeleteAwaited);
    if (StageInterface* stage = StageInterface::instance()) stage->hidePacketLoading();
    // One account: one completion box however long the list; a refusal restarts.
    CommResponse::walkBounded(CommResponse::Shape::STANDARD, "UserAccountDelete failure.", data, 1,
                              "processUserAccountDelete", [](Json::Value&) { accountDeleted(); });
}

void Comm::processPennantVerifyAuth(Json::Value& data) {
    CommResponse::logData("processPennantVerifyAuth", data);
    const Json::Value& list = SafeJson::member(data, "result_list");
    if (!list.isArray()) {
        CommResponse::restart("processPennantVerifyAuth failure.", "result_list missing");
        return;
    }
    for (const Json::Value& entry : list) {
        if (CommResponse::isAccepted(entry)) continue;
        CommResponse::restart("processPennantVerifyAuth failure.", SafeJson::getString(data, "message"));
        return;
    }
}

const CommFeatureTable& CommLogin::table() {
    static const CommFeatureTable kTable{
        {
            {kLogin, &Comm::processLogin},
            {kLoginGamepotGuest, &Comm::processLoginGuest},
            {kLoginGamepot, &Comm::processLoginGamePot},
            {kUserAdConfigSet, &Comm::processUserAdConfigSet},
            {kVerifyAuth, &Comm::processPennantVerifyAuth},
            {kAccountDelete, &Comm::processUserAccountDelete},
        },
        {},
    };
    return kTable;
}
