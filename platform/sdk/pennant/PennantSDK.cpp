/*
 * Puts the SDK's entry point on top of PennantStandIn, which holds the state: whether start-up is
 * done, the UI language and the device data. initialize() marks the start during the call and
 * finishes it in a posted task, with the callback last. Languages are kept as codes and turned
 * into PennantLanguage when read.
 */
#include "platform/sdk/pennant/PennantSDK.h"

#include "platform/sdk/pennant/GraphService.h"
#include "platform/sdk/pennant/PennantStandIn.h"

namespace zelocorp::pennant {
namespace {

platform::PennantStandIn& standIn() { return platform::PennantStandIn::instance(); }

// The first PennantConfiguration wins. Null entries and other kinds cast to null and are skipped:
// an AnalyticsConfiguration followed by a PennantConfiguration set to "en" gives "en".
std::string uiLanguageOf(const PennantConfigurations& configurations) {
    for (const auto& configuration : configurations) {
        const auto sdkConfiguration = std::dynamic_pointer_cast<PennantConfiguration>(configuration);
        if (sdkConfiguration) return sdkConfiguration->getUILanguageCode();
    }
    return std::string();
}

}  // namespace

PennantSDK* PennantSDK::getInstance() {
    static PennantSDK sdk;
    return &sdk;
}

bool PennantSDK::isInitializing() const { return standIn().isInitializing(); }

bool PennantSDK::isInitialized() const { return standIn().isInitialized(); }

DeviceDetails PennantSDK::getDeviceDetails() const { return standIn().deviceDetails(); }

void PennantSDK::initialize(const PennantConfigurations& configurations, ResultCallback callback) {
    std::vector<std::string> kinds;
    for (const auto& configuration : configurations) {
        // A null entry is recorded as "null", so the record keeps one argument for each place in
        // the list.
        kinds.push_back(configuration ? std::to_string(configuration->getConfigType()) : "null");
    }
    standIn().record("PennantSDK::initialize", kinds);
    // Comes before the task is posted, so that finishInitializing() cannot run ahead of it.
    standIn().startInitializing(configurations);
    const Error outcome = standIn().takeOutcome(platform::PennantOperation::Initialize);
    // Read now and kept as text, so later changes to the configuration objects do not affect this
    // start.
    const std::string uiLanguage = uiLanguageOf(configurations);
    standIn().post([outcome, uiLanguage, callback] {
        const bool succeeded = outcome.getCode() == 0;
        // Called on failure too, and before the callback, so a callback that asks for the state
        // finds the start already finished.
        standIn().finishInitializing(succeeded);
        // A failed start leaves the UI language untouched.
        if (succeeded) standIn().setUILanguage(uiLanguage);
        if (callback) callback(succeeded, outcome);
    });
}

bool PennantSDK::isWhiteListUser() const {
    standIn().record("PennantSDK::isWhiteListUser");
    return standIn().isWhiteListUser();
}

// Shares the path by code, so both forms leave one record of the same name with the code as its
// argument.
bool PennantSDK::setUILanguage(PennantLanguage language) { return setUILanguageByCode(languageCode(language)); }

bool PennantSDK::setUILanguageByCode(const std::string& code) {
    // Recorded before the check, so a refused code shows up in the records as well.
    standIn().record("PennantSDK::setUILanguage", {code});
    // An unknown code returns false and keeps the current language.
    if (languageFromCode(code) == PennantLanguage::None) return false;
    standIn().setUILanguage(code);
    return true;
}

PennantLanguage PennantSDK::getUILanguage() const { return languageFromCode(standIn().uiLanguage()); }

std::string PennantSDK::getUILanguageByCode() const { return standIn().uiLanguage(); }

std::string PennantSDK::getUUID() const { return standIn().uuid(); }

// Any type but Graph gives null, so callers must check. The graph service is made on the first
// request and then shared; the static pointer keeps it alive after callers drop theirs.
std::shared_ptr<PennantService> PennantSDK::getService(ServiceType type) {
    if (type != ServiceType::Graph) return nullptr;
    static const auto graph = std::make_shared<GraphService>();
    return graph;
}

}  // namespace zelocorp::pennant
