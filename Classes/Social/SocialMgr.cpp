#include "Social/SocialMgr.h"

SocialMgr* SocialMgr::instance() {
    static SocialMgr* instance = new SocialMgr();
    return instance;
}
