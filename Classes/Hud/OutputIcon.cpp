/*
 * Fills and quiets a small layer with a picture, a signed amount and two particle trails.
 * createByCCB reads the layout, whose named nodes onAssignCCBMemberVariable binds to the members;
 * setInfo or setInfoMinus then writes picture and text, and turnOff ends the show.
 */
#include "Hud/OutputIcon.h"

#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"

OutputIcon* OutputIcon::createByCCB() {
    auto* icon = LayoutFile::read<OutputIcon>(kLayoutFile, {{"output_icon", OutputIconLoader::loader()}});
    if (!icon) GAME_FAILED_CHECK("OutputIcon loading failed.");
    return icon;
}

bool OutputIcon::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "icon", _icon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "count", _count)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "particle1", _particle1)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "particle2", _particle2)) return true;
    return false;
}

void OutputIcon::setInfo(const char* picture, int count) {
    setPicture(picture);
    // 1500 reads "+1,500"; the plus is added here because the number's own text has none.
    if (count >= 1) {
        CommonUtil::setString(_count, "+" + make_string::formatNumber(count));
        return;
    }
    GameLog::info("count is 0 in OutputIcon::setInfo.");
    CommonUtil::setString(_count, "");
}

void OutputIcon::setInfoMinus(const char* picture, int count) {
    setPicture(picture);
    // -1500 brings its own minus, so nothing is put in front; a positive count clears the text.
    if (count < 0) {
        CommonUtil::setString(_count, make_string::formatNumber(count));
        return;
    }
    GameLog::info("count is +0 in OutputIcon::setInfo.");
    CommonUtil::setString(_count, "");
}

void OutputIcon::setPicture(const char* picture) {
    // A null or empty name keeps the picture the icon already has.
    if (picture && *picture) CommonUtil::setTexture(_icon, picture);
}

void OutputIcon::turnOff() {
    if (_icon) _icon->setVisible(false);
    if (_count) _count->setVisible(false);
    for (engine::ParticleSystemQuad* trail : {_particle1, _particle2}) {
        // Particles already in the air live out their time, so the trail fades instead of being
        // cut off.
        if (trail) trail->stopSystem();
    }
}

void OutputIcon::setTextColor(const engine::Color3B& color) {
    if (!_count) return;
    _count->setTextColor(engine::Color4B(color, 255));
}
