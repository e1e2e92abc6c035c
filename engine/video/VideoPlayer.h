#pragma once
// A video player node. Nothing is shown; state changes post their event to the next frame, as a
// platform view would. A video completes after its scripted duration (never, unless a test scripts one
// or calls complete()); a missing file posts an error on play.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Node.h"

namespace engine {

class VideoPlayer : public Node {
public:
    enum class EventType { PLAYING = 0, PAUSED = 1, STOPPED = 2, COMPLETED = 3, ERROR = 4 };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    ENGINE_CREATE_FUNC(VideoPlayer)
    ~VideoPlayer() override;

    void setFileName(const std::string& file) { _fileName = file; }
    const std::string& getFileName() const { return _fileName; }
    void setKeepAspectRatioEnabled(bool enabled) { _keepAspectRatio = enabled; }
    bool isKeepAspectRatioEnabled() const { return _keepAspectRatio; }
    void setControlsEnabled(bool enabled) { _controlsEnabled = enabled; }
    bool isControlsEnabled() const { return _controlsEnabled; }
    // One listener; a later one (an empty one too) replaces it, also for events already posted.
    void addEventListener(const EventCallback& callback) { _listener = callback; }

    void play();
    void pause();
    void resume();
    void stop();
    bool isPlaying() const { return _state == State::PLAYING; }

    // Test and host script: how long a file plays before it completes.
    static void setScriptedDuration(const std::string& file, double seconds);
    static void clearScriptedDurations();
    // Completes the video now, as if it had reached its end.
    void complete();

    void update(float dt) override;

protected:
    VideoPlayer();

private:
    enum class State { IDLE, PLAYING, PAUSED, STOPPED, COMPLETED };

    void changeState(State state, EventType event);
    void postEvent(EventType event);

    std::string _fileName;
    bool _keepAspectRatio = false;
    bool _controlsEnabled = true;
    EventCallback _listener;
    State _state = State::IDLE;
    double _playedSeconds = 0.0;
    // Posted events hold it weakly: none reaches a destroyed player.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace engine
