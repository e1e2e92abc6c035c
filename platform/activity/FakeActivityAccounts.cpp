// The game-backend and platform-SDK methods of the fake activity.
#include "platform/activity/FakeActivity.h"

#include "platform/jni/NativeCall.h"

namespace platform {

// --- scripts ------------------------------------------------------------------------------------------------

void FakeActivity::setAccount(const GamePotAccount& account) {
    std::lock_guard<std::mutex> lock(_mutex);
    _account = account;
}

GamePotAccount FakeActivity::account() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _account;
}

bool FakeActivity::isLoggedIn() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _loggedIn;
}

void FakeActivity::setLoginOutcome(LoginOutcome outcome, const std::string& errorMessage) {
    std::lock_guard<std::mutex> lock(_mutex);
    _loginOutcome = outcome;
    _loginErrorMessage = errorMessage;
}

void FakeActivity::setTermsAnswer(const TermsAnswer& answer) {
    std::lock_guard<std::mutex> lock(_mutex);
    _terms = answer;
}

void FakeActivity::setLogoutOutcome(ResultOutcome outcome, const std::string& errorMessage) {
    std::lock_guard<std::mutex> lock(_mutex);
    _logout = ResultScript{outcome, errorMessage};
}

void FakeActivity::setDeleteAccountOutcome(ResultOutcome outcome, const std::string& errorMessage) {
    std::lock_guard<std::mutex> lock(_mutex);
    _deleteAccount = ResultScript{outcome, errorMessage};
}

void FakeActivity::setPennantPhase(const std::string& phase) {
    std::lock_guard<std::mutex> lock(_mutex);
    _pennantPhase = phase;
}

void FakeActivity::setThirdPartyLogoutAnswers(bool answers) {
    std::lock_guard<std::mutex> lock(_mutex);
    _thirdPartyLogoutAnswers = answers;
}

void FakeActivity::setThirdPartyLoginAccepted(bool accepted) {
    std::lock_guard<std::mutex> lock(_mutex);
    _thirdPartyLoginAccepted = accepted;
}

void FakeActivity::setThirdPartyLoginAnswer(const ProviderLoginAnswer& answer) {
    std::lock_guard<std::mutex> lock(_mutex);
    _thirdPartyLogin = answer;
}

void FakeActivity::setGoogleLoginAnswer(const ProviderLoginAnswer& answer) {
    std::lock_guard<std::mutex> lock(_mutex);
    _googleLogin = answer;
}

void FakeActivity::setHasThirdPartyAccessToken(bool hasToken) {
    std::lock_guard<std::mutex> lock(_mutex);
    _hasThirdPartyAccessToken = hasToken;
}

std::string FakeActivity::pennantUserKey() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _pennantUserKey;
}

// --- game backend -------------------------------------------------------------------------------------------

void FakeActivity::guestLogin() { login("guestLogin", kLoginGuest); }

void FakeActivity::googleLogin() { login("googleLogin", kLoginGoogle); }

void FakeActivity::appleLogin() { login("appleLogin", kLoginApple); }

void FakeActivity::thirdPartySDKLogin(const std::string& userKey) {
    _calls.record("thirdPartySDKLogin", {userKey});
    answerLogin(kLoginThirdParty);
}

void FakeActivity::autoLogin() { login("autoLogin", kLoginNone); }

void FakeActivity::login(const char* method, int loginType) {
    _calls.record(method);
    answerLogin(loginType);
}

// A kind of kLoginNone keeps the stored kind, as an automatic login does.
void FakeActivity::answerLogin(int loginType) {
    const LoginOutcome outcome = script(_loginOutcome);
    const std::string message = script(_loginErrorMessage);
    answer([this, loginType, outcome, message] {
        switch (outcome) {
            case LoginOutcome::Success: {
                {
                    std::lock_guard<std::mutex> lock(_mutex);
                    if (loginType != kLoginNone) _account.loginType = loginType;
                    if (_account.token.empty()) _account.token = standInCredentials().gamePotToken;
                    if (_account.memberId.empty()) _account.memberId = standInCredentials().gamePotMemberId;
                    _loggedIn = true;
                }
                jni::callNative("AppCallback", "nativeReceiveLogin");
                break;
            }
            case LoginOutcome::Cancel: jni::callNative("AppCallback", "nativeReceiveLoginCancel"); break;
            case LoginOutcome::Error: jni::callNative("AppCallback", "nativeReceiveLoginError", message); break;
            case LoginOutcome::NoAnswer: break;
        }
    });
}

void FakeActivity::logout() {
    _calls.record("logout");
    answerResult(script(_logout), "nativeReceiveLogout", "nativeReceiveLogoutError");
}

void FakeActivity::deleteAccount() {
    _calls.record("deleteAccount");
    answerResult(script(_deleteAccount), "nativeReceiveDeleteAccount", "nativeReceiveDeleteAccountError");
}

// A success forgets the stored login when it is answered.
void FakeActivity::answerResult(const ResultScript& result, const char* successNative, const char* errorNative) {
    answer([this, result, successNative, errorNative] {
        switch (result.outcome) {
            case ResultOutcome::Success: {
                {
                    std::lock_guard<std::mutex> lock(_mutex);
                    _account.loginType = kLoginNone;
                    _account.token.clear();
                    _loggedIn = false;
                }
                jni::callNative("AppCallback", successNative);
                break;
            }
            case ResultOutcome::Error: jni::callNative("AppCallback", errorNative, result.errorMessage); break;
            case ResultOutcome::NoAnswer: break;
        }
    });
}

void FakeActivity::showTerms() {
    _calls.record("showTerms");
    const TermsAnswer terms = script(_terms);
    answer([terms] {
        if (terms.fails) {
            jni::callNative("AppCallback", "nativeReceiveTermsError", terms.errorMessage);
            return;
        }
        jni::callNative("AppCallback", "nativeReceiveTerms", terms.agreed, terms.second, terms.third);
    });
}

std::string FakeActivity::getGamePotToken() {
    _calls.record("getGamePotToken");
    std::lock_guard<std::mutex> lock(_mutex);
    return _account.token;
}

std::string FakeActivity::getGamePotMemberId() {
    _calls.record("getGamePotMemberId");
    std::lock_guard<std::mutex> lock(_mutex);
    return _account.memberId;
}

std::string FakeActivity::getGamePotCountry() {
    _calls.record("getGamePotCountry");
    std::lock_guard<std::mutex> lock(_mutex);
    return _account.country;
}

std::string FakeActivity::getGamePotFCMToken() {
    _calls.record("getGamePotFCMToken");
    std::lock_guard<std::mutex> lock(_mutex);
    return _account.pushToken;
}

int FakeActivity::getGamePotLoginType() {
    _calls.record("getGamePotLoginType");
    std::lock_guard<std::mutex> lock(_mutex);
    return _account.loginType;
}

void FakeActivity::setGamePotPushEnable(bool push, bool nightPush) {
    _calls.record("setGamePotPushEnable", {boolText(push), boolText(nightPush)});
    std::lock_guard<std::mutex> lock(_mutex);
    _account.pushEnabled = push;
    _account.nightPushEnabled = nightPush;
}

bool FakeActivity::getGamePotPushEnable() {
    _calls.record("getGamePotPushEnable");
    std::lock_guard<std::mutex> lock(_mutex);
    return _account.pushEnabled;
}

bool FakeActivity::getGamePotNightPushEnable() {
    _calls.record("getGamePotNightPushEnable");
    std::lock_guard<std::mutex> lock(_mutex);
    return _account.nightPushEnabled;
}

// --- platform SDK side --------------------------------------------------------------------------------------

std::string FakeActivity::getPennantPhase() {
    _calls.record("getPennantPhase");
    std::lock_guard<std::mutex> lock(_mutex);
    return _pennantPhase;
}

void FakeActivity::request3rdPartyLogout() {
    _calls.record("request3rdPartyLogout");
    if (script(_thirdPartyLogoutAnswers)) answer([] { jni::callNative("PennantCallback", "LogoutSuccess"); });
}

void FakeActivity::setPennantUserKey(const std::string& userKey) {
    _calls.record("setPennantUserKey", {userKey});
    std::lock_guard<std::mutex> lock(_mutex);
    _pennantUserKey = userKey;
}

bool FakeActivity::request3rdPartyLogin() {
    _calls.record("request3rdPartyLogin");
    const bool accepted = script(_thirdPartyLoginAccepted);
    if (accepted) answerProviderLogin(script(_thirdPartyLogin), "NaverLogin", "NaverkLoginError", true);
    return accepted;
}

bool FakeActivity::requestIsAccessToken() {
    _calls.record("requestIsAccessToken");
    std::lock_guard<std::mutex> lock(_mutex);
    return _hasThirdPartyAccessToken;
}

void FakeActivity::requestGoogleLogin() {
    _calls.record("requestGoogleLogin");
    answerProviderLogin(script(_googleLogin), "GoogleLogin", "GoogleLoginError", false);
}

// The other SDK's sign-in of the generic provider ends with the generic-login notice.
void FakeActivity::answerProviderLogin(const ProviderLoginAnswer& result, const char* successNative,
                                       const char* errorNative, bool thenGenericLogin) {
    answer([result, successNative, errorNative, thenGenericLogin] {
        if (!result.succeeds) {
            jni::callNative("PennantCallback", errorNative, result.errorMessage);
            return;
        }
        jni::callNative("PennantCallback", successNative, result.loginType, result.providerType, result.providerToken);
        if (thenGenericLogin) jni::callNative("PennantCallback", "GenericLogin");
    });
}

void FakeActivity::showLanNotice(const std::string& first, const std::string& second, const std::string& third,
                                 int number, bool whiteListUser) {
    _calls.record("showLanNotice", {first, second, third, std::to_string(number), boolText(whiteListUser)});
    answer([] { jni::callNative("PennantCallback", "ShowLanNotice"); });
}

}  // namespace platform
