// Minimal bodies of operations other owners build, so that the bottom HUD builds and runs meanwhile.
#include "Comm/Comm.h"
#include "Event/EventMgr.h"
#include "Frame/GameLog.h"
#include "Gacha/GachaDataManager.h"
#include "Hud/HudEventIcon.h"
#include "Hud/HudGlobalMessage.h"
#include "Hud/HudIconEffect.h"
#include "Notice/NoticeMgr.h"
#include "ToyAdmin/ToyAdminUI.h"
#include "ToyCollection/ToyCollectionUI.h"
#include "Town/StageTown.h"

void HudEventIcon::setIconType(EventIconType type) { _iconType = type; }
HudEventIcon::EventIconType HudEventIcon::getIconType() const { return _iconType; }
void HudEventIcon::onSelect() {}
void HudEventIcon::showBox() {}
void HudEventIcon::hideBox() {}
bool HudEventIcon::isShowBox() const { return false; }
void HudEventIcon::refreshBoxNewMark() {}

void HudGlobalMessage::showMsg() {}

void HudIconEffect::run() { runTimeline("get_eff"); }
void HudIconEffect::idle() { runTimeline("idle_eff"); }

void EventMgr::refreshInfo() {}
int EventMgr::getHudEventTypeCount() { return 0; }
bool EventMgr::isNewMarkHudEvent() { return false; }

bool NoticeMgr::isExistNewNotice() { return false; }
bool NoticeMgr::isExistNewBanner() { return false; }

bool GachaDataManager::isGachaNew() { return false; }

bool Comm::toyCompositeEventGet() { return false; }

ToyCollectionUI* ToyCollectionUI::createByCCB() { return create(); }
ToyAdminUI* ToyAdminUI::createByCCB() { return create(); }

void StageTown::openShopUI(long clientActionId, COLOR_TYPE colour) {
    GameLog::info("StageTown::openShopUI %ld %d", clientActionId, static_cast<int>(colour));
}
void StageTown::openGachaShop() { GameLog::info("StageTown::openGachaShop"); }
void StageTown::openStorageBoxUI() { GameLog::info("StageTown::openStorageBoxUI"); }
void StageTown::openMailUI() { GameLog::info("StageTown::openMailUI"); }
void StageTown::openSocialGiftUI(bool giftTab) { GameLog::info("StageTown::openSocialGiftUI %d", giftTab); }
void StageTown::openSocialListUI() { GameLog::info("StageTown::openSocialListUI"); }
void StageTown::openProfilePopup() { GameLog::info("StageTown::openProfilePopup"); }
void StageTown::openProfilePopupUserId(long userId) { GameLog::info("StageTown::openProfilePopupUserId %ld", userId); }
void StageTown::openMissionUI() { GameLog::info("StageTown::openMissionUI"); }
void StageTown::openRankingUI(int type, int arg) { GameLog::info("StageTown::openRankingUI %d %d", type, arg); }
void StageTown::refreshLevelByExp() {}
