#pragma once
// A scriptable activity for tests and the host. It binds itself to the Java side while it lives,
// records every call with its arguments, answers getters at once from its state, and answers what
// comes later (permission, logins, terms, logout, deletion, the platform side, the store) through the
// natives on its own "Java" thread after the call has returned, or at once when a test asks for
// synchronous answers. Defaults are a device's: network available, permissions granted.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/activity/AppActivity.h"
#include "platform/billing/FakeStore.h"
#include "platform/common/CallbackThread.h"
#include "platform/common/Recorder.h"
#include "platform/common/StandInCredentials.h"

namespace platform {

enum class PermissionAnswer { AllGranted, Needed, NeededOkOnly, NoAnswer };
enum class LoginOutcome { Success, Cancel, Error, NoAnswer };
enum class ResultOutcome { Success, Error, NoAnswer };

// The login kinds the game backend stores (999: none).
enum GamePotLoginType { kLoginGuest = 0, kLoginGoogle = 1, kLoginApple = 7, kLoginThirdParty = 8, kLoginNone = 999 };

// What the game backend holds. A successful login issues the token and, for a new account, the member id
// that the stand-in's credentials give; the push token is the device's from the start.
struct GamePotAccount {
    int loginType = kLoginNone;
    std::string token;
    std::string memberId;
    std::string country;
    std::string pushToken = standInCredentials().pushToken;
    bool pushEnabled = false;
    bool nightPushEnabled = false;
};

struct TermsAnswer {
    bool fails = false;
    std::string errorMessage;
    bool agreed = true;
    bool second = true;
    bool third = true;
};

// The activity's sign-in with another SDK, as its natives report it.
struct ProviderLoginAnswer {
    bool succeeds = true;
    std::string loginType;
    std::string providerType;
    std::string providerToken;
    std::string errorMessage;
};

class FakeActivity : public AppActivity {
public:
    FakeActivity();
    // Unbinds, then lets the answers already queued finish.
    ~FakeActivity() override;

    // --- answers ----------------------------------------------------------------------------------------
    CallbackThread& javaThread() { return _javaThread; }
    void setSynchronousAnswers(bool synchronous) { _javaThread.setSynchronous(synchronous); }
    bool waitForAnswers() { return _javaThread.waitUntilIdle(); }

    // --- what the game asked ------------------------------------------------------------------------------
    const CallRecorder& calls() const { return _calls; }
    void clearCalls() { _calls.clear(); }
    void setMethodMissing(const std::string& method, bool missing = true);

    // --- device -------------------------------------------------------------------------------------------
    void setNetworkAvailable(bool available);
    void setPermissionAnswer(PermissionAnswer answer);
    void setVersionCode(const std::string& versionCode);
    void setGaid(const std::string& gaid);
    std::string clipboardText() const;
    std::vector<std::string> openedUrls() const;
    // What the activity sends on its own.
    void sendRestart();
    void sendQuit();
    void sendReLogin();

    // --- game backend -------------------------------------------------------------------------------------
    void setAccount(const GamePotAccount& account);
    GamePotAccount account() const;
    bool isLoggedIn() const;
    // For every login kind; a success stores the kind (auto login keeps the stored one) and issues what the
    // account lacks of its token and member id.
    void setLoginOutcome(LoginOutcome outcome, const std::string& errorMessage = "");
    void setTermsAnswer(const TermsAnswer& answer);
    // A success forgets the stored login.
    void setLogoutOutcome(ResultOutcome outcome, const std::string& errorMessage = "");
    void setDeleteAccountOutcome(ResultOutcome outcome, const std::string& errorMessage = "");

    // --- platform SDK side --------------------------------------------------------------------------------
    void setPennantPhase(const std::string& phase);
    void setThirdPartyLogoutAnswers(bool answers);
    void setThirdPartyLoginAccepted(bool accepted);
    void setThirdPartyLoginAnswer(const ProviderLoginAnswer& answer);
    void setGoogleLoginAnswer(const ProviderLoginAnswer& answer);
    void setHasThirdPartyAccessToken(bool hasToken);
    std::string pennantUserKey() const;

    // --- store --------------------------------------------------------------------------------------------
    FakeStore& store() { return _store; }

    // --- AppActivity ----------------------------------------------------------------------------------------
    void requestPermission() override;
    bool isNetworkAvailable() override;
    void triggerHapticFeedback() override;
    std::string getVersionCode() override;
    std::string getGaid() override;
    void sendToPastBoard(const std::string& text) override;
    void openWebPageURL(const std::string& url) override;
    void openWebPageCookie(const std::string& url, const std::string& second, const std::string& cookie) override;
    void requestInitGoogleAds(const std::string& text) override;

    void guestLogin() override;
    void googleLogin() override;
    void appleLogin() override;
    void thirdPartySDKLogin(const std::string& userKey) override;
    void autoLogin() override;
    void logout() override;
    void deleteAccount() override;
    void showTerms() override;
    std::string getGamePotToken() override;
    std::string getGamePotMemberId() override;
    std::string getGamePotCountry() override;
    std::string getGamePotFCMToken() override;
    int getGamePotLoginType() override;
    void setGamePotPushEnable(bool push, bool nightPush) override;
    bool getGamePotPushEnable() override;
    bool getGamePotNightPushEnable() override;

    std::string getPennantPhase() override;
    void request3rdPartyLogout() override;
    void setPennantUserKey(const std::string& userKey) override;
    bool request3rdPartyLogin() override;
    bool requestIsAccessToken() override;
    void requestGoogleLogin() override;
    void showLanNotice(const std::string& first, const std::string& second, const std::string& third, int number,
                       bool whiteListUser) override;

    void setupBilling() override;
    void setupBillingLocale(const std::string& language, const std::string& country) override;
    void getProductDetails(const std::vector<std::string>& productIds) override;
    void getPurchase(const std::string& productId, const std::string& orderId) override;

private:
    struct ResultScript {
        ResultOutcome outcome = ResultOutcome::Success;
        std::string errorMessage;
    };

    void login(const char* method, int loginType);
    void answerLogin(int loginType);
    void answerResult(const ResultScript& script, const char* successNative, const char* errorNative);
    void answerProviderLogin(const ProviderLoginAnswer& answer, const char* successNative, const char* errorNative,
                             bool thenGenericLogin);
    // Never called with _mutex held: a synchronous answer runs at once and takes it.
    void answer(std::function<void()> task) { _javaThread.post(std::move(task)); }
    // A copy of a script, read under _mutex.
    template <class Value>
    Value script(const Value& value) const {
        std::lock_guard<std::mutex> lock(_mutex);
        return value;
    }

    mutable std::mutex _mutex;  // guards the state and scripts below
    bool _networkAvailable = true;
    PermissionAnswer _permission = PermissionAnswer::AllGranted;
    std::string _versionCode;
    std::string _gaid;
    std::string _clipboard;
    std::vector<std::string> _urls;

    GamePotAccount _account;
    bool _loggedIn = false;
    LoginOutcome _loginOutcome = LoginOutcome::Success;
    std::string _loginErrorMessage;
    TermsAnswer _terms;
    ResultScript _logout;
    ResultScript _deleteAccount;

    std::string _pennantPhase = "ReleasePhase";
    std::string _pennantUserKey;
    bool _thirdPartyLogoutAnswers = true;
    bool _thirdPartyLoginAccepted = true;
    bool _hasThirdPartyAccessToken = false;
    ProviderLoginAnswer _thirdPartyLogin;
    ProviderLoginAnswer _googleLogin;

    CallRecorder _calls;
    FakeStore _store;
    CallbackThread _javaThread;  // last, so that it stops before the state its answers use goes
};

}  // namespace platform
