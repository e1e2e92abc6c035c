#pragma once
// The activity as a device has it: permissions granted, network available, the version code the host is
// given. It is bound to the Java side while it lives and answers the game through its natives from its
// own thread. What the game copies to the clipboard or opens as a web page is printed on the console.
// The game backend's stored login lives in the writable folder from one run to the next.
#include <string>

#include "host/StoredLogin.h"
#include "platform/activity/FakeActivity.h"

namespace host {

class HostActivity : public platform::FakeActivity {
public:
    // An empty writable path keeps no login across runs.
    HostActivity(const std::string& versionCode, const std::string& writablePath);
    // Lets the answers under way finish, then stores the login as they left it.
    ~HostActivity() override;

    void sendToPastBoard(const std::string& text) override;
    void openWebPageURL(const std::string& url) override;
    void openWebPageCookie(const std::string& url, const std::string& second, const std::string& cookie) override;

private:
    StoredLogin _storedLogin;
};

}  // namespace host
