#pragma once
// The game-backend SDK bridge. For now the stored login kind, the push token and the login by a
// platform account's user key.
#include <string>

#include "engine/base/RefPtr.h"

class GamePotCaller;

class GamePotManager {
public:
    enum LoginType { GUEST = 0, GOOGLE = 1, APPLE = 7, THIRDPARTYSDK = 8, NONE = 999 };

    static GamePotManager* instance();
    // Goes with the engine when the test kit resets it.
    static void destroyInstance();

    // The kind of the last login the SDK stored; NONE when nothing is stored or there is no SDK object.
    int getLoginType();
    // The result arrives like any login result.
    void thirdPartySDKLogin(const std::string& userKey);
    // Empty without the SDK.
    std::string getPushToken();

private:
    GamePotManager();

    engine::RefPtr<GamePotCaller> _caller;
};
