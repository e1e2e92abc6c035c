#include "engine/core/EngineReset.h"

#include "engine/base/AutoreleasePool.h"

namespace engine {

void resetEngine() {
    // One line per facility, in the order they must go down (scenes first, caches and stores last).
    AutoreleasePool::getInstance()->clear();
}

}  // namespace engine
