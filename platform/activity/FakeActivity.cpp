#include "platform/activity/FakeActivity.h"

#include "platform/activity/ActivityBinding.h"
#include "platform/jni/NativeCall.h"

namespace platform {

FakeActivity::FakeActivity() { bindActivity(*this); }

FakeActivity::~FakeActivity() { unbindActivity(*this); }

void FakeActivity::setMethodMissing(const std::string& method, bool missing) {
    setActivityMethodPresent(*this, method, !missing);
}

// --- device ---------------------------------------------------------------------------------------------

void FakeActivity::setNetworkAvailable(bool available) {
    std::lock_guard<std::mutex> lock(_mutex);
    _networkAvailable = available;
}

void FakeActivity::setPermissionAnswer(PermissionAnswer answer) {
    std::lock_guard<std::mutex> lock(_mutex);
    _permission = answer;
}

void FakeActivity::setVersionCode(const std::string& versionCode) {
    std::lock_guard<std::mutex> lock(_mutex);
    _versionCode = versionCode;
}

void FakeActivity::setGaid(const std::string& gaid) {
    std::lock_guard<std::mutex> lock(_mutex);
    _gaid = gaid;
}

std::string FakeActivity::clipboardText() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _clipboard;
}

std::vector<std::string> FakeActivity::openedUrls() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _urls;
}

void FakeActivity::sendRestart() {
    answer([] { jni::callNative("AppCallback", "restart"); });
}

void FakeActivity::sendQuit() {
    answer([] { jni::callNative("AppCallback", "quit"); });
}

void FakeActivity::sendReLogin() {
    answer([] { jni::callNative("AppCallback", "nativeReceiveReLogin"); });
}

void FakeActivity::requestPermission() {
    _calls.record("requestPermission");
    const PermissionAnswer permission = script(_permission);
    switch (permission) {
        case PermissionAnswer::AllGranted:
            answer([] { jni::callNative("AppCallback", "setPermissionAllGranted"); });
            break;
        case PermissionAnswer::Needed:
        case PermissionAnswer::NeededOkOnly: {
            const bool okOnly = permission == PermissionAnswer::NeededOkOnly;
            answer([okOnly] { jni::callNative("AppCallback", "showPermissionNeed", okOnly); });
            break;
        }
        case PermissionAnswer::NoAnswer: break;
    }
}

bool FakeActivity::isNetworkAvailable() {
    _calls.record("isNetworkAvailable");
    std::lock_guard<std::mutex> lock(_mutex);
    return _networkAvailable;
}

void FakeActivity::triggerHapticFeedback() { _calls.record("triggerHapticFeedback"); }

std::string FakeActivity::getVersionCode() {
    _calls.record("getVersionCode");
    std::lock_guard<std::mutex> lock(_mutex);
    return _versionCode;
}

std::string FakeActivity::getGaid() {
    _calls.record("getGaid");
    std::lock_guard<std::mutex> lock(_mutex);
    return _gaid;
}

void FakeActivity::sendToPastBoard(const std::string& text) {
    _calls.record("sendToPastBoard", {text});
    std::lock_guard<std::mutex> lock(_mutex);
    _clipboard = text;
}

void FakeActivity::openWebPageURL(const std::string& url) {
    _calls.record("openWebPageURL", {url});
    std::lock_guard<std::mutex> lock(_mutex);
    _urls.push_back(url);
}

void FakeActivity::openWebPageCookie(const std::string& url, const std::string& second, const std::string& cookie) {
    _calls.record("openWebPageCookie", {url, second, cookie});
    std::lock_guard<std::mutex> lock(_mutex);
    _urls.push_back(url);
}

void FakeActivity::requestInitGoogleAds(const std::string& text) { _calls.record("requestInitGoogleAds", {text}); }

// --- store ------------------------------------------------------------------------------------------------

void FakeActivity::setupBilling() { _calls.record("setupBilling"); }

void FakeActivity::setupBillingLocale(const std::string& language, const std::string& country) {
    _calls.record("setupBillingLocale", {language, country});
}

void FakeActivity::getProductDetails(const std::vector<std::string>& productIds) {
    _calls.record("getProductDetails", productIds);
    const auto details = _store.answerProductDetails(productIds);
    answer([details] { FakeStore::deliver(details); });
}

void FakeActivity::getPurchase(const std::string& productId, const std::string& orderId) {
    _calls.record("getPurchase", {productId, orderId});
    const auto purchase = _store.answerPurchase(productId);
    _store.bookPurchase(purchase, productId, orderId);
    answer([purchase] { FakeStore::deliver(purchase); });
}

}  // namespace platform
