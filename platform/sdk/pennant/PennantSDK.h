#pragma once
// The platform SDK's entry object (stand-in; see PennantStandIn.h for its scripts).
#include <memory>
#include <string>

#include "platform/sdk/pennant/PennantConfiguration.h"
#include "platform/sdk/pennant/PennantTypes.h"

namespace zelocorp::pennant {

class PennantService {
public:
    virtual ~PennantService() = default;
};

enum class ServiceType : int { Graph = 4 };

class PennantSDK {
public:
    static PennantSDK* getInstance();

    bool isInitializing() const;
    bool isInitialized() const;
    DeviceDetails getDeviceDetails() const;
    // The callback comes once, on the SDK thread, with the outcome.
    void initialize(const PennantConfigurations& configurations, ResultCallback callback);
    bool isWhiteListUser() const;

    // False for a code the SDK does not know.
    bool setUILanguage(PennantLanguage language);
    bool setUILanguageByCode(const std::string& code);
    PennantLanguage getUILanguage() const;
    std::string getUILanguageByCode() const;

    std::string getUUID() const;
    // Null for a service the SDK does not offer.
    std::shared_ptr<PennantService> getService(ServiceType type);

private:
    PennantSDK() = default;
};

}  // namespace zelocorp::pennant
