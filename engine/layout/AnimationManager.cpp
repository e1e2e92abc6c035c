/*
 * Plays a timeline by letting a TimelineAction on the root node feed frame time into advance(),
 * which applies the keys that have come due and then completes or chains the run. _driver is the
 * one action the manager listens to, and calls from another driver are ignored. _running, _time
 * and _nextKey hold the place in the run, so the driver can be swapped without losing it. A parked
 * run has no driver: its clock lives in ParkedTimelines until catchUpFromParking() takes the time
 * back and applies the keys in between.
 */
#include "engine/layout/AnimationManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/layout/ParkedTimelines.h"
#include "engine/layout/TimelineAction.h"

namespace engine {

AnimationManager::~AnimationManager() {
    // The clock was added with this manager's pointer, so it has to leave the parked clocks before
    // the manager is gone.
    if (isParked()) {
        if (ParkedTimelines* clocks = Director::getInstance()->getParkedTimelines()) clocks->remove(_parkedAt);
    }
    // The root may be going away itself: a detached driver ends at its next step without touching it.
    releaseDriver();
}

// --- timelines ---------------------------------------------------------------------------------------

int AnimationManager::indexOfName(const std::string& name) const {
    for (std::size_t i = 0; i < _timelines.size(); ++i) {
        if (_timelines[i].getName() == name) return static_cast<int>(i);
    }
    return NOT_RUNNING;
}

// -1 means "not found" here and is also what _running holds while idle, so the result can be
// compared with _running or stored in it.
int AnimationManager::indexOfId(int id) const {
    for (std::size_t i = 0; i < _timelines.size(); ++i) {
        if (_timelines[i].getSequenceId() == id) return static_cast<int>(i);
    }
    return NOT_RUNNING;
}

int AnimationManager::getSequenceId(const std::string& name) const {
    const int index = indexOfName(name);
    return index == NOT_RUNNING ? Timeline::NO_TIMELINE : _timelines[index].getSequenceId();
}

double AnimationManager::getSequenceDuration(const std::string& name) const {
    const int index = indexOfName(name);
    return index == NOT_RUNNING ? 0.0 : _timelines[index].getDuration();
}

// A second node under the same id replaces the first, and later keys act on the new one.
void AnimationManager::setKeyedNode(const std::string& id, Node* node) { _keyedNodes[id].reset(node); }

// --- playback ----------------------------------------------------------------------------------------

void AnimationManager::runAnimationsForSequenceNamed(const std::string& name) {
    const int index = indexOfName(name);
    if (index == NOT_RUNNING) {
        log("AnimationManager: no timeline named '%s'", name.c_str());
        return;
    }
    startRun(index);
}

void AnimationManager::runAnimationsForSequenceNamedTweenDuration(const std::string& name, float /*tweenDuration*/) {
    runAnimationsForSequenceNamed(name);
}

void AnimationManager::runAnimationsForSequenceIdTweenDuration(int id, float /*tweenDuration*/) {
    const int index = indexOfId(id);
    if (index == NOT_RUNNING) {
        log("AnimationManager: no timeline with id %d", id);
        return;
    }
    startRun(index);
}

const char* AnimationManager::getRunningSequenceName() const {
    return _running == NOT_RUNNING ? nullptr : _timelines[_running].getName().c_str();
}

void AnimationManager::setAnimationCompletedCallback(Ref* target, SEL_CallFunc callback) {
    // park() refuses a run with a callback, so a parked run must be back in the action step before
    // one is set.
    unpark();
    _callbackTarget = target;
    _callback = callback;
}

void AnimationManager::startRun(int index) {
    Node* root = _root.get();
    if (!root) {
        log("AnimationManager: no root node to play '%s' on", _timelines[index].getName().c_str());
        return;
    }
    // The root was checked first, so a failed start leaves the current run alone. Stopping must
    // come before beginAt(), because catching up from parking writes the same run state.
    stopRun();
    beginAt(index);
    drive(root);
}

void AnimationManager::beginAt(int index) {
    _running = index;
    _time = 0.0;
    _nextKey = 0;
    applyKeysUpTo(0.0);
}

void AnimationManager::stopRun() {
    // Catching up needs _running to name the parked loop, so the index is cleared last. The nodes
    // keep the look of the moment the run was stopped.
    if (isParked()) catchUpFromParking();
    stopDriver();
    _running = NOT_RUNNING;
}

void AnimationManager::stopDriver() {
    // _driver is cleared before the action is stopped, so an onDriverStopped() from it no longer
    // matches and _running survives. park() and setRootNode() depend on that.
    TimelineAction* driver = std::exchange(_driver, nullptr);
    if (!driver) return;
    driver->detach();
    if (Node* root = _root.get()) root->stopAction(driver);
}

void AnimationManager::drive(Node* root) {
    _driver = TimelineAction::create(this);
    if (_driver && root->runAction(_driver)) return;
    log("AnimationManager: the root node cannot run actions; timeline stopped");
    releaseDriver();
    _running = NOT_RUNNING;
}

void AnimationManager::releaseDriver() {
    if (TimelineAction* driver = std::exchange(_driver, nullptr)) driver->detach();
}

void AnimationManager::setRootNode(Node* root) {
    if (root == _root.get()) return;
    unpark();
    // Only the driver changes here: a run at 1.2 s on the old root goes on from 1.2 s on the new
    // one.
    const bool playing = _driver != nullptr;
    stopDriver();
    _root.reset(root);
    if (!playing) return;
    if (root) {
        drive(root);
    } else {
        _running = NOT_RUNNING;
    }
}

// --- parking -----------------------------------------------------------------------------------------

bool AnimationManager::park() {
    if (isParked() || !_driver || _running == NOT_RUNNING || (_callbackTarget && _callback)) return false;
    const Timeline& loop = _timelines[_running];
    // Only a timeline chained to itself qualifies, since its running name stays the same at every
    // completion.
    if (indexOfId(loop.getChainedSequenceId()) != _running) return false;
    ParkedTimelines* clocks = Director::getInstance()->getParkedTimelines();
    if (!clocks) return false;
    stopDriver();
    _parkedAt = clocks->add(this, _time, loop.getDuration());
    return true;
}

void AnimationManager::unpark() {
    if (!isParked()) return;
    catchUpFromParking();
    Node* root = _root.get();
    if (root) {
        drive(root);
    } else {
        _running = NOT_RUNNING;
    }
}

void AnimationManager::catchUpFromParking() {
    ParkedTimelines* clocks = Director::getInstance()->getParkedTimelines();
    const std::size_t place = std::exchange(_parkedAt, NOT_PARKED);
    // Without a clock to read, _time stays where it was when the run was parked.
    if (!clocks || place >= clocks->size()) return;
    const ParkedTimelines::Clock clock = clocks->at(place);
    clocks->remove(place);
    // Example: a 2 s loop with keys at 0, 0.5 and 1.5 is parked at 1.0 and comes back looped at
    // 0.6. The key at 1.5 is applied, then the one at 0, then the one at 0.5. Several loops are
    // replayed as one.
    if (clock.looped) {
        // What each completion did: the rest of the loop's keys, then the loop again from its start.
        applyKeysUpTo(std::numeric_limits<double>::infinity());
        _lastCompletedName = _timelines[_running].getName();
        beginAt(_running);
    }
    _time = clock.time;
    applyKeysUpTo(_time);
}

// --- driven by the timeline action -------------------------------------------------------------------

void AnimationManager::advance(TimelineAction* driver, float dt) {
    // A driver that was replaced may still get a step; it must not move the new run's time.
    if (driver != _driver || _running == NOT_RUNNING) return;
    _time += dt;
    if (_time + FiniteTimeAction::TIME_TOLERANCE < _quietUntil) return;
    applyKeysUpTo(_time);
    if (_time + FiniteTimeAction::TIME_TOLERANCE < _timelines[_running].getDuration()) return;
    complete();
}

void AnimationManager::onDriverStopped(TimelineAction* driver) {
    if (driver != _driver) return;
    _driver = nullptr;
    _running = NOT_RUNNING;
}

// Runs at most once per step, so a 0 s timeline chained to itself completes once a frame instead
// of spinning. Time past the end is not carried into the chained timeline.
void AnimationManager::complete() {
    const Timeline& finished = _timelines[_running];
    // Infinity also brings in keys placed after the duration, such as one at 2.5 in a timeline of
    // 2 s.
    applyKeysUpTo(std::numeric_limits<double>::infinity());
    _lastCompletedName = finished.getName();
    const int chained = indexOfId(finished.getChainedSequenceId());
    _running = NOT_RUNNING;
    if (chained != NOT_RUNNING) {
        beginAt(chained);  // the same driver goes on with it
    } else {
        releaseDriver();  // done after this step
    }
    // Last: the callback may run another timeline, clear itself or destroy the root and this manager.
    if (_callbackTarget && _callback) (_callbackTarget->*_callback)();
}

void AnimationManager::applyKeysUpTo(double time) {
    const Timeline& timeline = _timelines[_running];
    const std::vector<TimelineKey>& keys = timeline.getKeys();
    // Keys must be in ascending time, as the loop stops at the first later one. The tolerance lets
    // a key at 0.5 fire when the summed frame times come to 0.4999999.
    while (_nextKey < keys.size() && keys[_nextKey].at <= time + FiniteTimeAction::TIME_TOLERANCE) {
        applyKey(keys[_nextKey++]);
    }
    // Capped at the duration, so a late key can't delay completion: with keys at 0.5 and 3 in a 2
    // s timeline, the value after the first key is 2.
    _quietUntil = _nextKey < keys.size() ? std::min<double>(keys[_nextKey].at, timeline.getDuration())
                                         : timeline.getDuration();
}

void AnimationManager::applyKey(const TimelineKey& key) {
    // An id that was never registered is passed over just like a destroyed node.
    const auto it = _keyedNodes.find(key.nodeId);
    Node* node = it == _keyedNodes.end() ? nullptr : it->second.get();
    if (!node) return;  // destroyed since the file was read
    layout::applyNodeProperties(node, key.changes);
    layout::applySpriteImage(node, key.image, key.nodeId);
}

}  // namespace engine
