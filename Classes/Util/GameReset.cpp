#include "Util/GameReset.h"

#include <algorithm>
#include <vector>

#include "engine/core/EngineReset.h"

namespace GameReset {
namespace {

std::vector<Teardown> g_teardowns;  // oldest first
bool g_hookedToEngine = false;

}  // namespace

void atReset(Teardown teardown) {
    if (!teardown) return;
    g_teardowns.erase(std::remove(g_teardowns.begin(), g_teardowns.end(), teardown), g_teardowns.end());
    g_teardowns.push_back(teardown);
    if (!g_hookedToEngine) {
        g_hookedToEngine = true;
        engine::runAtNextReset(&GameReset::run);
    }
}

void run() {
    g_hookedToEngine = false;
    while (!g_teardowns.empty()) {
        const Teardown newest = g_teardowns.back();
        g_teardowns.pop_back();
        newest();
    }
}

}  // namespace GameReset
