#include "DevSupport/ServerListSettings.h"

#ifdef PELLMOOR_DEVELOPER_SCREENS
#include <cstdlib>

#ifndef PELLMOOR_SERVER_LIST_URL
#define PELLMOOR_SERVER_LIST_URL ""
#endif
#ifndef PELLMOOR_STAGING_SERVER_HOST
#define PELLMOOR_STAGING_SERVER_HOST "staging.pellmoor.local"
#endif

std::string ServerListSettings::serverListUrl() {
    const char* fromEnvironment = std::getenv(kServerListUrlVariable);
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    return PELLMOOR_SERVER_LIST_URL;
}

std::string ServerListSettings::stagingHost() { return PELLMOOR_STAGING_SERVER_HOST; }
#endif
