#pragma once
// The settings popup of the town, read from "option.ccbi": music and effects switches (kept in the
// "option" file), the language, push settings, notices, help and purchase information popups, the account
// link, the logout after a confirmation and the account deletion after four warnings. The version label
// names the server environment. The caller adds it to the town stage and opens it.
#include <string>

#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class MenuItemImage;
}  // namespace engine
class JellButton;

class Option : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "option.ccbi";
    static constexpr const char* kClassName = "option";
    static constexpr const char* kGuestTimeline = "01_guest";
    static constexpr const char* kSocialTimeline = "02_multi_social";
    // The deletion step whose warning deletes (its no button).
    static constexpr int kLastDeletionStep = 3;

    ENGINE_CREATE_FUNC(Option)

    // Neither added nor open; null (a failed check) when the layout yields no Option.
    static Option* createByCCB();

    // The version label's text for a game server address: "Staging " or "Sandbox " before "Ver. <version>".
    static std::string versionText(const std::string& serverDomain, const std::string& version);
    // The help desk's FAQ page; empty when the build names no help desk.
    static std::string helpPageUrl();

    // Arranges the popup by the login type; false, changing nothing, when the modal base refuses.
    bool open() override;
    // Ignored while the opening timeline runs.
    void onBg() override;

    void logoutPopup();
    void logout();
    // Shows the warning of the current deletion step and moves to the next.
    void deleteAccountProcess();
    void deleteAccount();
    int getDeletionStep() const { return _deletionStep; }

    // --- handlers -------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    void onLangBtn(engine::Ref* sender);
    void onPush(engine::Ref* sender);
    void onNotice(engine::Ref* sender);
    void onHelp(engine::Ref* sender);
    void onPurchase(engine::Ref* sender);
    void onBGM(engine::Ref* sender);
    void onEffect(engine::Ref* sender);
    void onLOZelo(engine::Ref* sender);
    void onLOGoogle(engine::Ref* sender);
    void onLOGuest(engine::Ref* sender);
    void on_LOApple(engine::Ref* sender);
    void onLogout(engine::Ref* sender);
    void onMigration(engine::Ref* sender);
    void onZeloLogin(engine::Ref* sender);
    void onDeleteAccount(engine::Ref* sender);
    void onDevBtn(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    Option() = default;

private:
    void fillLabels();
    void showLoginGroup(int loginType);
    void openMigration(int kind);
    void openChild(UILayerModal* popup);

    int _deletionStep = 0;
    engine::Label* lbl_lang = nullptr;
    engine::Label* lbl_push = nullptr;
    engine::Label* lbl_notice = nullptr;
    engine::Label* lbl_help = nullptr;
    engine::Label* lbl_purchaseInfo = nullptr;
    engine::Label* lbl_bgm = nullptr;
    engine::Label* lbl_sound = nullptr;
    engine::MenuItemImage* bgm_btn = nullptr;
    engine::MenuItemImage* sound_btn = nullptr;
    engine::Node* zelo = nullptr;
    engine::Node* google = nullptr;
    engine::Node* guest = nullptr;
    engine::Node* apple = nullptr;
    engine::Label* lbl_zelo_out = nullptr;
    engine::Label* lbl_gogole_out = nullptr;
    engine::Label* lbl_guest_out = nullptr;
    engine::Label* lbl_apple_out = nullptr;
    engine::Label* lbl_migration = nullptr;
    engine::Label* lbl_zelo_login = nullptr;
    JellButton* dev_btn = nullptr;
    JellButton* btn_logout = nullptr;
    JellButton* btn_migration = nullptr;
};

// Makes the layout class "option".
using OptionLoader = LayoutLoader<Option, UILayerLoader>;
