#include "GamePot/Classes/LoginHandoff.h"

#include "AppDelegate.h"
#include "Frame/EnvMgr.h"

void LoginHandoff::loggedIn(const LoginFacts& facts) {
    EnvMgr* env = EnvMgr::instance();
    env->setGameServerDomain(facts.serverDomain.c_str());
    env->setCdnServerAddress(facts.cdnAddress.c_str());
    env->setLoginUserKey(facts.userKey);
    env->setRawCountryCode(facts.country);
    AppDelegate::gotoTownStage();
}
