// Minimal bodies of operations other owners build, so that the bottom HUD builds and runs meanwhile.
#include "Comm/Comm.h"
#include "Event/EventMgr.h"
#include "Gacha/GachaDataManager.h"
#include "Hud/HudEventIcon.h"
#include "Hud/HudGlobalMessage.h"
#include "Notice/NoticeMgr.h"

// Just stores the type for getIconType to hand back; no picture is changed here.
void HudEventIcon::setIconType(EventIconType type) { _iconType = type; }
HudEventIcon::EventIconType HudEventIcon::getIconType() const { return _iconType; }
void HudEventIcon::onSelect() {}
void HudEventIcon::showBox() {}
void HudEventIcon::hideBox() {}
// Stays false even after showBox, which keeps no state, so a caller can't use it to toggle the
// box.
bool HudEventIcon::isShowBox() const { return false; }
void HudEventIcon::refreshBoxNewMark() {}

void HudGlobalMessage::showMsg() {}

void EventMgr::refreshInfo() {}
// Zero means a loop over the event types makes no pass.
int EventMgr::getHudEventTypeCount() { return 0; }
bool EventMgr::isNewMarkHudEvent() { return false; }

bool NoticeMgr::isExistNewNotice() { return false; }
bool NoticeMgr::isExistNewBanner() { return false; }

bool GachaDataManager::isGachaNew() { return false; }

bool Comm::toyCompositeEventGet() { return false; }
