#include "Adjust/HelpDeskSettings.h"

#include <cstdlib>

#include "Adjust/SdkSettings.h"

std::string helpDeskBaseUrl() {
    const char* fromEnvironment = std::getenv(kHelpDeskBaseUrlVariable);
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    return PELLMOOR_HELPDESK_BASE_URL;
}

std::string helpDeskProjectId() { return PELLMOOR_HELPDESK_PROJECT_ID; }

std::string helpDeskApiKey() { return PELLMOOR_HELPDESK_API_KEY; }
