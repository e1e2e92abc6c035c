/*
 * Answers the three help-desk settings through one shared lookup, each falling back on its own, so
 * an override of one leaves the others at their built values.
 */
#include "Adjust/HelpDeskSettings.h"

#include <cstdlib>

#include "Adjust/SdkSettings.h"

namespace {

std::string fromEnvironmentOr(const char* variable, const char* built) {
    const char* fromEnvironment = std::getenv(variable);
    // Returning a string copies the text, so later environment changes do not touch it.
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    return built;
}

}  // namespace

std::string helpDeskBaseUrl() { return fromEnvironmentOr(kHelpDeskBaseUrlVariable, PELLMOOR_HELPDESK_BASE_URL); }

std::string helpDeskProjectId() {
    return fromEnvironmentOr(kHelpDeskProjectIdVariable, PELLMOOR_HELPDESK_PROJECT_ID);
}

std::string helpDeskApiKey() { return fromEnvironmentOr(kHelpDeskApiKeyVariable, PELLMOOR_HELPDESK_API_KEY); }
