#pragma once
// The finish-now offer over a running timer, read from "common_finish_popup.ccbi": a building's
// construction or upgrade, a candy production or a general timer (a toy being made). It counts down every
// frame, shows the remaining time, the elapsed share on its gauge and a price falling with the time, and
// closes by itself when the timer runs out. Buying hands the purchase to the timer's owner; the popup
// takes no currency and sends nothing.
#include <cstdint>
#include <string>

#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/WeakNodePtr.h"

class Building;

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class CommonFinishPopup : public UILayerModal, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "common_finish_popup.ccbi";

    enum TYPE : int { CANDY_PRODUCTION = 0, BUILDING_UPGRADE = 1, BUILDING_CONSTRUCTION = 2, GENERAL = 3 };

    ENGINE_CREATE_FUNC(CommonFinishPopup)
    // The popup, neither added nor open; null (a failed check) when its layout gives none.
    static CommonFinishPopup* createByCCB();

    // --- start: each fills the popup and opens it, or leaves it unopened without data ---------------------
    // The candy production of that client action id, priced by the candy factory's data manager.
    void start(int64_t productionId);
    // The building's upgrade when it is open, else its construction.
    void start(Building* building);
    // Any timer: its length, end and full price, the picture on both icons and the callback a buy runs
    // (null allowed); the toy factory plays its own opening.
    void start(TYPE kind, int64_t duration, int64_t endTime, int basePrice, const std::string& imageFile,
               engine::CallFunc* done, bool toyFactory);

    TYPE getType() const { return _type; }
    // The price last shown; 0 until one is shown.
    int getShownPrice() const { return _shownPrice; }

    // --- per frame -------------------------------------------------------------------------------------------
    // Closes once less than a second remains; otherwise shows the time, gauge and price.
    void update(float dt) override;

    // --- handlers --------------------------------------------------------------------------------------------
    void onBuy(engine::Ref* sender);
    void onCancel(engine::Ref* sender);
    void onBg(engine::Ref* sender);
    // A background tap.
    void onBg() override;
    // Stops the countdown and closes, which ends the popup.
    void hideUI();

    // --- layout ----------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    CommonFinishPopup() = default;

private:
    void commonInit(const std::string& timeline);
    void setRemainTime(int64_t remaining);
    void setGauge(int64_t remaining);
    // The current price of a timer priced by time (kinds 1 to 3).
    int getPriceFromTimer(int basePrice, int64_t startTime, int64_t duration) const;
    // The price of the kind now; -1 when there is none.
    int currentPrice();
    // The building of kinds 1 and 2 while it stands.
    Building* heldBuilding() const;

    engine::Scale9Sprite* _gauge = nullptr;  // held member "gauge"
    engine::Label* _txTimer = nullptr;       // held member "tx_timer"
    engine::Node* _priceNode = nullptr;      // held member "price_node"
    engine::Label* _price = nullptr;         // held member "price"
    engine::Node* _priceIcon = nullptr;      // held member "price_icon"
    engine::Sprite* _icon = nullptr;         // held member "icon"
    engine::Sprite* _icon1 = nullptr;        // held member "icon1"
    int64_t _productionId = 0;
    int64_t _endTime = 0;
    int64_t _duration = 0;
    int _basePrice = 0;
    TYPE _type = GENERAL;
    engine::WeakNodePtr _building;  // the map's; a building removed meanwhile reads as none
    int _shownPrice = 0;
    engine::RefPtr<engine::CallFunc> _done;
    engine::Size _fullGaugeSize;
};

// Makes the layout class "CommonFinishPopup".
using CommonFinishPopupLoader = LayoutLoader<CommonFinishPopup, UILayerLoader>;
