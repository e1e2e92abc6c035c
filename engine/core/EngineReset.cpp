#include "engine/core/EngineReset.h"

#include "engine/app/Application.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/TimeSource.h"
#include "engine/events/TouchInput.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void resetEngine() {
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

    // 3. The clock and the pool last (the clock back to host mode; whatever the lines above let go).
    TimeSource::getInstance()->reset();
    AutoreleasePool::getInstance()->clear();
}

}  // namespace engine
