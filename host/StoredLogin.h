#pragma once
// The game backend's stored login as a device keeps it across runs: the host's activity reads it from the
// writable folder when it starts and writes it back when it goes, so that a later run on the same folder
// logs in by itself. Only what says who logged in and how is kept; the session token is never written.
#include <string>

#include "platform/activity/FakeActivity.h"

namespace host {

class StoredLogin {
public:
    static constexpr const char* kFileName = "host_stored_login.txt";

    explicit StoredLogin(const std::string& writablePath);

    // The stored account, or an account without a login when there is none or the file is unreadable
    // (logged).
    platform::GamePotAccount load() const;
    // A readable stored login is there: the game will log in by itself. Says nothing in the log.
    bool holdsLogin() const;
    // False (logged) when the file cannot be written. An account without a login removes the file.
    bool save(const platform::GamePotAccount& account) const;

    const std::string& path() const { return _path; }

private:
    // The stored account; valid is false when there is none or it is unreadable.
    platform::GamePotAccount read(bool& valid) const;

    std::string _path;  // empty: nothing is kept
};

}  // namespace host
