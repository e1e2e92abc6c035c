/*
 * Plays a picture story as a chain of timelines and lets the buttons or a swipe take over from it.
 * The page number is shared: the completion callback reads it from the running timeline's name,
 * while the paging handlers and the idle timer set it just before they play a page. A page turned
 * by hand plays its still timeline, and the idle timer later plays the next chained page and
 * listens for completions again. The pages must be counted once the layout is read, because paging
 * compares against that count.
 */
#include "UI/CommonGuidePopup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Frame/GameServices.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionInstant.h"
#include "engine/events/Touch.h"
#include "engine/sprites/LayerColor.h"
#include "engine/layout/AnimationManager.h"

namespace {

const char* const kOpen = "open";
const char* const kChainedPage = "info_%02d";
const char* const kStillPage = "info_%02d_no_chain";
// Has to equal kStillPage formatted with page 1, since onLeft compares it with the running
// timeline's name.
const std::string kFirstStillPage = "info_01_no_chain";
constexpr float kIdleSeconds = 5.f;
constexpr float kIdleTick = 1.f;
constexpr float kSwipeDistance = 50.f;

}  // namespace

// Strips both name parts and parses the rest as decimal, so "info_07_no_chain" becomes "07" and
// then 7. A name such as "open" has no leading digits, and atoi gives 0.
int getSeqNum(const std::string& name) {
    const std::string number = make_string::replace(make_string::replace(name, "info_", ""), "_no_chain", "");
    return std::atoi(number.c_str());
}

CommonGuidePopup* CommonGuidePopup::createByCCB(const std::string& layoutFile) {
    auto* popup = LayoutFile::read<CommonGuidePopup>(layoutFile.c_str(), {{kClassName, CommonGuidePopupLoader::loader()}});
    // countPages uses the animation manager unchecked, so it runs only when there is one;
    // otherwise the page count stays 0.
    if (popup && popup->getAnimationManager()) popup->countPages();
    return popup;
}

CommonGuidePopup* CommonGuidePopup::openOverTown(const std::string& layoutFile, int zOrder) {
    // Outside the town the layout is not even read. The popup is used only after addOverTown
    // reports success.
    CommonGuidePopup* popup = GameServices::townStage() ? createByCCB(layoutFile) : nullptr;
    if (!GameServices::addOverTown(popup, zOrder)) return nullptr;
    popup->open();
    return popup;
}

// Takes the highest number, not the number of timelines, because a page has two of them and "open"
// counts as 0. With pages up to 12 the last still page is "info_12_no_chain".
void CommonGuidePopup::countPages() {
    for (const engine::Timeline& timeline : getAnimationManager()->getSequences())
        _pageCount = std::max(_pageCount, getSeqNum(timeline.getName()));
    _lastPageName = make_string::format(kStillPage, _pageCount);
}

bool CommonGuidePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "bg_dark", _bgDark)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

void CommonGuidePopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

engine::SEL_MenuHandler CommonGuidePopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onOk", menu_selector(CommonGuidePopup::onOk)},
                                                         {"onLeft", menu_selector(CommonGuidePopup::onLeft)},
                                                         {"onRight", menu_selector(CommonGuidePopup::onRight)}});
}

// --- open and close --------------------------------------------------------------------------------------

bool CommonGuidePopup::open() {
    if (!UILayerModal::open()) return false;
    if (engine::AnimationManager* manager = getAnimationManager()) {
        CommonUtil::runAnimationsForSequenceNamed(manager, kOpen);
        listenForCompletion();
    }
    _currentPage = 1;
    return true;
}

bool CommonGuidePopup::close() {
    // Cleared before the base closes, so that the manager can't call back into a popup that has
    // ended.
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
    return UILayerModal::close();
}

void CommonGuidePopup::onOk(engine::Ref*) { close(); }

// --- the show ----------------------------------------------------------------------------------------------

void CommonGuidePopup::listenForCompletion() {
    getAnimationManager()->setAnimationCompletedCallback(this, callfunc_selector(CommonGuidePopup::callback_complete_anim));
}

// A timeline still running here means the layout chained on, so the page follows its name:
// "info_04" gives 4. With none running, as after a still page, the show has stopped and the
// callback is dropped until update sets it again.
void CommonGuidePopup::callback_complete_anim() {
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager) return;
    if (const char* running = manager->getRunningSequenceName()) {
        _currentPage = getSeqNum(running);
        // the manager is still calling its callback: set it again from outside that call
        runAction(engine::CallFunc::create([this] { listenForCompletion(); }));
    } else {
        manager->clearAnimationCompletedCallback();
    }
}

// --- paging by hand ----------------------------------------------------------------------------------------

bool CommonGuidePopup::isRunning(const std::string& name) const {
    const char* running = getAnimationManager()->getRunningSequenceName();
    return running && name == running;
}

void CommonGuidePopup::playPage(const char* format, int page) {
    CommonUtil::runAnimationsForSequenceNamed(getAnimationManager(), make_string::format(format, page).c_str());
}

// Setting the time back to zero makes each turn by hand start the full idle wait again.
void CommonGuidePopup::startIdleTimer() {
    _idleTime = 0.f;
    schedule(schedule_selector(CommonGuidePopup::update), kIdleTick);
}

void CommonGuidePopup::onLeft(engine::Ref*) {
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager) return;
    if (manager->getRunningSequenceName()) {
        // The opening can't be interrupted, and the first still page has nothing before it.
        if (isRunning(kOpen) || isRunning(kFirstStillPage)) return;
    } else if (_currentPage <= 1) {
        return;
    }
    if (_currentPage > 1) {
        --_currentPage;
        playPage(kStillPage, _currentPage);
    } else {
        // Reached on page 1 while another timeline runs, such as the chained "info_01": it is
        // replaced by the still page, which stops the show there.
        CommonUtil::runAnimationsForSequenceNamed(manager, kFirstStillPage.c_str());
    }
    startIdleTimer();
}

void CommonGuidePopup::onRight(engine::Ref*) {
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager) return;
    if (manager->getRunningSequenceName()) {
        // Mirrors onLeft: the opening and the last still page ignore the turn. With no timeline
        // running, the page number alone decides.
        if (isRunning(kOpen) || isRunning(_lastPageName)) return;
    } else if (_currentPage >= _pageCount) {
        return;
    }
    if (_currentPage < _pageCount) {
        ++_currentPage;
        playPage(kStillPage, _currentPage);
        // The last page has no next page to run on to, so no timer is started. One left from an
        // earlier turn finds the last page in update and only unschedules itself.
        if (_currentPage < _pageCount) startIdleTimer();
    } else {
        CommonUtil::runAnimationsForSequenceNamed(manager, _lastPageName.c_str());
    }
}

// Runs about once a second and adds up the real time passed. After a turn to page 3 and five idle
// seconds it plays the chained "info_04". The callback is set again because the end of a still
// page may have cleared it.
void CommonGuidePopup::update(float dt) {
    _idleTime += dt;
    if (_idleTime < kIdleSeconds) return;
    if (_currentPage < _pageCount && getAnimationManager()) {
        ++_currentPage;
        playPage(kChainedPage, _currentPage);
        listenForCompletion();
    }
    unschedule(schedule_selector(CommonGuidePopup::update));
}

// --- touches -------------------------------------------------------------------------------------------------

bool CommonGuidePopup::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    _swipeStartX = touch->getLocation().x;
    _swipeTracking = true;
    return UILayerModal::onTouchBegan(touch, event);
}

void CommonGuidePopup::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (_swipeTracking) {
        const float distance = _swipeStartX - touch->getLocation().x;
        if (std::fabs(distance) > kSwipeDistance) {
            // Tracking ends at the first turn, so one touch turns at most one page however far it
            // goes on. A finger moving from x 300 to 240 gives 60, above 50, and turns to the
            // right; exactly 50 does nothing.
            _swipeTracking = false;
            if (distance > 0) {
                onRight(nullptr);
            } else {
                onLeft(nullptr);
            }
        }
    }
    UILayerModal::onTouchMoved(touch, event);
}

void CommonGuidePopup::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    _swipeTracking = false;
    UILayerModal::onTouchEnded(touch, event);
}

void CommonGuidePopup::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    _swipeTracking = false;
    UILayerModal::onTouchCancelled(touch, event);
}

bool CommonGuidePopup::isBoardTouched(engine::Touch* touch) {
    if (!touch || !_bgDark) return false;
    const engine::Vec2 local = _bgDark->convertToNodeSpace(touch->getLocation());
    engine::Size size = _bgDark->getBoundingBox().size;
    // The bounding box is scaled while the touch point is in the node's own unscaled space, so the
    // scale is divided out: a box 200 wide at scale 2 is tested as 100. A zero scale skips the
    // division.
    if (_bgDark->getScaleX() != 0.f) size.width /= _bgDark->getScaleX();
    if (_bgDark->getScaleY() != 0.f) size.height /= _bgDark->getScaleY();
    if (engine::Rect(0.f, 0.f, size.width, size.height).containsPoint(local)) return true;
    return UILayerModal::isBoardTouched(touch);
}
