/*
 * Carries the steps the two popups have in common, from being put on the stage to having their
 * layout names bound. addAndOpen() names the popup, adds it to the stage and only then calls the
 * virtual open(). The list type given at construction decides what refresh() asks of the table.
 */
#include "LevelUp/LevelUpPopup.h"

#include "Frame/SoundMgr.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"

bool LevelUpPopup::open() {
    if (!UILayerModal::open()) return false;
    runTimeline("open");
    SoundMgr::instance()->playEff(kOpenSound, false);
    return true;
}

void LevelUpPopup::refresh() {
    // Without a bound "table_layer" there is no list to fill.
    if (m_table) m_table->refresh(m_listType);
}

bool LevelUpPopup::addAndOpen(LevelUpPopup* popup, const char* name) {
    StageTown* stage = StageTown::instance();
    if (!popup || !stage) return false;
    popup->setName(name);
    // A popup the stage does not take is never opened.
    if (!stage->addScreen(popup, ZLayer::kPopup)) return false;
    return popup->open();
}

bool LevelUpPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "table_layer", m_table)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler LevelUpPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(LevelUpPopup::onClose)}});
}
