/*
 * Builds and dismantles the engine around each test. SetUp resets it, then applies clock, logs,
 * folders, view and scene in that order. The step functions drive the director's main loop by hand
 * with a chosen dt, and TearDown resets again and reports engine objects that outlived the reset.
 */
#include "tests/support/EngineTest.h"

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/EngineReset.h"
#include "engine/core/GLView.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TimeSource.h"
#include "engine/platform/FileUtils.h"

namespace testkit {

void EngineTest::SetUp() {
    engine::resetEngine();
    startClock();
    quietLogs();
    useFreshFolders();
    startView();
    startScene();
}

void EngineTest::TearDown() {
    engine::resetEngine();
    std::error_code ignored;
    // The error_code overload reports a failed removal instead of throwing, so a leftover folder
    // does not fail the test.
    std::filesystem::remove_all(_writableFolder, ignored);
    const std::size_t live = engine::debug::liveRefCount();
    // Counted after the reset, so what the engine itself lets go of there is not reported as a
    // leak.
    if (live == 0) return;
    std::string byClass;
    for (const auto& entry : engine::debug::liveRefsByClass()) {
        byClass += "  " + entry.first + ": " + std::to_string(entry.second) + "\n";
    }
    ADD_FAILURE() << live << " engine objects still alive after the reset:\n" << byClass;
}

void EngineTest::startClock() {
    engine::TimeSource::getInstance()->setTestMode(kStartWallMicros, kStartMonotonicMillis);
}

void EngineTest::quietLogs() {
    engine::engineLog().setEcho(false);
    engine::engineLog().clear();
}

void EngineTest::useFreshFolders() {
    std::error_code error;
    // mkdtemp replaces the six X's in place, so the pattern must be a writable string and
    // afterwards holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path(error) / "pellmoor-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "cannot make a writable folder from " << pattern;
    _writableFolder = pattern;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setWritablePath(_writableFolder);
    files->setContentRoot(PELLMOOR_CONTENT_ROOT);
}

void EngineTest::startView() {
    // View scale and content scale factor both 2, so read-back points and render-target pixels agree.
    engine::GLView* view = engine::GLView::createWithRect("Pellmoor", engine::Rect(0.f, 0.f, 1136.f, 640.f));
    // 1136/568 and 640/320 both give 2, so NO_BORDER crops nothing.
    view->setDesignResolutionSize(568.f, 320.f, engine::ResolutionPolicy::NO_BORDER);
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(view);
    director->setContentScaleFactor(2.f);
}

void EngineTest::startScene() {
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    // A frame of dt 0 makes the scene run and leaves the clock at the start instant.
    step(1, 0.f);
}

void EngineTest::step(int frames, float dt) {
    engine::Director* director = engine::Director::getInstance();
    for (int i = 0; i < frames; ++i) director->mainLoop(dt);
}

void EngineTest::stepSeconds(double seconds) {
    // Rounds up to whole frames: 0.11 s is about 6.6 frames and runs 7. The small subtraction
    // absorbs rounding error, so a quotient of 6.0000001 gives 6 frames, not 7.
    const int frames = static_cast<int>(std::ceil(seconds / kFrameDt - 1e-3));
    step(frames > 0 ? frames : 0);
}

bool EngineTest::stepUntilMainThreadQueueEmpty(int maxFrames) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // The count is read again before each frame, so functions posted while the queue drains are
    // waited for too, within maxFrames.
    for (int i = 0; i < maxFrames && scheduler->getPendingMainThreadFunctionCount() > 0; ++i) step();
    return scheduler->getPendingMainThreadFunctionCount() == 0;
}

bool EngineTest::waitForPost(std::chrono::milliseconds timeout) {
    return engine::Director::getInstance()->getScheduler()->waitForMainThreadFunction(timeout);
}

engine::Scene* EngineTest::scene() const { return engine::Director::getInstance()->getRunningScene(); }

bool EngineTest::engineLogContains(const std::string& text) const { return engine::engineLog().contains(text); }

}  // namespace testkit
