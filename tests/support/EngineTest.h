#pragma once
// The test kit's fixture: every test gets a fresh engine with a test clock at a fixed instant, a
// 1136x640 view over a 568x320 design at content scale 2, a running scene after one frame, and the engine
// log echo off and cleared. TearDown resets the engine and expects no live engine objects.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/Scene.h"

namespace testkit {

// 2024-01-01T00:00:00Z.
constexpr int64_t kStartWallMicros = 1704067200LL * 1000000LL;
constexpr int64_t kStartMonotonicMillis = 1000000;
constexpr float kFrameDt = 1.f / 60.f;

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs frames of exactly dt.
    void step(int frames = 1, float dt = kFrameDt);
    // Frames of 1/60 until at least the given time has passed.
    void stepSeconds(double seconds);
    // Frames until the main-thread queue is empty (at most maxFrames); true when it emptied.
    bool stepUntilMainThreadQueueEmpty(int maxFrames = 600);
    // Blocks until another thread has posted to the main-thread queue; false after the time-out.
    bool waitForPost(std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

    engine::Scene* scene() const;
    bool engineLogContains(const std::string& text) const;

private:
    // Set-up in order; each facility of the kit adds its own step here.
    void startClock();
    void quietLogs();
    void useFreshFolders();
    void startView();
    void startScene();

    std::string _writableFolder;  // made for this test, removed after it
};

}  // namespace testkit
