#include "engine/core/Director.h"

#include <utility>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Camera.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TimeSource.h"
#include "engine/events/EventDispatcher.h"
#include "engine/layout/ParkedTimelines.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

template <class T>
void releaseAndClear(T*& object) {
    // Cleared before the release, so that what the release destroys sees the facility gone.
    if (T* old = std::exchange(object, nullptr)) old->release();
}

template <class T>
void releaseAndClear(std::atomic<T*>& object) {
    if (T* old = object.exchange(nullptr)) old->release();
}

}  // namespace

Director* Director::getInstance() {
    static Director* instance = new Director();  // never destroyed: nodes may outlive static destructors
    return instance;
}

Director::Director() : _renderer(std::make_unique<Renderer>()) {}

// --- frame ---------------------------------------------------------------------------------------

void Director::mainLoop(float dt) {
    if (_state.ended) return;
    if (_state.endRequested) {
        performEnd();
        return;
    }
    // Time goes on while the animation is stopped (the application in the background), as on a device.
    TimeSource::getInstance()->advance(dt);
    if (!_state.animating) return;
    _state.deltaTime = dt;
    if (!_state.paused) getScheduler()->update(dt);
    applyPendingScene();
    drawScene();
    AutoreleasePool::getInstance()->clear();
    ++_state.totalFrames;
}

void Director::applyPendingScene() {
    if (!_nextScene) return;
    Scene* next = std::exchange(_nextScene, nullptr);  // keeps the reference taken when it was given
    exitRunningScene();
    _runningScene = next;
    next->enterTree();
    Node::tellShownTreeWatchers(*next);
}

void Director::drawScene() {
    _renderer->clear();
    if (!_runningScene) return;
    Camera::VisitingScope camera(_runningScene->getDefaultCamera());
    _runningScene->visit(_renderer.get(), Mat4::identity(), 0);
    _renderer->render();
}

// --- scenes --------------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (_runningScene || _nextScene) {
        ENGINE_ASSERT(false, "runWithScene: a scene is already running; use replaceScene");
        return;
    }
    scene->retain();
    _nextScene = scene;
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    scene->retain();
    releaseAndClear(_nextScene);
    _nextScene = scene;
}

void Director::exitRunningScene() {
    if (!_runningScene) return;
    // Still the running scene while its nodes exit and clean up.
    _runningScene->exitTree();
    _runningScene->cleanup();
    releaseAndClear(_runningScene);
}

// --- facilities ----------------------------------------------------------------------------------

void Director::createFacilities() {
    if (_scheduler.load(std::memory_order_acquire)) return;
    std::lock_guard<std::mutex> lock(_facilitiesMutex);
    if (_goingDown || _scheduler.load(std::memory_order_relaxed)) return;
    auto* scheduler = new Scheduler();
    _actionManager = new ActionManager();
    scheduler->scheduleUpdate(_actionManager, Scheduler::PRIORITY_SYSTEM, false);
    _parkedTimelines = new ParkedTimelines();
    scheduler->scheduleUpdate(_parkedTimelines, Scheduler::PRIORITY_SYSTEM, false);
    _eventDispatcher = new EventDispatcher();
    // Published last: whoever sees the scheduler sees the whole set.
    _scheduler.store(scheduler, std::memory_order_release);
}

void Director::setGoingDown(bool goingDown) {
    // Under the lock: a set being made on another thread is finished before the engine goes down.
    std::lock_guard<std::mutex> lock(_facilitiesMutex);
    _goingDown = goingDown;
}

Scheduler* Director::getScheduler() {
    createFacilities();
    return _scheduler.load(std::memory_order_acquire);
}

ActionManager* Director::getActionManager() {
    createFacilities();
    return _actionManager;
}

ParkedTimelines* Director::getParkedTimelines() {
    createFacilities();
    return _parkedTimelines;
}

EventDispatcher* Director::getEventDispatcher() {
    createFacilities();
    return _eventDispatcher;
}

TextureCache* Director::getTextureCache() {
    if (!_state.textureCacheEnabled) return nullptr;
    if (!_textureCache && !_goingDown) _textureCache = new TextureCache();
    return _textureCache;
}

void Director::setTextureCacheEnabled(bool enabled) {
    _state.textureCacheEnabled = enabled;
    if (!enabled) releaseAndClear(_textureCache);
}

void Director::releaseFacilities() {
    Scheduler* scheduler = _scheduler.load();
    if (_eventDispatcher) _eventDispatcher->removeAllEventListeners();
    if (_actionManager) _actionManager->removeAllActions();
    if (scheduler && _actionManager) scheduler->unscheduleUpdate(_actionManager);
    if (scheduler && _parkedTimelines) scheduler->unscheduleUpdate(_parkedTimelines);
    releaseAndClear(_eventDispatcher);
    releaseAndClear(_actionManager);
    releaseAndClear(_parkedTimelines);
    releaseAndClear(_textureCache);
}

void Director::releaseScheduler() {
    // Emptied while it is still published: what its entries let go of may schedule or unschedule on it.
    if (Scheduler* scheduler = _scheduler.load()) {
        scheduler->unscheduleEverything();
        drainPool();
    }
    releaseAndClear(_scheduler);
}

// --- view and sizes ------------------------------------------------------------------------------

void Director::setOpenGLView(GLView* view) {
    if (view == _view) return;
    if (view) view->retain();
    releaseAndClear(_view);
    _view = view;
}

Size Director::getWinSize() const { return _view ? _view->getDesignResolutionSize() : Size::ZERO; }

Size Director::getWinSizeInPixels() const { return getWinSize() * _state.contentScaleFactor; }

Size Director::getVisibleSize() const { return _view ? _view->getVisibleSize() : getWinSize(); }

Vec2 Director::getVisibleOrigin() const { return _view ? _view->getVisibleOrigin() : Vec2::ZERO; }

// --- going down ----------------------------------------------------------------------------------

void Director::performEnd() {
    setGoingDown(true);
    releaseAndClear(_nextScene);
    exitRunningScene();
    if (Scheduler* scheduler = _scheduler.load()) {
        scheduler->unscheduleAll();
        scheduler->clearMainThreadFunctions();
    }
    if (_eventDispatcher) _eventDispatcher->removeAllEventListeners();
    if (_actionManager) _actionManager->removeAllActions();
    releaseAndClear(_textureCache);
    drainPool();
    setGoingDown(false);
    _state.endRequested = false;
    _state.ended = true;
}

void Director::drainPool() {
    // A drain may autorelease more objects (released nodes free their children); bounded all the same.
    AutoreleasePool* pool = AutoreleasePool::getInstance();
    for (int round = 0; round < 64 && pool->size() > 0; ++round) pool->clear();
}

void Director::reset() {
    setGoingDown(true);
    releaseAndClear(_nextScene);
    exitRunningScene();
    drainPool();
    releaseFacilities();
    releaseAndClear(_view);
    drainPool();
    // Last: the nodes that went above may still have called on it from their teardown.
    releaseScheduler();
    _renderer->clear();
    _state = State();
    setGoingDown(false);
}

}  // namespace engine
