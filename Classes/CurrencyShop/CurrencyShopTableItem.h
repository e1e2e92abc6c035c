#pragma once
// One cell of the currency shop's list ("currency_shop_item.ccbi"): the price (the store's for gem packs
// and packages, gems for coin and candy), the amount with its bonus, the tag and purchase badges, the
// package group or the daily package's, the time left of a timed offer, and the buy button. It keeps the
// entry's id, never the entry: a rebuilt list frees its entries. Main thread.
#include "CurrencyShop/CurrencyShopItem.h"
#include "Data/CurrencyType.h"
#include "UI/KovaTableItem.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/base/Geometry.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class LayerColor;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class CurrencyShopPackageEffect;
class EventTag;
class IconLabel;
class JellButton;

class CurrencyShopTableItem : public KovaTableItem,
                              public LayoutAnimated,
                              public engine::MemberVariableAssigner,
                              public LayoutSelectorResolver,
                              public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "currency_shop_item.ccbi";
    static constexpr const char* kClassName = "CurrencyShopTableItem";
    static constexpr float kTimeBadgeMinWidth = 67.f;
    // The package highlight's delay by the cell's index modulo 3.
    static constexpr float kHighlightDelays[3] = {0.f, 1.1f, 0.7f};
    enum EventState : int { EVENT_NONE = 0, EVENT_NOT_STARTED = 1, EVENT_RUNNING = 2, EVENT_ENDED = 3 };

    ENGINE_CREATE_FUNC(CurrencyShopTableItem)
    // Null (a failed check) when the layout gives no cell.
    static CurrencyShopTableItem* createByCCB();

    // --- the entry --------------------------------------------------------------------------------------
    // The entry of that id (gem id for gems, shop id otherwise) at that position; refresh() draws it.
    void setItemInfo(int itemId, int index);
    // The entry now, or null once it left the lists.
    const CurrencyShopItem* getItemInfo() const;
    int getIndex() const { return m_index; }
    int getEventState() const { return m_eventState; }
    // The button's scale back, then everything drawn from the entry; nothing more without one.
    void refresh();
    void refreshStatus() override { refresh(); }
    // The once-a-second tick of a timed offer.
    void updateItem();
    // "btn_purchase"'s position and size; zero without it.
    engine::Rect getItemRect() const;

    // --- buying (by the entry's id, so that a box or a popup outliving the cell buys the right entry) -----
    // The buy button: a store entry buys at once; coin or candy asks first, or offers gems when short.
    static void purchase(int itemId);
    static void doPurchase(int itemId);
    static void showConfirmMsgBox(const CurrencyShopItem& item, CURRENCY_TYPE currency);
    static void showNeedCurrencyMsgBox(int missingGems);
    static void openShop(CURRENCY_TYPE currency);
    // "4.99" with two decimals when it has a fraction, "1,200" otherwise, after the sign and a space.
    static std::string storePriceText(const CurrencyShopItem& item);
    // The state of a timed offer at server time `now`.
    static EventState eventStateOf(const CurrencyShopItem& item, int64_t now);

    // --- handlers -----------------------------------------------------------------------------------------
    void onPurchased(engine::Ref* sender);
    void onPackage(engine::Ref* sender);
    void onMonthly(engine::Ref* sender);

    // --- layout -------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    CurrencyShopTableItem() = default;

private:
    void refreshAmounts(const CurrencyShopItem& item, CURRENCY_TYPE currency);
    void refreshPackage(const CurrencyShopItem& item, int64_t now);
    void openPackagePopup(bool hidePrice);

    int m_itemId = 0;
    bool m_hasItem = false;
    int m_index = -1;
    int m_eventState = EVENT_NONE;
    float m_eventTimeMargin = 0.f;

    JellButton* m_btnPurchase = nullptr;
    engine::Label* m_lblPrice = nullptr;
    engine::Label* m_lblCount = nullptr;
    engine::Label* m_lblBonusDesc = nullptr;
    engine::Label* m_lblBonusDesc2 = nullptr;
    engine::Node* m_lBonusDesc2Line = nullptr;
    EventTag* m_ccbEventTag = nullptr;
    engine::Node* m_nodeEventTime = nullptr;
    engine::Scale9Sprite* m_spEventTimeBg = nullptr;
    IconLabel* m_lblEventTime = nullptr;
    engine::Node* m_ccbBenefitFirst = nullptr;
    engine::Node* m_ccbBenefitAgain = nullptr;
    engine::Label* m_lblPackage = nullptr;
    engine::Sprite* m_iconPackage = nullptr;
    engine::Node* m_nodePackage = nullptr;
    CurrencyShopPackageEffect* m_ccbPackageLight = nullptr;
    engine::Label* m_lbMonthly = nullptr;
    engine::Label* m_lblMonthlyTimer = nullptr;
    engine::Node* m_nodeMonthly = nullptr;
};

// Makes the layout class "CurrencyShopTableItem".
using CurrencyShopTableItemLoader = LayoutLoader<CurrencyShopTableItem, engine::LayerLoader>;
