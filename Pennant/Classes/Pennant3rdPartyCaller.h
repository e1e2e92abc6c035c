#pragma once
// The platform SDK bridge's calls of the activity. A method the activity lacks makes a request do nothing
// and a question answer false.
#include <string>

#include "Util/LazySingleton.h"

class Pennant3rdPartyCaller : public LazySingleton<Pennant3rdPartyCaller> {
    friend class LazySingleton<Pennant3rdPartyCaller>;

public:

    // Nothing to do on this platform.
    void enterForeground() {}
    // The activity's phase text ("SandboxPhase", "StagingPhase", anything else is release).
    // "ReleasePhase" when the activity cannot be asked.
    std::string getAosPennantPhase();
    // The outcome comes back as the activity's logout notice.
    void Pennant3rdPartyLogout();

    // --- the other SDK's account ----------------------------------------------------------------------------
    void setUserKey(const std::string& userKey);
    // The activity's answer to the sign-in request; the flag is not used.
    bool Login3rdParty(bool flag);
    bool is3rdPartyAccessToken();
    // A Google sign-in of the platform SDK; the outcome comes back as the activity's login notices.
    void GoogleLogin();
    // The texts and the number in this order, then whether the player is on the SDK's white list.
    void showLanNotice(const std::string& first, const std::string& second, const std::string& third, int number);

    // --- sign-ins of other platforms: none on this one ------------------------------------------------------
    void GoogleLogOut() {}
    void AppleLogin() {}
    void AppleLogout() {}
    void GameCenterLogin() {}
    // Each fails its check.
    void NaverLogin();
    void NaverLogOut();

private:
    Pennant3rdPartyCaller() = default;
};
