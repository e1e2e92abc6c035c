/*
 * Draws the running scene once more into an off-screen render texture and saves that as a PNG. The
 * scene is visited between the target's begin and end, with its default camera as the visiting
 * camera for just that visit. Each step that can fail logs a line and returns false.
 */
#include "engine/render/Screenshot.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Camera.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderTexture.h"

namespace engine {

bool saveScreenshot(const std::string& path) {
    Director* director = Director::getInstance();
    Scene* scene = director->getRunningScene();
    if (!scene) {
        log("Screenshot: no running scene to save to \"%s\"", path.c_str());
        return false;
    }
    const Size visible = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();
    RenderTexture* target = RenderTexture::create(static_cast<int>(std::lround(visible.width)),
                                                  static_cast<int>(std::lround(visible.height)));
    if (!target) {
        log("Screenshot: cannot make a target of %gx%g points", visible.width, visible.height);
        return false;
    }
    const Color4F& clearColor = director->getClearColor();
    target->beginWithClear(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    {
        Camera::VisitingScope camera(scene->getDefaultCamera());
        // With a visible origin of (0, 40), a node at (0, 40) is shifted to (0, 0) and so lands in
        // the image's corner.
        scene->visit(director->getRenderer(), Mat4::translation(-origin.x, -origin.y), 0);
    }
    target->end();
    if (!target->writePngFile(path, false)) {
        log("Screenshot: cannot write \"%s\"", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
