/*
 * Shows one colour's blocks as four slots and a panel that turns blocks of one slot into blocks of
 * the next. onColorType() loads the colour's rows and ends in selectedIdx(), which picks the
 * source and target rows and the count's bounds; refreshPrice() then draws everything that depends
 * on the count. The count buttons change only _combineCount and go through refreshPrice() again.
 * onCombine() hands the pair and the count to the confirm popup, and the answer comes back through
 * resCombine(), whose flight ends in endCombineAni() and a fresh drawing.
 */
#include "Exchanger/BlockExchangerUI.h"

#include <algorithm>
#include <string>

#include "Data/BlockAssemblyInfo.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Exchanger/BlockExchangerConfirmPopup.h"
#include "Exchanger/BlockExchangerMenu.h"
#include "Exchanger/BlockExchangerProgress.h"
#include "Exchanger/ExchangerTable.h"
#include "Exchanger/OrderCharacterUI.h"
#include "Frame/STR.h"
#include "Hud/StageTownMoneyHud.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "Util/make_string.h"
#include "engine/actions/Actions.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Sprite.h"

namespace {

// Both popups this screen opens, the confirm popup and the flight, are added at this order.
constexpr int kPopupZ = 999;
constexpr int kShownCountLimit = 10000;  // from here on a held count reads "9,999+"
constexpr float kSlotFlashSeconds = 0.8f;
const engine::Color4B kPossibleCountColor{254, 253, 135, 255};
const engine::Color4B kImpossibleCountColor{235, 255, 255, 255};
const engine::Color3B kSelectedCountColor{67, 67, 67};
const engine::Color3B kCountColor{255, 255, 255};

// Gives null instead of calling instance() when checkInstance() fails, so every caller has to test
// the result. The destructor depends on this too, as it may run when there is no manager.
ExchangerDataManager* exchanger() {
    return ExchangerDataManager::checkInstance() ? ExchangerDataManager::instance() : nullptr;
}

// A colour of fewer than four sizes fills that many slots; one of more fills the four.
int slotsFilled(const std::vector<const BlockAssemblyInfo*>& colorBlocks) {
    // std::min takes its arguments by reference; int{...} passes a copy, so the static constant
    // itself needs no address.
    return std::min(static_cast<int>(colorBlocks.size()), int{BlockExchangerUI::kSlots});
}

// 9999 still goes through formatNumber(); 10000 is the first count shown as "9,999+".
std::string heldText(int held) { return held < kShownCountLimit ? make_string::formatNumber(held) : "9,999+"; }

// `block` is read without a check, so only rows that exist may be passed.
void setBlockPicture(engine::Sprite* sprite, const BlockAssemblyInfo* block) {
    CommonUtil::setTexture(sprite, IconUtil::getToyBlockImageFromType(block->color, block->blockLevel, true));
}

// Does nothing without a stage or its money HUD, so the screen can open and close without either.
void showMoneyView(int view) {
    StageTown* stage = StageTown::instance();
    StageTownMoneyHud* hud = stage ? stage->getMoneyHud() : nullptr;
    if (!hud) return;
    hud->showView(view);
    hud->refresh(false);
}

}  // namespace

// The layout holds nodes of two further custom classes; the reader is given their loaders by class
// name.
BlockExchangerUI* BlockExchangerUI::createByCCB() {
    return LayoutScreen::read<BlockExchangerUI, BlockExchangerUILoader>(
        {{"ExchangerTable", ExchangerTableLoader::loader()}, {"OrderCharacterUI", OrderCharacterUILoader::loader()}});
}

bool BlockExchangerUI::init() {
    if (!UILayerModal::init()) return false;
    // Registered only once the base class is set up, so a failed init() leaves no link to this
    // screen behind.
    if (ExchangerDataManager* data = exchanger()) data->setBlockExchangerUILayer(this);
    return true;
}

// Clears the link only while it still points here. A newer screen may have registered in its
// init() before this one is destroyed, and its link must stay.
BlockExchangerUI::~BlockExchangerUI() {
    ExchangerDataManager* data = exchanger();
    if (data && data->getBlockExchangerUILayer() == this) data->setBlockExchangerUILayer(nullptr);
}

// --- open and close ----------------------------------------------------------------------------------------

bool BlockExchangerUI::open() {
    if (!UILayerModal::open()) return false;
    runTimeline("open");
    if (_tableLayer) {
        _tableLayer->setUILayer(this);
        _colorMenu = BlockExchangerMenu::createByCCB();
        // The tabs join the table layer before initialize() gives them this screen. _colorMenu
        // stays null until here, which is why openBlockId() tests it.
        if (_colorMenu) {
            _tableLayer->addChild(_colorMenu);
            _colorMenu->initialize(this);
        }
    }
    showMoneyView(StageTownMoneyHud::BLOCK_EXCHANGER);
    return true;
}

bool BlockExchangerUI::close() {
    // A close the base class refuses leaves the HUD's view alone. The call after it uses no member
    // of this screen.
    if (!UILayerModal::close()) return false;
    showMoneyView(StageTownMoneyHud::BLOCK_MAIN);
    return true;
}

void BlockExchangerUI::refresh() {
    // COLOR_ALL is the starting value and means that no colour has been drawn yet. Drawing again
    // also selects the slot again, which puts the count of its panel back to 1.
    if (_colorType != COLOR_ALL) onColorType(_colorType);
}

void BlockExchangerUI::openBlockId(int blockId) {
    const BlockAssemblyInfo* block = DataMgr::instance()->getBlockAssemblyInfo(blockId);
    ExchangerDataManager* data = exchanger();
    if (!data || !block) return;
    const std::vector<const BlockAssemblyInfo*> colorBlocks = data->getBlockAssemblyInfo(block->color);
    const int rows = slotsFilled(colorBlocks);
    // The slot is set before onColorType(), which ends by selecting _selectedSlot; set afterwards,
    // it would show only at the next drawing. A block beyond the fourth size leaves the slot as it
    // was.
    for (int slot = 0; slot < rows; ++slot) {
        if (colorBlocks[slot]->blockId == blockId) _selectedSlot = slot;
    }
    onColorType(block->color);
    if (_colorMenu) _colorMenu->setColorMenu(block->color);
}

// --- colour, slot and count --------------------------------------------------------------------------------

void BlockExchangerUI::onColorType(COLOR_TYPE color) {
    ExchangerDataManager* data = exchanger();
    if (!data) return;
    const std::vector<const BlockAssemblyInfo*> colorBlocks = data->getBlockAssemblyInfo(color);
    // Slots beyond a short colour's sizes stay as the layout drew them.
    const int rows = slotsFilled(colorBlocks);
    for (int slot = 0; slot < rows; ++slot) {
        const int held = data->getBlockOwnCount(colorBlocks[slot]->blockId);
        CommonUtil::setString(_blockCnt[slot], heldText(held));
        // Slot 0 has no row below it and is never marked. If slot 2 asks for 3 blocks and 7 of
        // slot 1 are held, the mark shows; with 2 held it is hidden.
        const bool makeable = slot > 0 && data->getBlockOwnCount(colorBlocks[slot - 1]->blockId) >=
                                              colorBlocks[slot]->combineSubBlockCount;
        CommonUtil::setVisible(_blockUpgrade[slot], makeable);
    }
    // The pictures come from colour and level, not from the rows, so all four are set even for a
    // short colour. Levels count from 1: slot 0 shows level 1, slot 3 level 4.
    for (int slot = 0; slot < kSlots; ++slot)
        CommonUtil::setTexture(_blockIcon[slot], IconUtil::getToyBlockImageFromType(color, slot + 1, true));
    _colorType = color;
    // Stored before selectedIdx(), which takes the source and target rows from _colorBlocks.
    _colorBlocks = colorBlocks;
    selectedIdx(_selectedSlot);
}

// Moves the marks for any slot in range, but changes the panel only if the slot has a row and one
// below it. In a colour of three sizes, slot 3 gets the mark while the panel and _selectedSlot
// stay, so the next drawing returns to the earlier slot.
void BlockExchangerUI::selectedIdx(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    for (int other = 0; other < kSlots; ++other) {
        CommonUtil::setVisible(_blockSelect[other], other == slot);
        if (_blockCnt[other]) _blockCnt[other]->setColor(other == slot ? kSelectedCountColor : kCountColor);
    }
    if (slot == 0 || static_cast<std::size_t>(slot) >= _colorBlocks.size()) return;
    _sourceBlock = _colorBlocks[slot - 1];
    _targetBlock = _colorBlocks[slot];
    setBlockPicture(_spBeforeIcon, _sourceBlock);
    setBlockPicture(_spAfterIcon, _targetBlock);
    CommonUtil::setString(_lblBeforeName, STR::getItemNameText(_sourceBlock->blockId));
    CommonUtil::setString(_lblAfterName, STR::getItemNameText(_targetBlock->blockId));
    // A count chosen for another pair may be beyond this pair's maximum, so it starts at 1 again.
    // Count and bounds must be set before refreshPrice(), which reads them.
    _combineCount = 1;
    _minCount = calCombineCount(false);
    _maxCount = calCombineCount(true);
    _selectedSlot = slot;
    refreshPrice();
}

// The maximum is a whole division: 17 source blocks at 5 each make 3, and 2 are left over. The
// minimum stays 1 even when the maximum is 0, so a panel that can make nothing still shows the
// price of one.
int BlockExchangerUI::calCombineCount(bool maximum) const {
    ExchangerDataManager* data = exchanger();
    if (!_sourceBlock || !_targetBlock || !data) return 0;
    if (!maximum) return 1;
    // A row that asks for no source blocks makes nothing here.
    if (_targetBlock->combineSubBlockCount <= 0) return 0;
    return data->getBlockOwnCount(_sourceBlock->blockId) / _targetBlock->combineSubBlockCount;
}

void BlockExchangerUI::refreshPrice() {
    if (!_sourceBlock || !_targetBlock) return;
    // Widened before the multiplication: a price of 50,000 times 50,000 is 2,500,000,000, more
    // than a 32-bit int holds.
    const int64_t total = int64_t{_targetBlock->combineCurrencyValue} * _combineCount;
    const bool enough = InventoryMgr::instance()->getCurrency(_targetBlock->combineCurrency) >= total;
    // The left label shows what is used up and the right one what is made: at 5 source blocks each
    // and a count of 3 they read x15 and x3.
    setBlockPercent(_lblBeforeCnt, _targetBlock->combineSubBlockCount * _combineCount);
    setBlockPercent(_lblAfterCnt, _combineCount);
    // The colour tells only whether the source blocks suffice; the combine button below also needs
    // the currency.
    CommonUtil::setTextColor(_lblAfterCnt, _maxCount != 0 ? kPossibleCountColor : kImpossibleCountColor);
    CommonUtil::setTexture(_spObjectPriceIcon, IconUtil::getTypeForCurreny(_targetBlock->combineCurrency, true, false));
    CommonUtil::setString(_lblObjectPrice, make_string::formatNumber(total));
    const bool possible = _maxCount != 0 && enough;
    CommonUtil::setEnableButton(_btnCombine, possible);
    CommonUtil::setVisible(_combineEffect, possible);
    CommonUtil::setVisible(_spAfterPass, possible);
    refreshControlButton();
}

// With bounds 1 and 3, a count of 3 leaves only the two lowering buttons enabled. With a maximum
// of 0 and a count of 1, all four are off.
void BlockExchangerUI::refreshControlButton() {
    CommonUtil::setEnableButton(_btnMinus, _minCount < _combineCount);
    CommonUtil::setEnableButton(_btnMin, _minCount < _combineCount);
    CommonUtil::setEnableButton(_btnPlus, _combineCount < _maxCount);
    CommonUtil::setEnableButton(_btnMax, _combineCount < _maxCount);
}

void BlockExchangerUI::setBlockPercent(engine::Label* label, int amount) {
    CommonUtil::setString(label, "x" + make_string::formatNumber(amount));
}

// Takes the count unchecked, so the callers keep it within the bounds. The whole panel is redrawn
// because amounts, price and buttons depend on it.
void BlockExchangerUI::setCombineCount(int count) {
    _combineCount = count;
    refreshPrice();
}

// --- the combine and its answer --------------------------------------------------------------------------

void BlockExchangerUI::resCombine(int blockId, int blockLevel) {
    BlockExchangerProgress* progress = BlockExchangerProgress::createByCCB();
    if (!progress) return;
    // The popup is added and opened before setBlockInfo(), which works out positions through the
    // parents and starts the flight at once.
    addChild(progress, kPopupZ);
    progress->open();
    // Levels 1 to 4 map to slots 0 to 3. Any other level passes null, and the popup then skips the
    // second move.
    engine::Sprite* slotIcon = blockLevel >= 1 && blockLevel <= kSlots ? _blockIcon[blockLevel - 1] : nullptr;
    progress->setBlockInfo(blockId, blockLevel, _spAfterIcon, slotIcon, this);
}

void BlockExchangerUI::endCombineAni(int, int blockLevel) {
    // Comes first so that the new counts are drawn even for a level without a slot, which returns
    // on the next line.
    refresh();
    if (blockLevel < 1 || blockLevel > kSlots) return;
    if (engine::Node* flash = _effect[blockLevel - 1]) {
        flash->setVisible(true);
        // The flash goes out after 0.8 seconds through hideSlotEffect(), which hides the flashes
        // of all four slots, not just this one.
        flash->runAction(engine::Sequence::create(engine::DelayTime::create(kSlotFlashSeconds),
                                                  engine::CallFunc::create([this] { hideSlotEffect(); })));
    }
    NodeUtil::highlight(_btnBlock[blockLevel - 1], 1.f, 0.9f, 1.1f, 2, 1.f);
}

void BlockExchangerUI::hideSlotEffect() {
    for (engine::Node* flash : _effect) CommonUtil::setVisible(flash, false);
}

// --- handlers ------------------------------------------------------------------------------------------------

void BlockExchangerUI::onClose(engine::Ref*) { close(); }

// The smallest block is never made: its slot has no panel.
void BlockExchangerUI::onBlock1(engine::Ref*) {}
// Handler names count from 1 and slots from 0, so onBlock2 selects slot 1.
void BlockExchangerUI::onBlock2(engine::Ref*) { selectedIdx(1); }
void BlockExchangerUI::onBlock3(engine::Ref*) { selectedIdx(2); }
void BlockExchangerUI::onBlock4(engine::Ref*) { selectedIdx(3); }

void BlockExchangerUI::onCntMin(engine::Ref*) { setCombineCount(_minCount); }
// The maximum can be 0, but refreshControlButton() enables this button only while the count is
// below the maximum.
void BlockExchangerUI::onCntMax(engine::Ref*) { setCombineCount(_maxCount); }
// The bound is tested here as well as in the button's state, so a step at the minimum keeps the
// count.
void BlockExchangerUI::onCntMinus(engine::Ref*) { setCombineCount(_minCount < _combineCount ? _combineCount - 1 : _combineCount); }
void BlockExchangerUI::onCntPlus(engine::Ref*) { setCombineCount(_combineCount < _maxCount ? _combineCount + 1 : _combineCount); }

void BlockExchangerUI::onCombine(engine::Ref*) {
    // selectedIdx() sets source and target together, so this test covers _sourceBlock as well.
    // Both are null until a slot with a panel has been selected.
    if (!_targetBlock) return;
    const int64_t total = int64_t{_targetBlock->combineCurrencyValue} * _combineCount;
    // The balance is read again because the button's state dates from the last refreshPrice() and
    // the currency may have changed since.
    const int held = InventoryMgr::instance()->getCurrency(_targetBlock->combineCurrency);
    // Holding 300 against a total of 450 opens the purchase screen for the missing 150, and no
    // confirm popup appears.
    if (held < total) {
        if (StageTown* stage = StageTown::instance())
            stage->openBuyCurrencyUI(_targetBlock->combineCurrency, static_cast<int>(total - held));
        return;
    }
    BlockExchangerConfirmPopup* confirm = BlockExchangerConfirmPopup::createByCCB();
    if (!confirm) return;
    addChild(confirm, kPopupZ);
    // The popup gets the pair and the count before it opens; nothing is spent in this method.
    confirm->setBlockInfo(_sourceBlock, _targetBlock, _combineCount);
    confirm->open();
}

// --- layout ------------------------------------------------------------------------------------------------

bool BlockExchangerUI::bindSlotMember(engine::Ref* target, const char* memberName, engine::Node* node) {
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::string digit = std::to_string(slot + 1);
        if (UI_BIND_MEMBER(target, memberName, node, ("block_icon" + digit).c_str(), _blockIcon[slot])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, ("block_select" + digit).c_str(), _blockSelect[slot])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, ("block_cnt" + digit).c_str(), _blockCnt[slot])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, ("block_upgrade" + digit).c_str(), _blockUpgrade[slot])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, ("effect" + digit).c_str(), _effect[slot])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, ("btn_block" + digit).c_str(), _btnBlock[slot])) return true;
    }
    return false;
}

// Tries the numbered slot names, then the single ones, and leaves the rest to the base class. A
// new member needs its line here, or its pointer stays null.
bool BlockExchangerUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (bindSlotMember(target, memberName, node)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_before_icon", _spBeforeIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_before_name", _lblBeforeName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_before_cnt", _lblBeforeCnt)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_after_icon", _spAfterIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_after_name", _lblAfterName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_after_cnt", _lblAfterCnt)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_after_pass", _spAfterPass)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_title", _lblTitle)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_min", _btnMin)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_max", _btnMax)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_minus", _btnMinus)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_plus", _btnPlus)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_combine", _btnCombine)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_objectPriceIcon", _spObjectPriceIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_objectPrice", _lblObjectPrice)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "combine_effect", _combineEffect)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_combine", _lblCombine)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "table_layer", _tableLayer)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

// The strings must match the selector names in the layout exactly; a button with a new handler
// needs an entry here.
engine::SEL_MenuHandler BlockExchangerUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onClose", menu_selector(BlockExchangerUI::onClose)},
                                   {"onBlock1", menu_selector(BlockExchangerUI::onBlock1)},
                                   {"onBlock2", menu_selector(BlockExchangerUI::onBlock2)},
                                   {"onBlock3", menu_selector(BlockExchangerUI::onBlock3)},
                                   {"onBlock4", menu_selector(BlockExchangerUI::onBlock4)},
                                   {"onCntMin", menu_selector(BlockExchangerUI::onCntMin)},
                                   {"onCntMax", menu_selector(BlockExchangerUI::onCntMax)},
                                   {"onCntMinus", menu_selector(BlockExchangerUI::onCntMinus)},
                                   {"onCntPlus", menu_selector(BlockExchangerUI::onCntPlus)},
                                   {"onCombine", menu_selector(BlockExchangerUI::onCombine)}});
}

// These members are bound while the layout is read, so init() would be too early for this. The
// first slot's button is switched off to match its empty handler.
void BlockExchangerUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    CommonUtil::setEnableButton(_btnBlock[0], false);
    CommonUtil::setString(_lblTitle, STR::getUIText("BLOCK_GAME_CENTER_EXCHANGE_TEXT_01"));
    CommonUtil::setString(_lblCombine, STR::getUIText("BLOCK_GAME_CENTER_EXCHANGE_COMBINE"));
}
