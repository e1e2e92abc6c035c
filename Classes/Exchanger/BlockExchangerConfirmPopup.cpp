/*
 * Confirms a block combine and carries it out. setBlockInfo fills the display and remembers the
 * target row and count; onOk hands these to combine, which checks the balance, deducts the price,
 * tracks the spend, sends the request and advances the mission. The price is worked out afresh
 * from the remembered row, not read back from the label.
 */
#include "Exchanger/BlockExchangerConfirmPopup.h"

#include <cstdint>

#include "Adjust/TDManager.h"
#include "Data/BlockAssemblyInfo.h"
#include "Data/InventoryMgr.h"
#include "Data/MissionInfo.h"
#include "Exchanger/ExchangerDataManager.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Mission/MissionMgr.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

BlockExchangerConfirmPopup* BlockExchangerConfirmPopup::createByCCB() {
    return LayoutScreen::read<BlockExchangerConfirmPopup, BlockExchangerConfirmPopupLoader>();
}

bool BlockExchangerConfirmPopup::open() {
    // A failed base open ends here, before the timeline plays.
    if (!UILayerModal::open()) return false;
    runTimeline("open");
    return true;
}

void BlockExchangerConfirmPopup::setBlockInfo(const BlockAssemblyInfo* source, const BlockAssemblyInfo* target,
                                              int count) {
    // With a row missing nothing changes. On a fresh popup _target then stays null, and OK only
    // closes it.
    if (!source || !target) return;
    // Icon and title show the source block, while currency and price come from the target's row.
    CommonUtil::setTexture(_icon, IconUtil::getToyBlockImageFromType(source->color, source->blockLevel, true));
    CommonUtil::setTexture(_currencyIcon, IconUtil::getTypeForCurreny(target->combineCurrency, false, false));
    // Widened before multiplying: 50000 pieces at 50000 each make 2500000000, more than a 32-bit
    // int holds.
    CommonUtil::setString(_currencyValue, make_string::formatNumber(int64_t{count} * target->combineCurrencyValue));
    CommonUtil::setString(_formula, make_string::format("x %d", count));
    CommonUtil::setString(_title, STR::getItemNameText(source->blockId));
    _count = count;
    // Only the pointer is kept, so the row has to live until OK is pressed.
    _target = target;
}

// Needs a target; onOk checks for one before calling.
void BlockExchangerConfirmPopup::combine() {
    const CURRENCY_TYPE currency = _target->combineCurrency;
    const int64_t total = int64_t{_target->combineCurrencyValue} * _count;
    InventoryMgr* inventory = InventoryMgr::instance();
    // What cannot be paid here is not sent: the server would refuse it and the game restart.
    if (total < 0 || inventory->getCurrency(currency) < total) {
        GameLog::error("BlockExchangerConfirmPopup: the combine's %lld of currency %d cannot be paid.",
                       static_cast<long long>(total), static_cast<int>(currency));
        return;
    }
    // The cast loses nothing, as the total lies between 0 and the balance.
    const int spent = static_cast<int>(total);
    // Deducted before the log and the tracking, because both report the balance that remains.
    inventory->addCurrency(currency, -spent, 0);
    GameLog::info("BlockExchangerConfirmPopup: %d of block %d paid with %d of currency %d, %d left", _count,
                  _target->blockId, spent, static_cast<int>(currency), inventory->getCurrency(currency));
    TDManager::instance()->trackResourceChange(
        TDManager::RESOURCE_COST, TDManager::REASON_BLOCK_COMBINATION,
        {{CommonUtil::replaceCurrencyType2Str(currency), spent, inventory->getCurrency(currency)}});
    ExchangerDataManager::instance()->reqBlockCombine(_target->blockId, _count);
    // One step per confirmed combine, whatever its count.
    MissionMgr::instance()->onUpdateMission(MissionInfo::COMBINE_BLOCK_GAME_CENTER_COUNT, 1, 0, false);
}

void BlockExchangerConfirmPopup::onOk(engine::Ref*) {
    if (ExchangerDataManager::checkInstance() && _target) combine();
    // Runs whether or not anything was paid; without a town stage there is no HUD to refresh.
    if (StageTown* stage = StageTown::instance()) stage->refreshHUD(false);
    close();
}

void BlockExchangerConfirmPopup::onCancel(engine::Ref*) { close(); }

// The first matching name ends the search, and names not bound here go on to the modal base.
bool BlockExchangerConfirmPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                           engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "icon", _icon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "title", _title)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "desc", _desc)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "currency_icon", _currencyIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "currency_value", _currencyValue)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "formula", _formula)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler BlockExchangerConfirmPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                  const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onOk", menu_selector(BlockExchangerConfirmPopup::onOk)},
                                   {"onCancel", menu_selector(BlockExchangerConfirmPopup::onCancel)}});
}

// Sets the fixed question only; the texts that depend on the block wait for setBlockInfo.
void BlockExchangerConfirmPopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    CommonUtil::setString(_desc, STR::getUIText("BLOCK_GAME_CENTER_EXCHANGE_COMBINE_CHECK"));
}
