#pragma once
// Where the developer server selection finds its servers: the list's address and the staging host offered
// when no list can be had. The build supplies both as compile definitions (a build that supplies no list
// address offers the staging host alone); the process environment variable PELLMOOR_SERVER_LIST_URL, when
// set and non-empty, takes the list's place, so that a desktop host can point it at its own server.
#include <string>

constexpr const char* kServerListUrlVariable = "PELLMOOR_SERVER_LIST_URL";

// Defined with the developer screens only.
namespace ServerListSettings {

// Read on every call: whoever starts the library may set the variable just before.
std::string serverListUrl();
std::string stagingHost();

}  // namespace ServerListSettings
