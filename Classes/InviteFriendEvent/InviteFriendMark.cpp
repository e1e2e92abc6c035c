/*
 * Starts one of two named timelines on each call, chosen by the flag alone.
 */
#include "InviteFriendEvent/InviteFriendMark.h"

void InviteFriendMark::runAnimation(bool checked) { runTimeline(checked ? "check" : "default"); }
