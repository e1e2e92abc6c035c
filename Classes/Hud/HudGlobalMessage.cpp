/*
 * Runs the ticker as a chain of delayed actions: showMsg takes the front message, fills the line
 * and waits, afterShow ends that display and waits again, and then showMsg runs anew. The chain
 * stops when showMsg finds nothing it can show, and another call to showMsg is needed to start it
 * again. Because showMsg can be called while a display is still running, _showsRunning counts the
 * displays and the ticker closes only at zero. The queue is static, so it is shared by all tickers
 * and outlives each of them.
 */
#include "Hud/HudGlobalMessage.h"

#include "Data/DataMgr.h"
#include "Data/TbFactor.h"
#include "Data/TbToy.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Town/StageTown.h"
#include "UI/LayoutMemberBinding.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/label/Label.h"
#include "engine/sprites/Scale9Sprite.h"

namespace {
constexpr const char* kOpen = "open";
constexpr const char* kClose = "close";
// The gaps of the line: after the nickname and at the right end.
constexpr float kNicknameGap = 80.f;
constexpr float kRightMargin = 34.f;

const TbFactor* factor() { return DataMgr::instance()->getTbFactor(); }
}  // namespace

std::deque<HudGlobalMessage::Message> HudGlobalMessage::g_msgList;

void HudGlobalMessage::insertMsg(int64_t userId, const std::string& nickname, int toyId) {
    // The size is tested before the push, so the 51st message pushes out the first and the queue
    // stays at 50.
    if (g_msgList.size() >= kMaxMessages) {
        GameLog::info("HudGlobalMessage: the queue is full, the oldest message is dropped");
        g_msgList.pop_front();
    }
    g_msgList.push_back(Message{userId, nickname, toyId});
}

void HudGlobalMessage::clearMsg() { g_msgList.clear(); }

void HudGlobalMessage::onEnter() {
    engine::Layer::onEnter();
    setVisible(false);
}

void HudGlobalMessage::showMsg() {
    // Checked before the queue is touched, so a layout without all four labels loses no message,
    // and fillLine can use the labels without checks.
    for (engine::Label* part : _parts) {
        if (!part) return;
    }
    if (g_msgList.empty() || !EnvMgr::instance()->getPushGlobalMessage()) {
        closeWhenIdle();
        return;
    }
    const Message message = g_msgList.front();
    // Taken off before it is validated, so a message with a bad user or toy is dropped instead of
    // blocking those behind it.
    g_msgList.pop_front();
    if (message.userId <= 0) {
        GAME_FAILED_CHECK("userId is invalid.");
        closeWhenIdle();
        return;
    }
    const TbToy* toy = DataMgr::instance()->getTbToy(message.toyId);
    if (!toy) {
        GAME_FAILED_CHECK("toyId is invalid.");
        closeWhenIdle();
        return;
    }
    // Without the factor table the time is 0, which counts as too short to show.
    const int showSeconds = factor() ? factor()->globalMessageShowTime : 0;
    if (showSeconds < 1) {
        closeWhenIdle();
        return;
    }
    // Only a message on display names the town the button visits.
    _visitUserId = message.userId;
    const std::string toyText = toy->getName() + "(" + toy->getGradeName() + ")";
    fillLine(message, toyText);
    GameLog::info("HudGlobalMessage::showMsg : %s, %s", message.nickname.c_str(), toyText.c_str());
    // A ticker on its way out opens again rather than hiding the new text.
    if (getAnimationManager() && (!isVisible() || isTimelineRunning(kClose))) {
        // The callback of a close still under way would otherwise hide the ticker that is just
        // opening.
        getAnimationManager()->clearAnimationCompletedCallback();
        setVisible(true);
        runTimeline(kOpen);
    }
    // Paired with the decrement in afterShow; each return above leaves the count alone.
    ++_showsRunning;
    runAction(engine::Sequence::create(engine::DelayTime::create(showSeconds),
                                       engine::CallFunc::create([this]() { afterShow(); })));
}

void HudGlobalMessage::fillLine(const Message& message, const std::string& toyText) {
    _parts[0]->setString(message.nickname);
    _parts[1]->setString(STR::getUIText("GLOBAL_MESSAGE_NOTICE_TOYBALL_01"));
    _parts[2]->setString(toyText);
    _parts[3]->setString(STR::getUIText("GLOBAL_MESSAGE_NOTICE_TOYBALL_02"));
    float widths[4];
    // Measured only after the texts are set, as the widths depend on them.
    for (int index = 0; index < 4; ++index) widths[index] = _parts[index]->getContentSize().width;
    if (_background) {
        // Widths of 100, 50, 80 and 40 give 100 + 80 + 50 + 80 + 40 + 34 = 384; the height stays.
        const float width = widths[0] + kNicknameGap + widths[1] + widths[2] + widths[3] + kRightMargin;
        _background->setPreferredSize(engine::Size(width, _background->getPreferredSize().height));
    }
    // Right-aligned from the ticker's origin, each part ending where the next begins.
    float right = kRightMargin;
    // Runs from the last part to the first: with the same widths the x positions are -74, -154,
    // -204 and -304.
    for (int index = 3; index >= 0; --index) {
        right += widths[index];
        _parts[index]->setPositionX(-right);
    }
}

void HudGlobalMessage::afterShow() {
    --_showsRunning;
    // The next showMsg is scheduled even when the queue is empty, so a message that arrives during
    // the pause is still picked up.
    if (g_msgList.empty()) closeWhenIdle();
    const int pauseSeconds = factor() ? factor()->globalMessageShowInterval : 0;
    runAction(engine::Sequence::create(engine::DelayTime::create(pauseSeconds),
                                       engine::CallFunc::create([this]() { showMsg(); })));
}

void HudGlobalMessage::closeWhenIdle() {
    if (_showsRunning > 0 || !isVisible()) return;
    if (!getAnimationManager()) {
        setVisible(false);
        return;
    }
    // A close already running is left to finish rather than started over.
    if (isTimelineRunning(kClose)) return;
    runTimeline(kClose);
    getAnimationManager()->setAnimationCompletedCallback(this, callfunc_selector(HudGlobalMessage::onCloseMsg));
}

void HudGlobalMessage::onCloseMsg() {
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
    setVisible(false);
}

void HudGlobalMessage::onVisit(engine::Ref*) {
    if (StageTown* stage = StageTown::instance()) stage->visitFriendTown(_visitUserId, "GlobalMessage");
}

bool HudGlobalMessage::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "s9s_msgbg", _background)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_msgpart_1", _parts[0])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_msgpart_2", _parts[1])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_msgpart_3", _parts[2])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_msgpart_4", _parts[3])) return true;
    return false;
}

engine::SEL_MenuHandler HudGlobalMessage::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onVisit", menu_selector(HudGlobalMessage::onVisit)}});
}
