#pragma once
// The help-desk story service's address, project id and API key. The build's settings are the defaults;
// the process environment variable PELLMOOR_HELPDESK_BASE_URL, when set and non-empty, takes the address's
// place, so that a desktop host can point the game at a server on a port picked at run time. The key is
// sent in the stories request only and never logged.
#include <string>

constexpr const char* kHelpDeskBaseUrlVariable = "PELLMOOR_HELPDESK_BASE_URL";

// Read on every call: whoever starts the library may set the variable just before.
std::string helpDeskBaseUrl();
std::string helpDeskProjectId();
std::string helpDeskApiKey();
