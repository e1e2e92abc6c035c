#include "UI/InfoUI.h"

#include <algorithm>

#include "Frame/GameLog.h"
#include "Frame/GameServices.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/GameReset.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"

std::vector<engine::RefPtr<InfoUI>> InfoUI::g_InfoUIs;

namespace {

void emptyRegistry() { InfoUI::g_InfoUIs.clear(); }

}  // namespace

InfoUI* InfoUI::createByCCB(bool onlyIfNone) {
    if (onlyIfNone && !g_InfoUIs.empty()) return nullptr;
    engine::RefPtr<InfoUI> info;
    if (g_InfoUIs.size() >= kMaxLive) {
        // Out of the registry first, so its exit finds nothing to take out.
        info = g_InfoUIs.front();
        g_InfoUIs.erase(g_InfoUIs.begin());
        info->removeFromParent();
    } else {
        info = LayoutFile::read<InfoUI>(kLayoutFile, {{"info_ui", InfoUILoader::loader()}});
    }
    if (!info) {
        GAME_FAILED_CHECK("InfoUI loading failed.");
        return nullptr;
    }
    // The registry holds engine objects, so it empties with the game.
    GameReset::atReset(emptyRegistry);
    g_InfoUIs.push_back(info);
    return info.get();
}

void InfoUI::show(const engine::Vec2& position, const std::string& text, bool fix) {
    showToUI(position, text, GameServices::currentStageLayer(), fix);
}

void InfoUI::show(const std::string& text) {
    show(CommonUtil::getDesignCenter(), text, false);
}

void InfoUI::showToUI(const engine::Vec2& position, const std::string& text, engine::Node* parent, bool fix) {
    if (parent) parent->addChild(this);
    setPosition(position);
    setLocalZOrder(kZOrder);
    setVisible(true);
    stopAllActions();
    CommonUtil::setString(_msg, text);
    if (engine::AnimationManager* manager = LayoutFile::animationManagerOf(this)) {
        manager->runAnimationsForSequenceNamed(fix ? "fade_out_fix" : "fade_out");
        manager->setAnimationCompletedCallback(this, callfunc_selector(InfoUI::removeSelf));
    }
    // Shown nowhere, it never exits, so it would stay listed and refuse every later onlyIfNone request.
    // It stays alive to the end of the frame for the caller that still holds it.
    if (!getParent()) {
        retain();
        autorelease();
        leaveRegistry();
    }
}

void InfoUI::setTextColor(const engine::Color4B& color) { CommonUtil::setTextColor(_msg, color); }

const std::string& InfoUI::getText() const {
    static const std::string kNone;
    return _msg ? _msg->getString() : kNone;
}

void InfoUI::removeSelf() { removeFromParent(); }

void InfoUI::onExit() {
    engine::Layer::onExit();
    leaveRegistry();
}

void InfoUI::leaveRegistry() {
    const auto it = std::find_if(g_InfoUIs.begin(), g_InfoUIs.end(),
                                 [this](const engine::RefPtr<InfoUI>& live) { return live.get() == this; });
    if (it != g_InfoUIs.end()) g_InfoUIs.erase(it);
}

bool InfoUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "msg", _msg)) return true;
    return false;
}
