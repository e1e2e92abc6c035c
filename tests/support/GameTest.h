#pragma once
// The fixture of every game suite: a fresh engine (EngineTest) and a fresh game. The game reset ends
// every manager made on first use (newest first) and joins the game's worker threads, before and after
// each test, so no test sees what another made, in whatever order they run. Header only: the test kit
// itself does not link the game.
#include "Comm/Comm.h"
#include "Util/GameReset.h"
#include "engine/platform/UserDefault.h"
#include "tests/support/EngineTest.h"

namespace testkit {

class GameTest : public EngineTest {
protected:
    void SetUp() override {
        GameReset::run();
        EngineTest::SetUp();
    }
    void TearDown() override {
        resetGame();
        EngineTest::TearDown();
    }
    // What a new launch finds, within a test: every manager ended (made afresh on its next use) and the
    // stored settings read again from their file, the engine and the saved files kept. A case that starts
    // from fresh managers, or reads what the next launch reads, calls this rather than ending managers
    // one by one, so a manager added later is ended as well.
    static void resetGame() {
        // The server client ends with the engine, not yet in the game reset: its worker reads the
        // managers, so it goes first.
        Comm::destroyInstance();
        GameReset::run();
        engine::UserDefault::destroyInstance();
    }
    // What the fixture gives the game as it starts (its server's address, settings, tables): a fixture that
    // gives it anything overrides this and calls it from its SetUp.
    virtual void prepareGame() {}
    // The game's next launch within a test: the reset, then the fixture's start again.
    void relaunch() {
        resetGame();
        prepareGame();
    }
};

}  // namespace testkit
