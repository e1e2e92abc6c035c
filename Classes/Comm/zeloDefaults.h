#pragma once
// Every address of the game server, built afresh on each call from the domain stored at login, so all
// addresses follow the stored domain the moment it changes.
#include <string>

class zeloDefaults {
public:
    static std::string ZELOCURL_DOMAIN();
    // The domain as it stands when it holds "http"; "http://" for the development host and the internal
    // network; "https://" otherwise.
    static std::string ZELOCURL_BASE_URL();
    static std::string ZELOCURL_LOGIN_URL();
    static std::string ZELOCURL_LOGIN_GAMEPOT_URL();
    static std::string ZELOCURL_LOGIN_GAMEPOT_GUEST_URL();
    static std::string ZELOCURL_GLOBALMESSAGE_URL();
    static std::string ZELOCURL_ACTION_URL();
    static std::string ZELOCURL_SHOP_ACTION_URL();
    static std::string ZELOCURL_ACCOUNT_CHECK_URL();
    static std::string ZELOCURL_ACCOUNT_RESTORE_URL();
    static std::string ZELOCURL_GELPA_ACTION_URL();
    static std::string ZELOCURL_HOUSE_ACTION_URL();
    static std::string ZELOCURL_DEV_URL();
    // Where a development server keeps its players' pictures: the API base for the development host, the
    // development base for the internal network, empty for any other server. Hosts compare whole.
    static std::string DEV_PICTURE_BASE_URL();

    // Build settings.
    static const char* developmentHost();
    static const char* stagingHost();
    static const char* internalNetworkPrefix();

    // Whether the session cookie may travel to this address: any https address, and plain http only to
    // the development host or a loopback address.
    static bool mayCarrySessionCookie(const std::string& url);
};
