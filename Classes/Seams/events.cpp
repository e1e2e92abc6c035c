// Least bodies of other owners' operations that the event icons and the ticker call.
#include "Frame/EnvMgr.h"
#include "Town/StageTown.h"

void StageTown::visitFriendTown(long userId, const std::string&) {
    if (userId > 0) EnvMgr::instance()->setUserId(userId);
}
void StageTown::openRankingUI(int, int) {}

#include "InviteFriendEvent/InviteFriendEventUI.h"

InviteFriendEventUI* InviteFriendEventUI::createByCCB() { return nullptr; }
