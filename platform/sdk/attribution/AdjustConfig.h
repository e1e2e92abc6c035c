/*
 * Carries the settings for starting the SDK and the details of one tracked event as plain values.
 * A config gets its token and environment at construction and has no setters for them, while its
 * log level may change until Adjust::start() reads it. An event needs only its token; revenue and
 * transaction id each keep a flag beside the value, so that Adjust::trackEvent() can tell zero or
 * empty from not set.
 */
#pragma once
// The attribution SDK's configuration and events (stand-in). The app token and event tokens come
// from the game's settings.
#include <string>

namespace adjust {

extern const char* const AdjustEnvironmentSandbox;
extern const char* const AdjustEnvironmentProduction;

// A new level also needs a case in logLevelName(), or it is recorded as "info".
enum class AdjustLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

// "verbose", "debug", … as recorded.
const char* logLevelName(AdjustLogLevel level);

class AdjustConfig {
public:
    AdjustConfig(std::string appToken, std::string environment);

    void setLogLevel(AdjustLogLevel level) { _logLevel = level; }
    AdjustLogLevel getLogLevel() const { return _logLevel; }
    const std::string& getAppToken() const { return _appToken; }
    const std::string& getEnvironment() const { return _environment; }

private:
    std::string _appToken;
    std::string _environment;
    AdjustLogLevel _logLevel = AdjustLogLevel::Info;
};

class AdjustEvent {
public:
    explicit AdjustEvent(std::string eventToken);

    void setRevenue(double amount, const std::string& currency);
    void setProductId(const std::string& productId) { _productId = productId; }
    void setTransactionId(const std::string& transactionId);

    const std::string& getEventToken() const { return _eventToken; }
    bool hasRevenue() const { return _hasRevenue; }
    // Reads 0.0 until setRevenue() is called, so ask hasRevenue() first.
    double getRevenue() const { return _revenue; }
    const std::string& getCurrency() const { return _currency; }
    const std::string& getProductId() const { return _productId; }
    bool hasTransactionId() const { return _hasTransactionId; }
    const std::string& getTransactionId() const { return _transactionId; }

private:
    std::string _eventToken;
    bool _hasRevenue = false;
    double _revenue = 0.0;
    std::string _currency;
    // Has no flag: empty means that the event names no product.
    std::string _productId;
    bool _hasTransactionId = false;
    std::string _transactionId;
};

}  // namespace adjust
