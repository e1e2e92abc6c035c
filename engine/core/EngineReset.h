#pragma once
namespace engine {
// The test kit's full reset: director, scene, scheduler, actions, dispatcher, caches, pool, stores and
// recorders go back to a fresh state. Each facility adds its own reset call in EngineReset.cpp.
void resetEngine();
}  // namespace engine
