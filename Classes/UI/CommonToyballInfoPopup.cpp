/*
 * Fills and drives the popup for one toy-ball item in shop, storage or collection mode. setInfo()
 * has to come before open(), since the item and mode it stores pick the opening timeline and what
 * refresh() writes. After that, two things tell what is on screen: m_isPointTab for the tab, and
 * the visibility of the ball's picture for the view. The handlers combine them to choose the next
 * timeline. A timeline can move or show nodes, so the tab and view handlers call
 * refreshPosAndVisible() after starting one. Purchases are passed on to the shop screen.
 */
#include "UI/CommonToyballInfoPopup.h"

#include <algorithm>
#include <string>

#include "Adjust/TDManager.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbItem.h"
#include "Data/TbToy.h"
#include "Event/EventMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/GameServices.h"
#include "Frame/STR.h"
#include "Frame/SoundMgr.h"
#include "Shop/ShopUI.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "Toy/ToyMgr.h"
#include "UI/CommonInfoPopup.h"
#include "UI/IconLabel.h"
#include "UI/IconUtil.h"
#include "UI/LayerTouchDispatcher.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/NewMark.h"
#include "UI/NodeSortUtil.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "Util/TimeUtil.h"
#include "Util/make_string.h"
#include "engine/core/Layer.h"
#include "engine/events/Touch.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/sprites/Sprite.h"

namespace {

// The toy is shown at this level, whose grade step picks its animations.
constexpr int kShownToyLevel = 10;
// The coin row is centred on this X of its parent.
constexpr float kCoinRowCenterX = 9.f;
// Must stay equal to the length of m_spToyballColor, because refresh() passes both to IconUtil as
// array and count.
constexpr int kColorMarkCount = 3;
const char* const kInflowPath = "ToyballInfoPopup";

// For example, level 12 gives "Lv.12". Used for the collection level as well as for the lock.
std::string levelText(int level) { return make_string() << "Lv." << level; }

}  // namespace

CommonToyballInfoPopup* CommonToyballInfoPopup::createByCCB() {
    // The layout nests the point table and the new mark as classes of their own, so their loaders
    // are handed over together with the popup's.
    auto* popup = LayoutFile::read<CommonToyballInfoPopup>(
        kLayoutFile, {{kClassName, CommonToyballInfoPopupLoader::loader()},
                      {"CommonToyballInfoPopupPointTable", CommonToyballInfoPopupPointTableLoader::loader()},
                      {"NewMark", NewMarkLoader::loader()}});
    // A failed read is reported but still returned as null, so the caller has to test the result.
    if (!popup) LayoutScreen::reportLoadingFailed(kClassName);
    return popup;
}

// Offers the node to one name after another and stops at the first that takes it. The strings are
// the layout's names and don't always resemble the member: "btn_price_sale" fills m_nodePriceSale
// and "l_sale_line" fills m_saleCancelLine. Names not listed go on to UILayerModal, so its own
// members still get bound.
bool CommonToyballInfoPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_name", m_lblName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_explain_shop", m_lblExplainShop)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_explain_storage", m_lblExplainStorage)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_toy", m_nodeToy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyball", m_spToyball)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_grade", m_spGrade)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_coin", m_spCoin)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_coin", m_lblCoin)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_coin_per_hour", m_lblCoinPerHour)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_time", m_lblTime)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_price", m_btnPrice)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_price_sale", m_nodePriceSale)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_price", m_lblPrice)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_price_Icon", m_spPriceIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_lock", m_btnLock)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_btnToy", m_spBtnToy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_btnToyball", m_spBtnToyball)) return true;
    // The layout counts the marks from 1 and the array from 0, so "sp_toyballColor_3" lands in
    // slot 2.
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyballColor_1", m_spToyballColor[0])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyballColor_2", m_spToyballColor[1])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyballColor_3", m_spToyballColor[2])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_haveToy", m_nodeHaveToy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_noHaveToy", m_nodeNoHaveToy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "new_mark", m_newMark)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_change", m_btnChange)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_collection_buy", m_btnCollectionBuy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_point", m_lblPoint)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "table_point", m_tablePoint)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_tab_toy", m_btnTabToy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_tab_point", m_btnTabPoint)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_level", m_lblLevel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "l_sale_line", m_saleCancelLine)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

void CommonToyballInfoPopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    CommonUtil::setString(m_lblCoinPerHour, "/ " + make_string::format(STR::getUIText("TIME_STYLE_H"), 1));
    CommonUtil::setVisible(m_newMark, false);
    // Remembers where the layout put the strike bar, so refreshPosAndVisible() has a valid X even
    // if setDiscountPrice() never runs.
    if (m_saleCancelLine) m_saleCancelPosX = m_saleCancelLine->getPositionX();
}

engine::SEL_MenuHandler CommonToyballInfoPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const char* selectorName) {
    // The tab buttons carry numbered selectors in the layout: "on_tab1" is the toy tab and
    // "on_tab2" the point tab.
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onClose", menu_selector(CommonToyballInfoPopup::onClose)},
                                   {"onChange", menu_selector(CommonToyballInfoPopup::onChange)},
                                   {"onBuy", menu_selector(CommonToyballInfoPopup::onBuy)},
                                   {"onCollectionBuy", menu_selector(CommonToyballInfoPopup::onCollectionBuy)},
                                   {"on_tab1", menu_selector(CommonToyballInfoPopup::onToy)},
                                   {"on_tab2", menu_selector(CommonToyballInfoPopup::onPoint)}});
}

// --- content -------------------------------------------------------------------------------------------------

void CommonToyballInfoPopup::setInfo(const TbItem* item, POPUP_TYPE type) {
    // Keeps the bare pointer and draws nothing, so the item has to outlive the popup.
    m_itemInfo = item;
    m_popupType = type;
}

const TbToy* CommonToyballInfoPopup::linkedToy() const {
    // Looked up afresh on each call. Null stands for both no item and an item with no toy; callers
    // that use the toy return early or skip that step on null.
    return m_itemInfo ? DataMgr::instance()->getTbToyLinkItemId(m_itemInfo->getId()) : nullptr;
}

// The view has no flag of its own: the picture's visibility is the state. A layout without the
// picture counts as the toy view.
bool CommonToyballInfoPopup::isToyballView() const { return m_spToyball && m_spToyball->isVisible(); }

const char* CommonToyballInfoPopup::viewSequence(bool toyballView) const {
    // The names must match timelines in the layout. STORAGE with toyballView true gives
    // "storage_toy_ball"; a mode outside the enum falls to the shop pair.
    switch (m_popupType) {
        case STORAGE: return toyballView ? "storage_toy_ball" : "storage_toy";
        case TOY_COLLECTION: return toyballView ? "toy_collection_toy_ball" : "toy_collection_toy";
        default: return toyballView ? "shop_toy_ball" : "shop_toy";
    }
}

// The point tab looks the same in each mode, so m_popupType plays no part here.
const char* CommonToyballInfoPopup::pointSequence(bool toyballView) const {
    return toyballView ? "collect_point_toy_ball" : "collect_point_toy";
}

bool CommonToyballInfoPopup::isLocked() const {
    // The comparison is strict: an item unlocking at level 12 is locked for a player at 11 and
    // free at 12. No item counts as not locked.
    return m_itemInfo && m_itemInfo->getUnlockUserLevel() > InventoryMgr::instance()->getLevel();
}

// --- open and fill -------------------------------------------------------------------------------------------

bool CommonToyballInfoPopup::open() {
    if (engine::AnimationManager* manager = getAnimationManager()) {
        // SHOP has no test of its own and is the fallback, in line with viewSequence().
        const char* sequence = m_popupType == STORAGE          ? "open_storage"
                               : m_popupType == TOY_COLLECTION ? "open_toy_collection"
                                                               : "open_shop";
        CommonUtil::runAnimationsForSequenceNamed(manager, sequence);
    }
    // The disabled tab is the selected one.
    CommonUtil::setEnableButton(m_btnTabToy, false);
    // While visiting a neighbour both tabs go, which leaves the toy tab as the one shown, since
    // m_isPointTab starts false and onPoint() can't be reached from its button.
    if (EnvMgr::instance()->amINeighborHome()) {
        CommonUtil::setVisible(m_btnTabToy, false);
        CommonUtil::setVisible(m_btnTabPoint, false);
    }
    return UILayerModal::open();
}

void CommonToyballInfoPopup::refresh() {
    const TbToy* toy = linkedToy();
    // Past this point m_itemInfo is known to be set, because linkedToy() gives a toy only for an
    // item. The unguarded uses below, and in the helpers called from here, rest on this.
    if (!toy) return;
    CommonUtil::setString(m_lblName, toy->getName(), true, 0.f, 1);
    // Both labels get the same text; the timeline of the mode decides which of them is seen.
    CommonUtil::setString(m_lblExplainShop, toy->getDesc());
    CommonUtil::setString(m_lblExplainStorage, toy->getDesc());
    addToyActor(toy);
    CommonUtil::setTextureByName(this, "sp_color_bg", IconUtil::getColorAttributeBGFromType(toy->getMainColor(), false));
    CommonUtil::setTextureByName(this, "sp_color_bg_long",
                                 IconUtil::getColorAttributeBGFromType(toy->getMainColor(), true));
    CommonUtil::setTexture(m_spToyball, IconUtil::getToyballFromResourceCode(toy->getResourceCode()));

    // The cast drops any fraction before the number is formatted, so 12.9 would show as 12.
    CommonUtil::setString(m_lblCoin, make_string::formatNumber(static_cast<int>(TbToy::calcAutogenCoinPerHour(toy, 1))));
    // The row is measured after the coin text is set, because the label's width changes with its
    // digits. Sorted earlier, it would be centred for the old text.
    NodeSortInfo coinRow(NodeSortDir::Right);
    coinRow.addNodeWithGap(m_spCoin, 1.f);
    coinRow.addNodeWithGap(m_lblCoin, 1.f);
    coinRow.addNodeWithGap(m_lblCoinPerHour, 0.f);
    NodeSortUtil::nodeSortToCenterWithGap(kCoinRowCenterX, coinRow);

    CommonUtil::setString(m_lblTime, TimeUtil::toString(static_cast<int>(m_itemInfo->getMakeTime())));
    CommonUtil::setTexture(m_spGrade, IconUtil::getToyGradeIconFromType(toy->getGrade(), false));

    // The price is written in the shop alone and the collection's buy button is decided in its own
    // mode; STORAGE takes neither branch.
    if (m_popupType == SHOP) fillShopPrice();
    if (m_popupType == TOY_COLLECTION) showCollectionBuy();

    IconUtil::setColorAttributes(m_spToyballColor, kColorMarkCount, toy->getColors(), true);

    if (m_popupType == SHOP) showHaveToy(toy);

    ToyMgr* toys = ToyMgr::instance();
    // Level and points are those the player has earned for this toy, asked of ToyMgr by toy id,
    // not values of the item.
    CommonUtil::setString(m_lblLevel, levelText(toys->getEarnedCollectedPointLevel(toy->getId())));
    CommonUtil::setString(m_lblPoint, std::to_string(toys->getEarnedCollectedPoint(toy->getId())));
    if (m_tablePoint) {
        // The table needs its toy before it refreshes, as it has no other source for it here.
        m_tablePoint->setToy(toy);
        m_tablePoint->refresh();
    }
}

void CommonToyballInfoPopup::addToyActor(const TbToy* toy) {
    Toy* actor = ToyFigure::create(*toy, kShownToyLevel);
    if (!actor) return;
    // The actor carries kToyTag because onTouchBegan() finds it again by that tag under the same
    // node.
    if (m_nodeToy) m_nodeToy->addChild(actor, 0, kToyTag);
}

void CommonToyballInfoPopup::fillShopPrice() {
    // The order of the cases matters: the lock comes before the discount. An item that is both
    // locked and on sale shows just its unlock level, with both price buttons hidden.
    if (isLocked()) {
        CommonUtil::setVisible(m_btnPrice, false);
        CommonUtil::setVisible(m_nodePriceSale, false);
        CommonUtil::setVisible(m_btnLock, true);
        CommonUtil::setStringByName(this, "lbl_lock_lv", levelText(m_itemInfo->getUnlockUserLevel()));
    } else if (EventMgr::instance()->getItemDiscountEvent(m_itemInfo->getId())) {
        CommonUtil::setVisible(m_btnPrice, false);
        CommonUtil::setVisible(m_nodePriceSale, true);
        // Relies on the discount event tested just above; the method fetches it again by item id.
        setDiscountPrice();
    } else {
        CommonUtil::setVisible(m_btnPrice, true);
        CommonUtil::setVisible(m_nodePriceSale, false);
        CommonUtil::setTexture(m_spPriceIcon, IconUtil::getTypeForCurrenyFromString(m_itemInfo->getCurrencyType(), true, false));
        CommonUtil::setString(m_lblPrice, make_string::formatNumber(m_itemInfo->getCurrencyValue()));
    }
}

void CommonToyballInfoPopup::showCollectionBuy() {
    // Three things must hold: the item is marked visible, the player's level has reached it, and
    // the player is at home. Also called after timeline changes, which could otherwise bring the
    // button back.
    const bool shown = m_itemInfo->isVisible() && !isLocked() && EnvMgr::instance()->amIHome();
    CommonUtil::setVisible(m_btnCollectionBuy, shown);
}

void CommonToyballInfoPopup::showHaveToy(const TbToy* toy) {
    // The two nodes are exact opposites, so one of them is shown whether or not the player has the
    // toy.
    const bool have = toy->isHave();
    CommonUtil::setVisible(m_nodeHaveToy, have);
    CommonUtil::setVisible(m_nodeNoHaveToy, !have);
}

void CommonToyballInfoPopup::setDiscountPrice() {
    // The method is public, so it checks the item and event itself instead of counting on
    // fillShopPrice(). Each failed check leaves what was written before it in place.
    if (!m_itemInfo) {
        GAME_FAILED_CHECK("m_itemInfo is null.");
        return;
    }
    ItemDiscountEvent* discount = EventMgr::instance()->getItemDiscountEvent(m_itemInfo->getId());
    if (!discount) {
        GAME_FAILED_CHECK("discountEvent is null.");
        return;
    }
    if (auto* origin = CommonUtil::getChildByName<engine::Label>(this, "lbl_price_origin")) {
        origin->setString(make_string::formatNumber(m_itemInfo->getCurrencyValue()));
    }
    auto* salePrice = CommonUtil::getChildByName<engine::Label>(this, "lbl_price_sale");
    if (!salePrice) {
        GAME_FAILED_CHECK("discountPriceText is null.");
        return;
    }
    // Has to precede the size reading below, since the bar's length follows the width of this
    // text.
    salePrice->setString(make_string::formatNumber(discount->getDiscountPrice()));
    if (!m_saleCancelLine) {
        GAME_FAILED_CHECK("m_saleCancelLine is null.");
        return;
    }
    // The bar is 2 wider than the sale price and keeps its height. With a label 60 wide at X 100,
    // the bar becomes 62 wide and goes to 100 - 31 = 69.
    const engine::Size lineSize(salePrice->getContentSize().width + 2.f, m_saleCancelLine->getContentSize().height);
    m_saleCancelLine->setContentSize(lineSize);
    // Stored as well as applied, replacing the X from onNodeLoaded(), so that later timelines can
    // be undone to this place.
    m_saleCancelPosX = salePrice->getPositionX() - lineSize.width / 2.f;
    m_saleCancelLine->setPositionX(m_saleCancelPosX);
    engine::Node* priceNode = CommonUtil::findNodeByNameRecursive(this, "node_price_sale");
    if (!priceNode) {
        GAME_FAILED_CHECK("priceNode is null.");
        return;
    }
    // Gives the price node a width for the row sort; at size zero the icon and price would be
    // centred as if the price took no room.
    priceNode->setContentSize(lineSize);
    auto* icon = CommonUtil::getChildByName<engine::Sprite>(this, "sp_price_Icon_sale");
    CommonUtil::setTexture(icon, IconUtil::getTypeForCurrenyFromString(m_itemInfo->getCurrencyType(), true, false));
    NodeSortInfo row(NodeSortDir::Right);
    row.addNodeWithGap(icon, 1.f);
    row.addNodeWithGap(priceNode, 0.f);
    if (!m_nodePriceSale) {
        GAME_FAILED_CHECK("m_nodePriceSale is null.");
        return;
    }
    // Centred on the middle of the button: a button 120 wide puts the row's centre at X 60.
    NodeSortUtil::nodeSortToCenterWithGap(m_nodePriceSale->getContentSize().width / 2.f, row);
    // The size was needed for the sort alone and is set back to zero once the row is placed.
    priceNode->setContentSize(engine::Size(0.f, 0.f));
}

void CommonToyballInfoPopup::setColorAttribute(engine::Sprite* sprite, COLOR_TYPE colour) {
    IconUtil::setColorAttribute(sprite, colour, true);
}

void CommonToyballInfoPopup::refreshPosAndVisible() {
    const TbToy* toy = linkedToy();
    if (!toy) return;
    // A view or tab timeline may carry its own X for the bar, which would not fit the width of the
    // current price.
    if (m_saleCancelLine) m_saleCancelLine->setPositionX(m_saleCancelPosX);
    if (m_popupType == SHOP) {
        // Only shows the lock for a locked item; it doesn't touch the price buttons.
        if (isLocked()) CommonUtil::setVisible(m_btnLock, true);
        showHaveToy(toy);
    }
    if (m_popupType == TOY_COLLECTION) showCollectionBuy();
}

// --- handlers --------------------------------------------------------------------------------------------------

void CommonToyballInfoPopup::onClose(engine::Ref*) { close(); }

void CommonToyballInfoPopup::onChange(engine::Ref*) {
    if (!m_itemInfo) return;
    SoundMgr::instance()->playEff("ui_button.mp3", false);
    if (!linkedToy()) return;
    // Read before the timeline starts, because the timeline changes the very visibility that
    // isToyballView() tests. On the toy tab in STORAGE, a press on the toy view plays
    // "storage_toy_ball" and the next one "storage_toy".
    const bool toToyball = !isToyballView();
    CommonUtil::runAnimationsForSequenceNamed(getAnimationManager(),
                                              m_isPointTab ? pointSequence(toToyball) : viewSequence(toToyball));
    refreshPosAndVisible();
    NodeUtil::highlight(m_btnChange, 1.f, 0.9f, 1.1f, 2, 1.f);
}

void CommonToyballInfoPopup::onToy(engine::Ref*) {
    engine::AnimationManager* manager = getAnimationManager();
    // Does nothing when the toy tab is already current, so the timeline isn't replayed.
    if (!m_isPointTab || !manager) return;
    // Passes the current view unchanged: switching tabs keeps the toy or the ball on screen, and
    // only onChange() swaps them.
    CommonUtil::runAnimationsForSequenceNamed(manager, viewSequence(isToyballView()));
    CommonUtil::setEnableButton(m_btnTabToy, false);
    CommonUtil::setEnableButton(m_btnTabPoint, true);
    refreshPosAndVisible();
    m_isPointTab = false;
}

void CommonToyballInfoPopup::onPoint(engine::Ref*) {
    // An item without a toy has no points to show, so the popup stays on the toy tab.
    if (m_isPointTab || !linkedToy()) return;
    if (engine::AnimationManager* manager = getAnimationManager()) {
        CommonUtil::runAnimationsForSequenceNamed(manager, pointSequence(isToyballView()));
    }
    CommonUtil::setEnableButton(m_btnTabToy, true);
    CommonUtil::setEnableButton(m_btnTabPoint, false);
    // Opening the point tab counts as having seen what the mark announces.
    CommonUtil::setVisible(m_newMark, false);
    refreshPosAndVisible();
    // From here onChange() picks its timelines from pointSequence(), and onToy() is let through
    // again.
    m_isPointTab = true;
}

void CommonToyballInfoPopup::onBuy(engine::Ref*) {
    if (!m_itemInfo) return;
    // Without a shop screen the purchase is skipped, yet the popup still closes.
    if (ShopUI* shop = GameServices::townShopUI()) shop->showToyballPurchasePopup(m_itemInfo);
    close();
}

void CommonToyballInfoPopup::onCollectionBuy(engine::Ref*) {
    if (LayerTouchDispatcher* stage = GameServices::townStage()) {
        TDManager::instance()->trackOpenShop(kInflowPath);
        // The shop is opened before it is fetched, since the scroll below needs the screen to
        // exist; it is still tested for null.
        GameServices::openTownShopUI(0, COLOR_ALL);
        ShopUI* shop = GameServices::townShopUI();
        if (shop && m_itemInfo) shop->setScrollCellPosition(ShopUI::TOY_BALL, m_itemInfo->getId());
        for (int tag : {StageTag::kToyCollection, StageTag::kToySetEvent}) {
            // The cast passes over a tag with no child as well as a child that isn't a UILayer, so
            // either collection screen may be absent.
            if (auto* screen = dynamic_cast<UILayer*>(stage->getChildByTag(tag))) screen->close();
        }
    }
    close();
}

bool CommonToyballInfoPopup::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // The result is null when the touch isn't on the actor, and the tap then gets no special
    // answer.
    if (Toy* actor = ToyFigure::touched(m_nodeToy, kToyTag, touch)) {
        actor->animateClick();
        if (const TbToy* toy = linkedToy()) {
            // The id is set right before the voice is played, so the actor speaks as the linked
            // toy.
            actor->setId(toy->getId());
            actor->playVoice();
        }
    }
    return UILayerModal::onTouchBegan(touch, event);
}
