#pragma once
// Value types of the maker's platform SDK (stand-in).
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zelocorp::pennant {

class Error {
public:
    explicit Error(int code = 0, std::string message = "") : _code(code), _message(std::move(message)) {}

    int getCode() const { return _code; }
    const std::string& getMessage() const { return _message; }

private:
    int _code;
    std::string _message;
};

enum class AuthProvider : int { None = 0, Guest = 1, Generic = 2, Zelo = 3 };

enum class PennantPhase : int { Sandbox = 0, Staging = 1, Release = 2 };

enum class PennantLanguage : int { None = -1, Korean = 0, English = 1, Japanese = 2, ChineseTraditional = 3, Thai = 4 };

// "ko", "en", "ja", "zh-tw", "th"; empty text for None.
std::string languageCode(PennantLanguage language);
// None for a code it does not know.
PennantLanguage languageFromCode(const std::string& code);

struct DeviceDetails {
    std::string language;
    std::string countryCode;

    const std::string& getLanguage() const { return language; }
    const std::string& getCountryCode() const { return countryCode; }
};

struct UserProfile {
    std::string userKey;
    std::string displayName;
    std::string profileImageUrl;
    std::string providerName;
    std::string providerKey;
};

// Callbacks come on an SDK thread.
using ResultCallback = std::function<void(bool success, const Error& error)>;
using CredentialsChangedCallback =
    std::function<void(bool signedIn, const std::string& userKey, AuthProvider provider)>;
using CookieCallback = std::function<void(bool success, const std::string& cookie, const Error& error)>;
using ProfilesCallback =
    std::function<void(bool success, const std::vector<UserProfile>& profiles, const Error& error)>;
using ProfileCallback = std::function<void(bool success, const UserProfile& profile, const Error& error)>;
using UserKeysCallback =
    std::function<void(bool success, const std::vector<std::string>& userKeys, const Error& error)>;

}  // namespace zelocorp::pennant
