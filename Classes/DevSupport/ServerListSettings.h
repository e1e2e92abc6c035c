#pragma once
// Where the developer server selection finds its servers: the list's address, a compile definition (a build
// that supplies none offers the staging host of `zeloDefaults::stagingHost` alone); the process environment
// variable PELLMOOR_SERVER_LIST_URL, when set and non-empty, takes the list's place, so that a desktop host
// can point it at its own server.
#include <string>

constexpr const char* kServerListUrlVariable = "PELLMOOR_SERVER_LIST_URL";

// Defined with the developer screens only.
namespace ServerListSettings {

// Read on every call: whoever starts the library may set the variable just before.
std::string serverListUrl();

}  // namespace ServerListSettings
