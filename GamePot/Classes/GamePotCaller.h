#pragma once
// The game-backend SDK's side of the crossing: each request is one static method of the activity.
#include <string>

#include "engine/base/Ref.h"

class GamePotCaller : public engine::Ref {
public:
    bool init() { return true; }

    // Answers come later through the activity's callbacks.
    void thirdPartySDKLogin(const std::string& userKey);
    // The stored login kind; 999 when the activity cannot be asked.
    int getLoginType();
    // Empty when the SDK has none.
    std::string getPushToken();
};
