#pragma once
// The game's own transfer threads (static data, resource archives) outlive the step that started them;
// a test ends them before the engine and its folders go, so that none writes into a torn-down process.
// The resource manager goes with its threads, so the next test starts with a fresh one. Header only:
// the test kit itself does not link the game.
#include <chrono>

#include "Data/DataMgr.h"
#include "Ddr/DdrMgr.h"

namespace testkit {

// False when a static-data transfer was still running after the time-out.
inline bool endGameThreads(std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
    DdrMgr::destroyInstance();
    return DataMgr::waitForTransfers(timeout);
}

}  // namespace testkit
