/*
 * Checks how server addresses are built from the configured game server domain and which addresses
 * may carry the session cookie. The address tests put a domain into EnvMgr and then ask
 * zeloDefaults, which works from the domain set at that moment. The cookie test passes complete
 * addresses directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "Comm/zeloDefaults.h"
#include "Frame/EnvMgr.h"
#include "tests/support/GameTest.h"

namespace {

class ZeloDefaults : public testkit::GameTest {
protected:
    void useDomain(const std::string& domain) { EnvMgr::instance()->setGameServerDomain(domain.c_str()); }
};

struct BaseCase {
    std::string domain;
    std::string base;
};

TEST_F(ZeloDefaults, BaseAddressFollowsTheSchemeRule) {
    const std::string dev = zeloDefaults::developmentHost();
    const std::string internal = zeloDefaults::internalNetworkPrefix();
    const BaseCase cases[] = {
        {"https://game.example", "https://game.example"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"myhttpserver.example", "myhttpserver.example"},
        {"HTTPS://game.example", "https://HTTPS://game.example"},
        {dev, "http://" + dev},
        {dev + "x", "https://" + dev + "x"},
        {internal + "0.7", "http://" + internal + "0.7"},
        {"x" + internal, "https://x" + internal},
        {"game.example", "https://game.example"},
        {"", "https://"},
    };
    for (const BaseCase& c : cases) {
        useDomain(c.domain);
        EXPECT_EQ(zeloDefaults::ZELOCURL_BASE_URL(), c.base) << c.domain;
    }
}

TEST_F(ZeloDefaults, PathsAreAppendedToTheCurrentBase) {
    useDomain("");
    EXPECT_EQ(zeloDefaults::ZELOCURL_LOGIN_URL(), "https:///api/login");
    useDomain("https://game.example");
    EXPECT_EQ(zeloDefaults::ZELOCURL_ACTION_URL(), "https://game.example/api/actions");
    EXPECT_EQ(zeloDefaults::ZELOCURL_SHOP_ACTION_URL(), "https://game.example/api/shop_actions");
    EXPECT_EQ(zeloDefaults::ZELOCURL_LOGIN_GAMEPOT_GUEST_URL(), "https://game.example/api/login_gamepot_guest");
    EXPECT_EQ(zeloDefaults::ZELOCURL_GLOBALMESSAGE_URL(), "https://game.example/api/globalmessage");
    EXPECT_EQ(zeloDefaults::ZELOCURL_ACCOUNT_RESTORE_URL(), "https://game.example/api/user_restore_account");
    // Changing the domain between calls shows that the base is worked out anew and not remembered.
    useDomain("game2.example");
    EXPECT_EQ(zeloDefaults::ZELOCURL_ACTION_URL(), "https://game2.example/api/actions");
}

struct CookieCase {
    std::string url;
    bool allowed;
};

TEST_F(ZeloDefaults, SessionCookieGoesOverPlainHttpOnlyToLoopbackAndTheDevelopmentHost) {
    const std::string dev = zeloDefaults::developmentHost();
    const CookieCase cases[] = {
        {"https://game.example/api/actions", true},
        {"HTTPS://game.example/api/actions", true},
        {"http://127.0.0.1:9000/api/actions", true},
        {"http://localhost/api/actions", true},
        {"http://[::1]:80/api/actions", true},
        {"http://" + dev + "/api/actions", true},
        {"http://game.example/api/actions", false},
        {"http://127.0.0.1.evil.example/api/actions", false},
        {"http://user@evil.example/api/actions", false},
        {"myhttpserver.example/api/actions", false},
        {"ftp://127.0.0.1/api/actions", false},
    };
    for (const CookieCase& c : cases) EXPECT_EQ(zeloDefaults::mayCarrySessionCookie(c.url), c.allowed) << c.url;
}

}  // namespace
