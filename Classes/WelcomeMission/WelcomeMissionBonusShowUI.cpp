/*
 * Reads a modal popup from its layout, binds the layout's nodes and tap handler by name, and plays
 * a count timeline when it opens. The layout reader drives the binding callbacks, so the member
 * pointers are filled before open() is called. A tap on the background then closes the popup, but
 * only once that timeline has stopped.
 */
#include "WelcomeMission/WelcomeMissionBonusShowUI.h"

#include "Event/EventMgr.h"
#include "Event/WelcomeMissionEvent.h"
#include "Frame/GameLog.h"
#include "UI/FullScreenCover.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprites/Sprite.h"

WelcomeMissionBonusShowUI* WelcomeMissionBonusShowUI::createByCCB() {
    auto* popup = LayoutFile::readWithEngineLoaders<WelcomeMissionBonusShowUI>(
        kLayoutFile, {{kClassName, WelcomeMissionBonusShowUILoader::loader()}});
    // A failed read is reported and null still goes back, so the caller must test the result.
    if (!popup) LayoutScreen::reportLoadingFailed(kClassName);
    return popup;
}

bool WelcomeMissionBonusShowUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                          engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "bg", bg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon", icon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "name", name)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "count", count)) return true;
    // Names not matched above go on to the modal base, which may bind members of its own.
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler WelcomeMissionBonusShowUI::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                 const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onBg", menu_selector(WelcomeMissionBonusShowUI::onBg)}});
}

void WelcomeMissionBonusShowUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) { FullScreenCover::stretchToDesign(bg); }

bool WelcomeMissionBonusShowUI::open() {
    // Leaving before the timeline starts keeps a refused open from replaying the count-up.
    if (!UILayerModal::open()) return false;
    setReward();
    CommonUtil::runAnimationsForSequenceNamed(getAnimationManager(), kCountTimeline);
    return true;
}

// Without a manager no timeline can end: the popup then stays, as its layout gives no way out.
void WelcomeMissionBonusShowUI::onBg(engine::Ref*) {
    if (!getAnimationManager() || isTimelineRunning(kCountTimeline)) return;
    close();
}

void WelcomeMissionBonusShowUI::setReward() {
    // Without a valid event nothing is logged, and open() still succeeds.
    const WelcomeMissionEvent* event = EventMgr::instance()->getValidWelcomeMissionEvent();
    if (!event) return;
    GameLog::info("WelcomeMissionBonusShowUI reward %s %lld x %d", event->reward.type.c_str(),
                  static_cast<long long>(event->reward.id), event->reward.value);
}
