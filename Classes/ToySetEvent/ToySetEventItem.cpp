/*
 * Shows one toy of a set inside a row's slot and opens its information on a tap. setData looks up
 * the static toy record, rebuilds the figure and derives two flags from the event: whether the toy
 * is got, and whether its check mark shows. refreshCheck turns those flags into visibility, and
 * runOpenAnimation applies them again during the reveal. The toy id kept by setData is what a
 * later tap looks up.
 */
#include "ToySetEvent/ToySetEventItem.h"

#include <utility>

#include "Data/DataMgr.h"
#include "Data/TbItem.h"
#include "Event/EventRecords.h"
#include "Frame/GameLog.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

// Screens show the figure of the last level band.
constexpr int kShownToyLevel = 10;
constexpr float kColourRowCentre = 0.f;
constexpr float kColourGap = 1.f;
// The toy ball information popup's collection mode.
constexpr int kCollectionPopupMode = 2;

}  // namespace

// --- filling ---------------------------------------------------------------------------------------------

void ToySetEventItem::setData(int toyId, const ToySetEvent* event) {
    const TbToy* toy = DataMgr::instance()->getTbToy(toyId);
    // Leaving here changes nothing, so the item keeps showing its former toy and a tap still opens
    // that one.
    if (!toy || !event) return;
    runTimeline("normal");
    showFigure(*toy);
    // The flag is cleared first because the item may be refilled, and a toy without an entry
    // counts as not got. The first entry with the id decides; later ones are not read.
    m_got = false;
    for (const std::pair<int32_t, bool>& entry : event->toy_get_info) {
        if (entry.first != toyId) continue;
        m_got = entry.second;
        break;
    }
    // Once the reward is received the check goes away, but the toy stays got and keeps its
    // selected name.
    m_check = m_got && !event->is_received_reward;
    CommonUtil::setString(m_name, toy->getName());
    CommonUtil::setString(m_selectedName, toy->getName());
    CommonUtil::setTexture(m_bg, getBgNameFromGrade(toy->getGrade()));
    refreshCheck();
    setAttribute(toy, true);
    m_toyId = toyId;
}

// The old figure goes first, so refilling never stacks two under the same tag. If no figure can be
// made, the node stays empty.
void ToySetEventItem::showFigure(const TbToy& toy) {
    removeFigure();
    if (!m_nodeToyball) return;
    if (Toy* figure = ToyFigure::create(toy, kShownToyLevel)) m_nodeToyball->addChild(figure, 0, kToyTag);
}

// The figure is found by the tag showFigure gave it, not by a stored pointer that could go stale.
// A child under that tag that is not a Toy is left alone.
void ToySetEventItem::removeFigure() {
    if (!m_nodeToyball) return;
    if (auto* shown = dynamic_cast<Toy*>(m_nodeToyball->getChildByTag(kToyTag))) shown->removeFromParentAndCleanup(true);
}

void ToySetEventItem::refreshCheck() {
    // Both labels carry the same text, and exactly one is meant to show.
    CommonUtil::setVisible(m_name, !m_got);
    CommonUtil::setVisible(m_selectedName, m_got);
    CommonUtil::setVisible(m_selected, m_check);
}

void ToySetEventItem::setCheck(bool visible) { CommonUtil::setVisible(m_selected, visible); }

void ToySetEventItem::setAttribute(const TbToy* toy, bool unlocked) {
    if (!toy) return;
    IconUtil::setColorAttributes(m_colors, kColorMarks, toy->getColors(), unlocked, kColourRowCentre, kColourGap);
}

void ToySetEventItem::setColorAttribute(engine::Sprite* sprite, COLOR_TYPE colour, bool unlocked) {
    IconUtil::setColorAttribute(sprite, colour, unlocked);
}

std::string ToySetEventItem::getBgNameFromGrade(TbToy::TbToyGradeType grade) {
    static const char* const kCards[] = {"event_toyset_card_d.png", "event_toyset_card_c.png", "event_toyset_card_b.png",
                                         "event_toyset_card_a.png", "event_toyset_card_s.png"};
    if (grade < TbToy::GRADE_D || grade > TbToy::GRADE_S) {
        GAME_FAILED_CHECK("Unknown type.");
        return std::string();
    }
    // The grade is the index itself, so the cards must stay in the order of the grade values, with
    // D at 0 and S at 4.
    return kCards[grade];
}

void ToySetEventItem::runOpenAnimation() {
    runTimeline("normal");
    // The flags are applied after the timeline is started, so they have the last word in this
    // call.
    refreshCheck();
}

void ToySetEventItem::onBtn(engine::Ref*) {
    const TbToy* toy = DataMgr::instance()->getTbToy(m_toyId);
    // The popup wants an item, so the tap goes from the toy to its linked item. If the toy, the
    // item or the stage is missing, the tap does nothing.
    const TbItem* item = toy ? DataMgr::instance()->getTbItem(toy->getLinkItemId()) : nullptr;
    StageTown* stage = StageTown::instance();
    // the popup only reads the item
    if (item && stage) stage->openCommonToyballInfoPopup(const_cast<TbItem*>(item), kCollectionPopupMode);
}

// --- layout ----------------------------------------------------------------------------------------------

bool ToySetEventItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "selected", m_selected)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "selected_name", m_selectedName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "bg", m_bg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_toyball", m_nodeToyball)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "frame", m_frame)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "level", m_level)) return true;
    // The layout counts its colour marks from 1 and the array from 0. A further mark needs a
    // higher kColorMarks and a bind here.
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyballColor_1", m_colors[0])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyballColor_2", m_colors[1])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyballColor_3", m_colors[2])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "name", m_name)) return true;
    return false;
}

engine::SEL_MenuHandler ToySetEventItem::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    // The layout knows the handler as "onClick", so that string has to match the layout, not the
    // method's name.
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClick", menu_selector(ToySetEventItem::onBtn)}});
}
