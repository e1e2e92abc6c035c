#pragma once
// A user's profile card, as far as the town opens it with the server's profile.
#include <json/value.h>

#include "UI/LayoutScreen.h"

class ProfilePopup : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "profile_popup.ccbi";
    static constexpr const char* kClassName = "ProfilePopup";

    ENGINE_CREATE_FUNC(ProfilePopup)
    // Not yet opened; null (a failed check) when the layout yields no ProfilePopup.
    static ProfilePopup* createByCCB() { return LayoutScreen::read<ProfilePopup>(); }
    void setProfileInfo(const Json::Value& profile) { _profile = profile; }
    const Json::Value& getProfileInfo() const { return _profile; }

protected:
    ProfilePopup() = default;

private:
    Json::Value _profile;
};

// Makes the layout class "ProfilePopup".
using ProfilePopupLoader = LayoutLoader<ProfilePopup, UILayerLoader>;
