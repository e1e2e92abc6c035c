#pragma once
// The bottom and right button HUD over the town, read from "hud_bottom_button.ccbi": its feature
// buttons and the timelines that bring them in and out, chosen by where the player is and whether the
// opening tutorial is done.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/base/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

class JellButton;
namespace engine {
class MenuItemImage;
}  // namespace engine

class StageTownHud : public engine::Layer,
                     public engine::NodeLoaderListener,
                     public engine::MemberVariableAssigner,
                     public LayoutSelectorResolver,
                     public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "hud_bottom_button.ccbi";

    ENGINE_CREATE_FUNC(StageTownHud)
    // The HUD, not yet added; null when its layout cannot be read.
    static StageTownHud* createByCCB();

    // Plays the layout of the shown town: at home, in the guide town or in another town.
    void refresh();
    // The shop, storage, gacha, profile and mail buttons.
    void setEnableMenu(bool enable);
    // --- the button bar ------------------------------------------------------------------------------------
    void hideAll();
    void hideButton();
    void showButton();
    // The entry when the loading screen goes: at home or visiting.
    void runIntroAnimation(bool atHome);
    // The global-message ticker shows the queued messages.
    void showGlobalMessage();
    // --- the experience icon's shine ---------------------------------------------------------------------
    static constexpr const char* kIconTimer = "TownHUD_Timer_Icon";
    static constexpr float kIconIdleSeconds = 20.f;
    // On: the idle shine's timer is cancelled; off: the idle shine repeats every 20 s.
    void expIconEffect(bool run);
    // Arms the next idle shine.
    void setIconEffect();

    // --- what the stage's fly-ins read and play ------------------------------------------------------------------
    void onExpEffect();
    void runStorageButtonAni();
    engine::Vec2 getExpIconWorldPos() const;
    engine::Vec2 getStorageWorldPos() const;
    engine::Vec2 getMailBtnPos() const;
    engine::Vec2 getMyTownBtnPos() const;

    // --- what the stage's screens and the profile answer update ---------------------------------------------
    void refreshLevel();
    void refreshEventNew();
    void showStorageNewMark(bool show);
    void setCollectionPoint(int point);

    // --- layout ----------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    StageTownHud() = default;

private:
    // The opening tutorial's state picks the bar's timeline.
    static bool openingCompleted();

    JellButton* _shopBtn = nullptr;
    JellButton* _storageBtn = nullptr;
    JellButton* _gachaBtn = nullptr;
    engine::MenuItemImage* _profileBtn = nullptr;
    engine::MenuItemImage* _profileOtherBtn = nullptr;
    JellButton* _mailBtn = nullptr;
};

// Makes the layout class "StageTownBottomHud".
using StageTownHudLoader = LayoutLoader<StageTownHud, engine::LayerLoader>;
