#pragma once
// The platform SDK's sign-in (stand-in). Every callback comes on the SDK thread; after a sign-in,
// refresh or sign-out succeeds, the credentials-changed callback follows the result callback.
#include <cstdint>
#include <string>

#include "platform/sdk/pennant/PennantTypes.h"

namespace zelocorp::pennant {

class AuthManager {
public:
    static AuthManager* getInstance();

    void setCredentialsChangedCallback(CredentialsChangedCallback callback);
    void signIn(AuthProvider provider, ResultCallback callback);
    void refresh(ResultCallback callback);
    void signOut(ResultCallback callback);

    // Empty text, 0 and None when signed out.
    std::string getAccessToken() const;
    int64_t getAccessTokenExpireTime() const;
    std::string getUserKey() const;
    AuthProvider getProviderId() const;
    std::string getProviderName() const;

    void getCookieStringForWeb(CookieCallback callback);
    void verifyToken(ResultCallback callback);
    void deleteAccount(const std::string& reason, const std::string& appId, const std::string& countryCode,
                       const std::string& timestamp, ResultCallback callback);

private:
    AuthManager() = default;
};

}  // namespace zelocorp::pennant
