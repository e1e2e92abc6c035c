/*
 * Runs a popup from entering the scene to its release. Entering records the class name and adds a
 * backdrop; open() puts the popup on UILayerMgr's stack, and close() takes it off, reports the
 * event and removes it from its parent. Touches are sorted into board gestures, which go to the
 * quonTouch handlers, and background taps, which go to onBg(). _boardTouched and _dispatching
 * carry that choice from the began to the end of a gesture.
 */
#include "UI/UILayerModal.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "Util/CommonUtil.h"
#include "engine/core/GLView.h"
#include "engine/sprites/LayerColor.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"
#include "Frame/GameLog.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/UILayerEventMgr.h"
#include "UI/UILayerMgr.h"

namespace {

const char* const kBackdropImage = "dummy.png";

}  // namespace

bool UILayerModal::init() {
    if (!UILayer::init()) return false;
    // Read once here: changing the flag after init() still affects onBg() but not this touch
    // set-up.
    if (_closeOnBackground) {
        setTouchMode(engine::Touch::DispatchMode::ONE_BY_ONE);
        setTouchEnabled(true);
    }
    return true;
}

UILayerModal::~UILayerModal() {
    // A popup that goes without its close (its parent removed it) must not stay on the stack; one that
    // goes after the game reset has no stack left.
    if (UILayerMgr::hasInstance()) UILayerMgr::instance()->eraseUiLayerModal(this);
}

// --- life cycle ---------------------------------------------------------------------------------------

void UILayerModal::onEnter() {
    // Stored so that onExit() removes the same name that was counted here.
    _className = engine::debug::classNameOf(*this);
    UILayerMgr::instance()->addAliveLayer(_className);
    GameLog::info("%s onEnter", _className.c_str());
    UILayer::onEnter();
    // A custom backdrop bound from the layout takes the place of the default one.
    if (!_bgCustom) addDefaultBackdrop();
}

void UILayerModal::onExit() {
    UILayer::onExit();
    removeDefaultBackdrop();
    // Checked first, so that leaving after the manager is gone does not ask for its instance
    // again.
    if (UILayerMgr::hasInstance()) UILayerMgr::instance()->removeAliveLayer(_className);
    GameLog::info("%s onExit", _className.c_str());
}

void UILayerModal::addDefaultBackdrop() {
    // Entering again must not stack a second backdrop.
    removeDefaultBackdrop();
    engine::Sprite* backdrop = engine::Sprite::create(kBackdropImage);
    if (!backdrop) {
        engine::log("%s: the backdrop image %s is missing", _className.c_str(), kBackdropImage);
        return;
    }
    const engine::Size own = backdrop->getContentSize();
    const engine::Size design = CommonUtil::getDesignSize();
    // Each axis is stretched separately to fill the design size: an image 10 wide on a design 640
    // wide gets x scale 64. A zero dimension keeps scale 1 and avoids a division by zero.
    backdrop->setScale(own.width > 0.f ? design.width / own.width : 1.f,
                       own.height > 0.f ? design.height / own.height : 1.f);
    backdrop->setAnchorPoint(engine::Vec2(0.f, 0.f));
    backdrop->setPosition(engine::Vec2(0.f, 0.f));
    // The lowest possible z order draws the backdrop behind the popup's other children.
    addChild(backdrop, INT_MIN);
    _bg = backdrop;
    // Opened under another popup: only the top one shows its backdrop.
    UILayerMgr* modals = UILayerMgr::instance();
    if (modals->contains(this) && modals->getTopUiLayerModal() != this) _bg->setVisible(false);
}

void UILayerModal::removeDefaultBackdrop() {
    if (!_bg) return;
    engine::Sprite* backdrop = _bg;
    _bg = nullptr;
    removeChild(backdrop, true);
}

// --- open and close -----------------------------------------------------------------------------------

bool UILayerModal::open() {
    if (!UILayer::open()) return false;
    // Its own refresh may have closed it again (nothing to show): then it is not on the stack.
    if (!isOpen()) return false;
    // Touches left over from earlier would raise getTouchCount() and keep a new touch from
    // starting a board gesture.
    clearTouches();
    if (!_classId.empty()) UILayerEventMgr::instance()->checkEventTrigger(_classId, true);
    UILayerMgr::instance()->addUiLayerModal(this);
    return true;
}

bool UILayerModal::close() {
    if (!UILayer::close()) return false;
    // Off the stack before the release, so the popup below gets its backdrop back and no stale
    // pointer remains.
    UILayerMgr::instance()->eraseUiLayerModal(this);
    if (!_classId.empty()) UILayerEventMgr::instance()->checkEventTrigger(_classId, false);
    // Releases the popup: nothing of it is used after this.
    removeFromParentAndCleanup(true);
    return true;
}

// --- layout members -----------------------------------------------------------------------------------

bool UILayerModal::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "board", _board)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "bg_custom", _bgCustom)) return true;
    return false;
}

// --- touches ------------------------------------------------------------------------------------------
// Each handler holds the popup: a board handler or onBg() may close it, which releases it.

bool UILayerModal::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!isVisible()) return false;
    engine::RefPtr<engine::Node> alive(this);
    addTouch(touch, event);
    // The touch is already counted, so 1 means the first finger. A second finger never starts a
    // board gesture, even when it lands on the board.
    if (getTouchCount() <= 1 && isBoardTouched(touch)) {
        _boardTouched = true;
        _dispatching = quonTouchBegan(touch);
    }
    // Claimed even off the board, because the touch's end is what triggers onBg().
    return true;
}

void UILayerModal::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (getTouchCount() > 1 || !_dispatching) return;
    engine::RefPtr<engine::Node> alive(this);
    // Once a move handler answers false, later moves and the closing end or cancel call are
    // skipped for this gesture.
    _dispatching = quonTouchMoved(touch);
}

void UILayerModal::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    engine::RefPtr<engine::Node> alive(this);
    eraseTouch(touch, event);
    // The gesture ends only when the last finger lifts; that touch is the one passed on.
    if (getTouchCount() > 0) return;
    if (!_boardTouched) {
        onBg();
        return;
    }
    endBoardGesture(touch, false);
}

void UILayerModal::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    engine::RefPtr<engine::Node> alive(this);
    eraseTouch(touch, event);
    // Unlike an ended touch, a cancelled one outside the board does not count as a background tap.
    if (getTouchCount() > 0 || !_boardTouched) return;
    endBoardGesture(touch, true);
}

void UILayerModal::endBoardGesture(engine::Touch* touch, bool cancelled) {
    // Cleared first: the board handler may run another gesture's set-up.
    const bool dispatching = _dispatching;
    _dispatching = false;
    _boardTouched = false;
    if (!dispatching) return;
    if (cancelled) {
        quonTouchCancelled(touch);
    } else {
        quonTouchEnded(touch);
    }
}

bool UILayerModal::isBoardTouched(engine::Touch* touch) { return isTouchOnBoard(_board, touch); }

// The touch is converted into the board's own unscaled space, while the bounding box includes the
// scale, so the scale is divided out. An unrotated board 200 wide at x scale -2 has a box 400
// wide, and 400 / 2 gives 200 again. A zero scale skips the division.
bool UILayerModal::isTouchOnBoard(const engine::Scale9Sprite* board, const engine::Touch* touch) {
    if (!board || !touch) return false;
    const engine::Vec2 local = board->convertToNodeSpace(touch->getLocation());
    engine::Size size = board->getBoundingBox().size;
    // By the scale's size: a mirrored board is hit like an upright one.
    if (board->getScaleX() != 0.f) size.width /= std::fabs(board->getScaleX());
    if (board->getScaleY() != 0.f) size.height /= std::fabs(board->getScaleY());
    return engine::Rect(engine::Vec2(0.f, 0.f), size).containsPoint(local);
}

void UILayerModal::onBg() {
    if (_closeOnBackground) close();
}

// Taken by value, so this reference keeps the callback alive even if running it releases the popup
// that stored it.
void UILayerModal::runCallback(engine::RefPtr<engine::CallFunc> callback) {
    if (callback) callback->execute();
}
