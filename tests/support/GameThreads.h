#pragma once
// The game's own transfer threads (static data, resource archives) outlive the step that started them;
// a test ends them before the engine and its folders go, so that none writes into a torn-down process.
// The resource manager goes with its workers (told to stop, then joined), so the next test starts with a
// fresh one; the static-data transfers are waited for through their workers, so that a transfer that
// does not end is a failure of the test. Header only: the test kit itself does not link the game.
#include <chrono>

#include "Data/StaticDataDownload.h"
#include "Ddr/DdrMgr.h"

namespace testkit {

// False when a static-data transfer was still running after the time-out.
inline bool endGameThreads(std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
    DdrMgr::destroyInstance();
    return StaticDataDownload::waitUntilIdle(timeout);
}

}  // namespace testkit
