/*
 * Logs three of the game's requests and passes each on to FakeActivity, and ties the stored login
 * to the activity's life: loaded when it is built, saved when it goes.
 */
#include "host/HostActivity.h"

#include "host/HostLog.h"

namespace host {

HostActivity::HostActivity(const std::string& versionCode, const std::string& writablePath)
    : _storedLogin(writablePath) {
    setNetworkAvailable(true);
    setPermissionAnswer(platform::PermissionAnswer::AllGranted);
    setVersionCode(versionCode);
    setAccount(_storedLogin.load());
}

HostActivity::~HostActivity() {
    // Waited for here, since _storedLogin is already destroyed when the base class's destructor
    // runs, and an answer could still change the account after the save.
    waitForAnswers();
    _storedLogin.save(account());
}

void HostActivity::sendToPastBoard(const std::string& text) {
    __android_log_print(ANDROID_LOG_INFO, kLogTag, "clipboard: %s", text.c_str());
    FakeActivity::sendToPastBoard(text);
}

void HostActivity::openWebPageURL(const std::string& url) {
    __android_log_print(ANDROID_LOG_INFO, kLogTag, "open web page: %s", url.c_str());
    FakeActivity::openWebPageURL(url);
}

void HostActivity::openWebPageCookie(const std::string& url, const std::string& second, const std::string& cookie) {
    __android_log_print(ANDROID_LOG_INFO, kLogTag, "open web page: %s (%s, cookie %s)", url.c_str(), second.c_str(),
                        cookie.c_str());
    FakeActivity::openWebPageCookie(url, second, cookie);
}

}  // namespace host
