#pragma once
// The account link popup, read from "migration_login_popup.ccbi": the provider buttons its kind's timeline
// shows, the messenger one starting the platform sign-in. The caller adds it to the town stage, sets the
// kind and opens it; a linked account relaunches the town, which ends the popup.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
}

class MigrationLoginPopup : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    // Who opened it: 1 the account link button ("AOS_KR" in Korea, else "AOS_GL"), 2 the messenger link
    // button; any kind but 1 runs "ZELO_ACCOUNT_LINK".
    using MigrationType = int;
    static constexpr MigrationType kAccountLink = 1;
    static constexpr MigrationType kMessengerLink = 2;

    static constexpr const char* kLayoutFile = "migration_login_popup.ccbi";
    static constexpr const char* kClassName = "MigrationLoginPopup";

    ENGINE_CREATE_FUNC(MigrationLoginPopup)
    ~MigrationLoginPopup() override;

    // Neither added nor open; null when the layout gives no MigrationLoginPopup.
    static MigrationLoginPopup* createByCCB();
    void setType(MigrationType type) { m_type = type; }
    MigrationType getType() const { return m_type; }

    // The modal open, then the kind's timeline; false when the popup did not open.
    bool open() override;

    // --- handlers -------------------------------------------------------------------------------------------
    // Starts the messenger sign-in; the popup stays open for its outcome.
    void onZeloLogin(engine::Ref* sender);
    // No Google or Apple link is defined: the two buttons are only logged.
    void onGoogleLogin(engine::Ref* sender);
    void onAppleLogin(engine::Ref* sender);
    // The board swallows its taps.
    void onBoard(engine::Ref*) {}
    void onCancel(engine::Ref* sender);
    // The backdrop's button, as a tap beside the board.
    void onBgButton(engine::Ref* sender);
    // Ignored while a timeline runs, else closes.
    void onBg() override;

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    MigrationLoginPopup() = default;

private:
    const char* timelineOfType() const;

    MigrationType m_type = 0;
    engine::Label* desc = nullptr;
    engine::Label* lbl_login_l = nullptr;
    engine::Label* lbl_login_n = nullptr;
    engine::Label* lbl_login_g = nullptr;
    engine::Label* lbl_login_a = nullptr;
};

// Makes the layout class "MigrationLoginPopup".
using MigrationLoginPopupLoader = LayoutLoader<MigrationLoginPopup, UILayerLoader>;
