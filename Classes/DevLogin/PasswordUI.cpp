#include "DevLogin/PasswordUI.h"

#ifdef PELLMOOR_DEVELOPER_SCREENS
#include <algorithm>
#include <string>

#include "DevLogin/LoginLayer.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Touch.h"

namespace {

// A dot's number is only its member name.
const char* const kDotNames[PasswordUI::kDotCount] = {"password_1", "password_2", "password_3",
                                                      "password_4", "password_5", "password_6",
                                                      "password_7", "password_8", "password_9"};

}  // namespace

PasswordUI* PasswordUI::createByCCB() { return LayoutScreen::read<PasswordUI, PasswordUILoader>(); }

bool PasswordUI::init() {
    if (!engine::Layer::init()) return false;
    setTouchMode(engine::Touch::DispatchMode::ONE_BY_ONE);
    setTouchEnabled(true);
    return true;
}

// --- strokes -----------------------------------------------------------------------------------------------

bool PasswordUI::onTouchBegan(engine::Touch* touch, engine::Event*) {
    checkNumber(touch);
    return true;
}

void PasswordUI::onTouchMoved(engine::Touch* touch, engine::Event*) { checkNumber(touch); }

void PasswordUI::onTouchEnded(engine::Touch*, engine::Event*) {
    resetDots();
    // A login may end the lock: it stays alive to the end of this call.
    engine::RefPtr<PasswordUI> keep(this);
    if (strokeMatches() && logIn()) return;
    startOver();
}

void PasswordUI::onTouchCancelled(engine::Touch*, engine::Event*) {
    resetDots();
    _pattern.clear();
}

void PasswordUI::checkNumber(engine::Touch* touch) {
    const engine::Vec2 world = touch->getLocation();
    for (int number = 1; number <= kDotCount; ++number) {
        engine::Layer* dot = _dots[number - 1];
        if (!dot || !dot->getParent()) continue;
        if (!dot->getBoundingBox().containsPoint(dot->getParent()->convertToNodeSpace(world))) continue;
        if (std::find(_pattern.begin(), _pattern.end(), number) == _pattern.end()) {
            runDotTimeline(dot, "change");
            _pattern.push_back(number);
        }
        return;
    }
}

void PasswordUI::resetDots() {
    for (engine::Layer* dot : _dots) runDotTimeline(dot, "reset");
}

void PasswordUI::runDotTimeline(engine::Layer* dot, const char* name) {
    if (dot) CommonUtil::runAnimationsForSequenceNamed(LayoutFile::animationManagerOf(dot), name);
}

// No configured pattern is matched by nothing, not even by an empty stroke.
bool PasswordUI::strokeMatches() const {
    const std::vector<int> expected = EnvMgr::instance()->getStaticUserPassword(EnvMgr::instance()->getLoginId());
    return !expected.empty() && _pattern == expected;
}

bool PasswordUI::logIn() {
    const EnvMgr* env = EnvMgr::instance();
    const long loginId = env->getLoginId();
    GameLog::info("LOGIN ID : %lld, %s", static_cast<long long>(loginId), env->getLoginName().c_str());
    if (!LoginLayer::logInAsDeveloper(loginId)) return false;
    removeFromParent();
    const std::string digits = std::to_string(loginId);
    FileMgr::saveFile(LoginLayer::kLastLoginFile, digits.data(), digits.size());
    return true;
}

void PasswordUI::startOver() {
    runTimeline("window_open");
    _pattern.clear();
}

void PasswordUI::onClose(engine::Ref*) { removeFromParent(); }

// --- layout ------------------------------------------------------------------------------------------------

bool PasswordUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    for (int index = 0; index < kDotCount; ++index) {
        if (UI_BIND_MEMBER(target, memberName, node, kDotNames[index], _dots[index])) return true;
    }
    return false;
}

engine::SEL_MenuHandler PasswordUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(PasswordUI::onClose)}});
}
#endif
