#pragma once
// The game server's API base address; the CDN lies below it at "/cdn". The build's setting is the
// default; the process environment variable PELLMOOR_GAME_API_BASE_URL, when set and non-empty, takes
// its place, so that a desktop host can point the game at a server on a port picked at run time.
#include <string>

constexpr const char* kGameApiBaseUrlVariable = "PELLMOOR_GAME_API_BASE_URL";

// Read on every call: whoever starts the library may set the variable just before.
std::string gameApiBaseUrl();
