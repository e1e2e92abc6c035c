/*
 * Splits a URL into base and path, and classifies a request by its path. pathOf and baseOf cut at
 * the same index from pathStart, and the name and stamp checks both start from pathOf, so a query
 * after the path does not affect them.
 */
#include "Comm/CommPaths.h"

namespace {

const char* const kGlobalMessagePath = "/api/globalmessage";

struct SinglePath {
    const char* path;
    const char* name;
};

const SinglePath kSinglePaths[] = {
    {"/api/login", "login"},
    {"/api/login_gamepot", "login_gamepot"},
    {"/api/login_gamepot_guest", "login_gamepot_guest"},
    {"/api/user_restore_account", "user_restore_account"},
    {"/api/user_account_check", "user_account_check"},
};

std::size_t pathStart(const std::string& url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return std::string::npos;
    return url.find('/', scheme + 3);
}

bool isGlobalMessagePath(const std::string& path) {
    // Prefix test: "/api/globalmessage/x" matches too, and a shorter path just compares unequal.
    return path.compare(0, std::char_traits<char>::length(kGlobalMessagePath), kGlobalMessagePath) == 0;
}

}  // namespace

std::string CommPaths::pathOf(const std::string& url) {
    const std::size_t start = pathStart(url);
    if (start == std::string::npos) return "";
    const std::size_t end = url.find_first_of("?#", start);
    return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string CommPaths::baseOf(const std::string& url) {
    const std::size_t start = pathStart(url);
    return start == std::string::npos ? url : url.substr(0, start);
}

std::string CommPaths::singleEntryName(const std::string& url) {
    const std::string path = pathOf(url);
    for (const SinglePath& single : kSinglePaths) {
        // The whole path must match, so "/api/login" does not catch "/api/login_gamepot", whatever
        // the row order.
        if (path == single.path) return single.name;
    }
    if (isGlobalMessagePath(path)) return "globalmessage";
    return "";
}

bool CommPaths::isStamped(const std::string& url) {
    const std::string path = pathOf(url);
    // Names the exceptions only, so an unlisted or empty path counts as stamped.
    return path != "/api/user_account_check" && path != "/api/user_restore_account" && !isGlobalMessagePath(path);
}
