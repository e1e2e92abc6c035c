#include "host/NodeSelector.h"

#include "Hud/HudGlobalMessage.h"
#include "Toy/Toy.h"
#include "Town/MapObject.h"
#include "engine/core/Node.h"

namespace host {
namespace {

// The id the game knows a map object or a toy by, or the user whose town the ticker's message visits; none
// for any other node.
std::optional<std::int64_t> gameIdOf(const engine::Node& node) {
    if (const auto* object = dynamic_cast<const MapObject*>(&node)) return object->getClientActionId();
    if (const auto* toy = dynamic_cast<const Toy*>(&node)) return toy->getClientActionId();
    if (const auto* ticker = dynamic_cast<const HudGlobalMessage*>(&node)) return ticker->getVisitTarget();
    return std::nullopt;
}

}  // namespace

bool NodeSelector::matches(const engine::Node& node, const std::string& nodeClass) const {
    if (nodeClass != className) return false;
    if (!name.empty() && node.getName() != name) return false;
    return !id || gameIdOf(node) == id;
}

std::string NodeSelector::text() const {
    if (id) return className + " id " + std::to_string(*id);
    return name.empty() ? className : className + " named \"" + name + "\"";
}

}  // namespace host
