#pragma once
// The money HUD along the top of the town, read from "hud.ccbi": its buttons and the layout states
// (VIEW_TYPE) that the screens over the town select.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/base/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class MenuItem;
}  // namespace engine

class StageTownMoneyHud : public engine::Layer,
                          public engine::NodeLoaderListener,
                          public engine::MemberVariableAssigner,
                          public LayoutSelectorResolver,
                          public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "hud.ccbi";

    // The layout states, each with its timeline.
    enum VIEW_TYPE : int {
        HOME = 1,
        HOME_IN = 2,
        GACHA_SHOP = 3,
        DECO_SHOP = 4,
        GEM_SHOP = 5,
        RESIDENT_EDIT = 6,
        DECO_UPGRADE_POPUP = 7,
        INVENTORY = 8,
        OTHER_TOWN_VISIT = 9,
        NO_EXP = 10,
        ENERGY_SHOP = 11,
        BLOCK_MAIN = 12,
        TOY_ADMIN = 13,
        BLOCK_GAME_SELECT = 14,
        BLOCK_GACHA = 15,
        BLOCK_EXCHANGER = 16,
    };

    ENGINE_CREATE_FUNC(StageTownMoneyHud)
    // The HUD, not yet added; null when its layout cannot be read.
    static StageTownMoneyHud* createByCCB();

    // Plays the state's timeline (a failed check outside 1 to 16, then no timeline) and refreshes.
    void showView(int view);
    int getViewType() const { return m_viewType; }
    // "home_out"; the state stays.
    void hideView();
    // "home_in".
    void runIntro();
    // One cycle of the icon shine, arming the next one 8 to 10 s later.
    static constexpr const char* kIconTimer = "MoneyHUD_Timer_Icon";
    static constexpr float kIconCycleSeconds = 10.f;
    void runIconEffect();
    // The coin, gem, candy and settings buttons.
    void setEnableMenu(bool enable);
    // Coins, gems and candy: the next queued total each, or with drainQueues the current totals at once.
    void refresh(bool drainQueues);
    void coinIconEffect(bool big);
    void onCoinEffect();
    void onGemEffect();
    void onCandyEffect();
    engine::Vec2 getCoinIconWorldPos();
    engine::Vec2 getGemIconWorldPos();
    engine::Vec2 getCandyIconWorldPos();

    // --- layout ----------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    StageTownMoneyHud() = default;

private:
    int m_viewType = HOME;
    engine::Label* _coin = nullptr;
    engine::Label* _gem = nullptr;
    engine::Label* _candy = nullptr;
    engine::MenuItem* _coinBtn = nullptr;
    engine::MenuItem* _gemBtn = nullptr;
    engine::MenuItem* _candyBtn = nullptr;
    engine::MenuItem* _optionBtn = nullptr;
};

// Makes the layout class "StageTownMoneyHud".
using StageTownMoneyHudLoader = LayoutLoader<StageTownMoneyHud, engine::LayerLoader>;
