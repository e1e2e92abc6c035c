#pragma once
// The maker's platform SDK: its start and the account questions of the rest of the game. Main thread;
// SDK callbacks move their work onto it.
#include <string>

class PennantManager {
public:
    static constexpr const char* kNotInitialisedToken = "Pennant_init_error";

    static PennantManager* instance();

    // True when the SDK was already initialising or initialised; false when an initialisation was started.
    bool pennantInitialize();
    // 0 after a successful initialisation; the SDK's code after a failed one.
    int getInitErrorCode() const { return _initErrorCode; }

    // The access token; empty when signed out, kNotInitialisedToken when the SDK is not initialised.
    std::string getAccessToken();
    // Empty when not initialised.
    std::string getUserKey();
    // 1 guest, 2 generic, 3 messenger; 0 when not initialised.
    int getProviderType();
    // Empty when not initialised or not reported.
    std::string getCountryCode();

private:
    PennantManager() = default;
    void onInitialized(bool success, int code, const std::string& message);

    int _initErrorCode = 0;
};
