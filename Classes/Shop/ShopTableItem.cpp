/*
 * Draws one shop card for either a toy ball or a town object and handles its buttons. setItemInfo
 * only stores the record and its kind; refresh then fills the matching half of the layout, and the
 * select, info and touch handlers branch on the same kind. Cards are recycled between rows, so
 * drawing has to undo what the previous record left behind. Two flags outlive the drawing:
 * m_isLimit turns a buy into a message, and m_showsDiscount lets updateItem count the discount
 * down and redraw the card when no time is left.
 */
#include "Shop/ShopTableItem.h"

#include <algorithm>

#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/Price.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Data/TbObjectRecords.h"
#include "Data/TbTownRecords.h"
#include "Data/TbToy.h"
#include "Event/DiscountEvent.h"
#include "Event/EventMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Shop/ShopUI.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "Town/MapObject.h"
#include "Town/MapObjectFootprints.h"
#include "Town/StageInterface.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/EventTag.h"
#include "UI/IconLabel.h"
#include "UI/IconUtil.h"
#include "UI/JellButton.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/NodeSortInfo.h"
#include "UI/NodeSortUtil.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "Util/make_string.h"
#include "engine/base/RefPtr.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr int kNameLines = 2;
const engine::Color4B kCountBelowLimit(235, 87, 80, 255);
const engine::Color4B kCountAtLimit(167, 166, 167, 255);

// Both decoration types are treated alike: they have no build count and no info button, and their
// tag sits higher.
bool isDecoration(const TbObject& object) {
    return object.getType() == TbObject::DECORATION || object.getType() == TbObject::DECORATION_LINK;
}

void setNameText(engine::Label* label, const std::string& name) { CommonUtil::setString(label, name, true, 0.f, kNameLines); }

// The open shop window, or null.
ShopUI* openShop() {
    StageTown* stage = StageTown::instance();
    ShopUI* shop = stage ? stage->getShopUI() : nullptr;
    return shop && shop->isOpen() ? shop : nullptr;
}

// The last make price of kind currency: its type and value, both 0 without one.
Price lastCurrencyPrice(const TbObject& object) {
    Price found;
    // The search does not stop at the first match: two entries of type 1 worth 50 and then 80 give
    // 80.
    for (const Price& price : object.getObjectPrices())
        if (price.type == 1) found = price;
    return found;
}

}  // namespace

ShopTableItem* ShopTableItem::createByCCB() {
    // The reader is given a loader for each custom class it must build, the card itself and its
    // event tags. A failed read is logged and returns null, so callers have to test the result.
    auto* item = LayoutFile::read<ShopTableItem>(kLayoutFile, {{"DecoShopTableItem", ShopTableItemLoader::loader()},
                                                               {"EventTag", EventTagLoader::loader()}});
    if (!item) GAME_FAILED_CHECK("Failed to load ShopTableItem.");
    return item;
}

// --- layout ------------------------------------------------------------------------------------------------------

bool ShopTableItem::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // The quoted names are matched with those coming from the layout, so renaming one here alone,
    // odd spelling included, would stop it from binding.
    if (UI_BIND_MEMBER(target, name, node, "btn_cardObject", btn_cardObject)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btn_cardToyball", btn_cardToyball)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btn_buyObjcet", btn_buyObjcet)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btn_buy_object_sale", btn_buy_object_sale)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btn_buyToyball", btn_buyToyball)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btn_buy_toyball_sale", btn_buy_toyball_sale)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_toyball", node_toyball)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_grade", sp_grade)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_grade_bg", sp_grade_bg)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_grade_s", node_grade_s)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_light_eff", node_light_eff)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_objectName", lbl_objectName)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_toyballName", lbl_toyballName)) return true;
    // The layout counts from 1 and the array from 0, so sp_toyballColor_2 is element 1, whose x
    // onNodeLoaded takes as the centre of the marks.
    if (UI_BIND_MEMBER(target, name, node, "sp_toyballColor_1", sp_toyballColor[0])) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_toyballColor_2", sp_toyballColor[1])) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_toyballColor_3", sp_toyballColor[2])) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_objectImage", sp_objectImage)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_tileSize", lbl_tileSize)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_buildTime", lbl_buildTime)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_buildTime", sp_buildTime)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_objectColor", sp_objectColor)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_objectPrice", node_objectPrice)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_toyballPrice", node_toyballPrice)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_objectLock", node_objectLock)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_toyballLock", node_toyballLock)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_objectMove", node_objectMove)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_object_max", node_object_max)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_objectPrice", lbl_objectPrice)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_toyballPrice", lbl_toyballPrice)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_objectPriceIcon", sp_objectPriceIcon)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_toyballPriceIcon", sp_toyballPriceIcon)) return true;
    if (UI_BIND_MEMBER(target, name, node, "tx_objectUnlockLevel", tx_objectUnlockLevel)) return true;
    if (UI_BIND_MEMBER(target, name, node, "tx_toyballUnlockLevel", tx_toyballUnlockLevel)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_objectCnt", node_objectCnt)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_curCnt", lbl_curCnt)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_maxCnt", lbl_maxCnt)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btn_objectInfo", btn_objectInfo)) return true;
    if (UI_BIND_MEMBER(target, name, node, "ccb_tag_object", ccb_tag_object)) return true;
    if (UI_BIND_MEMBER(target, name, node, "ccb_tag_toyball", ccb_tag_toyball)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_event_time", node_event_time)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_event_time", lbl_event_time)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_event_time_bg", sp_event_time_bg)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_bgShowcase", sp_bgShowcase)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_bg_disabled", sp_bg_disabled)) return true;
    return false;
}

engine::SEL_MenuHandler ShopTableItem::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) {
    // The layout's onPurchased leads to onSelect, which hands over to the shop window or shows a
    // message; the card itself takes no currency.
    return UI_BIND_MENU_SELECTORS(target, name,
                                  {{"onPurchased", menu_selector(ShopTableItem::onSelect)},
                                   {"onInfo", menu_selector(ShopTableItem::onInfo)},
                                   {"onMove", menu_selector(ShopTableItem::onMove)},
                                   {"onMax", menu_selector(ShopTableItem::onMax)},
                                   {"onTouched", menu_selector(ShopTableItem::onTouched)}});
}

void ShopTableItem::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // These are the layout's own values, taken before any refresh moves the nodes. Later positions
    // are computed from them and not from the current ones, so a card filled many times does not
    // drift.
    if (ccb_tag_object) m_tagPosY = ccb_tag_object->getPositionY();
    if (sp_toyballColor[1]) m_colorCenterX = sp_toyballColor[1]->getPositionX();
    if (lbl_event_time && sp_event_time_bg)
        m_eventTimeMargin = sp_event_time_bg->getPreferredSize().width - lbl_event_time->getContentSize().width;
}

engine::Rect ShopTableItem::getItemRect() const {
    // The object card's button is measured whichever kind is shown. When it is not bound the rect
    // is empty, and ShopTable is left with cells only as wide as its gap.
    if (!btn_cardObject) return engine::Rect();
    return engine::Rect(btn_cardObject->getPosition(), btn_cardObject->getContentSize());
}

engine::Vec2 ShopTableItem::getBuyBtnPos() const {
    if (!btn_buyObjcet || !btn_buyObjcet->getParent()) return engine::Vec2();
    // The button's position is relative to its parent, so the parent has to do the conversion.
    return btn_buyObjcet->getParent()->convertToWorldSpace(btn_buyObjcet->getPosition());
}

// --- subject -------------------------------------------------------------------------------------------------------

void ShopTableItem::setItemInfo(const TbItem* item) {
    // The other kind's pointer keeps its old value on a recycled card, so a non-null record says
    // nothing by itself; getSubjectId and currentDiscount test m_itemKind first. Nothing is drawn
    // until refresh is called.
    m_tbItem = item;
    m_itemKind = KIND_TOYBALL;
}

void ShopTableItem::setItemInfo(TbObject* object) {
    m_tbObject = object;
    m_itemKind = KIND_OBJECT;
}

int ShopTableItem::getSubjectId() const {
    if (m_itemKind == KIND_TOYBALL && m_tbItem) return m_tbItem->getId();
    if (m_itemKind == KIND_OBJECT && m_tbObject) return m_tbObject->getId();
    return 0;
}

void ShopTableItem::refresh(MapObjectFootprints* footprints) {
    // The store is only borrowed: refreshFootprint reads it during this call, and it is set back
    // to null below so that no pointer to the table's member stays in the card.
    m_footprints = footprints;
    // Cleared before drawing, as the card may have shown a discounted record before. Only the two
    // price methods set it again, and only when they find an event.
    m_showsDiscount = false;
    CommonUtil::setVisible(node_event_time, false);
    if (m_itemKind == KIND_TOYBALL) refreshToyball();
    if (m_itemKind == KIND_OBJECT) refreshObject();
    m_footprints = nullptr;
    // Shows the remaining time at once instead of leaving the card without it until the next tick.
    updateItem();
}

// --- toy balls -----------------------------------------------------------------------------------------------------

void ShopTableItem::refreshToyball() {
    if (btn_cardToyball) {
        btn_cardToyball->setEnabled(true);
        btn_cardToyball->revertScale();
    }
    const TbToy* toy = m_tbItem ? DataMgr::instance()->getTbToyLinkItemId(m_tbItem->getId()) : nullptr;
    // Without a toy the rest of the card stays as it was; with m_showsDiscount already cleared, no
    // countdown starts either.
    if (!toy) return;
    runTimeline("toyball");
    if (node_toyball) {
        // A recycled card still carries the previous ball's figure, which would otherwise stand
        // behind the new one.
        if (node_toyball->getChildByTag(kToyTag)) node_toyball->removeChildByTag(kToyTag, true);
        if (Toy* figure = ToyFigure::create(*toy, kShownToyLevel)) node_toyball->addChild(figure, 0, kToyTag);
    }
    // Grade S has a node and a light effect of its own in place of the grade icon and its
    // background, so those two get a texture only for the other grades.
    const bool gradeS = toy->getGrade() == TbToy::GRADE_S;
    CommonUtil::setVisible(node_grade_s, gradeS);
    CommonUtil::setVisible(node_light_eff, gradeS);
    CommonUtil::setVisible(sp_grade, !gradeS);
    CommonUtil::setVisible(sp_grade_bg, !gradeS);
    if (!gradeS) {
        CommonUtil::setTexture(sp_grade, IconUtil::getToyGradeIconFromType(toy->getGrade(), true));
        CommonUtil::setTexture(sp_grade_bg, IconUtil::getToyGradeCardFromType(toy->getGrade()));
    }
    setNameText(lbl_toyballName, toy->getName());

    // All marks are hidden first because the loop shows only as many as the toy has colours. A
    // card that went from three colours to one would otherwise keep two old marks.
    for (engine::Sprite* mark : sp_toyballColor) CommonUtil::setVisible(mark, false);
    NodeSortInfo row(NodeSortDir::Right);
    const auto& colours = toy->getColors();
    // Colours beyond kMaxColors are not shown.
    for (std::size_t i = 0; i < colours.size() && i < static_cast<std::size_t>(kMaxColors); ++i) {
        setColorAttribute(sp_toyballColor[i], colours[i]);
        row.addNodeWithGap(sp_toyballColor[i], kColorGap);
    }
    // The marks in use are centred on the x remembered from the layout, since an earlier fill may
    // have moved the middle mark itself.
    if (!colours.empty()) NodeSortUtil::nodeSortToCenterWithGap(m_colorCenterX, row);

    const bool unlocked = setUnlock(m_tbItem->getUnlockUserLevel(), tx_toyballUnlockLevel);
    CommonUtil::setVisible(node_toyballPrice, unlocked);
    CommonUtil::setVisible(node_toyballLock, !unlocked);
    // A locked ball gets no price, so m_showsDiscount stays false and no countdown appears on it.
    if (unlocked) refreshToyballPrice();
    if (ccb_tag_toyball) ccb_tag_toyball->runAnimation(m_tbItem->getTagCategory());
}

void ShopTableItem::refreshToyballPrice() {
    const ItemDiscountEvent* discount = EventMgr::instance()->getItemDiscountEvent(m_tbItem->getId());
    m_showsDiscount = discount != nullptr;
    // The plain and the sale button exclude each other, and both are set each time because the
    // card may have shown the other one before.
    CommonUtil::setVisible(btn_buyToyball, !discount);
    CommonUtil::setVisible(btn_buy_toyball_sale, discount != nullptr);
    if (discount) {
        // The currency and the regular price come from the item record; the event supplies only
        // the reduced price.
        setDiscountPrice(m_tbItem->getCurrencyTypeId(), m_tbItem->getCurrencyValue(), discount->getDiscountPrice(),
                         btn_buy_toyball_sale, discountRow("toyball"));
        return;
    }
    CommonUtil::setTexture(sp_toyballPriceIcon, IconUtil::getTypeForCurrenyFromString(m_tbItem->getCurrencyType(), true, false));
    CommonUtil::setString(lbl_toyballPrice, make_string::formatNumber(m_tbItem->getCurrencyValue()));
}

// --- map objects ---------------------------------------------------------------------------------------------------

void ShopTableItem::refreshObject() {
    // Reset for each record. The showcase test below assigns it and refreshBuildCount can only
    // raise it, so either limit is enough to block the card.
    m_isLimit = false;
    if (btn_cardObject) {
        btn_cardObject->setEnabled(true);
        btn_cardObject->revertScale();
    }
    if (!m_tbObject) return;
    const TbObject& object = *m_tbObject;
    const DataMgr* data = DataMgr::instance();
    if (object.getType() == TbObject::SHOWCASE) {
        if (const TbShowcase* showcase = data->getTbShowcase(object.getId())) setColorAttribute(sp_objectColor, showcase->color);
        // The shop is asked here without the isOpen test of openShop, so the showcase limit also
        // counts when the card is filled while the window is not open.
        if (ShopUI* shop = StageTown::instance() ? StageTown::instance()->getShopUI() : nullptr)
            m_isLimit = shop->isShowcaseLimit();
    } else if (object.getType() == TbObject::TOY_TOWER) {
        // The tower's colour is read from its level 1 record.
        if (const tbToyTower* tower = data->getTbToyTowerList(object.getId(), 1)) setColorAttribute(sp_objectColor, tower->towerProperty);
    }
    CommonUtil::setTexture(sp_objectImage, IconUtil::getObjectFromResourceCode(object.getId()));
    setNameText(lbl_objectName, object.getName());
    refreshFootprint(object);
    // Has to run before refreshObjectState, which reads the m_isLimit that this call may set and
    // uses the returned limit to choose between the move and the maximum button.
    const int limit = refreshBuildCount(object);
    const bool colourKind = object.getType() == TbObject::SHOWCASE || object.getType() == TbObject::TOY_TOWER;
    refreshObjectState(setUnlock(object.getUnlockLevel(), tx_objectUnlockLevel), colourKind, limit);

    const int buildTime = object.getBuildTime();
    // A build time of 0 hides both the icon and the text, as there is nothing to wait for.
    CommonUtil::setVisible(sp_buildTime, buildTime >= 1);
    CommonUtil::setVisible(lbl_buildTime, buildTime >= 1);
    if (buildTime >= 1) CommonUtil::setString(lbl_buildTime, TimeUtil::toString(buildTime));

    CommonUtil::setVisible(btn_objectInfo, !isDecoration(object));
    if (ccb_tag_object) {
        // Always set from the remembered y, so a card that showed a decoration before gets its tag
        // lowered again for another kind.
        ccb_tag_object->setPositionY(isDecoration(object) ? m_tagPosY + kDecorationTagLift : m_tagPosY);
        ccb_tag_object->runAnimation(object.getTagCategory());
    }
}

// A showcase is always 3x3; any other kind is measured on an object of the record that is never placed.
void ShopTableItem::refreshFootprint(const TbObject& object) {
    if (object.getType() == TbObject::SHOWCASE) {
        CommonUtil::setString(lbl_tileSize, "3x3");
        return;
    }
    // Stands in when refresh was given no store; what it measures is lost when this method
    // returns.
    MapObjectFootprints once;
    std::optional<engine::Vec2> tiles;
    // Two outcomes are kept apart: a failed measurement leaves the label untouched, while a
    // successful one without a size hides it. A size of 2 by 3 is written as "2x3".
    if (!(m_footprints ? m_footprints : &once)->measure(object, tiles)) return;
    CommonUtil::setVisible(lbl_tileSize, tiles.has_value());
    if (!tiles) return;
    CommonUtil::setString(lbl_tileSize, make_string::format("%dx%d", static_cast<int>(tiles->x), static_cast<int>(tiles->y)));
}

int ShopTableItem::refreshBuildCount(const TbObject& object) {
    if (isDecoration(object)) {
        CommonUtil::setVisible(node_objectCnt, false);
        // The 0 is not used as a limit afterwards: m_isLimit stays false for a decoration, so
        // neither the move nor the maximum button can appear.
        return 0;
    }
    const InventoryMgr* inventory = InventoryMgr::instance();
    const int owned = inventory->getObjectCountMappedAllLevel(object.getId());
    // A toy tower can be built once at any player level; for other kinds the limit is looked up
    // for the player's current level, so it can change when the level does.
    const int limit = object.getType() == TbObject::TOY_TOWER
                          ? 1
                          : DataMgr::instance()->getTbObjectLimitCount(object.getId(), inventory->getLevel());
    CommonUtil::setVisible(node_objectCnt, limit > 0);
    // No positive limit means that no count is shown and the number owned does not block the card.
    if (limit <= 0) return limit;
    CommonUtil::setString(lbl_curCnt, make_string::formatNumber(owned));
    CommonUtil::setString(lbl_maxCnt, make_string::formatNumber(limit));
    // With a limit of 3, owning 2 leaves the card open for buying and gives the count its
    // below-limit colour; owning 3 raises m_isLimit and switches the colour.
    if (owned >= limit) m_isLimit = true;
    if (lbl_curCnt) lbl_curCnt->setTextColor(owned < limit ? kCountBelowLimit : kCountAtLimit);
    return limit;
}

void ShopTableItem::refreshObjectState(bool unlocked, bool colourKind, int limit) {
    // Greyed covers two cases that the lines below tell apart: locked by the player's level, or
    // unlocked with the limit reached. The price is shown only when neither holds.
    const bool greyed = !unlocked || m_isLimit;
    runTimeline(greyed ? (colourKind ? "item_color_lock" : "item_lock") : (colourKind ? "item_color_default" : "item_default"));
    CommonUtil::setVisible(node_objectLock, !unlocked);
    CommonUtil::setVisible(sp_bgShowcase, !greyed && m_tbObject->getType() == TbObject::SHOWCASE);
    if (unlocked) CommonUtil::setVisible(sp_bg_disabled, m_isLimit);
    CommonUtil::setVisible(node_objectPrice, !greyed);
    // With a limit of 1 the single copy already stands in the town, so moving it is offered. A
    // limit of 3, or a showcase stopped by the shop's own limit while its count limit is not 1,
    // gets the maximum button instead.
    CommonUtil::setVisible(node_objectMove, unlocked && m_isLimit && limit == 1);
    CommonUtil::setVisible(node_object_max, unlocked && m_isLimit && limit != 1);
    // The card stays enabled at its limit, so that a tap can still explain why nothing is placed.
    if (btn_cardObject) btn_cardObject->setEnabled(unlocked);
    if (btn_buyObjcet) btn_buyObjcet->setEnabled(unlocked);
    // An unlocked object at its limit gets its price data too, although node_objectPrice is
    // hidden, so a running discount still shows its countdown.
    if (unlocked) refreshObjectPrice();
}

void ShopTableItem::refreshObjectPrice() {
    const Price price = lastCurrencyPrice(*m_tbObject);
    const ObjectDiscountEvent* discount = EventMgr::instance()->getObjectDiscountEvent(m_tbObject->getId());
    m_showsDiscount = discount != nullptr;
    CommonUtil::setVisible(btn_buyObjcet, !discount);
    CommonUtil::setVisible(btn_buy_object_sale, discount != nullptr);
    if (discount) {
        // As with toy balls, the event gives only the reduced price; the currency and the regular
        // price come from the object's own price entry.
        setDiscountPrice(price.typeId, price.value, discount->getDiscountPrice(), btn_buy_object_sale, discountRow("object"));
        return;
    }
    if (btn_buyObjcet) btn_buyObjcet->setEnabled(true);
    CommonUtil::setTexture(sp_objectPriceIcon, IconUtil::getTypeForCurreny(static_cast<CURRENCY_TYPE>(price.typeId), true, false));
    CommonUtil::setString(lbl_objectPrice, make_string::formatNumber(price.value));
}

// --- building blocks -----------------------------------------------------------------------------------------------

ShopTableItem::DiscountRow ShopTableItem::discountRow(const char* kind) {
    // The two halves of the card name their sale nodes alike, so the kind is enough to find them:
    // "toyball" gives "lbl_toyball_price_origin" and "object" gives "lbl_object_price_origin".
    // This lets setDiscountPrice serve both.
    const std::string k(kind);
    DiscountRow row;
    row.regular = CommonUtil::getChildByName<engine::Label>(this, "lbl_" + k + "_price_origin");
    row.discounted = CommonUtil::getChildByName<engine::Label>(this, "lbl_" + k + "_price_sale");
    row.cancelLine = CommonUtil::findNodeByNameRecursive(this, "l_" + k + "_sale_line");
    row.pricePosNode = CommonUtil::findNodeByNameRecursive(this, "node_" + k + "_price_sale");
    row.icon = CommonUtil::getChildByName<engine::Sprite>(this, "sp_" + k + "_price_Icon_sale");
    return row;
}

void ShopTableItem::setDiscountPrice(int currencyType, int regular, int discounted, engine::Node* btnBuyDiscount,
                                     const DiscountRow& row) {
    CommonUtil::setTexture(row.icon, IconUtil::getTypeForCurreny(static_cast<CURRENCY_TYPE>(currencyType), true, false));
    // The texts are set before anything is measured, because the widths used below depend on them.
    // They are also in place when a missing node ends the method early.
    CommonUtil::setString(row.regular, make_string::formatNumber(regular));
    CommonUtil::setString(row.discounted, make_string::formatNumber(discounted));
    if (!row.cancelLine) {
        GAME_FAILED_CHECK("cancelLine is null.");
        return;
    }
    const float lineWidth = (row.discounted ? row.discounted->getContentSize().width : 0.f) + 2.f;
    row.cancelLine->setContentSize(engine::Size(lineWidth, row.cancelLine->getContentSize().height));
    row.cancelLine->setPositionX((row.discounted ? row.discounted->getPositionX() : 0.f) - lineWidth / 2.f);
    if (!row.pricePosNode) {
        GAME_FAILED_CHECK("pricePosNode is null.");
        return;
    }
    // The node is given a size only for the sorting, so that it takes up the width of the line
    // next to the icon; it goes back to an empty size at the end.
    row.pricePosNode->setContentSize(row.cancelLine->getContentSize());
    NodeSortInfo sorted(NodeSortDir::Right);
    sorted.addNodeWithGap(row.icon, 1.f);
    sorted.addNodeWithGap(row.pricePosNode, 0.f);
    if (!btnBuyDiscount) {
        GAME_FAILED_CHECK("btnBuyDiscount is null.");
        return;
    }
    // Icon and price are centred as one group on the middle of the sale button: a button 120 wide
    // puts the centre at 60.
    NodeSortUtil::nodeSortToCenterWithGap(btnBuyDiscount->getContentSize().width / 2.f, sorted);
    row.pricePosNode->setContentSize(engine::Size());
}

bool ShopTableItem::setUnlock(int level, engine::Label* label) {
    // The required level itself is enough: a player of level 10 passes for 10, while 12 fails and
    // writes "Lv.12". On success the label keeps its old text, so the caller has to hide the lock
    // that holds it.
    if (InventoryMgr::instance()->getLevel() >= level) return true;
    CommonUtil::setString(label, make_string::format("Lv.%d", level));
    return false;
}

void ShopTableItem::setColorAttribute(engine::Sprite* mark, COLOR_TYPE colour) {
    // COLOR_ALL stands for no particular colour, so the mark is hidden and its texture left alone.
    CommonUtil::setVisible(mark, colour != COLOR_ALL);
    if (colour != COLOR_ALL) CommonUtil::setTexture(mark, IconUtil::getColorAttributeFromType(colour, false, false));
}

// --- the discount's time -------------------------------------------------------------------------------------------

// The event is looked up again each time: the event registry may have been read anew since the refresh.
const DiscountEvent* ShopTableItem::currentDiscount() const {
    // An event that begins after the last refresh is ignored here, so a countdown never appears
    // beside a price that was drawn without the discount.
    if (!m_showsDiscount) return nullptr;
    if (m_itemKind == KIND_TOYBALL && m_tbItem) return EventMgr::instance()->getItemDiscountEvent(m_tbItem->getId());
    if (m_itemKind == KIND_OBJECT && m_tbObject) return EventMgr::instance()->getObjectDiscountEvent(m_tbObject->getId());
    return nullptr;
}

void ShopTableItem::updateItem() {
    if (!m_showsDiscount) return;
    const DiscountEvent* event = currentDiscount();
    // An event that can no longer be found counts as 0 seconds left, the same as one that has
    // ended. An end time of 1000 at a current time of 940 leaves 60.
    const long remaining = event ? static_cast<long>(event->end_time - EnvMgr::instance()->getCurrentTime()) : 0;
    if (remaining > 0) {
        setDiscountEventTime(remaining);
    } else {
        // A full redraw is needed because the sale button and reduced price are chosen only there.
        refresh();
    }
}

void ShopTableItem::setDiscountEventTime(long seconds) {
    const DiscountEvent* event = currentDiscount();
    // An event may keep its period to itself: the reduced price is still shown, but no countdown.
    if ((event && !event->isViewEventPeriod()) || seconds <= 0) return;
    // Must come before the comparison below. refresh hides the node but leaves the label's text,
    // so a card redrawn with the same remaining time would otherwise return early and stay without
    // its countdown.
    CommonUtil::setVisible(node_event_time, true);
    const std::string text = TimeUtil::toLimitString(static_cast<int>(seconds), true);
    // Most of the work is skipped while the text is unchanged, so the background is resized only
    // when the label really differs.
    if (!lbl_event_time || text == lbl_event_time->getString()) return;
    lbl_event_time->setString(text);
    // The background follows the text: with a margin of 30, a label of 90 asks for 120, and
    // kEventTimeMinWidth applies when the sum is smaller.
    const float width = std::max(lbl_event_time->getContentSize().width + m_eventTimeMargin, kEventTimeMinWidth);
    if (sp_event_time_bg) sp_event_time_bg->setPreferredSize(engine::Size(width, sp_event_time_bg->getPreferredSize().height));
    lbl_event_time->forceContentDirty();
}

// --- handlers ------------------------------------------------------------------------------------------------------

void ShopTableItem::showBuildCountExceeded() {
    if (StageInterface* stage = StageInterface::instance())
        stage->showMessage(STR::getUIText("BUY_BUILD_COUNT_EXCEEDED"), 0, "", 0.f);
}

void ShopTableItem::onSelect(engine::Ref*) {
    GameLog::info("ShopTableItem::onSelect");
    if (m_itemKind == KIND_TOYBALL && m_tbItem) {
        // Both kinds need the open shop window and do nothing without it. A ball goes through a
        // confirmation popup, whereas an object is handed to the shop by id.
        if (ShopUI* shop = openShop()) shop->showToyballPurchasePopup(m_tbItem);
    } else if (m_itemKind == KIND_OBJECT && m_tbObject) {
        // Tested before the shop is looked up, so the message appears even when the window is not
        // open.
        if (m_isLimit) {
            showBuildCountExceeded();
        } else if (ShopUI* shop = openShop()) {
            shop->placeObject(m_tbObject->getId());
        }
    }
}

void ShopTableItem::onInfo(engine::Ref*) {
    GameLog::info("ShopTableItem::onInfo");
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    if (m_itemKind == KIND_TOYBALL && m_tbItem) {
        // The popup's parameter is not const, while the card holds its item record as const.
        stage->openCommonToyballInfoPopup(const_cast<TbItem*>(m_tbItem), 0);
        return;
    }
    if (m_itemKind != KIND_OBJECT || !m_tbObject) return;
    const int maxLevel = DataMgr::instance()->getTbObjectMaxLevel(m_tbObject->getId());
    switch (m_tbObject->getType()) {
        // A showcase has its own popup, opened at level 1 with the highest level alongside; the
        // facility types listed below share another. Other types do nothing, which fits the info
        // button being hidden for decorations.
        case TbObject::SHOWCASE: stage->openShopShowcaseInfoPopup(m_tbObject, 1, maxLevel); break;
        case TbObject::TOY_FACTORY:
        case TbObject::CANDY_FACTORY:
        case TbObject::TOY_LABORATORY:
        case TbObject::TOY_BOX:
        case TbObject::TOWN_HALL:
        case TbObject::TOY_TOWER: stage->openCommonFacilityInfoPopup(m_tbObject, maxLevel); break;
        default: break;
    }
}

void ShopTableItem::onMove(engine::Ref*) {
    StageTown* stage = StageTown::instance();
    TownMapLayer* map = stage ? stage->getTownMapLayer() : nullptr;
    if (!map || !map->getMapNode() || !m_tbObject) return;
    // Setting an object movable may change the map's children.
    std::vector<engine::RefPtr<MapObject>> placed;
    // Objects are matched by their record's address and not by id, so only those pointing to this
    // very record are taken. They are collected first and held by reference, which keeps them
    // alive through the second loop.
    for (engine::Node* child : map->getMapNode()->getChildren())
        if (auto* object = dynamic_cast<MapObject*>(child); object && object->getTbObject() == m_tbObject) placed.emplace_back(object);
    // From here on the loop uses only local variables and free functions, so it does not depend on
    // this card after the shop is closed. If several objects match, all become movable and the
    // last one keeps the focus.
    for (const auto& object : placed) {
        object->setMovable();
        stage->setFocusedLayer(object.get());
        if (ShopUI* shop = openShop()) shop->close();
    }
}

// The maximum button gives the same message as selecting a card at its limit.
void ShopTableItem::onMax(engine::Ref*) { showBuildCountExceeded(); }

void ShopTableItem::onTouched(engine::Ref*) {
    if (m_itemKind != KIND_TOYBALL || !node_toyball || !m_tbItem) return;
    const TbToy* toy = DataMgr::instance()->getTbToyLinkItemId(m_tbItem->getId());
    // The figure is looked up by tag at each touch, because refresh replaces it and may have had
    // none to add; in that case the touch does nothing.
    auto* figure = dynamic_cast<Toy*>(node_toyball->getChildByTag(kToyTag));
    if (!toy || !figure) return;
    figure->setId(toy->getId());
    figure->animateClickToDisplay();
    figure->playVoice();
}
