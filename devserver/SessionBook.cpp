/*
 * Hands out numbered session ids and admits requests whose cookie names an open one. The counter
 * runs on after endAll, so an ended id is not issued again.
 */
#include "devserver/SessionBook.h"

#include "devserver/CookieHeader.h"

namespace devserver {

const char* SessionBook::cookieName() { return "session_id"; }

std::string SessionBook::open() {
    std::lock_guard<std::mutex> lock(_mutex);
    const std::string id = "dev-session-" + std::to_string(++_opened);
    _open.insert(id);
    return id;
}

bool SessionBook::admits(const std::string& cookieHeader) const {
    const auto ids = cookieValues(cookieHeader, cookieName());
    std::lock_guard<std::mutex> lock(_mutex);
    // The header may carry several values under the name; one open id is enough.
    for (const auto& id : ids) {
        if (_open.count(id) != 0) return true;
    }
    return false;
}

void SessionBook::endAll() {
    std::lock_guard<std::mutex> lock(_mutex);
    _open.clear();
}

}  // namespace devserver
