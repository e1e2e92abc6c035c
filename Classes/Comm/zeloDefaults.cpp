/*
 * Turns the domain held by the environment manager into the addresses the client posts to, and
 * decides which addresses may receive the session cookie. The domain is asked for again on every
 * call and nothing is cached here, so a changed domain shows in the next address built. The
 * build's host texts steer the choice of scheme and of picture address, while the cookie check
 * judges a finished address by its own scheme and host.
 */
#include "Comm/zeloDefaults.h"

#include <cctype>

#include "Comm/zeloCurl.h"
#include "Frame/EnvMgr.h"

#ifndef PELLMOOR_DEV_HOST
// A build may define its own value. Keep it lower-case and without scheme or port, because it is
// compared with the lower-cased result of hostOf.
#define PELLMOOR_DEV_HOST "dev.pellmoor.local"
#endif
#ifndef PELLMOOR_STAGING_HOST
#define PELLMOOR_STAGING_HOST "stg.pellmoor.local"
#endif
#ifndef PELLMOOR_INTERNAL_NETWORK_PREFIX
#define PELLMOOR_INTERNAL_NETWORK_PREFIX "192.168."
#endif

namespace {

bool startsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

bool startsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    // The loop indexes the text by the prefix's length, so a shorter text has to leave here.
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

// The host of "scheme://host[:port][/...]", lower-cased; a bracketed IPv6 host keeps its brackets.
std::string hostOf(const std::string& url) {
    const std::size_t start = url.find("://");
    if (start == std::string::npos) return "";
    std::string rest = url.substr(start + 3);
    const std::size_t userEnd = rest.find('@');
    const std::size_t pathStart = rest.find_first_of("/?#");
    if (userEnd != std::string::npos && (pathStart == std::string::npos || userEnd < pathStart))
        rest = rest.substr(userEnd + 1);
    std::string host;
    // An IPv6 host contains colons itself, so it is cut at the bracket: "[::1]:8080" gives
    // "[::1]".
    if (!rest.empty() && rest[0] == '[') {
        const std::size_t close = rest.find(']');
        host = close == std::string::npos ? rest : rest.substr(0, close + 1);
    } else {
        host = rest.substr(0, rest.find_first_of(":/?#"));
    }
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return host;
}

// "127.a.b.c" with four whole parts only: "127.0.0.1.example" is another host.
bool isLoopbackAddress(const std::string& host) {
    if (!startsWith(host, "127.")) return false;
    // Counts the parts by their dots, starting with the one before the first dot. A dot without a
    // digit before it fails, as in "127..0.1", and the final digitSeen test rejects a trailing
    // dot.
    int parts = 1;
    bool digitSeen = false;
    for (char c : host) {
        if (c == '.') {
            if (!digitSeen) return false;
            ++parts;
            digitSeen = false;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            digitSeen = true;
        } else {
            return false;
        }
    }
    return parts == 4 && digitSeen;
}

bool isLoopbackHost(const std::string& host) {
    return host == "localhost" || host == "[::1]" || isLoopbackAddress(host);
}

std::string withPath(const char* path) { return zeloDefaults::ZELOCURL_BASE_URL() + path; }

}  // namespace

const char* zeloDefaults::developmentHost() { return PELLMOOR_DEV_HOST; }

const char* zeloDefaults::stagingHost() { return PELLMOOR_STAGING_HOST; }

const char* zeloDefaults::internalNetworkPrefix() { return PELLMOOR_INTERNAL_NETWORK_PREFIX; }

std::string zeloDefaults::ZELOCURL_DOMAIN() { return EnvMgr::instance()->getGameServerDomain(); }

std::string zeloDefaults::ZELOCURL_BASE_URL() {
    const std::string domain = ZELOCURL_DOMAIN();
    // A domain that brings its own scheme is used as it stands, so the http or https choice below
    // applies to bare hosts.
    if (domain.find("http") != std::string::npos) return domain;
    if (domain == developmentHost() || startsWith(domain, internalNetworkPrefix()))
        return zeloCurlText::SCHEME_HTTP + domain;
    return zeloCurlText::SCHEME_HTTPS + domain;
}

std::string zeloDefaults::ZELOCURL_LOGIN_URL() { return withPath("/api/login"); }
std::string zeloDefaults::ZELOCURL_LOGIN_GAMEPOT_URL() { return withPath("/api/login_gamepot"); }
std::string zeloDefaults::ZELOCURL_LOGIN_GAMEPOT_GUEST_URL() { return withPath("/api/login_gamepot_guest"); }
std::string zeloDefaults::ZELOCURL_GLOBALMESSAGE_URL() { return withPath("/api/globalmessage"); }
std::string zeloDefaults::ZELOCURL_ACTION_URL() { return withPath("/api/actions"); }
std::string zeloDefaults::ZELOCURL_SHOP_ACTION_URL() { return withPath("/api/shop_actions"); }
std::string zeloDefaults::ZELOCURL_ACCOUNT_CHECK_URL() { return withPath("/api/user_account_check"); }
std::string zeloDefaults::ZELOCURL_ACCOUNT_RESTORE_URL() { return withPath("/api/user_restore_account"); }
std::string zeloDefaults::ZELOCURL_GELPA_ACTION_URL() { return withPath("/api/gelpa_actions"); }
std::string zeloDefaults::ZELOCURL_HOUSE_ACTION_URL() { return withPath("/api/house_actions"); }
std::string zeloDefaults::ZELOCURL_DEV_URL() { return std::string(zeloCurlText::SCHEME_HTTP) + developmentHost(); }

std::string zeloDefaults::DEV_PICTURE_BASE_URL() {
    const std::string domain = ZELOCURL_DOMAIN();
    // hostOf returns nothing without "://", so a bare domain gets a scheme just for the parsing.
    const std::string host = hostOf(domain.find("://") == std::string::npos ? zeloCurlText::SCHEME_HTTP + domain : domain);
    if (host == developmentHost()) return ZELOCURL_BASE_URL();
    // A server on the internal network takes its pictures from the development host, not from
    // itself. Any other domain gets an empty text.
    if (startsWith(host, internalNetworkPrefix())) return ZELOCURL_DEV_URL();
    return "";
}

bool zeloDefaults::mayCarrySessionCookie(const std::string& url) {
    if (startsWithIgnoringCase(url, zeloCurlText::SCHEME_HTTPS)) return true;
    if (!startsWithIgnoringCase(url, zeloCurlText::SCHEME_HTTP)) return false;
    const std::string host = hostOf(url);
    // Whole hosts are compared, never prefixes, so a longer name that merely begins with
    // "localhost" does not pass.
    return isLoopbackHost(host) || host == developmentHost();
}
