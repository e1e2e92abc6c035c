#include "Hud/StageTownHud.h"

#include <initializer_list>

#include "Frame/EnvMgr.h"
#include "Hud/HudIconTimer.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/JellButton.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "engine/menu/MenuItemImage.h"

StageTownHud* StageTownHud::createByCCB() {
    return LayoutFile::read<StageTownHud>(kLayoutFile, {{"StageTownBottomHud", StageTownHudLoader::loader()}});
}

bool StageTownHud::openingCompleted() { return TutorialMgr::instance()->isOpeningCompleted(); }

void StageTownHud::refresh() {
    EnvMgr* env = EnvMgr::instance();
    if (env->amIHome()) {
        runTimeline(openingCompleted() ? "home" : "home_no_right_menu");
    } else {
        runTimeline(env->amIGuideTownHome() ? "master" : "other");
    }
}

void StageTownHud::setEnableMenu(bool enable) {
    for (engine::MenuItem* button : std::initializer_list<engine::MenuItem*>{_shopBtn, _storageBtn, _gachaBtn, _profileBtn,
                                                                            _profileOtherBtn, _mailBtn})
        CommonUtil::setEnableButton(button, enable);
}

void StageTownHud::hideAll() { runTimeline(openingCompleted() ? "button_all_out" : "home_out_no_right_menu"); }

void StageTownHud::hideButton() { runTimeline(openingCompleted() ? "button_out" : "home_out_no_right_menu"); }

void StageTownHud::showButton() { runTimeline(openingCompleted() ? "button_in" : "home_in_no_right_menu"); }

void StageTownHud::runIntroAnimation(bool atHome) {
    if (atHome) {
        runTimeline(openingCompleted() ? "home_in" : "home_in_no_right_menu");
    } else {
        runTimeline(EnvMgr::instance()->amIGuideTownHome() ? "master_in" : "other_in");
    }
}

// The ticker comes with the global messages' own screen; until then the queue only fills.
void StageTownHud::showGlobalMessage() {}

// The shine effects themselves come with the HUD's effect nodes; their timer chain runs already.
void StageTownHud::expIconEffect(bool run) {
    if (run) {
        SimpleTimer::instance()->removeTimer(kIconTimer);
        return;
    }
    setIconEffect();
}

void StageTownHud::setIconEffect() {
    armHudIconTimer(kIconIdleSeconds, kIconTimer, &StageTown::getHud, &StageTownHud::setIconEffect);
}

bool StageTownHud::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "shopBtn", _shopBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "storageBtn", _storageBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "gachaBtn", _gachaBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_profile", _profileBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_profile_other", _profileOtherBtn)) return true;
    return UI_BIND_MEMBER(target, memberName, node, "mail_btn", _mailBtn);
}
