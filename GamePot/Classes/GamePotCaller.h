#pragma once
// The game-backend SDK's side of the crossing: each request is one static method of the activity, made
// on the engine thread. A missing method does nothing and a getter answers its default.
#include <string>

#include "engine/base/Ref.h"

class GamePotCaller : public engine::Ref {
public:
    bool init() { return true; }

    // --- requests; answers come later through the activity's callbacks ----------------------------------
    void guestLogin();
    void googleLogin();
    void appleLogin();
    void thirdPartySDKLogin(const std::string& userKey);
    void autoLogin();
    void logout();
    void deleteAccount();
    void showTerms();

    // --- stored account -------------------------------------------------------------------------------
    std::string getToken();
    std::string getMemberId();
    // The stored login kind; 999 when the activity cannot be asked.
    int getLoginType();
    // An empty answer is derived from the game's language code.
    std::string getCountry();
    static std::string countryFromLanguage(const std::string& languageCode);

    // --- push -----------------------------------------------------------------------------------------
    void setPushEnable(bool push, bool nightPush);
    bool getPushEnable();
    bool getNightPushEnable();
    // Empty when the SDK has none.
    std::string getPushToken();
};
