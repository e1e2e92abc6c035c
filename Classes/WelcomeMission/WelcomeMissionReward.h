#pragma once
// Paying one reward of the welcome programme on the spot, before the server's answer: gems, coins and
// candy fly to the money HUD, experience to the level icon, items and objects go to storage with their
// fly-in to its button. The server pays the same, so a reward is granted here whatever its slot. Main thread.
#include <vector>

#include "Adjust/TDManager.h"
#include "engine/base/Geometry.h"

struct Reward;

namespace WelcomeMissionReward {

// The reward granted, its fly-in starting at `start` (world) after `delay`; false, granting nothing, for a
// kind the inventory does not keep. A currency granted is appended to `currencies` when given.
bool pay(const Reward& reward, const engine::Vec2& start, float delay,
         std::vector<TDManager::ResourceChangeInfo>* currencies);

}  // namespace WelcomeMissionReward
