/*
 * Holds the start-up settings in objects that share a base class, so that one list can mix kinds.
 * A caller fills the objects and passes the list to PennantSDK::initialize(), which records each
 * entry's kind and takes the UI language from the first PennantConfiguration it finds. The setters
 * only store values and check nothing.
 */
#pragma once
// Configurations handed to PennantSDK::initialize, as one list, each reporting its kind.
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/pennant/PennantTypes.h"

namespace zelocorp::pennant {

// These numbers appear as text in the record of initialize(), "1" and "2", and must stay distinct
// for the kinds to be told apart.
constexpr int PENNANT_CONFIG_TYPE = 1;
constexpr int ANALYTICS_CONFIG_TYPE = 2;

// Its virtual members also make the type polymorphic, which the dynamic_pointer_cast in
// PennantSDK.cpp relies on.
class PennantBaseConfig {
public:
    virtual ~PennantBaseConfig() = default;
    virtual int getConfigType() const = 0;
};

class PennantConfiguration : public PennantBaseConfig {
public:
    int getConfigType() const override { return PENNANT_CONFIG_TYPE; }

    void setAppId(const std::string& appId) { _appId = appId; }
    const std::string& getAppId() const { return _appId; }
    void setAppPhase(PennantPhase phase) { _phase = phase; }
    PennantPhase getAppPhase() const { return _phase; }
    // Kept as its code; a code the SDK does not know reads back as PennantLanguage::None.
    void setUILanguage(const std::string& code) { _uiLanguage = code; }
    // Writes the same field as the text overload, so the later call wins whichever form it takes.
    void setUILanguage(PennantLanguage language) { _uiLanguage = languageCode(language); }
    // Gives the text just as it was stored, even where getUILanguage() reads it as None.
    const std::string& getUILanguageCode() const { return _uiLanguage; }
    PennantLanguage getUILanguage() const { return languageFromCode(_uiLanguage); }
    void setDebugLevel(int level) { _debugLevel = level; }
    int getDebugLevel() const { return _debugLevel; }
    void setAllowAndroidInternalStorage(bool allow) { _allowInternalStorage = allow; }
    bool getAllowAndroidInternalStorage() const { return _allowInternalStorage; }

private:
    std::string _appId;
    // A configuration that never sets a phase runs as Release.
    PennantPhase _phase = PennantPhase::Release;
    std::string _uiLanguage;
    int _debugLevel = 0;
    bool _allowInternalStorage = false;
};

// Carries no UI language, so initialize() passes over it when it looks for one, wherever it stands
// in the list.
class AnalyticsConfiguration : public PennantBaseConfig {
public:
    int getConfigType() const override { return ANALYTICS_CONFIG_TYPE; }

    void setAutoUserId(bool automatic) { _autoUserId = automatic; }
    bool getAutoUserId() const { return _autoUserId; }
    void setTrackAllUsers(bool all) { _trackAllUsers = all; }
    bool getTrackAllUsers() const { return _trackAllUsers; }
    void setLoggingOption(int option) { _loggingOption = option; }
    int getLoggingOption() const { return _loggingOption; }

private:
    // Both switches stay off until they are set.
    bool _autoUserId = false;
    bool _trackAllUsers = false;
    int _loggingOption = 0;
};

using PennantConfigurations = std::vector<std::shared_ptr<PennantBaseConfig>>;

}  // namespace zelocorp::pennant
