#pragma once
// The activity's small device services, each one call of a static method of the activity on the engine
// thread; a method the activity lacks gives the fallback and does nothing.
#include <string>

#include "Util/LazySingleton.h"
#include "engine/base/Ref.h"

class ApiCaller : public engine::Ref, public LazySingleton<ApiCaller> {
    friend class LazySingleton<ApiCaller>;

public:
    // --- app and device ---------------------------------------------------------------------------------
    // The app's version text; empty when the activity cannot be asked.
    std::string getBundleVersion();
    std::string getBundleShortVersion();
    // The advertising id; empty when the activity cannot be asked.
    std::string getIdfaGaid();
    // False when the activity cannot be asked.
    bool isNetworkAvailable();
    // Not implemented on this platform: always true.
    bool osVersionGreaterThan(long major, long minor);

    // --- requests ---------------------------------------------------------------------------------------
    void sendToPasteBoard(const std::string& text);
    // The activity answers later through its permission callbacks.
    void requestPermission();
    // Nothing to ask on this platform.
    void requestTrackingPermission() {}
    void triggerHapticFeedback();
    void initGoogleAds(const std::string& text);

    // --- pages ------------------------------------------------------------------------------------------
    void showWebPage(const std::string& url);
    // The cookie goes as "name=value;"; a name or value holding ';', CR or LF is refused.
    void showWebPageWithCookie(const std::string& url, const std::string& second, const std::string& name,
                               const std::string& value);
    // The app's details page in the store.
    void showReview();
    static std::string storePageUrl();

private:
    ApiCaller() = default;
};
