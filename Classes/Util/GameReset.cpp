/*
 * Keeps two lists of function pointers and empties them from a single engine hook. The first
 * registration of either kind sets that hook, and the flag stops later ones from setting it twice.
 * A run drains the teardowns, then the final steps, and goes round again while either list has
 * refilled.
 */
#include "Util/GameReset.h"

#include <algorithm>
#include <vector>

#include "engine/core/EngineReset.h"

namespace GameReset {
namespace {

std::vector<Teardown> g_teardowns;  // oldest first
std::vector<Teardown> g_finalSteps;  // first registered first
bool g_hookedToEngine = false;

void hookToEngine() {
    if (g_hookedToEngine) return;
    g_hookedToEngine = true;
    engine::runAtNextReset(&GameReset::run);
}

}  // namespace

void atReset(Teardown teardown) {
    if (!teardown) return;
    g_teardowns.erase(std::remove(g_teardowns.begin(), g_teardowns.end(), teardown), g_teardowns.end());
    g_teardowns.push_back(teardown);
    hookToEngine();
}

void atResetEnd(Teardown finalStep) {
    if (!finalStep) return;
    if (std::find(g_finalSteps.begin(), g_finalSteps.end(), finalStep) == g_finalSteps.end())
        g_finalSteps.push_back(finalStep);
    hookToEngine();
}

void run() {
    // Lowered first, so that a registration made during the run sets the hook again.
    g_hookedToEngine = false;
    while (!g_teardowns.empty() || !g_finalSteps.empty()) {
        while (!g_teardowns.empty()) {
            const Teardown newest = g_teardowns.back();
            // Removed before the call, which may itself register teardowns and change the vector.
            g_teardowns.pop_back();
            newest();
        }
        std::vector<Teardown> finalSteps;
        // Swapped out because a step may register another while this loop is iterating.
        finalSteps.swap(g_finalSteps);
        for (Teardown step : finalSteps) step();
    }
}

}  // namespace GameReset
