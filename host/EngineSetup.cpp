#include "host/EngineSetup.h"

#include "engine/core/Director.h"
#include "engine/core/EngineReset.h"
#include "engine/core/GLView.h"
#include "engine/core/TimeSource.h"
#include "engine/platform/FileUtils.h"

namespace host {

void prepareEngine(const std::string& contentRoot, const std::string& writablePath) {
    engine::TimeSource::getInstance()->setHostMode();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setContentRoot(contentRoot);
    files->setWritablePath(writablePath);
}

void startView() {
    const engine::Rect frame(0.f, 0.f, kFrameWidth, kFrameHeight);
    engine::GLView* view = engine::GLView::createWithRect("Pellmoor", frame);
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::NO_BORDER);
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(view);
    director->setContentScaleFactor(kContentScaleFactor);
}

void stopEngine() {
    engine::Director* director = engine::Director::getInstance();
    if (!director->isEnded()) {
        director->end();
        director->mainLoop(0.f);
    }
    // What the game keeps for the whole process (the server client's worker among it) goes now, while
    // the library is loaded: a worker still waiting when the library's statics go would hang the exit.
    engine::resetEngine();
}

}  // namespace host
