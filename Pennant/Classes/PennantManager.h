#pragma once
// The maker's platform SDK: its start and the account questions of the rest of the game. Main thread;
// SDK callbacks move their work onto it.
#include <functional>
#include <string>

class PennantManager {
public:
    static constexpr const char* kNotInitialisedToken = "Pennant_init_error";
    static constexpr int kProviderGuest = 1;
    static constexpr int kProviderGeneric = 2;
    static constexpr int kProviderMessenger = 3;
    // Sign-in actions of pennantAuth.
    enum PENNANT_AUTH { AUTH_GENERIC = 2, AUTH_ZELO_LOGIN = 3, AUTH_REFRESH = 4, AUTH_SIGN_OUT = 5 };
    // Retries of a failed sign-in or refresh before the player is told.
    static constexpr int kMaxRetries = 3;
    // Seconds before the first retry; each later one waits twice as long.
    static constexpr float kFirstRetryDelay = 0.5f;
    static constexpr const char* kRetryKey = "PennantRetry";
    // The player's message when the retries are used up.
    static constexpr const char* kLoginFailedTextKey = "LOGIN_FAILED_TEXT";

    static PennantManager* instance();
    // Goes with the engine when the test kit resets it.
    static void destroyInstance();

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
    void pennantAuthSignout();
    void logOut();
    // The activity logged the other SDK's account out.
    void pennantLogout();
    // Hands a signed-in messenger account to the game-backend login.
    void onGameLogin();
    bool isRefreshed() const { return _refreshed; }

    // The access token; empty when signed out, kNotInitialisedToken when the SDK is not initialised.
    std::string getAccessToken();
    // A real token is held: the SDK is initialised and its token is not empty. The error answer of
    // getAccessToken is not a token.
    bool hasAccessToken();
    // Empty when not initialised.
    std::string getUserKey();
    // 1 guest, 2 generic, 3 messenger; 0 when not initialised.
    int getProviderType();
    // The messenger account is signed in: provider 3 with a non-empty access token.
    bool isMessengerSignedIn();
    // Empty when not initialised or not reported.
    std::string getCountryCode();
    std::string getProviderName();
    // "sandbox", "staging" or "release".
    std::string getPhase();
    bool pennantIsWhiteListUser();

private:
    PennantManager() = default;
    void onInitialized(bool success, int code, const std::string& message);
    // An empty user key: signed out.
    void onCredentialsChanged(const std::string& userKey, int provider);
    void onSignInResult(bool success, int code, const std::string& message);
    void onRefreshResult(bool success, int code);
    void onSignOutResult(bool success, int code, const std::string& message);
    // Schedules the retry after its back-off; false when the bound is reached: the player is told and
    // the login unlocked.
    bool retryLater(int& attempts, std::function<void()> retry);
    void tellLoginFailed();

    int _initErrorCode = 0;
    int _phase = 2;
    bool _refreshed = false;
    std::string _refreshedUserKey;  // whose token _refreshed speaks of
    int _signInAttempts = 0;
    int _refreshAttempts = 0;
};
