#pragma once
// One slot of the town hall's table ("town_hall_edit_slot.ccbi"): a toy (its figure, name, level, grade and
// up to three colour marks; a tap opens the toy detail popup), an empty slot (a tap opens the toy picker) or
// the slot to buy (its price; a tap opens the expansion popup). Its pointing arrow and slot effect are small
// layouts of their own. Main thread.
#include "UI/IndicatorOwner.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "Data/ColorType.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class Toy;

// What a slot reports to its table while the table points at one slot.
class IndicatorCallback {
public:
    virtual ~IndicatorCallback() = default;
    virtual void indicatorDissappeared() = 0;
    virtual void disabledItemTouched() = 0;
};

// The slot's pointing arrow: "touch_arrow".
class TownHallTableItemArrow : public engine::Layer, public LayoutAnimated {
public:
    ENGINE_CREATE_FUNC(TownHallTableItemArrow)
    void runAnimation() { runTimeline("touch_arrow"); }

protected:
    TownHallTableItemArrow() = default;
};

// The glow of a filled slot: "slot_effect".
class TownHallTableItemEffect : public engine::Layer, public LayoutAnimated {
public:
    ENGINE_CREATE_FUNC(TownHallTableItemEffect)
    void runAnimation() { runTimeline("slot_effect"); }

protected:
    TownHallTableItemEffect() = default;
};

class TownHallTableItem : public engine::Layer,
                          public LayoutAnimated,
                          public engine::NodeLoaderListener,
                          public engine::MemberVariableAssigner,
                          public LayoutSelectorResolver,
                          public IndicatorOwner {
public:
    // The figure's tag under "node_toyball".
    static constexpr int kFigureTag = 1;
    static constexpr float kColorGap = 2.f;
    static constexpr int kColorMarks = 3;

    ENGINE_CREATE_FUNC(TownHallTableItem)

    TownHallTableItemArrow* getArrow() const { return m_arrow; }
    TownHallTableItemEffect* getEffect() const { return m_effect; }

    // --- content -------------------------------------------------------------------------------------------
    // A toy (null for none) or, with `purchasable`, the slot to buy; refilled from scratch on every reuse.
    void setToy(Toy* toy, bool purchasable);
    Toy* getToy() const { return m_toy; }
    bool isPurchasable() const { return m_purchasable; }
    // Colour -1 hides the mark.
    static void setColorAttribute(engine::Sprite* sprite, COLOR_TYPE colour);
    // After the toy levelled up in its detail popup: "Lv." and the figure.
    void refreshLevel();
    // The slot just bought: "open".
    void highlight();
    // The slot to buy coming back after a purchase: shown, "add".
    void showExpandSlot();

    // --- the table's pointing ------------------------------------------------------------------------------
    void displayIndicator(bool on, IndicatorCallback* callback);
    void overrideTouch(bool on, IndicatorCallback* callback);
    bool isIndicatorShown() const { return m_indicatorShown; }
    bool isTouchOverridden() const { return m_touchOverride; }
    void setIndicatorParent(engine::Node* parent) { m_indicatorParent = parent; }
    // The finger under "TOY_E" in the indicator parent; without a parent, a failed check.
    void createIndicator();
    void destroyIndicator();

    // --- handlers ------------------------------------------------------------------------------------------
    void onBtn(engine::Ref* sender);
    void onExpandBtn(engine::Ref* sender);
    void onEmptyBtn(engine::Ref* sender);

    // --- layout --------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    TownHallTableItem() = default;
    engine::Node* getIndicatorHost() override { return m_indicatorParent; }

private:
    void fillToy();
    void fillPurchasable();
    void holdCallback(IndicatorCallback* callback);
    void runArrow();

    engine::Node* m_nodeToyball = nullptr;
    engine::Sprite* m_colors[kColorMarks] = {};
    engine::Label* m_lblName = nullptr;
    engine::Label* m_lblLevel = nullptr;
    engine::Label* m_lblPrice = nullptr;
    engine::Sprite* m_iconPrice = nullptr;
    engine::Sprite* m_imgRank = nullptr;
    TownHallTableItemArrow* m_arrow = nullptr;
    TownHallTableItemEffect* m_effect = nullptr;
    bool m_indicatorShown = false;
    bool m_touchOverride = false;
    engine::Node* m_indicatorParent = nullptr;
    IndicatorCallback* m_indicatorCallback = nullptr;
    engine::RefPtr<engine::Ref> m_indicatorCallbackHold;  // the callback's object while a flag holds it
    Toy* m_toy = nullptr;
    bool m_purchasable = false;
};

// Make the layout classes "TownHallTableItem", "TownHallTableItemArrow" and "TownHallTableItemEffect".
using TownHallTableItemLoader = LayoutLoader<TownHallTableItem, engine::LayerLoader>;
using TownHallTableItemArrowLoader = LayoutLoader<TownHallTableItemArrow, engine::LayerLoader>;
using TownHallTableItemEffectLoader = LayoutLoader<TownHallTableItemEffect, engine::LayerLoader>;
