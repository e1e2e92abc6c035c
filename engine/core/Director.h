#pragma once
// The one director: runs frames, switches scenes and owns the engine's facilities.
//
// A frame (mainLoop) runs, in order: F0 the time source moves by dt; F1 the scheduler steps (actions and
// timelines, updates by priority, timers, main-thread functions); F2 a pending scene change takes effect;
// F3 the running scene is visited and its draws recorded; F4 the autorelease pool drains; F5 the frame
// count grows by one.
//
// The scheduler, action manager, parked timelines, event dispatcher and texture cache are made on first use, so that a
// reset engine holds no objects. While the engine goes down (reset, end) the getters give what exists.
// Other threads may call getScheduler() (to post to the main thread), also as the first to ask; every
// other call belongs to the main thread.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class ParkedTimelines;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;

class Director {
public:
    static Director* getInstance();

    // One frame. Does nothing while the animation is stopped; an ended director does nothing at all.
    void mainLoop(float dt);

    // --- scenes -------------------------------------------------------------------------------------
    // The scene becomes the running one in F2 of the next frame; there is no running scene before.
    void runWithScene(Scene* scene);
    // The old scene exits, is cleaned up and released in F2 of the next frame.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _runningScene; }

    // --- facilities -----------------------------------------------------------------------------------
    Scheduler* getScheduler();
    ActionManager* getActionManager();
    EventDispatcher* getEventDispatcher();
    // The clocks of the timelines parked out of the action step, stepped right after the actions.
    ParkedTimelines* getParkedTimelines();
    Renderer* getRenderer() { return _renderer.get(); }
    // Null when the test kit has turned the cache off.
    TextureCache* getTextureCache();
    void setTextureCacheEnabled(bool enabled);

    // --- view and sizes (points) -----------------------------------------------------------------------
    // Retained; may be absent.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return _view; }
    // The design size; the frame size when none is set; (0, 0) without a view.
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    void setContentScaleFactor(float factor) { _state.contentScaleFactor = factor; }
    float getContentScaleFactor() const { return _state.contentScaleFactor; }

    // --- animation and state ----------------------------------------------------------------------------
    void setAnimationInterval(double seconds) { _state.animationInterval = seconds; }
    double getAnimationInterval() const { return _state.animationInterval; }
    void setDisplayStats(bool display) { _state.displayStats = display; }
    bool isDisplayStats() const { return _state.displayStats; }
    // A stopped animation runs no frames (no time, no scheduler, no drain) until started again.
    void startAnimation() { _state.animating = true; }
    void stopAnimation() { _state.animating = false; }
    bool isAnimating() const { return _state.animating; }
    // Paused frames skip the scheduler step.
    void pause() { _state.paused = true; }
    void resume() { _state.paused = false; }
    bool isPaused() const { return _state.paused; }
    // The next frame exits and cleans up the running scene, empties the facilities and sets the ended flag.
    void end() { _state.endRequested = true; }
    bool isEnded() const { return _state.ended; }
    void setClearColor(const Color4F& color) { _state.clearColor = color; }
    const Color4F& getClearColor() const { return _state.clearColor; }

    // --- frames -------------------------------------------------------------------------------------------
    float getDeltaTime() const { return _state.deltaTime; }
    unsigned int getTotalFrames() const { return _state.totalFrames; }

    // A settable language code such as "ko" or "zh-tw".
    void setLanguageCode(const std::string& code) { _state.languageCode = code; }
    const std::string& getLanguageCode() const { return _state.languageCode; }

    // Back to fresh: scenes, view, facilities and state go; the pool is drained on the way.
    void reset();

private:
    Director();
    void applyPendingScene();
    void drawScene();
    void exitRunningScene();
    void performEnd();
    void createFacilities();
    void setGoingDown(bool goingDown);
    // The dispatcher, action manager and texture cache; the scheduler stays until releaseScheduler.
    void releaseFacilities();
    void releaseScheduler();
    void drainPool();

    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    GLView* _view = nullptr;

    // The scheduler, action manager and dispatcher are made together under _facilitiesMutex; the scheduler
    // is set last, so that a thread that sees it sees the other two.
    std::mutex _facilitiesMutex;
    std::atomic<Scheduler*> _scheduler{nullptr};
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    ParkedTimelines* _parkedTimelines = nullptr;
    TextureCache* _textureCache = nullptr;
    std::unique_ptr<Renderer> _renderer;
    bool _goingDown = false;  // the getters make nothing while set; set under _facilitiesMutex

    // Settings and frame state; a reset puts back these defaults.
    struct State {
        float contentScaleFactor = 1.f;
        double animationInterval = 1.0 / 60.0;
        bool displayStats = false;
        bool animating = true;
        bool paused = false;
        bool endRequested = false;
        bool ended = false;
        Color4F clearColor{0.f, 0.f, 0.f, 1.f};
        float deltaTime = 0.f;
        unsigned int totalFrames = 0;
        std::string languageCode;
        bool textureCacheEnabled = true;
    };
    State _state;
};

}  // namespace engine
