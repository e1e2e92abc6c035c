/*
 * Draws one shop entry in a table cell and carries a tap through to the purchase. The cell holds
 * an entry's id, and each draw, tick and purchase step finds the entry again in the manager's
 * active list, because a rebuild frees the old ones. refresh draws everything and records the
 * event state; updateItem then works from that record, so a refresh has to come first. A purchase
 * runs from purchase, through a confirmation for coins and candy, to doPurchase, which leaves a
 * copy of the entry with the manager and sends the request. These steps are static and take an id,
 * so the package popup can use them without a cell.
 */
#include "CurrencyShop/CurrencyShopTableItem.h"

#include <algorithm>
#include <cmath>

#include "Comm/Comm.h"
#include "CurrencyShop/CurrencyShopMessage.h"
#include "CurrencyShop/CurrencyShopMgr.h"
#include "CurrencyShop/CurrencyShopPackageEffect.h"
#include "CurrencyShop/CurrencyShopPackagePopup.h"
#include "Data/InventoryMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Purchase/PurchaseManager.h"
#include "Town/StageTown.h"
#include "UI/EventTag.h"
#include "UI/IconLabel.h"
#include "UI/JellButton.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/label/Label.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

namespace {

CurrencyShopMgr* shop() { return CurrencyShopMgr::instance(); }

// Searches the active tab's list only and gives null for an id not in it. The pointer leads into
// the manager's vector, so it must not be kept across anything that can rebuild the list.
const CurrencyShopItem* entryOf(int itemId) {
    const int index = shop()->getIndexForId(itemId);
    return index < 0 ? nullptr : &shop()->getCurrencyShopItems()[static_cast<std::size_t>(index)];
}

int64_t serverNow() { return EnvMgr::instance()->getCurrentTime(); }

void showFailure() {
    if (StageInterface* stage = StageInterface::instance()) stage->showMessage(STR::getUIText("SHOP_BUY_FAIL"), 0, "", 0.f);
}

}  // namespace

CurrencyShopTableItem* CurrencyShopTableItem::createByCCB() {
    auto* item = LayoutFile::read<CurrencyShopTableItem>(
        kLayoutFile, {{kClassName, CurrencyShopTableItemLoader::loader()},
                      {"CurrencyShopPackageEffect", CurrencyShopPackageEffectLoader::loader()},
                      {"EventTag", EventTagLoader::loader()}});
    if (!item) {
        GAME_FAILED_CHECK("Failed to load CurrencyShopTableItem.");
        return nullptr;
    }
    // The highlight plays nothing without an animation manager, so the one read with the layout is
    // handed over here, before any refresh can start it.
    if (item->m_ccbPackageLight) item->m_ccbPackageLight->setAnimationManager(LayoutFile::animationManagerOf(item->m_ccbPackageLight));
    return item;
}

// --- layout --------------------------------------------------------------------------------------------------

bool CurrencyShopTableItem::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (UI_BIND_MEMBER(target, name, node, "btn_purchase", m_btnPurchase)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_price", m_lblPrice)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_count", m_lblCount)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_bonusDesc", m_lblBonusDesc)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_bonusDesc2", m_lblBonusDesc2)) return true;
    if (UI_BIND_MEMBER(target, name, node, "l_bonusDesc2Line", m_lBonusDesc2Line)) return true;
    if (UI_BIND_MEMBER(target, name, node, "ccb_event_tag", m_ccbEventTag)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_event_time", m_nodeEventTime)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_event_time_bg", m_spEventTimeBg)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_event_time", m_lblEventTime)) return true;
    if (UI_BIND_MEMBER(target, name, node, "ccb_benefit_first", m_ccbBenefitFirst)) return true;
    if (UI_BIND_MEMBER(target, name, node, "ccb_benefit_again", m_ccbBenefitAgain)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_package", m_lblPackage)) return true;
    if (UI_BIND_MEMBER(target, name, node, "icon_package", m_iconPackage)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_package", m_nodePackage)) return true;
    if (UI_BIND_MEMBER(target, name, node, "ccb_package_light", m_ccbPackageLight)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lb_monthly", m_lbMonthly)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_monthly_timer", m_lblMonthlyTimer)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_monthly", m_nodeMonthly)) return true;
    return false;
}

engine::SEL_MenuHandler CurrencyShopTableItem::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onPurchased", menu_selector(CurrencyShopTableItem::onPurchased)},
                                   {"onPackage", menu_selector(CurrencyShopTableItem::onPackage)},
                                   {"onMonthly", menu_selector(CurrencyShopTableItem::onMonthly)}});
}

void CurrencyShopTableItem::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The difference between badge and label as laid out is the margin to keep around any later
    // text: a badge of 120 around a label of 80 gives 40, which updateItem adds to the width of
    // each new text.
    if (m_lblEventTime && m_spEventTimeBg) {
        m_eventTimeMargin = m_spEventTimeBg->getPreferredSize().width - m_lblEventTime->getContentSize().width;
    }
    // Keeps the highlight still after loading; refreshPackage starts it after the cell's own
    // delay.
    if (m_ccbPackageLight) m_ccbPackageLight->stopAllActions();
}

engine::Rect CurrencyShopTableItem::getItemRect() const {
    // The purchase button stands for the whole cell: the table takes this size as its cell size.
    // Without the button the rectangle is empty.
    if (!m_btnPurchase) return engine::Rect();
    return engine::Rect(m_btnPurchase->getPosition(), m_btnPurchase->getContentSize());
}

// --- drawing -------------------------------------------------------------------------------------------------

void CurrencyShopTableItem::setItemInfo(int itemId, int index) {
    // Only stores the values; nothing is drawn until refresh. The index serves to choose the
    // highlight's delay, not to find the entry.
    m_itemId = itemId;
    m_hasItem = true;
    m_index = index;
}

const CurrencyShopItem* CurrencyShopTableItem::getItemInfo() const { return m_hasItem ? entryOf(m_itemId) : nullptr; }

std::string CurrencyShopTableItem::storePriceText(const CurrencyShopItem& item) {
    const double price = item.storePrice;
    // A whole price is written without decimals and any other with two: 5.0 takes the first form,
    // 4.99 the second.
    const bool whole = std::floor(price) == price;
    return item.storeCurrencySign + " " +
           (whole ? make_string::formatNumber(static_cast<int64_t>(price)) : make_string::formatNumberWithPrecision(price, 2));
}

CurrencyShopTableItem::EventState CurrencyShopTableItem::eventStateOf(const CurrencyShopItem& item, int64_t now) {
    // The start belongs to the offer and the end does not: with start 100 and end 200, 99 is not
    // started, 100 and 199 are running, and 200 is ended. An entry that is no event has no state,
    // whatever its times.
    if (!item.is_event) return EVENT_NONE;
    if (now < item.start_time) return EVENT_NOT_STARTED;
    return now < item.end_time ? EVENT_RUNNING : EVENT_ENDED;
}

void CurrencyShopTableItem::refresh() {
    // Done before the lookup, so the button returns to its scale even when the entry is gone.
    if (m_btnPurchase) m_btnPurchase->revertScale();
    const CurrencyShopItem* item = getItemInfo();
    if (!item) return;
    const int64_t now = serverNow();
    const CURRENCY_TYPE currency = shop()->getCurrencyType();
    if (!item->timeline.empty()) runTimeline(item->timeline);
    refreshAmounts(*item, currency);
    refreshPackage(*item, now);
    if (m_ccbEventTag) m_ccbEventTag->runAnimation(item->tag_category);
    // Has to be set before updateItem below, which writes the time only in the running state.
    m_eventState = eventStateOf(*item, now);
    const bool timeShown = m_eventState == EVENT_RUNNING && item->is_purchase_period;
    CommonUtil::setVisible(m_nodeEventTime, timeShown);
    if (timeShown) updateItem();
    CommonUtil::setVisible(m_ccbBenefitFirst, item->shopCategoryType == CurrencyShopItem::FIRST);
    CommonUtil::setVisible(m_ccbBenefitAgain, item->shopCategoryType == CurrencyShopItem::AGAIN);
}

void CurrencyShopTableItem::refreshAmounts(const CurrencyShopItem& item, CURRENCY_TYPE currency) {
    const bool gems = currency == CURRENCY_GEM;
    // Gem entries carry their amounts in the gem fields, the others in the reward fields. With 500
    // paid and 50 free the count reads 550, and the bonus line gets 500 and 50 separately.
    const int base = gems ? item.paid_gem : item.paid_reward;
    const int bonus = gems ? item.free_gem : item.free_reward;
    if (gems) {
        CommonUtil::setString(m_lblPrice, storePriceText(item));
        // A store price of zero means that the store's details have not come, so the label is
        // hidden rather than showing a price of nothing.
        CommonUtil::setVisible(m_lblPrice, item.storePrice > 0.0);
    } else {
        // the whole gem price, free and paid parts, is what the purchase takes
        CommonUtil::setString(m_lblPrice, make_string::formatNumber(item.gemPrice()));
        CommonUtil::setVisible(m_lblPrice, item.gemPrice() > 0);
    }
    // One operand is widened first, so that the sum is made in 64 bits and cannot overflow an int.
    CommonUtil::setString(m_lblCount, make_string::formatNumber(int64_t{base} + bonus));
    // The bonus line needs a bonus of at least 1, and an entry of category PACKAGE goes without it
    // even then.
    const bool bonusShown = bonus >= 1 && item.shopCategoryType != CurrencyShopItem::PACKAGE;
    if (bonusShown) CommonUtil::setString(m_lblBonusDesc, make_string::format(STR::getUIText("SHOP_GOODS_DETAIL"), base, bonus));
    CommonUtil::setVisible(m_lblBonusDesc, bonusShown);
    CommonUtil::setVisible(m_lblBonusDesc2, false);
    CommonUtil::setVisible(m_lBonusDesc2Line, false);
}

void CurrencyShopTableItem::refreshPackage(const CurrencyShopItem& item, int64_t now) {
    const bool daily = item.shopCategoryType == CurrencyShopItem::DAILY_PACKAGE;
    const bool package = item.isPackage();
    if (package) {
        CommonUtil::setTexture(m_iconPackage, item.iconFile);
        CommonUtil::setString(m_lblPackage, STR::getUIText("SHOP_DETAIL"));
        if (m_ccbPackageLight) {
            // The three delays repeat along the row, so index 4 takes the second one. The check
            // for a negative index matters because -1 % 3 is -1 in C++, which would read before
            // the array.
            const float delay = m_index < 0 ? 0.f : kHighlightDelays[m_index % 3];
            CurrencyShopPackageEffect* light = m_ccbPackageLight;
            // Drops a highlight still waiting from an earlier refresh, so that repeated redraws do
            // not pile up. The action runs on the light itself, so the pointer it captures is not
            // used after the light has gone.
            light->stopAllActions();
            light->runAction(engine::Sequence::create(
                {engine::DelayTime::create(delay), engine::CallFunc::create([light] { light->runAnimation(); })}));
        }
    }
    // A daily package with a user_count above 0 swaps the package node for the monthly one, which
    // shows the benefit and the time left. The two nodes are never visible together.
    const bool bought = daily && item.user_count > 0;
    CommonUtil::setVisible(m_nodePackage, package && !bought);
    CommonUtil::setVisible(m_nodeMonthly, bought);
    if (!bought) return;
    CommonUtil::setString(m_lbMonthly, STR::getUIText("DAILY_PACKAGE_BENEFIT_APPLY"));
    const int64_t left = item.end_time - now;
    if (left > 0) CommonUtil::setString(m_lblMonthlyTimer, TimeUtil::toLimitString(static_cast<int>(left), true));
}

void CurrencyShopTableItem::updateItem() {
    const CurrencyShopItem* item = getItemInfo();
    // Entries without a purchase period have no time to follow, so the tick leaves them alone.
    if (!item || !item->is_purchase_period) return;
    const int64_t now = serverNow();
    StageInterface* stage = StageInterface::instance();
    // The recorded state is compared with the clock, and that is how the moment of change is
    // noticed. The state itself changes only in refresh, so the request is repeated at each tick
    // until the cell is redrawn or the tick is held back.
    if (m_eventState == EVENT_NOT_STARTED) {
        if (item->start_time < now && stage) stage->refreshCurrencyShopInfo();
        return;
    }
    if (m_eventState != EVENT_RUNNING) return;
    const int64_t left = item->end_time - now;
    // The offer ran out after the last refresh: new lists are asked for, and the label keeps its
    // last text until then.
    if (left <= 0) {
        if (stage) stage->refreshCurrencyShopInfo();
        return;
    }
    const std::string text = TimeUtil::toLimitString(static_cast<int>(left), true);
    // The tick can come more often than the text changes; an equal text skips the new layout of
    // the badge.
    if (!m_lblEventTime || m_lblEventTime->getString() == text) return;
    CommonUtil::setString(m_lblEventTime, text);
    if (m_spEventTimeBg) {
        // Measured after the new text is set, so the badge fits that text. With a margin of 40, a
        // label 90 wide asks for 130, and the minimum width applies when it is larger.
        const float width = std::max(m_lblEventTime->getContentSize().width + m_eventTimeMargin, kTimeBadgeMinWidth);
        m_spEventTimeBg->setPreferredSize(engine::Size(width, m_spEventTimeBg->getPreferredSize().height));
    }
    m_lblEventTime->forceContentDirty();
}

// --- buying --------------------------------------------------------------------------------------------------

void CurrencyShopTableItem::onPurchased(engine::Ref*) {
    if (m_hasItem) purchase(m_itemId);
}

void CurrencyShopTableItem::purchase(int itemId) {
    const CurrencyShopItem* item = entryOf(itemId);
    if (!item) return;
    const CURRENCY_TYPE currency = shop()->getCurrencyType();
    // Gem and package tabs both have gem as their currency; their entries are paid for in the
    // store, so no gem balance is checked.
    if (currency == CURRENCY_GEM) {
        doPurchase(itemId);
        return;
    }
    const int gems = InventoryMgr::instance()->getCurrency(CURRENCY_GEM);
    // A balance equal to the price is enough. With a price of 300 and 250 gems the other branch
    // reports 50 missing, so the number passed on is above zero.
    if (item->gemPrice() <= gems) {
        showConfirmMsgBox(*item, currency);
    } else {
        showNeedCurrencyMsgBox(item->gemPrice() - gems);
    }
}

void CurrencyShopTableItem::showConfirmMsgBox(const CurrencyShopItem& item, CURRENCY_TYPE currency) {
    const char* key = currency == CURRENCY_COIN ? "SHOP_COIN_CONFIRM" : currency == CURRENCY_CANDY ? "SHOP_CANDY_CONFIRM" : nullptr;
    if (!key) {
        GAME_FAILED_CHECK("invalid currency type.");
        return;
    }
    // The order of the arguments is fixed by the text: the total with the bonus, the bonus alone,
    // then the gem price. An entry of 1000 paid and 200 free for 30 gems passes 1200, 200 and 30.
    const std::string text = make_string::format(STR::getUIText(key), item.paid_reward + item.free_reward, item.free_reward,
                                                 item.gemPrice());
    MsgBox* box = CurrencyShopMessage::open(text, MsgBox::TYPE_OK_CANCEL_CAUTION, STR::getUIText("OK_ESSENTIAL_MESSAGE"));
    // The callback keeps the id, not the entry: the list may be rebuilt while the box is open, and
    // doPurchase then looks the entry up again or does nothing.
    const int itemId = shop()->idOf(item);
    if (box) box->setSelector(engine::CallFunc::create([itemId] { doPurchase(itemId); }), nullptr);
}

void CurrencyShopTableItem::showNeedCurrencyMsgBox(int missingGems) {
    MsgBox* box = CurrencyShopMessage::open(make_string::format(STR::getUIText("GEM_LACK_POPUP"), missingGems), MsgBox::TYPE_OK_CANCEL);
    // The callback captures nothing and openShop is static, so it works even if the cell that led
    // here has gone.
    if (box) box->setSelector(engine::CallFunc::create([] { openShop(CURRENCY_GEM); }), nullptr);
}

void CurrencyShopTableItem::openShop(CURRENCY_TYPE currency) {
    if (StageInterface* stage = StageInterface::instance()) stage->openCurrencyShopUI(currency);
}

void CurrencyShopTableItem::doPurchase(int itemId) {
    const CurrencyShopItem* item = entryOf(itemId);
    if (!item) return;
    const CURRENCY_TYPE currency = shop()->getCurrencyType();
    CurrencyPurchaseInfo buying;
    // Taken by value and handed over before any request is sent, so that an answer finds the
    // purchase in place and a rebuilt list cannot change it.
    buying.item = *item;
    buying.active = true;
    shop()->setPurchaseInfo(buying);
    // The category PACKAGE goes to the store even when the current currency is not gem.
    if (currency == CURRENCY_GEM || item->shopCategoryType == CurrencyShopItem::PACKAGE) {
        // without the store's details, or a purchase the store bridge cannot start, nothing waits
        if (item->storePrice <= 0.0 || !PurchaseManager::instance()->reqPurchase(item->product_id)) {
            showFailure();
            return;
        }
    } else if (currency == CURRENCY_COIN || currency == CURRENCY_CANDY) {
        // The request takes a list of shop ids; one tap buys one entry, so the list holds a single
        // id.
        std::vector<int> shopIds{item->shop_id};
        if (currency == CURRENCY_COIN) {
            Comm::instance()->coinShopBuyCost(shopIds);
        } else {
            Comm::instance()->candyShopBuyCost(shopIds);
        }
    } else {
        GAME_FAILED_CHECK("invalid item type.");
        return;
    }
    // Reached only after a request was handed on; the failing branches return earlier, so the
    // loading display does not appear with nothing to wait for.
    if (StageInterface* stage = StageInterface::instance()) stage->showPacketLoading(false, true);
}

// --- package details -------------------------------------------------------------------------------------------

void CurrencyShopTableItem::onPackage(engine::Ref*) { openPackagePopup(false); }

// This button belongs to the node shown for a daily package already bought, so the popup opens
// without its price row.
void CurrencyShopTableItem::onMonthly(engine::Ref*) { openPackagePopup(true); }

void CurrencyShopTableItem::openPackagePopup(bool hidePrice) {
    if (!m_hasItem) return;
    // The popup is put on the town's stage; without that stage nothing is created.
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    CurrencyShopPackagePopup* popup = CurrencyShopPackagePopup::createByCCB();
    if (!popup) return;
    popup->setName(CurrencyShopPackagePopup::NAME);
    stage->addScreen(popup, ZLayer::kCurrencyShop);
    popup->open();
    // The popup gets the id by value and does not depend on this cell afterwards, which the table
    // may give to another entry.
    popup->setItemInfo(m_itemId, hidePrice);
}
