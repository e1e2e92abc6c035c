#pragma once
// Where a script's "tap on CLASS" lands, as a device's test driver finds a view by its class: the first
// node the selector matches in the running scene (depth first, in child order) that is visible with all
// its parents and whose centre stands on the frame, clear of any enabled menu item drawn above it (a
// HUD's button would take the tap); the centre of its content box, in frame pixels. With `inside` set,
// only a node under a node it matches counts: two kinds of object may show one balloon class. With
// `clearOf` given, the centre must also lie outside every visible node they match, each with all that is
// drawn below it, but for the nodes the target stands under: a walking toy in front of a building takes
// the tap meant for the building, while a toy's own balloon is the toy's.
//
// A script waits on these before every frame, so the finder walks the scene for a class only after the engine
// told of a node of it that came, went or changed its visibility (or of a new scene); between walks it looks
// again at the visible nodes of the class it found then.
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/core/Node.h"
#include "host/NodeSelector.h"

namespace engine {
class Scene;
}  // namespace engine

namespace host {

class NodeFinder : engine::Node::ShownTreeWatcher {
public:
    NodeFinder() { engine::Node::addShownTreeWatcher(this); }
    // A moved finder keeps what it found and is told of the changes in its new place.
    NodeFinder(NodeFinder&& other) noexcept;
    ~NodeFinder() { engine::Node::removeShownTreeWatcher(this); }
    NodeFinder(const NodeFinder&) = delete;
    NodeFinder& operator=(const NodeFinder&) = delete;
    NodeFinder& operator=(NodeFinder&&) = delete;

    // The selectors must stay where they are while the finder is used: it keeps what it found by their address.
    std::optional<engine::Vec2> framePixelOfNode(const NodeSelector& node, const std::optional<NodeSelector>& inside = {},
                                                 const std::vector<NodeSelector>& clearOf = {});
    // Whether a visible node `covers` matches, or anything under it, stands at the frame pixel: a tap there
    // would meet it.
    bool isFramePixelCovered(const engine::Vec2& pixel, const std::vector<NodeSelector>& covers);

    // The demangled class name of a node, asked of the engine once per type: the walks ask it of every node
    // they pass, and the engine's shared table takes a lock.
    class ClassNames {
    public:
        const std::string& of(const engine::Node& node);

    private:
        std::unordered_map<const std::type_info*, const std::string*> _byType;
    };

private:
    struct Found {
        const engine::Scene* scene = nullptr;
        unsigned long long walkedAt = 0;               // the change count when it was walked
        std::vector<const unsigned long long*> classesChangedAt;  // of its selectors' classes
        std::vector<const engine::Node*> nodes;  // visible with all their parents, depth first in child order
    };

    void shownTreeChanged(const engine::Node& changed) override;
    // Marks the watched classes of the node and its visible nodes below as changed now.
    void noteChangesUnder(const engine::Node& node);
    // Where the count of the class's last change is kept, the class watched from now on.
    const unsigned long long* watch(const std::string& className);
    bool isCurrent(const Found& found, const engine::Scene& scene) const;

    // Whether a visible node the covers match, or anything under it, holds the world point; the target's own
    // nodes aside.
    bool covered(const engine::Scene& scene, const std::vector<NodeSelector>& covers, const engine::Node* target,
                 const engine::Vec2& world);
    // The visible nodes of the selectors' classes in the running scene, walked again only after a change to
    // one of those classes; kept by the selectors' address.
    const std::vector<const engine::Node*>& visibleOfClasses(const NodeSelector* selectors, std::size_t count,
                                                             const engine::Scene& scene);

    std::unordered_map<const void*, Found> _found;
    ClassNames _classNames;
    unsigned long long _changes = 0;        // the changes told so far
    unsigned long long _sceneChangedAt = 0;
    // The watched classes, each with the count of the last change that touched a node of it.
    std::unordered_map<std::string, unsigned long long> _classChangedAt;
    // Per type met, where its class's count is kept, or none while the class is not watched.
    std::unordered_map<const std::type_info*, unsigned long long*> _changedAtOfType;
    std::vector<const engine::Node*> _wanted;  // reused between looks
};

}  // namespace host
