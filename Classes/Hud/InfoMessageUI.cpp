/*
 * Shows a short-lived tooltip about the player's level or star points. Loading the layout binds
 * its nodes, and onNodeLoaded sets up the touch listener and the timer, either of which removes
 * the tooltip. The caller gets it with both types stored but no text filled in, so refresh has to
 * be called to choose the timeline and the texts. The two types are handled independently of each
 * other.
 */
#include "Hud/InfoMessageUI.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "UI/LayerTouchListener.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Scale9Sprite.h"

namespace {
constexpr float kViewSeconds = 3.f;
// Ahead of every other listener, the HUD's overlays included.
constexpr int kTouchPriority = INT_MIN;
}  // namespace

InfoMessageUI* InfoMessageUI::createByCCB(int openType, int targetType) {
    auto* popup = LayoutFile::read<InfoMessageUI>(kLayoutFile, {{"InfoMessage", InfoMessageUILoader::loader()}});
    if (!popup) {
        GAME_FAILED_CHECK("Failed to load level ui.");
        return nullptr;
    }
    // Stored only after the layout is read, so code that runs during loading cannot rely on them.
    popup->m_openType = openType;
    popup->m_targetType = targetType;
    return popup;
}

bool InfoMessageUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "level", _level)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "desc", _desc)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "arrow_frame", _arrowFrame)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "title", _title)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "info", _info)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "normal_frame", _normalFrame)) return true;
    return false;
}

void InfoMessageUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    LayerTouchListener::listenWithFixedPriority(this, kTouchPriority);
    schedule(schedule_selector(InfoMessageUI::viewTimeEnd), kViewSeconds);
}

void InfoMessageUI::refresh() {
    switch (m_openType) {
        case OPEN_ARROW: runTimeline("arrow"); break;
        case OPEN_NORMAL: runTimeline("normal"); break;
        // An unknown open type plays no timeline, but the texts below are still filled.
        default: GAME_FAILED_CHECK("Unknown Open Type."); break;
    }
    switch (m_targetType) {
        case TARGET_LEVEL: fillLevel(); break;
        case TARGET_STAR_POINT: fillStarPoint(); break;
        default: GAME_FAILED_CHECK("Unknown Target Type."); break;
    }
}

void InfoMessageUI::fillLevel() {
    const int level = InventoryMgr::instance()->getLevel();
    // A need of -1 past the table, or experience above it, shows 0; 64 bits so no sum wraps.
    const int64_t missing = DataMgr::instance()->getNeedExp(level) - InventoryMgr::instance()->getExp();
    // With 500 needed and 420 gained it shows 80. The upper limit keeps the cast to int from
    // overflowing.
    const int shown = static_cast<int>(std::clamp<int64_t>(missing, 0, INT_MAX));
    CommonUtil::setString(_level, make_string() << "LV. " << level);
    CommonUtil::setString(_desc, make_string::format(STR::getUIText("TOOLTIP_FORNEXTLEVEL"), shown));
}

void InfoMessageUI::fillStarPoint() {
    CommonUtil::setString(_title, STR::getUIText("STAR_POINT"));
    CommonUtil::setString(_info, STR::getUIText("TOOLTIP_STARPOINT"));
}

void InfoMessageUI::viewTimeEnd(float) {
    // A scheduled selector repeats, so it is stopped at its first call and the removal happens
    // once.
    unschedule(schedule_selector(InfoMessageUI::viewTimeEnd));
    removeFromParent();
}

bool InfoMessageUI::onTouchBegan(engine::Touch*, engine::Event*) {
    // The position is not looked at: a touch anywhere closes the tooltip before its time is up.
    // Returning false leaves the touch unclaimed, so the control under the finger can still react
    // to it.
    removeFromParent();
    return false;
}
