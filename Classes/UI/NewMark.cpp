/*
 * Plays the badge's pop by passing kPopTimeline to the inherited runTimeline.
 */
#include "UI/NewMark.h"

void NewMark::runAnimation() { runTimeline(kPopTimeline); }
