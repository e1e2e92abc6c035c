#include "host/NodeOnFrame.h"

#include <algorithm>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/menu/MenuItem.h"

namespace host {
namespace {

// A point of the design space in frame pixels (origin top-left, y down): the view's pixel-to-point
// conversion turned round.
engine::Vec2 framePixelOf(const engine::GLView& view, const engine::Vec2& point) {
    const engine::Vec2 viewport = view.getViewportOffset();
    return engine::Vec2(point.x * view.getScaleX() + viewport.x,
                        view.getFrameSize().height - (point.y * view.getScaleY() + viewport.y));
}

// The design point a frame pixel shows, as the view turns a touch into points.
engine::Vec2 pointOfFramePixel(const engine::GLView& view, const engine::Vec2& pixel) {
    const engine::Vec2 viewport = view.getViewportOffset();
    return engine::Vec2((pixel.x - viewport.x) / view.getScaleX(),
                        (view.getFrameSize().height - pixel.y - viewport.y) / view.getScaleY());
}

bool onFrame(const engine::GLView& view, const engine::Vec2& pixel) {
    const engine::Size& frame = view.getFrameSize();
    return pixel.x >= 0.f && pixel.y >= 0.f && pixel.x < frame.width && pixel.y < frame.height;
}

std::vector<const engine::Node*> childrenInDrawOrder(const engine::Node& node) {
    std::vector<const engine::Node*> children(node.getChildren().begin(), node.getChildren().end());
    std::stable_sort(children.begin(), children.end(), engine::Node::lessInDrawOrder);
    return children;
}

// Whether the node's content box, in its own space (scale and all), holds the world point, as a menu finds the
// item under a touch.
bool contentBoxHolds(const engine::Node& node, const engine::Vec2& world) {
    const engine::Size& size = node.getContentSize();
    return size.width > 0.f && size.height > 0.f &&
           engine::Rect(engine::Vec2::ZERO, size).containsPoint(node.convertToNodeSpace(world));
}

// Whether a visible, enabled menu item drawn after the target, outside it, holds the world point: a button of a HUD
// over the map would take the tap the script meant for the target.
class ButtonOver {
public:
    ButtonOver(const engine::Node& target, const engine::Vec2& world) : _target(target), _world(world) {}

    bool in(const engine::Node& node) {
        if (!node.isVisible()) return false;
        // The target's own buttons are the target's to take.
        if (&node == &_target) {
            _passedTarget = true;
            return false;
        }
        if (_passedTarget && holds(node)) return true;
        for (const engine::Node* child : childrenInDrawOrder(node)) {
            if (in(*child)) return true;
        }
        return false;
    }

private:
    bool holds(const engine::Node& node) const {
        const auto* item = dynamic_cast<const engine::MenuItem*>(&node);
        return item && item->isEnabled() && contentBoxHolds(*item, _world);
    }

    const engine::Node& _target;
    const engine::Vec2 _world;
    bool _passedTarget = false;
};

// Whether a visible node the selector matches, or any node drawn below it, holds the world point in its
// content box; the target and the nodes it stands under are no cover of their own. Without a target (a tap at a
// pixel) every such node is.
class CoveredBy {
public:
    CoveredBy(const engine::Node* target, const std::vector<NodeSelector>& covers, const engine::Vec2& world)
        : _target(target), _covers(covers), _world(world) {}

    bool in(const engine::Node& node, bool underCover = false) const {
        if (!node.isVisible() || &node == _target) return false;
        underCover = underCover || (isCover(node) && !holdsTarget(node));
        if (underCover && contentBoxHolds(node, _world)) return true;
        for (const engine::Node* child : node.getChildren()) {
            if (in(*child, underCover)) return true;
        }
        return false;
    }

private:
    bool isCover(const engine::Node& node) const {
        const std::string className = engine::debug::classNameOf(node);
        return std::any_of(_covers.begin(), _covers.end(),
                           [&](const NodeSelector& cover) { return cover.matches(node, className); });
    }
    bool holdsTarget(const engine::Node& node) const {
        if (!_target) return false;
        for (const engine::Node* above = _target->getParent(); above; above = above->getParent()) {
            if (above == &node) return true;
        }
        return false;
    }

    const engine::Node* _target;
    const std::vector<NodeSelector>& _covers;
    const engine::Vec2 _world;
};

struct NodeWanted {
    const NodeSelector& node;
    const std::optional<NodeSelector>& inside;
    const std::vector<NodeSelector>& clearOf;

    // Whether a tap at the world point would reach the target rather than what stands over it.
    bool clearAt(const engine::Node& target, const engine::Vec2& world, const engine::Scene& scene) const {
        if (ButtonOver(target, world).in(scene)) return false;
        return clearOf.empty() || !CoveredBy(&target, clearOf, world).in(scene);
    }
};

std::optional<engine::Vec2> find(const engine::Node& node, const NodeWanted& wanted, bool inside,
                                 const engine::Scene& scene, const engine::GLView& view) {
    if (!node.isVisible()) return std::nullopt;
    const std::string className = engine::debug::classNameOf(node);
    if (inside && wanted.node.matches(node, className)) {
        const engine::Size& size = node.getContentSize();
        const engine::Vec2 world = node.convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
        const engine::Vec2 pixel = framePixelOf(view, world);
        if (onFrame(view, pixel) && wanted.clearAt(node, world, scene)) return pixel;
    }
    const bool childrenInside = inside || (wanted.inside && wanted.inside->matches(node, className));
    for (const engine::Node* child : node.getChildren()) {
        if (std::optional<engine::Vec2> found = find(*child, wanted, childrenInside, scene, view)) return found;
    }
    return std::nullopt;
}

}  // namespace

std::optional<engine::Vec2> framePixelOfNode(const NodeSelector& node, const std::optional<NodeSelector>& inside,
                                             const std::vector<NodeSelector>& clearOf) {
    engine::Director* director = engine::Director::getInstance();
    const engine::Scene* scene = director->getRunningScene();
    const engine::GLView* view = director->getOpenGLView();
    if (!scene || !view) return std::nullopt;
    return find(*scene, NodeWanted{node, inside, clearOf}, !inside, *scene, *view);
}

bool isFramePixelCovered(const engine::Vec2& pixel, const std::vector<NodeSelector>& covers) {
    engine::Director* director = engine::Director::getInstance();
    const engine::Scene* scene = director->getRunningScene();
    const engine::GLView* view = director->getOpenGLView();
    return scene && view && CoveredBy(nullptr, covers, pointOfFramePixel(*view, pixel)).in(*scene);
}

}  // namespace host
