/*
 * Runs the chooser from opening to saving. The selected number lives in PortraitMgr: the grid sets
 * it, doChange has it saved, and close resets it to -1. OK leads through a message box to
 * doChange, which saves, updates the portraits on show and then closes, in that order. The close
 * button goes straight to close, so nothing is saved.
 */
#include "Profile/PortraitEditUI.h"

#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Hud/StageTownHud.h"
#include "Pennant/Classes/PennantManager.h"
#include "PortraitMgr.h"
#include "Profile/PortraitEditTableLayer.h"
#include "Profile/PortraitEditTableView.h"
#include "Profile/ProfilePopup.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/MsgBox.h"
#include "engine/actions/ActionInstant.h"

namespace {

// The sign-ins whose account already is certified.
bool isCertifiedProvider(const std::string& provider) { return provider == "APPLE" || provider == "GUEST"; }

// The open profile cards show the player's new portrait.
void refreshProfilePortraits(StageTown* stage) {
    // A copy: a refresh must not change the list being walked.
    const std::vector<engine::Node*> children = stage->getChildren();
    // Only direct children of the stage are looked at; the cast passes over those that are not
    // profile cards.
    for (engine::Node* child : children) {
        if (auto* profile = dynamic_cast<ProfilePopup*>(child)) profile->refreshPortrait();
    }
}

}  // namespace

PortraitEditUI* PortraitEditUI::createByCCB() {
    return LayoutScreen::read<PortraitEditUI, PortraitEditUILoader>(
        {{"PortraitEditUITableLayer", PortraitEditTableLayerLoader::loader()}});
}

bool PortraitEditUI::open() {
    if (!UILayerModal::open()) return false;
    if (getAnimationManager()) {
        // "APPLE" and "GUEST" play "after_certification"; every other name, an empty one included,
        // plays "before_certification". The match is exact, case included.
        runTimeline(isCertifiedProvider(PennantManager::instance()->getProviderName()) ? "after_certification"
                                                                                        : "before_certification");
    }
    if (m_tableLayer && m_tableLayer->getTableView()) m_tableLayer->getTableView()->clearTouches();
    return true;
}

bool PortraitEditUI::close() {
    if (!UILayerModal::close()) return false;
    // Reached only when the base class did close, so a refused close keeps the mark.
    PortraitMgr::instance()->setSelectID(-1);
    return true;
}

void PortraitEditUI::refresh() { refreshAllTableData(); }

void PortraitEditUI::refreshAllTableData() {
    // Reloading fills the rows again, and each slot compares itself with the selected number anew;
    // that clears the old mark as well as setting the new one.
    if (m_tableLayer) m_tableLayer->reload(true);
}

void PortraitEditUI::onCloseBtn(engine::Ref*) {
    if (isOpen()) close();
}

void PortraitEditUI::onOk(engine::Ref*) {
    MsgBox* box = MsgBox::createWithFormat(STR::getUIText("CHANGE_PROFILE_IMAGE_TEXT"), MsgBox::TYPE_OK_CANCEL,
                                           STR::getUIText("CHANGE_PROFILE_IMAGE"));
    StageTown* stage = StageTown::instance();
    if (!box || !stage) return;
    // The callback holds a counted reference, so the chooser stays alive for as long as the box
    // may still call it, even if it has left the stage meanwhile.
    engine::RefPtr<PortraitEditUI> self(this);
    box->setSelector(engine::CallFunc::create([self] { self->doChange(); }), nullptr);
    if (stage->addScreen(box, ZLayer::kMessage)) box->open();
}

void PortraitEditUI::doChange() {
    // Must come before replasePortrait: that ends in close, which resets the selected number to
    // -1, and the portraits are redrawn from the saved choice.
    PortraitMgr::instance()->selectImageSave(false);
    replasePortrait();
}

void PortraitEditUI::replasePortrait() {
    if (StageTown* stage = StageTown::instance()) {
        refreshProfilePortraits(stage);
        // The HUD is refreshed only at home, while the profile cards are refreshed wherever the
        // player is.
        if (EnvMgr::instance()->amIHome()) {
            if (StageTownHud* hud = stage->getHud()) hud->refreshPortrait();
        }
    }
    // Outside the stage check, so the chooser closes even when there is no town stage to update.
    close();
}

bool PortraitEditUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // The grid is tried first; other names go on to the base class, which may have members of its
    // own to bind.
    if (UI_BIND_MEMBER(target, memberName, node, "table_layer", m_tableLayer)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler PortraitEditUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(PortraitEditUI::onCloseBtn)},
                                                         {"on_ok", menu_selector(PortraitEditUI::onOk)}});
}

void PortraitEditUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) { GameLog::info("PortraitEditUI::onNodeLoaded"); }
