#pragma once
// The account choice of the title: the messenger account, Google and Apple, each handed to the
// game-backend SDK as its login type. A guest choice is built in, but its button is hidden on every
// open; its warning (GuestLoginAlarm) asks before a guest login. The country code picks the layout's
// button arrangement. The login buttons leave the popup open: it goes with the title scene.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
}

class LoginPopup : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "title_login_popup.ccbi";
    static constexpr const char* kGuestButtonName = "btn_login_guest";

    ENGINE_CREATE_FUNC(LoginPopup)

    // The popup, neither added nor open; null when its layout cannot be read.
    static LoginPopup* createByCCB();

    // --- open and close -----------------------------------------------------------------------------------
    // The country's timeline ("IOS_KR" for "KR", else "IOS_GL"), then the guest button hidden.
    bool open() override;
    bool close() override;

    // --- handlers -------------------------------------------------------------------------------------------
    void onZeloLogin(engine::Ref* sender);
    void onGoogleLogin(engine::Ref* sender);
    void onAppleLogin(engine::Ref* sender);
    // Opens the guest warning on the running scene.
    void onGuestLogin(engine::Ref* sender);
    void onClose(engine::Ref* sender);
    void onBoard(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    LoginPopup() = default;

private:
    engine::Label* _zeloLabel = nullptr;
    engine::Label* _googleLabel = nullptr;
    engine::Label* _naverLabel = nullptr;
    engine::Label* _appleLabel = nullptr;
    engine::Label* _guestLabel = nullptr;
    engine::Label* _desc = nullptr;
};

// Makes the layout class "LoginAccountPopup".
using LoginPopupLoader = LayoutLoader<LoginPopup, UILayerLoader>;
