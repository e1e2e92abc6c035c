/*
 * Plays the stamp's one timeline with the manager its row supplied.
 */
#include "SettlementEvent/SettlementEventMissionStampAni.h"

void SettlementEventMissionStampAni::play() { runTimeline("stamping"); }
