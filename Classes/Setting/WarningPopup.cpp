/*
 * Builds and runs a yes/no warning whose kind decides three things: which labels take the texts,
 * which timeline plays and how the column is laid out. The texts go in at creation, while the
 * timeline and the layout wait for open(). Both buttons end in press(), which runs the stored
 * callback and then closes the popup. The callbacks are set separately, so a caller must do that
 * before the player can answer.
 */
#include "Setting/WarningPopup.h"

#include "Data/InventoryMgr.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/NodeSortUtil.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionInstant.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

// A column from top to bottom, centred on 0.
void centreColumn(std::initializer_list<std::pair<engine::Node*, float>> nodes) {
    // The list order is the order on screen, first entry on top. Callers pass a gap with each node
    // but the last, which gets 0 because nothing follows it.
    NodeSortInfo column(NodeSortDir::Down);
    for (const auto& [node, gap] : nodes) column.addNodeWithGap(node, gap);
    NodeSortUtil::nodeSortToCenterWithGap(0.f, column);
}

}  // namespace

WarningPopup::~WarningPopup() = default;

WarningPopup* WarningPopup::createWithFormat(WarningType type, const std::string& text, const std::string& text2,
                                             const std::string& yesLabel, const std::string& noLabel) {
    WarningPopup* popup = LayoutScreen::read<WarningPopup, WarningPopupLoader>();
    if (!popup) return nullptr;
    // The kind must be set before the texts: fillTexts reads m_type, and with the default
    // WARNING_PLAIN a lost-gem text would land in lbl_text.
    popup->setType(type);
    popup->fillTexts(text, text2, yesLabel, noLabel);
    return popup;
}

void WarningPopup::fillTexts(const std::string& text, const std::string& text2, const std::string& yesLabel,
                             const std::string& noLabel) {
    // Only the lost-gem kind has a place for the second text; for the others text2 is dropped.
    if (m_type == WARNING_LOST_GEM) {
        CommonUtil::setString(lbl_text_gem, text);
        CommonUtil::setString(lbl_text_gem_2, text2);
    } else {
        CommonUtil::setString(lbl_text, text);
    }
    if (!yesLabel.empty()) CommonUtil::setString(lbl_yes, yesLabel);
    if (!noLabel.empty()) CommonUtil::setString(lbl_no, noLabel);
}

void WarningPopup::setSelector(engine::CallFunc* okCallback, engine::CallFunc* cancelCallback) {
    m_okCallback = okCallback;
    m_cancelCallback = cancelCallback;
}

bool WarningPopup::open() {
    if (!UILayerModal::open()) return false;
    // WARNING_PLAIN takes the default branch: it opens without a timeline of its own and keeps the
    // positions from the layout.
    switch (m_type) {
        case WARNING_DELETE:
            CommonUtil::runAnimationsForSequenceNamed(getAnimationManager(), "delete_account");
            sortX1UI();
            break;
        case WARNING_DELETE_LAST:
            CommonUtil::runAnimationsForSequenceNamed(getAnimationManager(), "delete_account_2");
            sortX3UI();
            break;
        case WARNING_LOST_GEM:
            CommonUtil::runAnimationsForSequenceNamed(getAnimationManager(), "lost_dia");
            showPaidGemCount();
            sortGemUI();
            break;
        default: break;
    }
    return true;
}

// The count label is found by its node name at this moment; it is not one of the members bound
// while the layout loads.
void WarningPopup::showPaidGemCount() {
    CommonUtil::setStringByName(this, "lbl_paid_gem_count",
                                make_string::formatNumber(InventoryMgr::instance()->getPaidGem()));
}

// --- arrangements -----------------------------------------------------------------------------------------

void WarningPopup::sortX1UI() {
    auto* warning = CommonUtil::getChildByName<engine::Sprite>(this, "sp_warning");
    if (!warning) return;
    // With a picture 80 high and a text 40 high the column is 80 + 10 + 40 = 130 high and runs
    // from 65 down to -65.
    centreColumn({{warning, kGap}, {lbl_text, 0.f}});
}

void WarningPopup::sortX3UI() {
    auto* warning = CommonUtil::getChildByName<engine::Sprite>(this, "sp_warning_2");
    engine::Node* place = CommonUtil::getChildByName<engine::Node>(this, "node_warning");
    if (!warning || !place) return;
    // The placeholder stands for the picture in the column.
    place->setContentSize(engine::Size(0.f, warning->getContentSize().height));
    // The column positions the placeholder, not the sprite, so the placeholder needs the picture's
    // height only during this call. Without it the text would be placed as if the picture had no
    // height.
    centreColumn({{place, kGap}, {lbl_text, 0.f}});
    place->setContentSize(engine::Size::ZERO);
}

void WarningPopup::sortGemUI() {
    auto* warning = CommonUtil::getChildByName<engine::Sprite>(this, "sp_warning_gem");
    engine::Node* area = CommonUtil::getChildByName<engine::Node>(this, "node_gem_area");
    auto* frame = CommonUtil::getChildByName<engine::Sprite>(this, "sp_gem_frame");
    if (!warning || !area || !frame) return;
    // The gem area is measured by its frame's height. The width can stay 0 because the column only
    // stacks downwards.
    area->setContentSize(engine::Size(0.f, frame->getContentSize().height));
    // Three gaps separate the four parts. Heights of 60, 40, 100 and 40 make 240 + 30 = 270, so
    // the column runs from 135 to -135.
    centreColumn({{warning, kGap}, {lbl_text_gem, kGap}, {area, kGap}, {lbl_text_gem_2, 0.f}});
    area->setContentSize(engine::Size::ZERO);
}

// --- buttons ----------------------------------------------------------------------------------------------

void WarningPopup::onOk(engine::Ref*) { press(m_okCallback); }

void WarningPopup::onCancel(engine::Ref*) { press(m_cancelCallback); }

// The callback is taken by value, so this counted copy keeps it alive even if running it replaces
// the stored callbacks. The popup needs the same protection because close() is still called on it
// afterwards.
void WarningPopup::press(engine::RefPtr<engine::CallFunc> callback) {
    // The callback opens the next warning first; it may also clear the stage this popup stands on.
    const engine::RefPtr<WarningPopup> keepAlive(this);
    runCallback(callback);
    close();
}

// --- layout -----------------------------------------------------------------------------------------------

bool WarningPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_text", lbl_text)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_text_gem", lbl_text_gem)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_text_gem_2", lbl_text_gem_2)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_yes", lbl_yes)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_no", lbl_no)) return true;
    // Names that belong to none of the five labels are left to the modal base.
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler WarningPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(
        target, selectorName,
        {{"onOk", menu_selector(WarningPopup::onOk)}, {"onCancel", menu_selector(WarningPopup::onCancel)}});
}
