/*
 * Shows one toy as a card and carries a press on it through to the choice of a new representative.
 * setToy fills the card and keeps the toy; a press opens a confirmation box, and its OK runs
 * doSelect, which sends the choice, records it in SocialMgr and hands the toy to the chooser found
 * on the stage. The opening animation looks the representative up in SocialMgr again and does not
 * use the stored flag.
 */
#include "Social/RepresentToySelectItem.h"

#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Frame/STR.h"
#include "Social/RepresentToySelectPopup.h"
#include "Social/SocialMgr.h"
#include "Toy/Toy.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionInstant.h"
#include "engine/label/Label.h"
#include "engine/layout/WeakNodePtr.h"
#include "engine/sprites/Sprite.h"

namespace {

// Toys are matched by client action id, not by the id that finds their record. With no
// representative or no toy the answer is false.
bool isRepresentative(const Toy* toy) {
    const RepresentToyData* rep = SocialMgr::instance()->getRepresentToy();
    return rep && toy && toy->getClientActionId() == rep->client_action_id;
}

}  // namespace

// --- layout ----------------------------------------------------------------------------------------------

bool RepresentToySelectItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toy_img", _toyImg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toy_bg", _toyBg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_name", _name)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_level", _level)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_grade", _grade)) return true;
    return false;
}

engine::SEL_MenuHandler RepresentToySelectItem::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onSelect", menu_selector(RepresentToySelectItem::onSelect)}});
}

// --- what the card shows ---------------------------------------------------------------------------------

void RepresentToySelectItem::setToy(Toy* toy, bool selected) {
    // Hiding keeps the old toy in place, so getToy on a hidden card still returns the one shown
    // before.
    if (!toy) {
        setVisible(false);
        return;
    }
    setVisible(true);
    _toy = toy;
    _selected = selected;
    const TbToy* record = DataMgr::instance()->getTbToy(toy->getId());
    // The toy and the flag are already stored here, so a card without a record can still be
    // pressed and chosen; its pictures and texts stay as they were.
    if (!record) return;
    runTimeline(selected ? "toy_select" : "toy_default");
    CommonUtil::setTexture(_toyImg, IconUtil::getToyProfileFromResourceCode(record->getResourceCode(), toy->getLevel()));
    CommonUtil::setTexture(_toyBg, IconUtil::getSocialToyBGImageFromType(record->getGrade()));
    CommonUtil::setString(_name, record->getName());
    CommonUtil::setString(_level, make_string::format("Lv.%d", toy->getLevel()));
    CommonUtil::setTexture(_grade, IconUtil::getSocialToyGradeIconFromType(record->getGrade()));
}

void RepresentToySelectItem::runOpenAnimation() {
    if (!SocialMgr::instance()->getRepresentToy()) return;
    // A card that never got a toy counts as not representative and plays the default opening.
    runTimeline(isRepresentative(_toy) ? "toy_select_open" : "toy_default_open");
}

// --- choosing --------------------------------------------------------------------------------------------

void RepresentToySelectItem::onSelect(engine::Ref*) {
    MsgBox* box = MsgBox::createWithFormat(STR::getUIText("REPRESENT_TOY_CHANGE_POPUP_TEXT"), MsgBox::TYPE_OK_CANCEL,
                                           STR::getUIText("REPRESENT_TOY_CHANGE_POPUP_TITLE"));
    StageTown* stage = StageTown::instance();
    // Both are needed: the box to ask with and the stage to show it on. Without either the press
    // has no effect.
    if (!box || !stage) return;
    // Held weakly: a card gone with its chooser by the time of OK chooses nothing.
    const engine::WeakNodePtr card(this);
    // The callback runs later, when the player presses OK, so it captures the weak pointer and not
    // `this`. The second selector is null, so cancelling runs nothing of this card.
    box->setSelector(engine::CallFunc::create([card] {
                         if (auto* shown = static_cast<RepresentToySelectItem*>(card.get())) shown->doSelect();
                     }),
                     nullptr);
    // The box is opened only once the stage has taken it.
    if (!stage->addScreen(box, ZLayer::kMessage)) return;
    box->open();
}

void RepresentToySelectItem::doSelect() {
    if (!_toy) return;
    Toy* toy = _toy;
    Comm::instance()->toyRepresent(toy->getClientActionId(), toy->getId());
    SocialMgr::instance()->setRepresentToy(toy, true);
    StageTown* stage = StageTown::instance();
    // The chooser is looked up by its stage tag and its type is checked. If it is not there, the
    // choice has still been sent and recorded; just the hand-over is left out.
    auto* chooser = stage ? dynamic_cast<RepresentToySelectPopup*>(stage->getChildByTag(StageTag::kRepresentToySelect)) : nullptr;
    // This comes last because the chooser closes itself in onSelect, and this card may go with it.
    // Nothing of the card may be used after this call.
    if (chooser) chooser->onSelect(toy);
}
