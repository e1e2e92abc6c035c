/*
 * The programme's character as a map object: it binds its sign from the layout, takes taps on the
 * sign as well as on its tile, and plays the timelines the manager asks for. A tap opens the
 * mission window through the stage. Leaving takes two steps: close() plays the goodbye with end()
 * as its completion callback, and end() removes the node.
 */
#include "WelcomeMission/WelcomeMissionNPC.h"

#include "Adjust/AdjustCaller.h"
#include "Frame/SoundMgr.h"
#include "Town/MapObjectLoader.h"
#include "Town/StageTown.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/GameRandom.h"
#include "engine/actions/ActionInstant.h"
#include "engine/core/Layer.h"
#include "engine/layout/AnimationManager.h"

namespace {

// The attribution game event of a tap on the character.
constexpr int kTouchGameEvent = 0;

}  // namespace

WelcomeMissionNPC* WelcomeMissionNPC::load() { return MapObject::load<WelcomeMissionNPC>(kClassName, kLayoutFile); }

// --- layout ---------------------------------------------------------------------------------------------------

bool WelcomeMissionNPC::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // The base class binds first, so a name it accepts never reaches the sign.
    if (MapObject::onAssignCCBMemberVariable(target, memberName, node)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sign", _sign)) return true;
    return false;
}

void WelcomeMissionNPC::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    MapObject::onNodeLoaded(node, loader);
    // Relies on the sign having been bound already; without it the pointer is null and
    // isSelected() uses only the base test.
    _signSprite = _sign ? CommonUtil::getChildByName<engine::Node>(_sign, "sign_sprite") : nullptr;
}

// --- touches ---------------------------------------------------------------------------------------------------

// The sign stands above the character's tile, where the map object's own test would not find it.
bool WelcomeMissionNPC::isSelected(const engine::Vec2& point) {
    if (_signSprite) {
        // The bounding box is scaled and in the parent's space, while the point is converted to
        // the sprite's own space. Dropping the origin and dividing by the scale matches them:
        // width 80 at scale 0.5 is reported as 40 and restored to 80. A zero scale is not divided
        // by.
        engine::Rect box = _signSprite->getBoundingBox();
        box.origin = engine::Vec2::ZERO;
        if (_signSprite->getScaleX() != 0.f) box.size.width /= _signSprite->getScaleX();
        if (_signSprite->getScaleY() != 0.f) box.size.height /= _signSprite->getScaleY();
        if (box.containsPoint(_signSprite->convertToNodeSpace(point))) return true;
    }
    return MapObject::isSelected(point);
}

void WelcomeMissionNPC::onTouched(engine::Touch*) {
    SoundMgr::instance()->playEff(kTouchSound, false);
    if (StageTown* stage = StageTown::instance()) stage->openWelcomeMissionUI();
    AdjustCaller::Instance()->sendGameEvent(kTouchGameEvent);
}

// --- animations ---------------------------------------------------------------------------------------------------

void WelcomeMissionNPC::hello() { play("open"); }

// The chance is in percent: a roll below it picks the first idle, so 0 would always give the
// second.
void WelcomeMissionNPC::idle() { play(GameRandom::between(0, 99) < kIdle01Chance ? "idle_01" : "idle_02"); }

// Leaves the character on the map; only close() also removes it.
void WelcomeMissionNPC::bye() { play("bye"); }

void WelcomeMissionNPC::reward() { play("gift"); }

void WelcomeMissionNPC::close() {
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager) return;
    // Registered before the timeline starts, so the goodbye's completion finds it.
    manager->setAnimationCompletedCallback(this, callfunc_selector(WelcomeMissionNPC::end));
    play("bye");
}

// Called from the goodbye's completion, whose manager the character holds: it leaves in the next frame.
void WelcomeMissionNPC::end() {
    // Cleared so that no later completion calls end() again.
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
    runAction(engine::RemoveSelf::create());
}

void WelcomeMissionNPC::play(const char* timeline) {
    if (engine::AnimationManager* manager = getAnimationManager())
        CommonUtil::runAnimationsForSequenceNamed(manager, timeline);
}
