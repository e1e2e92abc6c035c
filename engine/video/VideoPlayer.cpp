/*
 * Simulates playback as a state machine. The control methods check the current state or the file,
 * then go through changeState, which turns the per-frame update on or off and queues the event for
 * the listener. While playing, update adds up the time and calls complete once the file's scripted
 * duration is reached; those durations are shared by all players.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

std::map<std::string, double>& scriptedDurations() {
    static std::map<std::string, double> durations;
    return durations;
}

}  // namespace

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::setScriptedDuration(const std::string& file, double seconds) { scriptedDurations()[file] = seconds; }

void VideoPlayer::clearScriptedDurations() { scriptedDurations().clear(); }

void VideoPlayer::play() {
    // A missing file leaves the state untouched, so a video already playing carries on after the
    // error event.
    if (!FileUtils::getInstance()->isFileExist(_fileName)) {
        log("VideoPlayer: file not found: %s", _fileName.c_str());
        postEvent(EventType::ERROR);
        return;
    }
    // Playing starts from zero in any state, while resume keeps the time already played.
    _playedSeconds = 0.0;
    changeState(State::PLAYING, EventType::PLAYING);
}

void VideoPlayer::pause() {
    if (_state == State::PLAYING) changeState(State::PAUSED, EventType::PAUSED);
}

void VideoPlayer::resume() {
    if (_state == State::PAUSED) changeState(State::PLAYING, EventType::PLAYING);
}

void VideoPlayer::stop() {
    if (_state == State::PLAYING || _state == State::PAUSED) changeState(State::STOPPED, EventType::STOPPED);
}

void VideoPlayer::complete() {
    if (_state == State::PLAYING || _state == State::PAUSED) changeState(State::COMPLETED, EventType::COMPLETED);
}

void VideoPlayer::update(float dt) {
    if (_state != State::PLAYING) return;
    _playedSeconds += dt;
    const auto it = scriptedDurations().find(_fileName);
    // The small tolerance absorbs rounding in the summed steps: 0.9999999 counts as a full second.
    if (it != scriptedDurations().end() && _playedSeconds + 1e-6 >= it->second) complete();
}

void VideoPlayer::changeState(State state, EventType event) {
    _state = state;
    // Only a playing video keeps time.
    if (state == State::PLAYING) {
        scheduleUpdate();
    } else {
        unscheduleUpdate();
    }
    postEvent(event);
}

void VideoPlayer::postEvent(EventType event) {
    std::weak_ptr<bool> alive = _alive;
    Director::getInstance()->getScheduler()->performFunctionInMainThread([this, alive, event] {
        // The expiry test must come first, since reading _listener goes through a pointer that
        // dangles once the player is destroyed.
        if (alive.expired() || !_listener) return;
        const EventCallback listener = _listener;  // the listener may replace itself
        listener(this, event);
    });
}

}  // namespace engine
