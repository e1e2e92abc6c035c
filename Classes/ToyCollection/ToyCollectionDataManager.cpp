#include "ToyCollection/ToyCollectionDataManager.h"

#include "Comm/Comm.h"
#include "Frame/EnvMgr.h"

// The set book is the player's own: it comes only with the own town's toy book.
void ToyCollectionDataManager::reqGetInfo() {
    const EnvMgr* env = EnvMgr::instance();
    const int64_t loginId = env->getLoginId();
    const int64_t shownUser = env->getUserId();
    Comm::instance()->tbToyCollectionGet(loginId, shownUser, true, shownUser == loginId);
}
