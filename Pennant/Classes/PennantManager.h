#pragma once
// The maker's platform SDK: its start and the account questions of the rest of the game. Main thread;
// SDK callbacks move their work onto it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <json/value.h>

#include "Util/LazySingleton.h"
#include "platform/sdk/pennant/PennantConfiguration.h"
#include "platform/sdk/pennant/PennantTypes.h"

class PennantManager : public LazySingleton<PennantManager> {
    friend class LazySingleton<PennantManager>;

public:
    static constexpr const char* kNotInitialisedToken = "Pennant_init_error";
    static constexpr int kProviderGuest = 1;
    static constexpr int kProviderGeneric = 2;
    static constexpr int kProviderMessenger = 3;
    // Sign-in actions of pennantAuth.
    enum PENNANT_AUTH { AUTH_GENERIC = 2, AUTH_ZELO_LOGIN = 3, AUTH_REFRESH = 4, AUTH_SIGN_OUT = 5 };
    // Modes of getUserKey(mode), numbered as the providers.
    enum PENNANT_AUTH_MODE { AUTH_MODE_GUEST = 1, AUTH_MODE_GENERIC = 2, AUTH_MODE_ZELO = 3 };
    // Retries of a failed sign-in or refresh before the player is told.
    static constexpr int kMaxRetries = 3;
    // Seconds before the first retry; each later one waits twice as long.
    static constexpr float kFirstRetryDelay = 0.5f;
    // A pending sign-in retry and a pending refresh retry each keep their own timer.
    static constexpr const char* kSignInRetryKey = "PennantSignInRetry";
    static constexpr const char* kRefreshRetryKey = "PennantRefreshRetry";
    // The player's message when the retries are used up.
    static constexpr const char* kLoginFailedTextKey = "LOGIN_FAILED_TEXT";
    // The restart message when the server finds no platform token.
    static constexpr const char* kReloginTextKey = "PLEASE_RELOGIN_2";
    // The friends the two list filters look at: the first ones of the non-game friends.
    static constexpr int kFilterLimit = 20;

    // True when the SDK was already initialising or initialised; false when an initialisation was started.
    bool pennantInitialize();
    // 0 after a successful initialisation; the SDK's code after a failed one.
    int getInitErrorCode() const { return _initErrorCode; }

    // --- sign-in ----------------------------------------------------------------------------------------
    void pennantAuth(int action);
    // False when the SDK is not initialised.
    bool pennantAuthZELOLogin();
    // False when not initialised, signed out, or already refreshed (then the login goes on at once).
    bool pennantAuthRefresh();
    // One sign-out at a time: a sign-out under way is not asked for again.
    void pennantAuthSignout();
    void logOut();
    // The activity logged the other SDK's account out.
    void pennantLogout();
    // Hands a signed-in messenger account to the game-backend login.
    void onGameLogin();
    bool isRefreshed() const { return _refreshed; }

    // The access token; empty when signed out, kNotInitialisedToken when the SDK is not initialised. A
    // messenger sign-in whose token has gone is signed out on the way.
    std::string getAccessToken();
    // A real token is held: the SDK is initialised and its token is not empty. The error answer of
    // getAccessToken is not a token.
    bool hasAccessToken();
    // Empty when not initialised.
    std::string getUserKey();
    // By PENNANT_AUTH_MODE: the guest mode answers only a guest's key; other modes the empty text.
    std::string getUserKey(int mode);
    // 1 guest, 2 generic, 3 messenger; 0 when not initialised.
    int getProviderType();
    // The messenger account is signed in: provider 3 with a non-empty access token.
    bool isMessengerSignedIn();
    // Empty when not initialised or not reported.
    std::string getCountryCode();
    std::string getProviderName();
    // "sandbox", "staging" or "release", from the stored configuration.
    std::string getPhase();
    bool pennantIsWhiteListUser();

    // --- language, device and account (not used by the game's screens) ------------------------------------
    // The SDK's and the stored configuration's UI language; false when not initialised or not a language.
    bool pennantSetUILanguage(zelocorp::pennant::PennantLanguage language);
    bool pennantSetUILanguageByString(const std::string& code);
    // PennantLanguage::None when not initialised.
    zelocorp::pennant::PennantLanguage pennantGetUILanguage();
    // "ko" when not initialised.
    std::string pennantGetUILanguageCode();
    // The SDK's device id; empty when not initialised.
    std::string getUUid();
    std::string getDeviceToken() const { return std::string(); }
    // Start the SDK's requests; their answers are not acted on.
    void pennantAuthGetCookie();
    void pennantAuthVerifyToken();
    // The platform account's deletion; its outcome is only logged.
    void pennantDeleteAccount();
    void showLoginFailedMessage();
    // On the engine thread: a running stage restarts with the message to log in again.
    void authExpireMessage();

    // --- friend graph (not used by the game's screens) -----------------------------------------------------
    // Each answer is formatted on the engine thread into the graph result and goes no further. Parameters
    // are read as texts: "userkeys" and "receivers" separated by ';', "json" the message, "regex" the pattern.
    void pennantGraphGetProfilesByUserKey(const Json::Value& parameters);
    void pennantGraphGetProfile();
    void pennantGraphGetFriendsByUserKey(const Json::Value& parameters);
    void pennantGetFriendsByPaginator(int offset, int limit);
    void pennantGetNonGameFriends(int offset, int limit);
    void pennantGraphGetFriendsUserKeysByPaginator(int offset, int limit);
    void pennantGraphSendMessage(const Json::Value& parameters);
    // The first non-game friends that have a picture address: the count.
    void pennantFilterFriendsListWithCustomizeFilter(const Json::Value& parameters);
    // The first non-game friends whose display name holds a match of the pattern: the count. A pattern
    // that is no regular expression is logged and answers nothing.
    void pennantFilterFriendsListWithRegex(const Json::Value& parameters);
    // The last answer's record: "title" "Success", "type" "success" and the "text" of the profiles or the
    // count; null before any.
    const Json::Value& getGraphResult() const { return _graphResult; }

private:
    // The bounded, backed-off retries of one kind of request, on their own timer.
    struct Retries {
        int attempts = 0;
        const char* key = nullptr;
    };

    PennantManager() = default;
    // SDK callbacks come on the SDK's threads; their work runs on the engine thread.
    static void onEngineThread(std::function<void()> work);
    // An SDK result answer handed, as success, code and message, to a handler on the engine thread.
    using ResultHandler = void (PennantManager::*)(bool success, int code, const std::string& message);
    static zelocorp::pennant::ResultCallback answerOnEngineThread(ResultHandler handler);
    void onInitialized(bool success, int code, const std::string& message);
    // An empty user key: signed out.
    void onCredentialsChanged(const std::string& userKey, int provider);
    void onSignInResult(bool success, int code, const std::string& message);
    void onRefreshResult(bool success, int code);
    void onSignOutResult(bool success, int code, const std::string& message);
    void onDeleteAccountResult(bool success, int code, const std::string& message);
    // Schedules the retry after its back-off; false when the bound is reached: the player is told and
    // the login unlocked.
    bool retryLater(Retries& retries, std::function<void()> retry);

    // Hands a graph answer, as the text of its record, to the engine thread.
    static zelocorp::pennant::ProfilesCallback profilesAnswer();
    static void postGraphAnswer(bool success, const std::string& text, const zelocorp::pennant::Error& error);
    // The first non-game friends that `matches` counts on the engine thread; matches answers false when
    // it cannot decide, and nothing is recorded then.
    static void countFirstNonGameFriends(
        std::function<bool(const zelocorp::pennant::UserProfile& friendProfile, bool& matched)> matches);
    void onGraphAnswer(bool success, const std::string& text, int code, const std::string& message);

    int _initErrorCode = 0;
    std::shared_ptr<zelocorp::pennant::PennantConfiguration> _configuration;  // the one handed to the SDK
    bool _refreshed = false;
    std::string _refreshedUserKey;  // whose token _refreshed speaks of
    bool _signingOut = false;
    Retries _signInRetries{0, kSignInRetryKey};
    Retries _refreshRetries{0, kRefreshRetryKey};
    Json::Value _graphResult;
};
