#pragma once
// The sessions opened by logins; an action must carry the cookie of an open one.
#include <mutex>
#include <set>
#include <string>

namespace devserver {

class SessionBook {
public:
    static const char* cookieName();

    // Opens a new session and returns its id (the cookie's value).
    std::string open();
    // True when the Cookie header names an open session.
    bool admits(const std::string& cookieHeader) const;
    // Ends every session, as a server restart would: later actions get the session-ended error.
    void endAll();

private:
    mutable std::mutex _mutex;  // guards both members
    std::set<std::string> _open;
    int _opened = 0;
};

}  // namespace devserver
