#pragma once
// The engine as the benchmarks of screens and the town run it: the repository's content, the device's
// frame of 1136 x 640 pixels at content scale 2, one empty scene running; a frame of it under the callgrind marks.
#include "CollectedInstructions.h"
#include "StepTimes.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileUtils.h"

namespace bench {

constexpr float kFrameDt = 1.f / 60.f;

inline engine::Scene* startEngine() {
    engine::engineLog().setEcho(false);
    engine::FileUtils::getInstance()->setContentRoot(PELLMOOR_CONTENT_ROOT);
    engine::FileUtils::getInstance()->addSearchPath("ccbi");
    engine::GLView* view = engine::GLView::createWithRect("Pellmoor", engine::Rect(0.f, 0.f, 1136.f, 640.f));
    view->setDesignResolutionSize(568.f, 320.f, engine::ResolutionPolicy::NO_BORDER);
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(view);
    director->setContentScaleFactor(2.f);
    director->runWithScene(engine::Scene::create());
    director->mainLoop(0.f);
    return director->getRunningScene();
}

// One frame run under the callgrind marks; its wall time.
inline StepTimes::Clock::duration collectedFrame() {
    const StepTimes::Clock::time_point start = StepTimes::Clock::now();
    {
        Collected collected;
        engine::Director::getInstance()->mainLoop(kFrameDt);
    }
    return StepTimes::Clock::now() - start;
}

}  // namespace bench
