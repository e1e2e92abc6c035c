/*
 * Puts one team toy's colour, percent and figure into its slot, keeping the colour and gauge so
 * that the area can later match colours and redraw the percent without the record.
 */
#include "BlockGame/BlockGameSupportToy.h"

#include "BlockGame/BlockGameMgr.h"
#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "Toy/ToyMgr.h"
#include "UI/IconUtil.h"
#include "Util/CommonUtil.h"

namespace {

// The figure's holder keeps one figure, under this tag.
constexpr int kFigureTag = 1;

}  // namespace

void BlockGameSupportToy::setBlockToy(const BlockGame::BlockToy* toy) {
    if (!toy) return;
    const TbToy* record = DataMgr::instance()->getTbToy(toy->toyId);
    if (!record) return;
    m_bonusColorType = record->getMainColor();
    const std::string block = IconUtil::getToyBlockImageFromType(m_bonusColorType, 1, false);
    CommonUtil::setTextureByName(this, "sp_color", block);
    CommonUtil::setTextureByName(this, "sp_color_active", block);
    m_bonusGauge = toy->bonusGauge;
    // Must follow the gauge assignment, since the labels are built from it; 0 shows the toy's own
    // percent alone.
    setBuffBonus(0);

    const Toy* owned = ToyMgr::instance()->getToyFromClientActionId(toy->toyClientActionId);
    engine::Node* holder = CommonUtil::getChildByName<engine::Node>(this, "node_toy");
    if (!owned || !holder) return;
    // Removing the old figure by its tag keeps repeated calls from stacking figures in the holder.
    holder->removeChildByTag(kFigureTag);
    if (Toy* figure = ToyFigure::create(*record, owned->getLevel(), ToyFigure::Pose::Still)) {
        figure->animateDisplay();
        holder->addChild(figure, 0, kFigureTag);
    }
}

void BlockGameSupportToy::setBuffBonus(int craneBuffBonus) {
    // A gauge of 15 with a crane bonus of 10 reads "25%"; the stored gauge stays 15, so crane
    // bonuses replace each other and do not add up.
    const std::string percent = std::to_string(m_bonusGauge + craneBuffBonus) + "%";
    CommonUtil::setStringByName(this, "lbl_bonus", percent);
    CommonUtil::setStringByName(this, "lbl_bonus_active", percent);
}

void BlockGameSupportToy::setActive(bool active) { runTimeline(active ? "active" : "default"); }
