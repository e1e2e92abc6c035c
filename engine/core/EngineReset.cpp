#include "engine/core/EngineReset.h"

#include "engine/app/Application.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/TimeSource.h"
#include "engine/events/TouchInput.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/FontFaces.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramStateCache.h"
#include "engine/render/Raster.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/video/VideoPlayer.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::mutex g_atNextResetMutex;  // guards g_atNextReset
std::vector<std::function<void()>> g_atNextReset;

// True when there was work to run.
bool runWorkRegisteredForReset() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(g_atNextResetMutex);
        work.swap(g_atNextReset);
    }
    for (const auto& item : work) item();
    return !work.empty();
}

}  // namespace

void runAtNextReset(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(g_atNextResetMutex);
    g_atNextReset.push_back(std::move(work));
}

void resetEngine() {
    // 0. Objects outside the engine that hold engine objects let them go while the facilities still exist.
    runWorkRegisteredForReset();

    // 1. The scene graph and the director's facilities: scenes exit and go, then the dispatcher, action
    //    manager, texture cache and scheduler (with the main-thread queue) are released, the pool drained.
    Director::getInstance()->reset();

    // 2. Caches, stores and recorders: one line per facility, below this comment.
    SpriteFrameCache::destroyInstance();
    TouchInput::destroyInstance();
    UserDefault::destroyInstance();
    FileUtils::destroyInstance();
    SimpleAudioEngine::end();
    VideoPlayer::clearScriptedDurations();
    Device::resetState();
    Raster::reset();
    FontFaces::destroyInstance();
    GLProgramStateCache::destroyInstance();
    GLProgramCache::destroyInstance();
    GLProgram::setLinkFailureForTesting(false);
    GLContext::destroyInstance();

    // Objects made while the engine went down (a log line written from a scene's exit) registered their
    // work too; what they brought up in the director goes with them.
    if (runWorkRegisteredForReset()) Director::getInstance()->reset();

    // 3. The clock and the pool last (the clock back to host mode; whatever the lines above let go).
    TimeSource::getInstance()->reset();
    AutoreleasePool::getInstance()->clear();
}

}  // namespace engine
