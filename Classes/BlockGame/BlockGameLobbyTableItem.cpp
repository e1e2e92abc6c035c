/*
 * Draws one team slot as a card and opens the toy picker when tapped. refresh() takes the slot's
 * client action id from the manager, resolves it to a toy and then to its data record, fills the
 * nodes from both and ends on the "open" timeline; an empty slot plays "empty" instead. The card
 * keeps no toy between calls, just its slot number, so a change of team shows after the next
 * refresh(). The laid-out height of the block bonus is saved at load because drawing moves that
 * node.
 */
#include "BlockGame/BlockGameLobbyTableItem.h"

#include "BlockGame/BlockGameLobbySelectToyUI.h"
#include "BlockGame/BlockGameMgr.h"
#include "BlockGame/BlockGameRecords.h"
#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "Toy/ToyMgr.h"
#include "TownHall/TownHallTableItem.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr float kColorMarkGap = 2.f;

}  // namespace

BlockGameLobbyTableItem* BlockGameLobbyTableItem::createByCCB() {
    auto* card = LayoutFile::read<BlockGameLobbyTableItem>(
        kLayoutFile, {{"BlockGameLobbyTableItem", BlockGameLobbyTableItemLoader::loader()},
                      {"TownHallTableItemArrow", TownHallTableItemArrowLoader::loader()}});
    if (!card) {
        GAME_FAILED_CHECK("Failed to load BlockGameLobbyTableItem.");
        return nullptr;
    }
    // refresh() plays its timelines through this manager, so the card needs it before it is first
    // drawn.
    card->setAnimationManager(LayoutFile::animationManagerOf(card));
    return card;
}

// The first matching name binds its field and ends the search; false tells the caller that the
// name is none of the card's.
bool BlockGameLobbyTableItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "node_toy", _nodeToy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_color1", _colors[0])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_color2", _colors[1])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_color3", _colors[2])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_name", _lblName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_level", _lblLevel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_price", _lblPrice)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon_price", _iconPrice)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_rank", _imgRank)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_crane", _nodeCrane)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_block", _nodeBlock)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_crane_count", _lblCraneCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_block_pnt", _lblBlockPnt)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon_block", _iconBlock)) return true;
    return false;
}

engine::SEL_MenuHandler BlockGameLobbyTableItem::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClick", menu_selector(BlockGameLobbyTableItem::onClick)}});
}

void BlockGameLobbyTableItem::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Taken once, before showBonuses() first moves the node; reading it later would give the moved
    // height.
    if (_nodeBlock) _blockY = _nodeBlock->getPositionY();
}

// --- drawing -----------------------------------------------------------------------------------------------

void BlockGameLobbyTableItem::refresh() {
    if (_slot < 0) return;
    const int64_t toyClientActionId = BlockGameMgr::instance()->getLobbySlotToyActionId(_slot);
    // Id 0 marks an empty slot, so there is no toy to look up.
    if (toyClientActionId == 0) {
        CommonUtil::runAnimationsForSequenceNamed(getAnimationManager(), "empty");
        return;
    }
    const Toy* toy = ToyMgr::instance()->getToyFromClientActionId(toyClientActionId);
    const TbToy* record = toy ? DataMgr::instance()->getTbToy(toy->getId()) : nullptr;
    // A toy missing from the registry or without a data record leaves the card as it was: neither
    // timeline runs.
    if (!record) return;
    showFigure(*record, toy->getLevel());
    CommonUtil::setString(_lblName, record->getName());
    CommonUtil::setString(_lblLevel, make_string::format("Lv.%d", toy->getLevel()));
    CommonUtil::setTexture(_imgRank, IconUtil::getSocialToyGradeIconFromType(record->getGrade()));
    // Passes the id and not the toy, because the bonuses sit in the manager's block-toy record,
    // which is looked up by that id.
    showBonuses(toyClientActionId);
    CommonUtil::setTexture(_iconBlock, IconUtil::getToyBlockImageFromType(record->getMainColor(), 1, false));
    showColorMarks(*record);
    CommonUtil::runAnimationsForSequenceNamed(getAnimationManager(), "open");
}

void BlockGameLobbyTableItem::showFigure(const TbToy& record, int level) {
    if (!_nodeToy) return;
    // The old figure goes first, or each refresh would stack another one under the same tag. If no
    // new figure can be made, the node stays empty.
    if (engine::Node* old = _nodeToy->getChildByTag(kFigureTag)) _nodeToy->removeChild(old, true);
    if (Toy* figure = ToyFigure::create(record, level)) _nodeToy->addChild(figure, 0, kFigureTag);
}

// Shows each bonus when it is above zero. A record with bonusCount 2 and bonusGauge 0 shows "+2"
// and hides the block bonus; a toy without a record counts as 0 for both and hides the two nodes.
void BlockGameLobbyTableItem::showBonuses(int64_t toyClientActionId) {
    const BlockGame::BlockToy* blockToy = BlockGameMgr::instance()->getBlockToy(toyClientActionId);
    // A card that showed another toy before shows no bonus of it.
    const int craneBonus = blockToy ? blockToy->bonusCount : 0;
    const int blockBonus = blockToy ? blockToy->bonusGauge : 0;
    CommonUtil::setVisible(_nodeCrane, craneBonus > 0);
    CommonUtil::setVisible(_nodeBlock, blockBonus > 0);
    CommonUtil::setString(_lblCraneCount, make_string::format("+%d", craneBonus));
    CommonUtil::setString(_lblBlockPnt, make_string::format("+%d%%", blockBonus));
    if (!_nodeCrane || !_nodeBlock) return;
    // A block bonus standing alone sits halfway between the two laid-out heights: with the crane
    // node at 60 and the block node at 20 it goes to 40, and back to 20 once the crane bonus shows
    // again. Starting from _blockY and not from the current height keeps repeated refreshes from
    // drifting.
    const float y = _nodeCrane->isVisible() ? _blockY : (_nodeCrane->getPositionY() + _blockY) / 2.f;
    _nodeBlock->setPositionY(y);
}

void BlockGameLobbyTableItem::showColorMarks(const TbToy& record) {
    IconUtil::setColorAttributes(_colors, kColorMarkCount, record.getColors(), true, 0.f, kColorMarkGap);
}

// --- handlers ----------------------------------------------------------------------------------------------

void BlockGameLobbyTableItem::onClick(engine::Ref*) {
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    BlockGameLobbySelectToyUI* picker = BlockGameLobbySelectToyUI::createByCCB();
    // open() copies the team into the picker's temporary slots, so it waits until the stage has
    // accepted the picker.
    if (stage->addScreen(picker, ZLayer::kPopup, StageTag::kBlockGameLobbySelectToy)) picker->open();
}
