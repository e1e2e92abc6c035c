/*
 * Fills one requirement row of the exchange popup and turns a tap on it into a message box.
 * refresh() compares the held count with the required one, stores the block id and the result, and
 * returns that result so the popup can count the rows that are met. onBlock() works from this
 * stored state, so it has to follow a refresh(). An accepted jump goes through
 * onMoveBlockExchanger() to the parent popup, which does the closing.
 */
#include "Exchanger/ToyballExchangerControl.h"

#include <algorithm>

#include "Data/BlockAssemblyInfo.h"
#include "Data/DataMgr.h"
#include "Exchanger/ExchangerDataManager.h"
#include "Exchanger/ToyballExchangerPopup.h"
#include "Frame/STR.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

// The smallest size of a colour, which no combine makes.
constexpr int kSmallestBlockLevel = 1;

}  // namespace

bool ToyballExchangerControl::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "icon", _icon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_num1", _lblNum1)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_num2", _lblNum2)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_block_get", _imgBlockGet)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_block_more", _imgBlockMore)) return true;
    return false;
}

engine::SEL_MenuHandler ToyballExchangerControl::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onBlock", menu_selector(ToyballExchangerControl::onBlock)}});
}

bool ToyballExchangerControl::refresh(int blockId, int count) {
    const ExchangerDataManager* exchanger = ExchangerDataManager::instance();
    // Without a data manager nothing counts as held, so a requirement above 0 shows as missing.
    const int held = exchanger ? exchanger->getBlockOwnCount(blockId) : 0;
    // The held figure is capped at the requirement: 7 held of 5 shows 5 and 5 and is met, 3 held
    // shows 3 and 5 and is not.
    const int shown = std::min(held, count);
    CommonUtil::setString(_lblNum1, make_string::formatNumber(shown));
    CommonUtil::setString(_lblNum2, make_string::formatNumber(count));
    CommonUtil::setVisible(_imgBlockGet, shown >= count);
    CommonUtil::setVisible(_imgBlockMore, shown < count);
    // An id without a table row leaves the picture as it was; the id is still stored, and
    // onBlock() then finds no row and does nothing.
    if (const BlockAssemblyInfo* block = DataMgr::instance()->getBlockAssemblyInfo(blockId))
        CommonUtil::setTexture(_icon, IconUtil::getToyBlockImageFromType(block->color, block->blockLevel, false));
    _blockId = blockId;
    _met = shown == count;
    return _met;
}

void ToyballExchangerControl::onBlock(engine::Ref*) {
    if (_met) return;
    const BlockAssemblyInfo* block = DataMgr::instance()->getBlockAssemblyInfo(_blockId);
    StageTown* stage = StageTown::instance();
    if (!block || !stage) return;
    // Level 1 gets a plain OK box without a callback; from level 2 up the box has OK and Cancel,
    // and OK leads to the jump.
    const bool combined = block->blockLevel != kSmallestBlockLevel;
    MsgBox* box = MsgBox::createWithFormat(
        STR::getUIText(combined ? "BLOCK_GAME_CENTER_TOYBALL_TEXT_01" : "BLOCK_GAME_CENTER_TOYBALL_TEXT_04"),
        combined ? MsgBox::TYPE_OK_CANCEL : MsgBox::TYPE_OK, "", "", "", false, "");
    if (!box) return;
    if (combined) {
        // The box may outlive the popup (and so this control); the callback holds the control.
        engine::RefPtr<ToyballExchangerControl> self(this);
        box->setSelector(engine::CallFunc::create([self] { self->onMoveBlockExchanger(); }), nullptr);
    }
    // The box opens only after the stage has taken it.
    if (stage->addScreen(box, ZLayer::kPopup)) box->open();
}

void ToyballExchangerControl::onMoveBlockExchanger() {
    // A popup already gone took this control off the scene with it.
    if (_parent && isRunning()) _parent->onBlock(_blockId);
}
