/*
 * Forwards each device request to a static activity method found by name at run time, so the
 * quoted names must match the Java side exactly. Queries hand back the answer or a fallback, and
 * requests go out without a result for the caller. Only the store page takes another way, through
 * the engine's application object.
 */
#include "Adjust/ApiCaller.h"

#include "Adjust/AppActivityCall.h"
#include "Adjust/SdkSettings.h"
#include "Frame/GameLog.h"
#include "engine/app/Application.h"

namespace {

bool isCookieSafe(const std::string& text) { return text.find_first_of(";\r\n") == std::string::npos; }

}  // namespace

std::string ApiCaller::getBundleVersion() { return AppActivityCall::callString("getVersionCode"); }

std::string ApiCaller::getBundleShortVersion() { return getBundleVersion(); }

std::string ApiCaller::getIdfaGaid() { return AppActivityCall::callString("getGaid"); }

// A missing method reads the same as being offline.
bool ApiCaller::isNetworkAvailable() { return AppActivityCall::callBool("isNetworkAvailable", false); }

bool ApiCaller::osVersionGreaterThan(long, long) {
    GameLog::info("osVersionGreaterThan is not implemented.");
    return true;
}

void ApiCaller::sendToPasteBoard(const std::string& text) { AppActivityCall::callVoid("sendToPastBoard", text); }

void ApiCaller::requestPermission() {
    // The result tells only that the method was found and called, not that a permission was
    // granted.
    if (AppActivityCall::callVoid("requestPermission")) GameLog::info("requestPermission exists.");
}

void ApiCaller::triggerHapticFeedback() {
    if (AppActivityCall::callVoid("triggerHapticFeedback")) GameLog::info("triggerHapticFeedback exists.");
}

void ApiCaller::initGoogleAds(const std::string& text) {
    if (AppActivityCall::callVoid("requestInitGoogleAds", text)) GameLog::info("requestInitGoogleAds exists.");
}

void ApiCaller::showWebPage(const std::string& url) { AppActivityCall::callVoid("openWebPageURL", url); }

void ApiCaller::showWebPageWithCookie(const std::string& url, const std::string& second, const std::string& name,
                                      const std::string& value) {
    // A ';' would end the pair early, and a line break would end the cookie text. An '=' passes,
    // so "sid" and "a=1" become "sid=a=1;".
    if (!isCookieSafe(name) || !isCookieSafe(value)) {
        GameLog::error("showWebPageWithCookie refused a cookie with a separator.");
        return;
    }
    AppActivityCall::callVoid("openWebPageCookie", {url, second, name + "=" + value + ";"});
}

std::string ApiCaller::storePageUrl() {
    return std::string("https://play.google.com/store/apps/details?id=") + PELLMOOR_APP_PACKAGE_ID;
}

void ApiCaller::showReview() {
    engine::Application* application = engine::Application::getInstance();
    if (!application) {
        GameLog::error("No application to open the store page.");
        return;
    }
    application->openURL(storePageUrl());
}
