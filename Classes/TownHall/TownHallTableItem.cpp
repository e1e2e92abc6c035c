/*
 * Fills one slot view of the town hall table and answers its taps. setToy chooses between three
 * looks, the slot to buy, a toy or an empty slot, each with its own timelines in the slot's
 * layout. The pointing state is set from outside: two flags share one held callback, and the
 * finger needs a parent node given beforehand. The tap handlers ask TownHallUI::getTownHall() when
 * they run and open a popup on the town's stage, so the slot itself keeps no town hall.
 */
#include "TownHall/TownHallTableItem.h"

#include <algorithm>
#include <string>

#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/TbObjectRecords.h"
#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "TownHall/TownHall.h"
#include "TownHall/TownHallSlotExpandPopup.h"
#include "TownHall/TownHallUI.h"
#include "Town/StageTown.h"
#include "ToyBuilding/ToyBuildingSlotExpand.h"
#include "ToyBuilding/ToyBuildingToyPopup.h"
#include "UI/CommonToySelectPopup.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/NodeIndicator.h"
#include "UI/NodeSortInfo.h"
#include "UI/NodeSortUtil.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionInstant.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr const char* kIndicatorKey = "TOY_E";

std::string levelText(int level) { return "Lv." + std::to_string(level); }

}  // namespace

// The layout numbers the colour marks from 1 and the array from 0, so "img_color1" lands in
// m_colors[0]. A member whose name the layout lacks stays null, which is why the code below tests
// several of them before use.
bool TownHallTableItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "node_toyball", m_nodeToyball)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_color1", m_colors[0])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_color2", m_colors[1])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_color3", m_colors[2])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_name", m_lblName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_level", m_lblLevel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_price", m_lblPrice)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon_price", m_iconPrice)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_rank", m_imgRank)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "arrow", m_arrow)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "effect", m_effect)) return true;
    return false;
}

engine::SEL_MenuHandler TownHallTableItem::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    // "onClick" and "onCross" share a handler, so a toy in the toy lab opens the same detail popup
    // as any other.
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onClick", menu_selector(TownHallTableItem::onBtn)},
                                   {"onCross", menu_selector(TownHallTableItem::onBtn)},
                                   {"onExpand", menu_selector(TownHallTableItem::onExpandBtn)},
                                   {"onEmpty", menu_selector(TownHallTableItem::onEmptyBtn)}});
}

// --- content -------------------------------------------------------------------------------------------------

void TownHallTableItem::setToy(Toy* toy, bool purchasable) {
    // Both fields are overwritten on each call because the table reuses slot views. The
    // purchasable flag is tested first and wins over a toy; a null toy without the flag means an
    // empty slot, whose arrow starts once the "empty" timeline has completed.
    m_toy = toy;
    m_purchasable = purchasable;
    if (m_purchasable) {
        fillPurchasable();
    } else if (m_toy) {
        fillToy();
    } else {
        runTimeline("empty");
        if (engine::AnimationManager* manager = getAnimationManager())
            manager->setAnimationCompletedCallback(this, callfunc_selector(TownHallTableItem::runArrow));
    }
}

void TownHallTableItem::runArrow() {
    if (m_arrow) m_arrow->runAnimation();
}

void TownHallTableItem::fillPurchasable() {
    // Without a next price the icon and label keep their earlier content, but "locked" still runs.
    if (const TbObjectSlotPrice* price = ToyBuildingSlotExpand::nextSlotPrice(TownHallUI::getTownHall())) {
        CommonUtil::setTexture(m_iconPrice,
                               IconUtil::getTypeForCurreny(static_cast<CURRENCY_TYPE>(price->currencyTypeId), true, false));
        CommonUtil::setString(m_lblPrice, make_string::formatNumber(price->currencyValue));
    }
    runTimeline("locked");
}

void TownHallTableItem::fillToy() {
    const TbToy* record = DataMgr::instance()->getTbToy(m_toy->getId());
    if (!record) return;
    if (m_nodeToyball) {
        // The figure of the slot's previous toy has to go first, or a reused slot would show two
        // figures on top of each other. It is found again by kFigureTag, the tag the new one is
        // added under.
        if (auto* previous = dynamic_cast<Toy*>(m_nodeToyball->getChildByTag(kFigureTag)))
            previous->removeFromParentAndCleanup(true);
        if (Toy* figure = ToyFigure::create(*record, m_toy->getLevel())) m_nodeToyball->addChild(figure, 0, kFigureTag);
    }
    if (m_lblName) CommonUtil::setString(m_lblName, record->getName(), true, 0.f, 2);
    CommonUtil::setString(m_lblLevel, levelText(m_toy->getLevel()));
    CommonUtil::setTexture(m_imgRank, IconUtil::getToyGradeIconFromType(record->getGrade(), false));
    // Every mark is hidden before the toy's own are shown, or a reused slot would keep marks of a
    // toy with more colours.
    for (engine::Sprite* mark : m_colors) CommonUtil::setVisible(mark, false);
    const std::vector<COLOR_TYPE>& colours = record->getColors();
    NodeSortInfo row(NodeSortDir::Right);
    // Caps the count at the marks the layout offers: two colours fill marks 0 and 1 and leave the
    // third hidden, while four colours would show just the first three.
    const std::size_t shown = std::min<std::size_t>(colours.size(), kColorMarks);
    for (std::size_t i = 0; i < shown; ++i) {
        setColorAttribute(m_colors[i], colours[i]);
        row.addNodeWithGap(m_colors[i], kColorGap);
    }
    NodeSortUtil::nodeSortToCenterWithGap(0.f, row);
    runTimeline(m_toy->isInToyLab() ? "crossing" : "occupied");
    if (m_effect) m_effect->runAnimation();
}

// Shows the sprite again as well as texturing it, since fillToy has hidden it just before.
// COLOR_ALL stands for no single colour, so it hides the mark and leaves the texture alone.
void TownHallTableItem::setColorAttribute(engine::Sprite* sprite, COLOR_TYPE colour) {
    if (!sprite) return;
    if (colour == COLOR_ALL) {
        sprite->setVisible(false);
        return;
    }
    sprite->setVisible(true);
    CommonUtil::setTexture(sprite, IconUtil::getColorAttributeFromType(colour, false, false));
}

// Updates the label and the existing figure in place instead of refilling the slot, so the running
// timeline is not restarted. It works on the toy the slot holds when called; an empty slot is left
// alone, and a slot without a figure gets the new text only.
void TownHallTableItem::refreshLevel() {
    if (!m_toy) return;
    CommonUtil::setString(m_lblLevel, levelText(m_toy->getLevel()));
    auto* figure = m_nodeToyball ? dynamic_cast<Toy*>(m_nodeToyball->getChildByTag(kFigureTag)) : nullptr;
    if (!figure) return;
    figure->setLevel(m_toy->getLevel());
    figure->animateRandomDisplay(nullptr);
}

void TownHallTableItem::highlight() { runTimeline("open"); }

void TownHallTableItem::showExpandSlot() {
    // A hidden slot would play "add" unseen, so it is made visible first.
    setVisible(true);
    runTimeline("add");
}

// --- the table's pointing ------------------------------------------------------------------------------------

void TownHallTableItem::holdCallback(IndicatorCallback* callback) {
    m_indicatorCallback = callback;
    // IndicatorCallback is not a Ref itself, so the cast looks for the Ref side of the same
    // object, which TownHallTable has through its layer base. The hold keeps that object alive
    // beside the raw pointer until a null callback replaces it; an object without a Ref side is
    // not kept alive.
    m_indicatorCallbackHold = dynamic_cast<engine::Ref*>(callback);
}

void TownHallTableItem::displayIndicator(bool on, IndicatorCallback* callback) {
    // A repeated value returns before the callback is looked at, so switching on twice keeps the
    // first callback. To change it, switch off and on again.
    if (on == m_indicatorShown) return;
    m_indicatorShown = on;
    holdCallback(on ? callback : nullptr);
}

void TownHallTableItem::overrideTouch(bool on, IndicatorCallback* callback) {
    if (on == m_touchOverride) return;
    m_touchOverride = on;
    holdCallback(on ? callback : nullptr);
}

void TownHallTableItem::createIndicator() {
    // An existing finger is only shown again, so repeated calls never stack a second one. A new
    // one needs setIndicatorParent to have been called with a node.
    if (NodeIndicator* shown = getIndicator()) {
        shown->setVisible(true);
        return;
    }
    if (!m_indicatorParent) {
        GAME_FAILED_CHECK("m_indicatorParent is nullptr.");
        return;
    }
    IndicatorOwner::createIndicator(engine::Vec2(0.f, 0.f), kIndicatorKey);
}

void TownHallTableItem::destroyIndicator() {
    // Having no finger is a normal case and ends quietly, before the parent is checked.
    if (!getIndicator()) return;
    if (!m_indicatorParent) {
        GAME_FAILED_CHECK("m_indicatorParent is nullptr.");
        return;
    }
    IndicatorOwner::destroyIndicator();
}

// --- handlers --------------------------------------------------------------------------------------------------

void TownHallTableItem::onBtn(engine::Ref*) {
    GameLog::info("TownHallTableItem::onBtn");
    ToyBuildingToyPopup* popup = ToyBuildingToyPopup::createByCCB();
    StageTown* stage = StageTown::instance();
    if (!popup || !m_toy || !stage) return;
    // The stage is looked up again when the call runs, because it may have gone by then; in that
    // case nothing is closed.
    popup->setSelector(ToyBuildingToyPopup::showGuideArrowsCall(m_toy),
                       engine::CallFunc::create([] {
                           if (StageTown* town = StageTown::instance()) town->closeTownHallUI();
                       }));
    popup->setObject(TownHallUI::getTownHall(), m_toy);
    // The popup's callback owns a reference to this slot, so the slot outlives a table reload that
    // drops it while the popup is open.
    const engine::RefPtr<TownHallTableItem> self(this);
    popup->setLevelupCallFunc([self] { self->refreshLevel(); });
    stage->addScreen(popup, ZLayer::kPopup, StageTag::kToyBuildingToy);
    popup->open();
}

void TownHallTableItem::onExpandBtn(engine::Ref*) {
    GameLog::info("TownHallTableItem::onExpandBtn");
    TownHallSlotExpandPopup* popup = TownHallSlotExpandPopup::createByCCB();
    StageTown* stage = StageTown::instance();
    if (!popup || !stage) return;
    popup->setTownHall(TownHallUI::getTownHall());
    stage->addScreen(popup, ZLayer::kPopup);
    popup->open();
}

void TownHallTableItem::onEmptyBtn(engine::Ref*) {
    CommonToySelectPopup* picker = CommonToySelectPopup::createByCCB();
    StageTown* stage = StageTown::instance();
    if (!picker || !stage) return;
    // The building is set through a static call, not on the picker, so it has to be in place
    // before the picker opens.
    CommonToySelectPopup::setBuilding(TownHallUI::getTownHall());
    stage->addScreen(picker, ZLayer::kPopup, StageTag::kCommonToySelect);
    picker->open();
}
