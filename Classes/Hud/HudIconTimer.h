#pragma once
// The HUDs' recurring icon shines run on named server-clock timers. A timer calls back the stage's HUD
// of its kind at the time it fires, not the HUD that armed it: a HUD that a new home replaced, or that
// left with the town, is never reached.
#include <string>

#include "Town/StageTown.h"
#include "Util/SimpleTimer.h"
#include "engine/actions/ActionInstant.h"

template <class Hud>
void armHudIconTimer(float delay, const std::string& name, Hud* (StageTown::*hudOf)() const, void (Hud::*step)()) {
    SimpleTimer::instance()->addTimer(delay,
                                      engine::CallFunc::create([hudOf, step] {
                                          StageTown* stage = StageTown::instance();
                                          Hud* hud = stage ? (stage->*hudOf)() : nullptr;
                                          if (hud) (hud->*step)();
                                      }),
                                      name);
}
