#pragma once
// The player's own friend code, and the buttons that put the code or the invitation address on the
// device's paste board, each confirmed in a message box. The profile card opens it as its own child, so it
// goes with the card at the latest. Main thread.
#include <string>

#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

class ProfileInvitationPopup : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "profile_invitation_code_popup.ccbi";
    static constexpr const char* kClassName = "ProfileInvitationPopup";

    ENGINE_CREATE_FUNC(ProfileInvitationPopup)
    // Neither added nor open; null (a failed check) when the layout yields no ProfileInvitationPopup.
    static ProfileInvitationPopup* createByCCB();

    // Runs on open: the current friend code.
    void refresh() override;

    // --- handlers --------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    void onCopyCode(engine::Ref* sender);
    void onCopyURL(engine::Ref* sender);

    // --- layout ----------------------------------------------------------------------------------------------
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    ProfileInvitationPopup() = default;

private:
    // Copies the text and confirms with the key's text over every popup (only with the stage).
    static void copyToPasteBoard(const std::string& text, const char* confirmKey);
};

// Makes the layout class "ProfileInvitationPopup".
using ProfileInvitationPopupLoader = LayoutLoader<ProfileInvitationPopup, UILayerLoader>;
