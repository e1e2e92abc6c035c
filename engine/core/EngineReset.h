#pragma once
#include <functional>

namespace engine {
// The test kit's full reset: director, scene, scheduler, actions, dispatcher, caches, pool, stores and
// recorders go back to a fresh state. Each facility adds its own reset call in EngineReset.cpp.
void resetEngine();

// Work run once at the start of the next reset, then forgotten: a process-wide object outside the engine
// that holds engine objects registers its own teardown here, so that a reset leaves no engine object alive.
// Work registered while the reset runs waits for the reset after it. Safe from any thread.
void runAtNextReset(std::function<void()> work);
}  // namespace engine
