#include "host/NodeOnFrame.h"

#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace host {
namespace {

// A point of the design space in frame pixels (origin top-left, y down): the view's pixel-to-point
// conversion turned round.
engine::Vec2 framePixelOf(const engine::GLView& view, const engine::Vec2& point) {
    const engine::Vec2 viewport = view.getViewportOffset();
    return engine::Vec2(point.x * view.getScaleX() + viewport.x,
                        view.getFrameSize().height - (point.y * view.getScaleY() + viewport.y));
}

bool onFrame(const engine::GLView& view, const engine::Vec2& pixel) {
    const engine::Size& frame = view.getFrameSize();
    return pixel.x >= 0.f && pixel.y >= 0.f && pixel.x < frame.width && pixel.y < frame.height;
}

std::optional<engine::Vec2> find(const engine::Node& node, const std::string& className, const engine::GLView& view) {
    if (!node.isVisible()) return std::nullopt;
    if (engine::debug::classNameOf(node) == className) {
        const engine::Size& size = node.getContentSize();
        const engine::Vec2 pixel =
            framePixelOf(view, node.convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f)));
        if (onFrame(view, pixel)) return pixel;
    }
    for (const engine::Node* child : node.getChildren()) {
        if (std::optional<engine::Vec2> found = find(*child, className, view)) return found;
    }
    return std::nullopt;
}

}  // namespace

std::optional<engine::Vec2> framePixelOfNode(const std::string& className) {
    engine::Director* director = engine::Director::getInstance();
    const engine::Scene* scene = director->getRunningScene();
    const engine::GLView* view = director->getOpenGLView();
    if (!scene || !view) return std::nullopt;
    return find(*scene, className, *view);
}

}  // namespace host
