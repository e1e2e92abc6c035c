#pragma once
// The detail popup of one toy held in a toy building: its name, description, level, grade, colours, toy
// ball time, coins per hour, experience and collection points, with the buttons that feed it candy, lock
// or unlock it, sell it, move it to another building, or lead to the toy tower at its maximum level.
// Openers add it to the stage at z-order 7 under its tag and open it; the lock answer and the tutorial
// find it there. Feeding counts the presses and sends them in one batch (ToyBuildingToyPopupFeeding.cpp).
#include <functional>

#include "Data/ColorType.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class MenuItem;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class CommonToyballInfoPopupPointTable;
class CountActionLabel;
class NewMark;
class SingleEffect;
class SingleEffectLabel;
class TbToy;
class Toy;
class ToyBuilding;

class ToyBuildingToyPopup : public UILayerModal, public engine::NodeLoaderListener, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "toy_building_edit_info_popup.ccbi";
    static constexpr const char* kClassName = "ToyBuildingToyPopup";
    // The tag of the toy figure in "node_toy".
    static constexpr int kToyTag = 1;
    static constexpr int kColorMarks = 3;
    // The feeding timer's tick, and the quiet time after the last press that sends the batch.
    static constexpr float kFeedTick = 1.f;
    static constexpr float kFeedBatchDelay = 2.f;

    ENGINE_CREATE_FUNC(ToyBuildingToyPopup)
    // Neither added nor open; null (a failed check) when the layout gives no such popup.
    static ToyBuildingToyPopup* createByCCB();

    // --- the toy -------------------------------------------------------------------------------------------
    // The building holding the toy and the toy; neither owned. Shows the toy's lock silently.
    void setObject(ToyBuilding* building, Toy* toy);
    Toy* getToy() const { return m_toy; }
    ToyBuilding* getBuilding() const { return m_building; }
    // Everything from the toy; nothing without the building, the toy or its record.
    void refreshUI();
    // Feed, max and the panel of why feeding is not offered here.
    void refreshAddCandyBtn();
    void updateExp();
    // The coin rate; rolling counts up from the rate shown last.
    void setAutogenCoin(bool rolling);
    // The coin line back where the layout put it (the level-up timelines move it).
    void repositionCoinText();
    void updatePoint();
    // Colour -1 hides the mark.
    void setColorAttribute(engine::Sprite* mark, COLOR_TYPE colour);
    void refreshPosAndVisible();
    void setAllButtonDisable();
    // The lock buttons; a lock not silent shows the lock message.
    void refreshLock(bool locked, bool silent);
    // The one lock look of the screens that show a toy: "btn_toy_unlock" while unlocked, "btn_toy_lock"
    // while locked, both found below the screen; a lock not silent adds the lock message to the stage.
    static void showLock(engine::Node* screen, bool locked, bool silent);
    bool isPointTab() const { return m_tab == kPointTab; }

    // --- the opener's calls --------------------------------------------------------------------------------
    // Both retained. A null move action changes nothing; a null close action keeps the stored one.
    void setSelector(engine::CallFunc* move, engine::CallFunc* close);
    // The openers' move action: the stage arrows every building that can take the toy (null without a toy).
    static engine::CallFunc* showGuideArrowsCall(Toy* toy);
    // Run after every level the toy gains in the popup.
    void setLevelupCallFunc(const std::function<void()>& callback) { m_levelupCallFunc = callback; }
    // "open_1", the effects hidden, the toy tab, the refresh and the feeding timer; then the modal open.
    bool open() override;
    // Releases both stored actions without running them, stops the timer, sends the pending feeds and
    // takes down a style-up wait layer still up; then the modal close.
    bool close() override;

    // --- the tutorial --------------------------------------------------------------------------------------
    // The feed button in world space; (0, 0) without it or its parent.
    engine::Vec2 getAddCandyBtnPos() const;
    void doAddCandy() { onAddCandy(nullptr); }

    // --- feeding (ToyBuildingToyPopupFeeding.cpp) ----------------------------------------------------------
    // One press: the candy of the next level spent, its experience given, the level-up steps when it rose.
    void onAddCandy(engine::Ref* sender);
    void updateFeedTimer(float dt);
    // The pending presses in one "tb_toy_feed_batch"; nothing when none.
    void reqFeed();
    int getFeedCount() const { return m_feedCount; }
    void updateLevel();
    void showCandyEffect();
    void showStyleUpCutScene();
    // The two answers to the candy shortage message.
    void moveCandyShop();
    void moveCandyFactory();
    void onAddCandyEffect();

    // --- handlers ------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    // Switches between the toy and the toy-ball view on the current tab.
    void onChange(engine::Ref* sender);
    void onToy(engine::Ref* sender);
    void onPoint(engine::Ref* sender);
    // The lock changes only with the server's answer.
    void onToyUnlock(engine::Ref* sender);
    void onToyLock(engine::Ref* sender);
    // The move action, then the close action, then the popup closes; a toy box or the town hall closes its
    // screen too.
    void onMove(engine::Ref* sender);
    // At the maximum level: the toy tower alert, whose move leads to the tower of the toy's colour.
    void onCandyMax(engine::Ref* sender);
    void callback_tower_move();
    // A locked toy or one in the lab is refused with a message; else the sale popup confirms doToySell.
    void onSell(engine::Ref* sender);
    void doToySell();
    // A tap on the toy figure plays its click and voice; the touch then goes on as on any modal popup.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // --- layout --------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // The gauge's full width, the one-hour unit, the new mark hidden, the coin line's places kept.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    ToyBuildingToyPopup() = default;

private:
    static constexpr int kToyTab = 0;
    static constexpr int kPointTab = 1;

    const TbToy* record() const;
    bool isToyballView() const;
    bool inToyBox() const;
    void runSequence(const char* name);
    void addToyFigure(const TbToy& record);
    void requestLock(bool lock);
    // An OK box of the two UI texts over the stage; nothing without a stage.
    static void showMessageBox(const char* titleKey, const char* textKey);
    // The level-up steps after a press raised the level from `stepBefore`'s step.
    void onLevelUp(int stepBefore);
    void addCollectionPoints(int points);
    // The end of any timeline of the popup: after a level-up, the coin line back or the style-up scene.
    void onTimelineEnd();
    void hideStyleUpWait();

    ToyBuilding* m_building = nullptr;
    Toy* m_toy = nullptr;
    engine::RefPtr<engine::CallFunc> m_moveCallFunc;
    engine::RefPtr<engine::CallFunc> m_closeCallFunc;
    std::function<void()> m_levelupCallFunc;

    engine::Node* m_nodeTop = nullptr;
    engine::Label* m_lblName = nullptr;
    engine::Label* m_lblExplain = nullptr;
    engine::Node* m_nodeToy = nullptr;
    engine::Sprite* m_spToyball = nullptr;
    engine::Sprite* m_spGrade = nullptr;
    engine::Sprite* m_spBtnToy = nullptr;
    engine::Sprite* m_spBtnToyball = nullptr;
    engine::Sprite* m_colorMarks[kColorMarks] = {};
    engine::Label* m_lblRequiredCandy = nullptr;
    engine::Scale9Sprite* m_spExpGauge = nullptr;
    engine::Label* m_lblLevel = nullptr;
    engine::Label* m_lblLevel2 = nullptr;
    engine::Sprite* m_spCoin = nullptr;
    CountActionLabel* m_lblCoin = nullptr;
    engine::Label* m_lblCoinPerHour = nullptr;
    engine::Label* m_lblTime = nullptr;
    engine::MenuItem* m_btnCandy = nullptr;
    engine::MenuItem* m_btnCandyMax = nullptr;
    engine::MenuItem* m_btnMove = nullptr;
    engine::MenuItem* m_btnSell = nullptr;
    engine::MenuItem* m_btnToyUnlock = nullptr;
    engine::MenuItem* m_btnToyLock = nullptr;
    SingleEffect* m_effCandyFeeding = nullptr;
    SingleEffect* m_levelupEffect = nullptr;
    SingleEffectLabel* m_pointEffect = nullptr;
    NewMark* m_newMark = nullptr;
    engine::Node* m_btnChange = nullptr;
    engine::Label* m_lblPoint = nullptr;
    CommonToyballInfoPopupPointTable* m_tablePoint = nullptr;
    engine::MenuItem* m_btnTabToy = nullptr;
    engine::MenuItem* m_btnTabPoint = nullptr;
    engine::Node* m_nodeToyStateParent = nullptr;
    engine::Sprite* m_spBtnCross = nullptr;
    engine::Sprite* m_spBtnToybox = nullptr;
    engine::Node* m_nodeCrossCaution = nullptr;
    engine::Node* m_nodeToyboxCaution = nullptr;

    float m_gaugeWidth = 0.f;
    int m_tab = kToyTab;
    float m_coinY = 0.f;
    float m_coinUnitY = 0.f;
    int m_feedCount = 0;
    float m_feedElapsed = 0.f;
    float m_coinRateShown = 0.f;
    // A level-up timeline runs whose end repositions the coin line, or opens the style-up scene.
    bool m_levelUpRunning = false;
    bool m_styleUpAfterLevelUp = false;
    // The stage's wait layer is up for the style-up scene still to come.
    bool m_styleUpWait = false;
};

// Makes the layout class "ToyBuildingToyPopup".
using ToyBuildingToyPopupLoader = LayoutLoader<ToyBuildingToyPopup, UILayerLoader>;
