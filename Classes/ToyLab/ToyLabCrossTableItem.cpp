/*
 * Draws one toy's cell and passes its button press to the crossing screen. The table stores the
 * toy, screen and side with setItemInfo and then calls refresh, which reads the toy's record and
 * draws the cell from both. The choice marks are asked of the screen at each refresh, so the
 * screen must have changed its choice before it re-renders a row. The toy and the screen are plain
 * pointers that the cell does not own.
 */
#include "ToyLab/ToyLabCrossTableItem.h"

#include "Data/DataMgr.h"
#include "Data/TbFactor.h"
#include "Data/TbObject.h"
#include "Data/TbToy.h"
#include "Frame/SoundMgr.h"
#include "Toy/Toy.h"
#include "ToyLab/ToyLabCrossUI.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/NodeSortInfo.h"
#include "UI/NodeSortUtil.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr float kColorMarkGap = 1.f;

}  // namespace

bool ToyLabCrossTableItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_name", _lblName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_level", _lblLevel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_profile", _spProfile)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_color_1", _spColors[0])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_color_2", _spColors[1])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_color_3", _spColors[2])) return true;
    // Each frame is stored under its grade value, so setGradeBG can use the grade as the index.
    if (UI_BIND_MEMBER(target, memberName, node, "sp_grade_bg_s", _spGradeBg[TbToy::GRADE_S])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_grade_bg_a", _spGradeBg[TbToy::GRADE_A])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_grade_bg_b", _spGradeBg[TbToy::GRADE_B])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_grade_bg_c", _spGradeBg[TbToy::GRADE_C])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_grade_bg_d", _spGradeBg[TbToy::GRADE_D])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_select", _btnSelect)) return true;
    return false;
}

engine::SEL_MenuHandler ToyLabCrossTableItem::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onSelect", menu_selector(ToyLabCrossTableItem::onSelect)}});
}

void ToyLabCrossTableItem::setItemInfo(Toy* toy, ToyLabCrossUI* screen, bool leftSide) {
    _toy = toy;
    _screen = screen;
    _leftSide = leftSide;
}

int64_t ToyLabCrossTableItem::getToyClientActionId() const { return _toy ? _toy->getClientActionId() : 0; }

engine::Vec2 ToyLabCrossTableItem::getBuyBtnPos() const {
    if (!_btnSelect || !_btnSelect->getParent()) return engine::Vec2(0.f, 0.f);
    // The position is in the parent's space, so the parent converts it.
    return _btnSelect->getParent()->convertToWorldSpace(_btnSelect->getPosition());
}

// --- rendering ---------------------------------------------------------------------------------------------

void ToyLabCrossTableItem::refresh() {
    const TbToy* record = _toy ? DataMgr::instance()->getTbToy(_toy->getId()) : nullptr;
    if (!record) return;
    const TbFactor* factor = DataMgr::instance()->getTbFactor();
    // Runs before refreshSelectionMarks, which may replace the timeline and disable the button
    // that this enables. Without a factor record the minimum level is 0.
    refreshUsability(factor ? factor->toyCrossMinLevel : 0);
    CommonUtil::setString(_lblName, record->getName(), true, 0.f, 2);
    CommonUtil::setString(_lblLevel, make_string::format("Lv.%d", _toy->getLevel()));
    CommonUtil::setTexture(_spProfile, IconUtil::getToyProfileFromResourceCode(record->getResourceCode(), _toy->getLevel()));
    refreshColors(record->getColors());
    refreshSelectionMarks();
    setGradeBG(record->getGrade());
}

void ToyLabCrossTableItem::refreshUsability(int minLevel) {
    const bool inToyBox = _toy->getBuildingObjectType() == TbObject::TOY_BOX;
    const bool belowLevel = _toy->getLevel() < minLevel;
    // The toy box outranks the level. With a minimum of 15, a toy of level 14 gets "item_hold",
    // one of level 15 "item_default", and either gets "item_deactivated" while in a toy box.
    const char* timeline = inToyBox ? "item_deactivated" : belowLevel ? "item_hold" : "item_default";
    CommonUtil::runAnimationsForSequenceNamed(getAnimationManager(), timeline);
    CommonUtil::setEnableButton(_btnSelect, !inToyBox && !belowLevel);
}

void ToyLabCrossTableItem::refreshColors(const std::vector<COLOR_TYPE>& colors) {
    for (engine::Sprite* mark : _spColors) CommonUtil::setVisible(mark, false);
    const std::size_t n = std::min<std::size_t>(colors.size(), 3);
    // From "sp_color_3" leftwards: the marks read in list order and end where "sp_color_3" stands.
    NodeSortInfo row(NodeSortDir::Left);
    for (std::size_t k = 0; k < n; ++k) {
        // For two colours {A, B}, the third mark takes B and the second takes A, while the first
        // stays hidden. Colours past the third are not shown.
        engine::Sprite* mark = _spColors[2 - k];
        setColorAttribute(mark, colors[n - 1 - k]);
        row.addNodeWithGap(mark, kColorMarkGap);
    }
    NodeSortUtil::nodeSortWithGap(row);
}

void ToyLabCrossTableItem::refreshSelectionMarks() {
    if (!_screen) return;
    const int64_t id = _toy->getClientActionId();
    const Toy* left = _screen->getSelectToy(true);
    const Toy* right = _screen->getSelectToy(false);
    // Compared by id, because the screen's choice is a display figure and not the registry's toy
    // object.
    const bool chosenLeft = left && left->getClientActionId() == id;
    const bool chosenRight = right && right->getClientActionId() == id;
    engine::AnimationManager* manager = getAnimationManager();
    // A toy chosen on this list's own side plays "item_on_open", one chosen on the other side
    // "item_selected_open". The own side's button is not disabled here, so a second press can
    // deselect the toy.
    if (manager && chosenLeft)
        CommonUtil::runAnimationsForSequenceNamed(manager, _leftSide ? "item_on_open" : "item_selected_open");
    if (manager && chosenRight)
        CommonUtil::runAnimationsForSequenceNamed(manager, _leftSide ? "item_selected_open" : "item_on_open");
    // A toy is one choice: the other side's is not offered here.
    if (_leftSide ? chosenRight : chosenLeft) CommonUtil::setEnableButton(_btnSelect, false);
}

void ToyLabCrossTableItem::setColorAttribute(engine::Sprite* sprite, COLOR_TYPE color) {
    if (color == COLOR_ALL) {
        CommonUtil::setVisible(sprite, false);
        return;
    }
    CommonUtil::setVisible(sprite, true);
    CommonUtil::setTexture(sprite, IconUtil::getColorAttributeFromType(color, false, false));
}

void ToyLabCrossTableItem::setGradeBG(int grade) {
    // Relies on the grades running from D to S without gaps, as indices of the five frames.
    for (int g = TbToy::GRADE_D; g <= TbToy::GRADE_S; ++g) CommonUtil::setVisible(_spGradeBg[g], g == grade);
}

// --- the button ----------------------------------------------------------------------------------------------

void ToyLabCrossTableItem::onSelect(engine::Ref*) {
    if (!_screen || !_toy) return;
    SoundMgr::instance()->playEff("lab_character_touch.mp3", false);
    // The row comes from the table cell holding this item, so the item must be its direct child.
    // The sender is not used, which lets selectCell press the button with null.
    auto* cell = dynamic_cast<engine::TableViewCell*>(getParent());
    if (!cell) return;
    _screen->selectToy(_toy, cell->getIdx(), _leftSide);
}
