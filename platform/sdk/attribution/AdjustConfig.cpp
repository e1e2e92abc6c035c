/*
 * Supplies the texts for environments and log levels, and the event setters that mark an optional
 * value as present.
 */
#include "platform/sdk/attribution/AdjustConfig.h"

#include <utility>

namespace adjust {

const char* const AdjustEnvironmentSandbox = "sandbox";
const char* const AdjustEnvironmentProduction = "production";

const char* logLevelName(AdjustLogLevel level) {
    switch (level) {
        case AdjustLogLevel::Verbose: return "verbose";
        case AdjustLogLevel::Debug: return "debug";
        case AdjustLogLevel::Info: return "info";
        case AdjustLogLevel::Warn: return "warn";
        case AdjustLogLevel::Error: return "error";
        case AdjustLogLevel::Assert: return "assert";
        case AdjustLogLevel::Suppress: return "suppress";
    }
    // Reached only by a value outside the enumerators, such as a cast integer; callers therefore
    // get a valid text and never a null pointer.
    return "info";
}

AdjustConfig::AdjustConfig(std::string appToken, std::string environment)
    : _appToken(std::move(appToken)), _environment(std::move(environment)) {}

AdjustEvent::AdjustEvent(std::string eventToken) : _eventToken(std::move(eventToken)) {}

// Amount and currency change together, and a second call replaces both. The amount is not checked,
// so zero or a negative one also counts as revenue.
void AdjustEvent::setRevenue(double amount, const std::string& currency) {
    _hasRevenue = true;
    _revenue = amount;
    _currency = currency;
}

// Raises the flag for an empty id too.
void AdjustEvent::setTransactionId(const std::string& transactionId) {
    _hasTransactionId = true;
    _transactionId = transactionId;
}

}  // namespace adjust
