/*
 * Plays one of the icon's two layout timelines per call.
 */
#include "Hud/HudIcon.h"

void HudIcon::runGetEffect() { runTimeline("big"); }

void HudIcon::runIdle() { runTimeline("idle"); }
