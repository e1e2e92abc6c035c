#pragma once
// The fixture of every game suite: a fresh engine (EngineTest) and a fresh game. The game reset ends
// every manager made on first use (newest first) and joins the game's worker threads, before and after
// each test, so no test sees what another made, in whatever order they run. Header only: the test kit
// itself does not link the game.
#include "Comm/Comm.h"
#include "Util/GameReset.h"
#include "tests/support/EngineTest.h"

namespace testkit {

class GameTest : public EngineTest {
protected:
    void SetUp() override {
        GameReset::run();
        EngineTest::SetUp();
    }
    void TearDown() override {
        // The server client ends with the engine, not yet in the game reset: its worker reads the
        // managers, so it goes first.
        Comm::destroyInstance();
        GameReset::run();
        EngineTest::TearDown();
    }
};

}  // namespace testkit
