/*
 * Checks for null before reading the first character, then falls back to the compiled address.
 */
#include "Adjust/GameApiBaseUrl.h"

#include <cstdlib>

#include "Adjust/SdkSettings.h"

std::string gameApiBaseUrl() {
    const char* fromEnvironment = std::getenv(kGameApiBaseUrlVariable);
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    return PELLMOOR_GAME_API_BASE_URL;
}
