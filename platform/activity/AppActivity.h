#pragma once
// The activity's static methods as a C++ interface: the host implements it, tests fake it. Bound to
// the Java side under "<package>/AppActivity" (ActivityBinding.h), the game reaches it through JNI.
// Requests whose answer comes later answer through the natives of AppCallback and PennantCallback.
#include <string>
#include <vector>

namespace platform {

class AppActivity {
public:
    virtual ~AppActivity() = default;

    // --- device ---------------------------------------------------------------------------------------
    virtual void requestPermission() = 0;
    virtual bool isNetworkAvailable() = 0;
    virtual void triggerHapticFeedback() = 0;
    virtual std::string getVersionCode() = 0;
    virtual std::string getGaid() = 0;
    virtual void sendToPastBoard(const std::string& text) = 0;
    virtual void openWebPageURL(const std::string& url) = 0;
    virtual void openWebPageCookie(const std::string& url, const std::string& second, const std::string& cookie) = 0;
    virtual void requestInitGoogleAds(const std::string& text) = 0;

    // --- game backend ---------------------------------------------------------------------------------
    virtual void guestLogin() = 0;
    virtual void googleLogin() = 0;
    virtual void appleLogin() = 0;
    virtual void thirdPartySDKLogin(const std::string& userKey) = 0;
    virtual void autoLogin() = 0;
    virtual void logout() = 0;
    virtual void deleteAccount() = 0;
    virtual void showTerms() = 0;
    virtual std::string getGamePotToken() = 0;
    virtual std::string getGamePotMemberId() = 0;
    virtual std::string getGamePotCountry() = 0;
    virtual std::string getGamePotFCMToken() = 0;
    virtual int getGamePotLoginType() = 0;
    virtual void setGamePotPushEnable(bool push, bool nightPush) = 0;
    virtual bool getGamePotPushEnable() = 0;
    virtual bool getGamePotNightPushEnable() = 0;

    // --- platform SDK side ----------------------------------------------------------------------------
    virtual std::string getPennantPhase() = 0;
    virtual void request3rdPartyLogout() = 0;
    virtual void setPennantUserKey(const std::string& userKey) = 0;
    virtual bool request3rdPartyLogin() = 0;
    virtual bool requestIsAccessToken() = 0;
    virtual void requestGoogleLogin() = 0;
    virtual void showLanNotice(const std::string& first, const std::string& second, const std::string& third,
                               int number, bool whiteListUser) = 0;

    // --- store ----------------------------------------------------------------------------------------
    virtual void setupBilling() = 0;
    // The language and country of the java.util.Locale the game built.
    virtual void setupBillingLocale(const std::string& language, const std::string& country) = 0;
    // The texts of the java.util.List the game filled, in order.
    virtual void getProductDetails(const std::vector<std::string>& productIds) = 0;
    virtual void getPurchase(const std::string& productId, const std::string& orderId) = 0;
};

}  // namespace platform
