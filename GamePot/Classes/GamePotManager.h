#pragma once
// The player's account on the game-backend SDK: explicit logins after its terms, the automatic login,
// logout, deletion and re-login, and the account questions of the game-server login. Engine thread only:
// the activity's answers are re-posted here before they reach the manager.
#include <functional>
#include <string>

#include "Util/LazySingleton.h"
#include "engine/base/RefPtr.h"

class GamePotCaller;

class GamePotManager : public LazySingleton<GamePotManager> {
    friend class LazySingleton<GamePotManager>;

public:
    enum LoginType { GUEST = 0, GOOGLE = 1, APPLE = 7, THIRDPARTYSDK = 8, NONE = 999 };

    virtual ~GamePotManager();

    // --- requests -------------------------------------------------------------------------------------
    // Shows the SDK's terms first; the login of the kind follows their acceptance.
    void login(int type);
    // False when nothing is stored or there is no bridge.
    bool autoLogin();
    void logout();
    void deleteAccount();
    // The result arrives like any login result; nothing without a bridge, nor while another login of the
    // game backend is still unanswered.
    void thirdPartySDKLogin(const std::string& userKey);

    // --- answers of the SDK ----------------------------------------------------------------------------
    void receiveTerms(bool accepted, bool second, bool third);
    void receiveTermsError(const std::string& message);
    void receiveLogin();
    void receiveLoginError(const std::string& message);
    void receiveLoginCancel();
    void receiveLogout();
    void receiveLogoutError(const std::string& message);
    void receiveDeleteAccount();
    void receiveDeleteAccountError(const std::string& message);

    // --- hand-offs ------------------------------------------------------------------------------------
    // The server addresses and the account facts to the application; sets the logged-in flag.
    void onGameLogin();
    // Back to the title scene with the login cleared.
    void gameReStart();
    // Logs in again from the current scene.
    void gameReLogin();

    // --- state ----------------------------------------------------------------------------------------
    bool isLogined() const { return _loggedIn; }
    void setReLogin(bool flag) { _reLogin = flag; }
    int getCurLoginType() const { return _curLoginType; }
    // Touch locks the login flow holds on the running scene.
    int getTouchLockCount() const { return _touchLocks; }
    // An SDK login was asked for and its answer has not come yet.
    bool isLoginAwaited() const { return _loginAwaited; }

    // --- stored account (empty, 999 or false without a bridge) --------------------------------------------
    int getLoginType();
    std::string getLoginTypeString();
    static std::string loginTypeString(int type);
    std::string getToken();
    std::string getMemberId();
    std::string getCountry();
    std::string getPushToken();
    void setPushEnable(bool push, bool nightPush);
    bool getPushEnable();
    bool getNightPushEnable();

private:
    GamePotManager();
    void startAccountRequest(bool deletion);
    void finishAccountRequest();
    void startLoginOfCurrentKind();
    void showMessengerTerms();
    // Marks the login as awaited, then asks the bridge.
    void requestLogin(const std::function<void(GamePotCaller&)>& request);
    // The application delegate's lock nodes, counted: an answer takes down only a lock the flow raised.
    void addTouchLock();
    void removeTouchLock();

    engine::RefPtr<GamePotCaller> m_caller;
    int _curLoginType = NONE;
    bool _loggedIn = false;
    bool _reLogin = false;
    bool _loginAwaited = false;
    int _touchLocks = 0;
};
