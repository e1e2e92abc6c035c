/*
 * Keeps the block and offer lists that the exchanger screens read, and carries block actions to
 * Comm and back. loadExchangerInfos fills both lists with pointers into the static data, and the
 * getters filter them by colour. A req method sends; the res method of the same name writes the
 * answer's counts into the inventory and, for a combine or an exchange, then calls the registered
 * screen if there is one. Block ids double as item ids in the inventory.
 */
#include "Exchanger/ExchangerDataManager.h"

#include <algorithm>

#include "Comm/Comm.h"
#include "Data/BlockAssemblyInfo.h"
#include "Data/BlockExchangeInfo.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbToy.h"
#include "Frame/SafeJson.h"
#include "Town/StageInterface.h"
#include "Util/TimeUtil.h"

namespace {

void showWaitLayer() {
    if (StageInterface* stage = StageInterface::instance()) stage->showPacketLoading(false, true);
}

void hideWaitLayer() {
    if (StageInterface* stage = StageInterface::instance()) stage->hidePacketLoading();
}

void setCount(int itemId, int count) { InventoryMgr::instance()->setItemCount(itemId, count, TimeUtil::nowInMillisecond()); }

void applyBlockCounts(const Json::Value& entry) {
    for (const Json::Value& block : SafeJson::member(entry, "inventory_block_item_list"))
        setCount(SafeJson::getInt(block, "block_id"), SafeJson::getInt(block, "block_own_count"));
}

}  // namespace

void ExchangerDataManager::loadExchangerInfos() {
    // Cleared first so that a second load does not list rows twice. The pointers hold only while
    // the static rows stay where they are.
    _assemblyInfos.clear();
    _exchangeInfos.clear();
    const DataMgr* data = DataMgr::instance();
    for (const BlockAssemblyInfo& block : data->getBlockAssemblyInfos()) _assemblyInfos.push_back(&block);
    for (const BlockExchangeInfo& offer : data->getBlockExchangeInfos()) {
        if (offer.isVisible) _exchangeInfos.push_back(&offer);
    }
}

std::vector<const BlockAssemblyInfo*> ExchangerDataManager::getBlockAssemblyInfo(COLOR_TYPE color) const {
    std::vector<const BlockAssemblyInfo*> blocks;
    std::copy_if(_assemblyInfos.begin(), _assemblyInfos.end(), std::back_inserter(blocks),
                 [color](const BlockAssemblyInfo* block) { return block->color == color; });
    return blocks;
}

std::vector<const BlockExchangeInfo*> ExchangerDataManager::getBlockExchangeInfo(COLOR_TYPE color) const {
    // The unfiltered list also keeps offers whose item links no toy; the loop below drops those.
    if (color == COLOR_ALL) return _exchangeInfos;
    std::vector<const BlockExchangeInfo*> offers;
    for (const BlockExchangeInfo* offer : _exchangeInfos) {
        const TbToy* toy = DataMgr::instance()->getTbToyLinkItemId(offer->itemId);
        if (!toy) continue;
        for (COLOR_TYPE toyColor : toy->getColors()) {
            if (toyColor == color) offers.push_back(offer);
        }
    }
    return offers;
}

int ExchangerDataManager::getBlockOwnCount(int blockId) const { return InventoryMgr::instance()->getItemCount(blockId); }

// An offer needing 3 of one block and 2 of another fails with 3 and 1 held, since 1 >= 2 is false.
// An offer without requirements counts as payable.
bool ExchangerDataManager::isPossibleExchange(int itemId) const {
    return std::any_of(_exchangeInfos.begin(), _exchangeInfos.end(), [this, itemId](const BlockExchangeInfo* offer) {
        return offer->itemId == itemId &&
               std::all_of(offer->requirements.begin(), offer->requirements.end(),
                           [this](const BlockExchangeInfo::Requirement& need) {
                               return getBlockOwnCount(need.blockId) >= need.count;
                           });
    });
}

void ExchangerDataManager::reqBlockInventoryGet() { Comm::instance()->tbBlockInventoryGet(); }

void ExchangerDataManager::reqBlockCombine(int blockId, int count) {
    // Remembered because resBlockCombine takes the made block from here, not from the answer. A
    // later request overwrites it.
    _lastCombineBlockId = blockId;
    Comm::instance()->tbBlockCombine(blockId, count);
    showWaitLayer();
}

void ExchangerDataManager::reqBlockExchange(int itemId) {
    Comm::instance()->tbBlockExchange(itemId);
    showWaitLayer();
}

void ExchangerDataManager::resBlockInventoryGet(const Json::Value& data) {
    for (const Json::Value& entry : SafeJson::member(data, "result_list")) applyBlockCounts(entry);
}

void ExchangerDataManager::resBlockCombine(const Json::Value& data) {
    // Counts go in before the screen is called, so it reads the new ones through getBlockOwnCount.
    // An id without an assembly row skips the call, but the wait layer still comes down.
    for (const Json::Value& entry : SafeJson::member(data, "result_list")) applyBlockCounts(entry);
    const BlockAssemblyInfo* made = DataMgr::instance()->getBlockAssemblyInfo(_lastCombineBlockId);
    if (_blockExchangerUI && made) _blockExchangerUI->resCombine(made->blockId, made->blockLevel);
    hideWaitLayer();
}

void ExchangerDataManager::resBlockExchange(const Json::Value& data) {
    // With several entries the popup gets the last one's item: 11 then 12 shows 12. An empty list
    // leaves 0.
    int lastItemId = 0;
    for (const Json::Value& entry : SafeJson::member(data, "result_list")) {
        lastItemId = SafeJson::getInt(entry, "item_id");
        setCount(lastItemId, SafeJson::getInt(entry, "item_own_count"));
        applyBlockCounts(entry);
    }
    if (_toyExchangerUI) _toyExchangerUI->showCompletePopup(lastItemId);
    hideWaitLayer();
}
