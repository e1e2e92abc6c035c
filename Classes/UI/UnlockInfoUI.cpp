/*
 * Shows a message bubble at a node of the town map, reusing one instance through a global pointer
 * that is cleared when the bubble exits or is destroyed. The static call sets the text before it
 * measures the width, clamps the place in world space and only then converts it to map space. It
 * then starts the fade, and a per-frame callback counters the map's zoom until that animation
 * completes.
 */
#include "UI/UnlockInfoUI.h"

#include "Frame/GameLog.h"
#include "Frame/GameServices.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"

UnlockInfoUI* UnlockInfoUI::g_unlockInfoUI = nullptr;

UnlockInfoUI::~UnlockInfoUI() {
    // A bubble that goes without having run on a map leaves no dangling single bubble either.
    if (g_unlockInfoUI == this) g_unlockInfoUI = nullptr;
}

bool UnlockInfoUI::show(const std::string& message, engine::Node* target, const engine::Vec2& offset) {
    if (!target) {
        GameLog::error("targetNode is NULL in UnlockInfoUI::createByCCB.");
        return false;
    }
    engine::Node* mapNode = GameServices::townMapNode();
    if (!mapNode) {
        GameLog::error("UnlockInfoUI: no town map to show on.");
        return false;
    }
    if (!g_unlockInfoUI) {
        // The pointer is set only once the layout has loaded and joined the map, so a failed load
        // is tried again with the next message.
        auto* made = LayoutFile::read<UnlockInfoUI>(kLayoutFile, {{"unlock_info_ui", UnlockInfoUILoader::loader()}});
        if (!made) {
            GAME_FAILED_CHECK("UnlockInfoUI loading failed.");
            return false;
        }
        mapNode->addChild(made);
        g_unlockInfoUI = made;
    }
    UnlockInfoUI* bubble = g_unlockInfoUI;
    bubble->setMsg(message);

    const float width = bubble->_msg ? bubble->_msg->getContentSize().width : 0.f;
    const float scale = mapNode->getScale();
    // The map's scale also applies to its child, so the inverse cancels it: at map scale 0.5 the
    // body gets scale 2.
    CommonUtil::setScale(bubble->_topNode, 1.f / scale);
    engine::Vec2 world = NodeUtil::worldPositionOf(target) + offset * scale;
    const double screenWidth = CommonUtil::getDesignSize().width;
    // The bubble is centred on x, so half its width plus the margin must fit on each side. With a
    // width of 200 on a screen of 1000, x 950 becomes 893 and x 50 becomes 107.
    if (world.x + width * 0.5 + kEdgeMargin > screenWidth) {
        world.x = static_cast<float>(screenWidth - width * 0.5 - kEdgeMargin);
    } else if (world.x - width * 0.5f - kEdgeMargin < 0.f) {
        world.x = width * 0.5f + kEdgeMargin;
    }
    bubble->setPosition(mapNode->convertToNodeSpace(world));
    bubble->setLocalZOrder(kZOrder);
    bubble->show();
    return true;
}

void UnlockInfoUI::show() {
    engine::AnimationManager* manager = restartFade();
    if (!manager) return;
    // The zoom is followed only when there is a manager, since its completion callback is what
    // ends the following.
    manager->setAnimationCompletedCallback(this, callfunc_selector(UnlockInfoUI::onFadeOut));
    schedule(schedule_selector(UnlockInfoUI::updateFrame));
}

void UnlockInfoUI::show(engine::Node* target, const engine::Vec2& offset) {
    const engine::Vec2 world = NodeUtil::worldPositionOf(target);
    // The offset is added after the conversion and so counts in the parent's units, unlike in the
    // static call, where it is scaled into world space.
    setPosition((getParent() ? getParent()->convertToNodeSpace(world) : world) + offset);
    restartFade();
}

engine::AnimationManager* UnlockInfoUI::restartFade() {
    setVisible(true);
    stopAllActions();
    engine::AnimationManager* manager = LayoutFile::animationManagerOf(this);
    if (manager) manager->runAnimationsForSequenceNamed("fade_out");
    return manager;
}

void UnlockInfoUI::setMsg(const std::string& message) { CommonUtil::setString(_msg, message); }

const std::string& UnlockInfoUI::getMsg() const {
    static const std::string kNone;
    return _msg ? _msg->getString() : kNone;
}

void UnlockInfoUI::onFadeOut() { unschedule(schedule_selector(UnlockInfoUI::updateFrame)); }

void UnlockInfoUI::updateFrame(float) { followZoom(); }

void UnlockInfoUI::followZoom() {
    if (getParent()) CommonUtil::setScale(_topNode, 1.f / getParent()->getScale());
}

void UnlockInfoUI::onExit() {
    engine::Layer::onExit();
    // The map may take the bubble with it, so the pointer is dropped here and the next message
    // loads a new one. The comparison keeps another bubble's registration intact.
    if (g_unlockInfoUI == this) g_unlockInfoUI = nullptr;
}

bool UnlockInfoUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "msg", _msg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "top_node", _topNode)) return true;
    return false;
}
