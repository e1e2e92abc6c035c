/*
 * Fills a notice with an icon and a text and lets it remove itself. After createByCCB has bound
 * the nodes, setInfoSign or setInfo writes the content; play then starts the timeline, whose end
 * calls showEnd.
 */
#include "Hud/ScreenCenterInfo.h"

#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {
const char* signText(int sign) {
    switch (sign) {
        case ScreenCenterInfo::SIGN_PLUS: return "+";
        case ScreenCenterInfo::SIGN_MINUS: return "-";
        default: return "";
    }
}
}  // namespace

ScreenCenterInfo* ScreenCenterInfo::createByCCB() {
    auto* info = LayoutFile::read<ScreenCenterInfo>(kLayoutFile, {{"CenterIcon", ScreenCenterInfoLoader::loader()}});
    if (!info) GAME_FAILED_CHECK("ScreenCenterInfo loading failed.");
    return info;
}

bool ScreenCenterInfo::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "icon", _icon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "text", _text)) return true;
    return false;
}

void ScreenCenterInfo::setInfoSign(const char* iconFile, int count, int sign) {
    if (iconFile) CommonUtil::setTexture(_icon, iconFile);
    // The count is printed with its own sign, so callers pass a magnitude: 5 with SIGN_MINUS gives
    // "-5", but -5 would give "--5".
    CommonUtil::setString(_text, make_string::format("%s%d", signText(sign), count));
}

void ScreenCenterInfo::setInfo(const char* iconFile, const std::string& text) {
    if (iconFile) CommonUtil::setTexture(_icon, iconFile);
    if (text.empty()) GameLog::info("count is 0 in ScreenCenterInfo::setInfo.");
    CommonUtil::setString(_text, text);
}

void ScreenCenterInfo::play() {
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager) return;
    // Set before the timeline starts, so that its end finds the callback in place.
    manager->setAnimationCompletedCallback(this, callfunc_selector(ScreenCenterInfo::showEnd));
    runTimeline("play");
}

// The parent may hold the last reference, so no member may be touched after this call.
void ScreenCenterInfo::showEnd() { removeFromParent(); }
