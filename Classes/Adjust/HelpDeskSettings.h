#pragma once
// The help-desk story service's address, project id and API key. The build's settings are the defaults
// (empty in a development build); the process environment variables below, when set and non-empty, take
// their place, so that a desktop host can point the game at a server on a port picked at run time, with
// stand-in credentials. The key is sent in the stories request only and never logged.
#include <string>

constexpr const char* kHelpDeskBaseUrlVariable = "PELLMOOR_HELPDESK_BASE_URL";
constexpr const char* kHelpDeskProjectIdVariable = "PELLMOOR_HELPDESK_PROJECT_ID";
constexpr const char* kHelpDeskApiKeyVariable = "PELLMOOR_HELPDESK_API_KEY";

// Read on every call: whoever starts the library may set the variables just before.
std::string helpDeskBaseUrl();
std::string helpDeskProjectId();
std::string helpDeskApiKey();
