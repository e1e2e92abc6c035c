/*
 * Shows what opening a plot costs and carries out the payment. createByCCB() reads the layout;
 * setExpandPrices() compares the price with the inventory and leaves its findings in the shortage
 * flags and m_insufficientCurrency. open() and mapExpanded() work from these, so setExpandPrices()
 * must run before both. Payment has two phases: the sum needed of each currency is checked first,
 * and only then is anything taken and reported. While visible, the panel also adapts a part of
 * itself to the map's zoom each frame.
 */
#include "TownObject/MapExpandUI.h"

#include <algorithm>
#include <string>

#include "Adjust/TDManager.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Data/TbSocialRecords.h"
#include "Frame/GameLog.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "TownObject/ExpandItemDrop.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/NodeSortInfo.h"
#include "UI/NodeSortUtil.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr int kCountShownUpTo = 999;

// The layout's own space between two neighbours of the row, on the row's axis.
float gapBetween(engine::Node* first, engine::Node* second) {
    if (!first || !second) return 0.f;
    const NodeSortInfo row(NodeSortDir::Right);
    // With the first node at 10, 20 wide and anchored at 0.5, its end is 20; a second at 40, 10
    // wide and anchored at 0.5, starts at 35, so the gap is 15.
    const float firstEnd = row.positionOf(first) + row.extentOf(first) * (1.f - row.anchorOf(first));
    const float secondStart = row.positionOf(second) - row.extentOf(second) * row.anchorOf(second);
    return secondStart - firstEnd;
}

void addTo(std::vector<MapExpandUI::CurrencyAmount>& sums, CURRENCY_TYPE currency, int amount) {
    // Keeps one entry per currency: 500 and then 40 of the same one become 540.
    for (MapExpandUI::CurrencyAmount& sum : sums) {
        if (sum.first != currency) continue;
        sum.second += amount;
        return;
    }
    sums.emplace_back(currency, amount);
}

}  // namespace

MapExpandUI* MapExpandUI::createByCCB() {
    auto* panel = LayoutFile::read<MapExpandUI>(
        kLayoutFile, {{"MapExpandUI", MapExpandUILoader::loader()}, {"ExpandItemEffect", ExpandItemDropLoader::loader()}});
    if (!panel) return nullptr;
    // The item effect is a sub-layout with timelines of its own, so its manager has to be handed
    // to it here.
    if (panel->m_itemEffect) panel->m_itemEffect->setAnimationManager(LayoutFile::animationManagerOf(panel->m_itemEffect));
    // Without this, update() would not run and the panel would not follow changes of the map's
    // zoom.
    panel->scheduleUpdate();
    return panel;
}

// --- layout ------------------------------------------------------------------------------------------------

bool MapExpandUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "item", m_item)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "count", m_count)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "count_disabled", m_countDisabled)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "count_total", m_countTotal)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "count_mid", m_countMid)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "item_effect", m_itemEffect)) return true;
    return false;
}

void MapExpandUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (!m_countMid) return;
    // Measured before the texts are set: showItemCounts() moves these labels, and the layout's own
    // spacing would be lost.
    m_middleX = m_countMid->getPositionX();
    m_gapBeforeMiddle = gapBetween(m_count, m_countMid);
    m_gapAfterMiddle = gapBetween(m_countMid, m_countTotal);
}

// --- showing -----------------------------------------------------------------------------------------------

void MapExpandUI::update(float dt) {
    Layer::update(dt);
    applyMapScale();
}

void MapExpandUI::applyMapScale() {
    if (!isVisible()) return;
    StageTown* stage = StageTown::instance();
    TownMapLayer* map = stage ? stage->getTownMapLayer() : nullptr;
    engine::Node* zoomFree = getChildByTag(kZoomFreeTag);
    if (!map || !zoomFree) return;
    // Grows as the map shrinks: map scale 0.5 gives 2, 0.25 gives 2.5, and from 1 upwards it stays
    // at 1.
    zoomFree->setScale(3.f - std::min(2.f, 2.f * map->getMapScale()));
}

void MapExpandUI::setExpandPrices(MapObject* plot) {
    m_insufficientCurrency.clear();
    m_mapObject = plot;
    // Stays null when the level is short or no price is found, and mapExpanded() then refuses.
    m_price = nullptr;
    if (!plot || !plot->getTbObject()) {
        GAME_FAILED_CHECK("MapExpand object is nullptr.");
        return;
    }
    const TbObject* record = plot->getTbObject();
    InventoryMgr* inventory = InventoryMgr::instance();
    if (inventory->getLevel() < record->getUnlockLevel()) {
        m_levelShort = true;
        return;
    }
    m_levelShort = false;
    m_price = DataMgr::instance()->getMapExpandPriceInfo(record->getId());
    if (!m_price) {
        GAME_FAILED_CHECK(make_string::format("MapExpand ID : %d price info is null", record->getId()).c_str());
        return;
    }
    m_currencyShort = false;
    m_itemsShort = false;
    for (const MapExpandPrice::Price& line : m_price->prices) {
        if (line.type == MapExpandPrice::Price::kCurrency) {
            m_currencyType = static_cast<CURRENCY_TYPE>(line.typeId);
            m_currencyNecessary = line.value;
            m_currencyShort = inventory->getCurrency(m_currencyType) < m_currencyNecessary;
        } else if (line.type == MapExpandPrice::Price::kItem) {
            m_itemsOwned = inventory->getItemCount(line.typeId);
            m_itemsNecessary = line.value;
            if (m_itemsOwned < m_itemsNecessary) {
                m_itemsShort = true;
                if (const TbItem* item = DataMgr::instance()->getTbItem(line.typeId)) {
                    // Prices the missing items in the item's own currency: 3 owned of 5 at 20
                    // apiece adds 40.
                    m_insufficientCurrency.emplace_back(static_cast<CURRENCY_TYPE>(item->getCurrencyTypeId()),
                                                        item->getCurrencyValue() * (m_itemsNecessary - m_itemsOwned));
                }
            }
            showItemCounts();
        } else {
            GAME_FAILED_CHECK("Unknown price type.");
        }
    }
    // Reported but not rejected: the fields have room for one currency line and one item line, and
    // the lines have been read by now.
    if (m_price->prices.size() != 2) GAME_FAILED_CHECK("Unsupported price type.");
}

void MapExpandUI::showItemCounts() {
    // 999 is still written out; 1000 becomes "x999+".
    const std::string owned = m_itemsOwned > kCountShownUpTo ? "x999+" : std::to_string(m_itemsOwned);
    if (m_count) m_count->setString(owned);
    if (m_countDisabled) m_countDisabled->setString(owned);
    if (m_countTotal) m_countTotal->setString(std::to_string(m_itemsNecessary));
    NodeSortInfo row(NodeSortDir::Right);
    // One of the two owned labels joins the row, chosen by the same test that picks the timeline
    // in open().
    row.addNodeWithGap(m_itemsShort || m_levelShort ? m_countDisabled : m_count, m_gapBeforeMiddle);
    row.addNodeWithGap(m_countMid, m_gapAfterMiddle);
    row.addNodeWithGap(m_countTotal, 0.f);
    NodeSortUtil::nodeSortToCenterWithGap(m_middleX, row);
}

void MapExpandUI::open() {
    if (m_itemEffect) m_itemEffect->setVisible(!m_levelShort);
    // A shortage of currency alone keeps the basic timeline; mapExpanded() answers it by offering
    // the missing amount.
    runTimeline(m_itemsShort || m_levelShort ? kDisableTimeline : kBasicTimeline);
}

// --- purchase ----------------------------------------------------------------------------------------------

bool MapExpandUI::mapExpanded() {
    if (!m_mapObject || !m_mapObject->getTbObject()) {
        GAME_FAILED_CHECK("m_mapObject is nullptr.");
        return false;
    }
    if (!m_price) return false;
    InventoryMgr* inventory = InventoryMgr::instance();
    StageTown* stage = StageTown::instance();

    // One currency may pay both the price and the missing items: each is checked against its whole sum
    // before anything is taken.
    std::vector<CurrencyAmount> needed;
    for (const MapExpandPrice::Price& line : m_price->prices) {
        if (line.type == MapExpandPrice::Price::kCurrency) addTo(needed, static_cast<CURRENCY_TYPE>(line.typeId), line.value);
    }
    if (m_itemsShort) {
        for (const CurrencyAmount& cost : m_insufficientCurrency) addTo(needed, cost.first, cost.second);
    }
    for (const CurrencyAmount& need : needed) {
        // With 540 needed and 520 owned the shortfall is 20: the purchase screen opens for 20 and
        // nothing has been paid. The balance is read anew on each try, so a later confirmation can
        // pass once it is topped up.
        const int shortfall = need.second - inventory->getCurrency(need.first);
        if (shortfall <= 0) continue;
        if (stage) stage->openBuyCurrencyUI(need.first, shortfall);
        return false;
    }

    std::vector<TDManager::ResourceChangeInfo> spent;
    // Records the balance left after the payment, so addCurrency() has to come first.
    auto pay = [&](CURRENCY_TYPE currency, int amount) {
        inventory->addCurrency(currency, -amount, 0);
        spent.push_back({CommonUtil::replaceCurrencyType2Str(currency), amount, inventory->getCurrency(currency)});
    };
    auto useItems = [&](int itemId, int count) {
        inventory->decreaseItemCount(itemId, count);
        // An item without a record is still used up but left out of the tracked changes.
        if (const TbItem* item = DataMgr::instance()->getTbItem(itemId))
            spent.push_back({item->getName(), count, inventory->getItemCount(itemId)});
    };
    const Comm::ObjectPairList objects{{m_mapObject->getClientActionId(), m_mapObject->getTbObject()->getId()}};
    // Missing items are bought first; then only the owned ones are used.
    if (m_itemsShort) {
        for (const CurrencyAmount& cost : m_insufficientCurrency) pay(cost.first, cost.second);
    }
    for (const MapExpandPrice::Price& line : m_price->prices) {
        if (line.type == MapExpandPrice::Price::kCurrency) {
            pay(static_cast<CURRENCY_TYPE>(line.typeId), line.value);
        } else if (line.type == MapExpandPrice::Price::kItem) {
            // With 3 owned of 5, the 3 are used and the 2 paid for in currency are not added to
            // the inventory here. With none owned there is nothing to take.
            const int used = m_itemsShort ? m_itemsOwned : line.value;
            if (used > 0) useItems(line.typeId, used);
        } else {
            GAME_FAILED_CHECK("unknown expand price type");
        }
    }
    // Which request is sent depends on whether missing items were paid for in currency.
    if (m_itemsShort) {
        Comm::instance()->tbObjectDeleteCost(objects);
    } else {
        Comm::instance()->tbObjectDelete(objects);
    }
    if (!spent.empty()) {
        TDManager::instance()->trackResourceChange(TDManager::RESOURCE_COST, TDManager::REASON_LAND_EXPANSION, spent);
    }
    // Comes after the payments, so the HUD is refreshed with the new balances in place.
    if (stage) stage->refreshHUD(false);
    return true;
}
