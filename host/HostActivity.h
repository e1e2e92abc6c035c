#pragma once
// The activity as a device has it: permissions granted, network available, the version code the host is
// given. It is bound to the Java side while it lives and answers the game through its natives from its
// own thread. What the game copies to the clipboard or opens as a web page is printed on the console.
#include <string>

#include "platform/activity/FakeActivity.h"

namespace host {

class HostActivity : public platform::FakeActivity {
public:
    explicit HostActivity(const std::string& versionCode);

    void sendToPastBoard(const std::string& text) override;
    void openWebPageURL(const std::string& url) override;
    void openWebPageCookie(const std::string& url, const std::string& second, const std::string& cookie) override;
};

}  // namespace host
