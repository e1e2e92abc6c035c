#include "DevSupport/ServerListSettings.h"

#ifdef PELLMOOR_DEVELOPER_SCREENS
#include <cstdlib>

#ifndef PELLMOOR_SERVER_LIST_URL
#define PELLMOOR_SERVER_LIST_URL ""
#endif

std::string ServerListSettings::serverListUrl() {
    const char* fromEnvironment = std::getenv(kServerListUrlVariable);
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    return PELLMOOR_SERVER_LIST_URL;
}
#endif
