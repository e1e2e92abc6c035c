#pragma once
// The welcome programme's bonus popup ("welcome_bonus_item_get.ccbi"): an icon, a name and a count over a
// full-screen background that closes it once its count-up ("item_count_1") has played. It shows what its
// layout holds; nothing in the game opens it yet.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class MenuItemSprite;
class Sprite;
}  // namespace engine

class WelcomeMissionBonusShowUI : public UILayerModal,
                                  public LayoutSelectorResolver,
                                  public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "welcome_bonus_item_get.ccbi";
    static constexpr const char* kClassName = "WelcomeMissionBonusShowUI";
    static constexpr const char* kCountTimeline = "item_count_1";

    ENGINE_CREATE_FUNC(WelcomeMissionBonusShowUI)
    // Neither added nor open; null (a failed check) when its layout gives no such popup. Only the engine's
    // own kinds and this popup's loader read it.
    static WelcomeMissionBonusShowUI* createByCCB();

    // --- open and close -----------------------------------------------------------------------------------
    // False, replaying nothing, when already open; otherwise the count-up plays.
    bool open() override;
    // The background's tap: ignored while the count-up plays, else the popup closes.
    void onBg(engine::Ref* sender);
    // A tap the modal base takes as the background's follows the same rule.
    void onBg() override { onBg(nullptr); }

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    // The background covers the whole design area, whatever the screen's aspect.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    WelcomeMissionBonusShowUI() = default;

private:
    // The completion reward of the valid welcome-mission event, looked up; the popup keeps its layout's look.
    void setReward();

    engine::MenuItemSprite* bg = nullptr;
    engine::Sprite* icon = nullptr;
    engine::Label* name = nullptr;
    engine::Label* count = nullptr;
};

// Makes the layout class "WelcomeMissionBonusShowUI".
using WelcomeMissionBonusShowUILoader = LayoutLoader<WelcomeMissionBonusShowUI, UILayerLoader>;
