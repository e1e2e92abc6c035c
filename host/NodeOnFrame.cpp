#include "host/NodeOnFrame.h"

#include <algorithm>
#include <utility>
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

// The child indices from the scene down to the node, in the current order: depth-first order compares these.
std::vector<std::size_t> pathOf(const engine::Node* node) {
    std::vector<std::size_t> path;
    for (; node->getParent(); node = node->getParent()) {
        const std::vector<engine::Node*>& siblings = node->getParent()->getChildren();
        path.push_back(static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), node) - siblings.begin()));
    }
    std::reverse(path.begin(), path.end());
    return path;
}

void sortDepthFirst(std::vector<const engine::Node*>& nodes) {
    if (nodes.size() < 2) return;
    std::vector<std::pair<std::vector<std::size_t>, const engine::Node*>> paths;
    paths.reserve(nodes.size());
    for (const engine::Node* node : nodes) paths.emplace_back(pathOf(node), node);
    std::sort(paths.begin(), paths.end());
    for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i] = paths[i].second;
}

bool isAncestorOf(const engine::Node& above, const engine::Node& node) {
    for (const engine::Node* up = node.getParent(); up; up = up->getParent()) {
        if (up == &above) return true;
    }
    return false;
}

bool hasAncestorMatching(const engine::Node& node, const NodeSelector& selector, NodeFinder::ClassNames& classes) {
    for (const engine::Node* up = node.getParent(); up; up = up->getParent()) {
        if (selector.matches(*up, classes.of(*up))) return true;
    }
    return false;
}

bool matchesAny(const engine::Node& node, const std::vector<NodeSelector>& selectors, NodeFinder::ClassNames& classes) {
    const std::string& className = classes.of(node);
    return std::any_of(selectors.begin(), selectors.end(),
                       [&](const NodeSelector& selector) { return selector.matches(node, className); });
}

// Whether the node or a visible node below it holds the world point in its content box; the target and what
// stands under it are no part of it.
bool subtreeHolds(const engine::Node& node, const engine::Node* target, const engine::Vec2& world) {
    if (!node.isVisible() || &node == target) return false;
    if (contentBoxHolds(node, world)) return true;
    for (const engine::Node* child : node.getChildren()) {
        if (subtreeHolds(*child, target, world)) return true;
    }
    return false;
}

// Whether one of the visible nodes of the covers' classes that a cover matches, or anything drawn below it,
// holds the world point; the nodes the target stands under are no cover of it.
bool coveredBy(const std::vector<const engine::Node*>& ofCoverClasses, const std::vector<NodeSelector>& covers,
               const engine::Node* target, const engine::Vec2& world, NodeFinder::ClassNames& classes) {
    return std::any_of(ofCoverClasses.begin(), ofCoverClasses.end(), [&](const engine::Node* cover) {
        if (!matchesAny(*cover, covers, classes)) return false;
        if (target && (isAncestorOf(*cover, *target) || isAncestorOf(*target, *cover))) return false;
        return subtreeHolds(*cover, target, world);
    });
}

void collectOfClasses(const engine::Node& node, const NodeSelector* selectors, std::size_t count,
                      std::vector<const engine::Node*>& into, NodeFinder::ClassNames& classes) {
    if (!node.isVisible()) return;
    const std::string& className = classes.of(node);
    if (std::any_of(selectors, selectors + count,
                    [&](const NodeSelector& selector) { return selector.className == className; })) {
        into.push_back(&node);
    }
    for (const engine::Node* child : node.getChildren()) collectOfClasses(*child, selectors, count, into, classes);
}

struct Running {
    const engine::Scene* scene;
    const engine::GLView* view;
};

Running running() {
    engine::Director* director = engine::Director::getInstance();
    return {director->getRunningScene(), director->getOpenGLView()};
}

}  // namespace

const std::string& NodeFinder::ClassNames::of(const engine::Node& node) {
    const std::string*& name = _byType[&typeid(node)];
    if (!name) name = &engine::debug::classNameOf(node);
    return *name;
}

NodeFinder::NodeFinder(NodeFinder&& other) noexcept
    : _found(std::move(other._found)),
      _classNames(std::move(other._classNames)),
      _changes(other._changes),
      _sceneChangedAt(other._sceneChangedAt),
      _classChangedAt(std::move(other._classChangedAt)),
      _changedAtOfType(std::move(other._changedAtOfType)),
      _wanted(std::move(other._wanted)) {
    engine::Node::addShownTreeWatcher(this);
}

void NodeFinder::shownTreeChanged(const engine::Node& changed) {
    ++_changes;
    // A new scene may stand where the last one was.
    if (!changed.getParent()) {
        _sceneChangedAt = _changes;
        return;
    }
    if (!_classChangedAt.empty()) noteChangesUnder(changed);
}

void NodeFinder::noteChangesUnder(const engine::Node& node) {
    const auto [known, added] = _changedAtOfType.try_emplace(&typeid(node), nullptr);
    if (added) {
        const auto watched = _classChangedAt.find(_classNames.of(node));
        if (watched != _classChangedAt.end()) known->second = &watched->second;
    }
    if (known->second) *known->second = _changes;
    for (const engine::Node* child : node.getChildren()) {
        // What is hidden under a node that changed was not shown before nor is now.
        if (child->isVisible()) noteChangesUnder(*child);
    }
}

const unsigned long long* NodeFinder::watch(const std::string& className) {
    const auto [watched, added] = _classChangedAt.try_emplace(className, _changes);
    // The types met so far were looked up while this class was not watched.
    if (added) _changedAtOfType.clear();
    return &watched->second;
}

bool NodeFinder::isCurrent(const Found& found, const engine::Scene& scene) const {
    return found.scene == &scene && found.walkedAt >= _sceneChangedAt &&
           std::all_of(found.classesChangedAt.begin(), found.classesChangedAt.end(),
                       [&](const unsigned long long* changedAt) { return *changedAt <= found.walkedAt; });
}

const std::vector<const engine::Node*>& NodeFinder::visibleOfClasses(const NodeSelector* selectors, std::size_t count,
                                                                     const engine::Scene& scene) {
    Found& found = _found[selectors];
    if (found.classesChangedAt.empty()) {
        for (std::size_t i = 0; i < count; ++i) found.classesChangedAt.push_back(watch(selectors[i].className));
    }
    if (isCurrent(found, scene)) return found.nodes;
    found.scene = &scene;
    found.walkedAt = _changes;
    found.nodes.clear();
    collectOfClasses(scene, selectors, count, found.nodes, _classNames);
    return found.nodes;
}

std::optional<engine::Vec2> NodeFinder::framePixelOfNode(const NodeSelector& node,
                                                         const std::optional<NodeSelector>& inside,
                                                         const std::vector<NodeSelector>& clearOf) {
    const auto [scene, view] = running();
    if (!scene || !view) return std::nullopt;
    _wanted.clear();
    for (const engine::Node* candidate : visibleOfClasses(&node, 1, *scene)) {
        if (node.matches(*candidate, node.className) && (!inside || hasAncestorMatching(*candidate, *inside, _classNames))) {
            _wanted.push_back(candidate);
        }
    }
    // The children may have been sorted since the walk: the first in today's order is the one meant.
    sortDepthFirst(_wanted);
    for (const engine::Node* target : _wanted) {
        const engine::Size& size = target->getContentSize();
        const engine::Vec2 world = target->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
        const engine::Vec2 pixel = framePixelOf(*view, world);
        if (!onFrame(*view, pixel) || ButtonOver(*target, world).in(*scene)) continue;
        if (clearOf.empty() || !covered(*scene, clearOf, target, world)) return pixel;
    }
    return std::nullopt;
}

bool NodeFinder::isFramePixelCovered(const engine::Vec2& pixel, const std::vector<NodeSelector>& covers) {
    const auto [scene, view] = running();
    if (!scene || !view) return false;
    return covered(*scene, covers, nullptr, pointOfFramePixel(*view, pixel));
}

bool NodeFinder::covered(const engine::Scene& scene, const std::vector<NodeSelector>& covers,
                         const engine::Node* target, const engine::Vec2& world) {
    if (covers.empty()) return false;
    return coveredBy(visibleOfClasses(covers.data(), covers.size(), scene), covers, target, world, _classNames);
}

}  // namespace host
