/*
 * Draws one candy product and starts its purchase. setItemInfo stores the product and the screen,
 * then refresh draws lock, price, amount and time from the product, the current factory's level
 * and the mode held by the manager. A press on the buy button checks the currency and the balance,
 * then either opens the currency shop for the missing amount or passes the order to the screen.
 * The balance is not changed here.
 */
#include "CandyFactory/CandyFactoryTableItem.h"

#include "Adjust/AdjustCaller.h"
#include "Building/Building.h"
#include "CandyFactory/CandyFactoryUI.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbObject.h"
#include "Data/TbTownRecords.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/JellButton.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

// The attribution game event of a candy order.
constexpr int kCandyOrderGameEvent = 7;

// Only coin and gem prices can be paid; any other currency is no price the item can take.
CURRENCY_TYPE currencyOf(const CandyFactoryDataManager::CurrencyInfo& price) {
    if (price.name == "COIN") return CURRENCY_COIN;
    if (price.name == "GEM") return CURRENCY_GEM;
    return CURRENCY_NONE;
}

}  // namespace

CandyFactoryTableItem* CandyFactoryTableItem::createByCCB() {
    auto* item = LayoutFile::read<CandyFactoryTableItem>(
        kLayoutFile,
        {{"CandyFactoryTableItem", CandyFactoryTableItemLoader::loader()}});
    if (!item) GAME_FAILED_CHECK("Failed to load candy_factory_item.");
    return item;
}

bool CandyFactoryTableItem::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (UI_BIND_MEMBER(target, name, node, "spObjectImage", m_spObjectImage)) return true;
    if (UI_BIND_MEMBER(target, name, node, "txObjectName", m_txObjectName)) return true;
    if (UI_BIND_MEMBER(target, name, node, "txProductCapacity", m_txProductCapacity)) return true;
    if (UI_BIND_MEMBER(target, name, node, "txTimer", m_txTimer)) return true;
    if (UI_BIND_MEMBER(target, name, node, "spProductCnt", m_spProductCnt)) return true;
    if (UI_BIND_MEMBER(target, name, node, "txProductCnt", m_txProductCnt)) return true;
    if (UI_BIND_MEMBER(target, name, node, "txPrice", m_txPrice)) return true;
    if (UI_BIND_MEMBER(target, name, node, "spBtn", m_spBtn)) return true;
    if (UI_BIND_MEMBER(target, name, node, "spPriceIcon", m_spPriceIcon)) return true;
    if (UI_BIND_MEMBER(target, name, node, "txLockLv", m_txLockLv)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btnBuy", m_btnBuy)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btn_bg", m_btnBg)) return true;
    return false;
}

engine::SEL_MenuHandler CandyFactoryTableItem::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) {
    return UI_BIND_MENU_SELECTORS(target, name, {{"onPurchased", menu_selector(CandyFactoryTableItem::onPurchased)}});
}

void CandyFactoryTableItem::setItemInfo(const CandyFactoryDataManager::BaseInfo* info, CandyFactoryUI* screen) {
    // Only the pointer is kept, so the manager's entry has to outlive its use here; a rebuilt
    // product list needs a new setItemInfo.
    m_info = info;
    m_screen = screen;
    m_bound = true;
    refresh();
}

void CandyFactoryTableItem::refresh() {
    // With any of these missing nothing is redrawn, and the item keeps whatever it showed before.
    if (!getAnimationManager() || !m_info || !m_info->product || !CandyFactoryDataManager::checkInstance()) return;
    CandyFactoryDataManager* manager = CandyFactoryDataManager::instance();
    auto* factory = dynamic_cast<Building*>(manager->getCurMapObject());
    if (!factory) return;
    const tbCandyProduct& product = *m_info->product;
    // The unlock level itself is enough: a product of level 3 is locked for a factory of level 2
    // and open at level 3.
    m_unlocked = factory->getLevel() >= product.unlockFactoryLevel;
    if (m_unlocked) {
        runTimeline("item_default");
    } else {
        runTimeline("item_lock");
        const TbObject* record = factory->getTbObject();
        // A factory without a table record still gets the level part of the text, with an empty
        // name before it.
        const std::string name = record ? record->getName() : std::string();
        CommonUtil::setString(m_txLockLv, make_string::format("%s LV.%d", name, product.unlockFactoryLevel));
    }
    if (m_btnBg) m_btnBg->setEnabled(m_unlocked);

    // These are the values for one factory; the batch modes below replace them with totals.
    int price = m_info->price.value;
    int candy = product.candyAmount;
    const int count = m_info->factoryCount;
    switch (manager->getCurUIType()) {
        case CandyFactoryDataManager::SINGLE:
        case CandyFactoryDataManager::UPGRADE_FROM_SINGLE:
            CommonUtil::setVisible(m_spProductCnt, false);
            CommonUtil::setVisible(m_txProductCnt, false);
            break;
        case CandyFactoryDataManager::BATCH:
        case CandyFactoryDataManager::UPGRADE_FROM_BATCH: {
            // With a price of 100, an amount of 50 and 4 factories this shows 400, and 200 candies
            // if makeable or 50 if not. The upgrade mode reached from batch shares the case, so a
            // locked page shows its prices by the same rule.
            price = m_info->price.value * count;
            // A makeable entry yields one batch per factory; otherwise one product's amount is shown.
            if (m_info->makeable) candy = count * product.candyAmount;
            // The count badge is left out for a locked product and for a count of zero.
            const bool showCount = count > 0 && m_unlocked;
            CommonUtil::setVisible(m_spProductCnt, showCount);
            CommonUtil::setVisible(m_txProductCnt, showCount);
            CommonUtil::setString(m_txProductCnt, "x" + make_string::formatNumber(count));
            break;
        }
        default:
            // An unknown mode is reported but still drawn, with the values for a single factory.
            GAME_FAILED_CHECK("undefined value.");
            break;
    }
    CommonUtil::setString(m_txObjectName, STR::getCandyNameText(m_info->productId));
    CommonUtil::setString(m_txPrice, make_string::formatNumber(price));
    CommonUtil::setString(m_txProductCapacity, make_string::formatNumber(candy));
    CommonUtil::setString(m_txTimer, TimeUtil::toString(static_cast<int>(product.getMakeTime())));
    CommonUtil::setTexture(m_spObjectImage, IconUtil::getObjectFromResourceCode(m_info->productCode, 0));
    // The lock is enforced by the disabled button; onPurchased does not test m_unlocked itself.
    if (m_btnBuy) m_btnBuy->setEnabled(m_unlocked);
}

void CandyFactoryTableItem::onPurchased(engine::Ref*) {
    if (!m_info || !m_screen || !m_bound || !CandyFactoryDataManager::checkInstance()) return;
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    const CURRENCY_TYPE currency = currencyOf(m_info->price);
    // Tested before the balance, so that a price in an unknown currency ends in the log and not in
    // a shop offer.
    if (currency == CURRENCY_NONE) {
        GameLog::error("candy product %d: price in \"%s\" cannot be paid", m_info->productId,
                       m_info->price.name.c_str());
        return;
    }
    int price = m_info->price.value;
    if (CandyFactoryDataManager::instance()->getCurUIType() == CandyFactoryDataManager::BATCH) {
        // The whole batch has to be affordable before it is ordered: 4 factories at 100 need 400.
        price = m_info->price.value * m_info->factoryCount;
    }
    const int held = InventoryMgr::instance()->getCurrency(currency);
    if (held < price) {
        // The shop is asked for the shortfall only: holding 250 against a price of 400 asks for
        // 150. No order is sent, and the player has to press buy again after topping up.
        stage->openBuyCurrencyUI(currency, price - held);
        m_screen->close();
        return;
    }
    m_screen->reqCandyPurchase(m_info, currency);
    // Sent once per order, whatever the number of factories, and without waiting for the server's
    // answer.
    AdjustCaller::Instance()->sendGameEvent(kCandyOrderGameEvent);
}

engine::Vec2 CandyFactoryTableItem::getBuyBtnPos() const {
    if (!m_spBtn || !m_spBtn->getParent()) return engine::Vec2::ZERO;
    // The sprite's position is relative to its parent, so it is the parent that converts it to
    // world space.
    return m_spBtn->getParent()->convertToWorldSpace(m_spBtn->getPosition());
}
