/*
 * Starts the shine's arrival or glint timeline by its name.
 */
#include "Hud/HudIconEffect.h"

void HudIconEffect::run() { runTimeline("get_eff"); }

void HudIconEffect::idle() { runTimeline("idle_eff"); }
