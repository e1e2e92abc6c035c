#pragma once
// The money HUD along the top of the town, read from "hud.ccbi": portrait, level and experience, the
// currency totals stepping with the reward fly-ins, the energy with its regeneration countdown, the toy
// count, the layout states (VIEW_TYPE) that the screens over the town select, the fly-in targets and a
// recurring shine on one currency icon. The stage's HUD runs the shine; copies inside shop screens do not.
#include <cstdint>
#include <string>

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
class Scale9Sprite;
class Sprite;
}  // namespace engine

class HudIcon;
class HudIconEffect;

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
    ~StageTownMoneyHud() override;

    // --- layout states -----------------------------------------------------------------------------------------
    // Plays the state's timeline (a failed check outside 1 to 16, then no timeline) and refreshes.
    void showView(int view);
    int getViewType() const { return m_viewType; }
    // "home_out"; the state stays.
    void hideView();
    // "home_in".
    void runIntro();
    // The coin, gem, candy and settings buttons.
    void setEnableMenu(bool enable);

    // --- values ------------------------------------------------------------------------------------------------
    // Portrait, currencies (the next queued total each, or with drainQueues the current totals at once),
    // gold tickets, level, energy and toy count.
    void refresh(bool drainQueues);
    void levelRefresh();
    // Credits the energy points that fell due and shows the countdown; runs every frame below the maximum.
    void refreshEnergy();
    void updateEnergy(float dt);
    void refreshToyCount();

    // --- shine and fly-ins ---------------------------------------------------------------------------------------
    // One cycle of the icon shine, arming the next one 8 to 10 s later.
    static constexpr const char* kIconTimer = "MoneyHUD_Timer_Icon";
    static constexpr float kIconCycleSeconds = 10.f;
    void runIconEffect();
    // "big" on the coin icon while coins head for it, "idle" otherwise.
    void coinIconEffect(bool big);
    // A reward reached its icon: its shine, the next idle shine skipped, the totals stepped.
    void onCoinEffect();
    void onGemEffect();
    void onCandyEffect();
    // Where fly-ins land, in world space, at the icons' resting height; (0, 0) without the target.
    engine::Vec2 getCoinIconWorldPos() const;
    engine::Vec2 getGemIconWorldPos() const;
    engine::Vec2 getCandyIconWorldPos() const;

    // --- handlers ----------------------------------------------------------------------------------------------
    void onCoinBtn(engine::Ref* sender);
    void onGemBtn(engine::Ref* sender);
    void onCandyBtn(engine::Ref* sender);
    void onOptionBtn(engine::Ref* sender);
    void onEnergyBtn(engine::Ref* sender);
    void onExp(engine::Ref* sender);
    void onStarInfo(engine::Ref* sender);
    void onBlockExchangerInfo(engine::Ref* sender);

    // --- life cycle and layout ---------------------------------------------------------------------------------
    // A HUD that armed the shine takes its timer with it.
    void onExit() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    StageTownMoneyHud();

private:
    void giveWidgetsTheirManagers();
    void refreshPortrait();
    void showEnergyCountdown(bool shown, int64_t secondsLeft);
    void showRewardArrival(HudIconEffect* effect, const char* sound);
    engine::Vec2 worldPosOf(engine::Node* target, float restingY) const;

    // Bound from the layout; each may be absent.
    engine::Scale9Sprite* _expGauge = nullptr;
    engine::Sprite* _expIcon = nullptr;
    engine::Label* _level = nullptr;
    engine::Sprite* _portrait = nullptr;
    engine::Label* _coin = nullptr;
    engine::Label* _gem = nullptr;
    engine::Label* _candy = nullptr;
    engine::Label* _goldTickets = nullptr;  // "star_1"
    HudIcon* _coinIcon = nullptr;
    HudIconEffect* _coinEffect = nullptr;
    HudIconEffect* _gemEffect = nullptr;
    HudIconEffect* _candyEffect = nullptr;
    engine::Sprite* _gemIcon = nullptr;
    engine::Sprite* _candyIcon = nullptr;
    engine::MenuItem* _coinBtn = nullptr;
    engine::MenuItem* _gemBtn = nullptr;
    engine::MenuItem* _candyBtn = nullptr;
    engine::MenuItem* _optionBtn = nullptr;
    engine::Node* _gemPos = nullptr;
    engine::Node* _coinPos = nullptr;
    engine::Node* _candyPos = nullptr;
    engine::Scale9Sprite* _energyBar = nullptr;
    engine::Scale9Sprite* _energyBar2 = nullptr;
    engine::Label* _energy = nullptr;
    engine::Label* _energy2 = nullptr;
    engine::Node* _energyTime = nullptr;
    engine::Node* _energyTime2 = nullptr;
    engine::Label* _energyTimeText = nullptr;
    engine::Label* _energyTimeText2 = nullptr;
    engine::Label* _toyCount = nullptr;

    int m_viewType = HOME;
    std::string m_portraitFile;  // the picture last given to the portrait
    float m_expGaugeWidth = 0.f;
    float m_energyBarWidth = 0.f;
    float m_energyBar2Width = 0.f;
    float m_gemPosY = 0.f;
    float m_coinPosY = 0.f;
    float m_candyPosY = 0.f;
    int64_t m_shownSecondsLeft = -1;  // what the countdown texts show; a running countdown is never below 1
    bool m_skipIconShine = false;
    bool m_armedIconShine = false;
    bool m_badIntervalLogged = false;
};

// Makes the layout class "StageTownMoneyHud".
using StageTownMoneyHudLoader = LayoutLoader<StageTownMoneyHud, engine::LayerLoader>;
