#include "GamePot/Classes/LoginHandoff.h"

#include "AppDelegate.h"
#include "Frame/GameLog.h"

void LoginHandoff::loggedIn(const LoginFacts& facts) {
    AppDelegate* app = AppDelegate::instance();
    if (!app) {
        GameLog::error("No application delegate in LoginHandoff::loggedIn.");
        return;
    }
    app->loggedIn(facts.serverDomain.c_str(), facts.cdnAddress.c_str(), facts.userKey.c_str(),
                  facts.loginName.c_str(), facts.extra.c_str(), facts.country.c_str(), facts.language.c_str());
}
