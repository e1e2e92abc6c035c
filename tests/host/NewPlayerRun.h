#pragma once
// The new player's script played once by the built host, for the many tests that read the same run.
#include <json/json.h>

#include <filesystem>
#include <string>
#include <vector>

#include "devserver/RequestRecorder.h"
#include "tests/host/HostProgramRun.h"

namespace devserver {
class DevServer;
}

namespace host_test {

// The seed of the new player's runs: fast frames wait for the game's threads, so the toys walk the same way in
// every run of it.
constexpr const char* kNewPlayerSeed = "7";

// What a played run left: what the host said, what its devserver recorded, and its folder, which holds the
// host's writable folder ("writable/") and its final frame ("town.png").
struct PlayedRun {
    HostRun run;
    std::vector<devserver::RecordedRequest> requests;
    std::filesystem::path folder;
};

enum class ServerFixtures {
    AsInContent,    // the content's fixtures: the server hears of no store purchase
    WithStoreGems,  // both homes hold the gem pack a store purchase would have brought (fixturesWithStoreGems)
};

// Starts `server` for a first start (the opening plays before the town's steps) on the fixtures, copying those
// with the store's gems under `folder`; false (the test failed) when it cannot.
bool startNewPlayerServer(devserver::DevServer& server, ServerFixtures fixtures, const std::filesystem::path& folder);

// The new player's script (a first start, kNewPlayerSeed) against a devserver of its own. Under ctest, where
// PELLMOOR_SHARED_HOST_RUNS names a folder the run clears first, the first test to ask plays it and the
// others with the same fixtures wait for it and read what it left; elsewhere it plays in `ownFolder`.
PlayedRun newPlayerRun(ServerFixtures fixtures, const std::filesystem::path& ownFolder);

// The actions posted to `path` among the recorded requests, in order.
std::vector<Json::Value> postedActions(const std::vector<devserver::RecordedRequest>& requests,
                                       const std::string& path = "/api/actions");

}  // namespace host_test
