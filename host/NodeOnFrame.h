#pragma once
// Where a script's "tap on CLASS" lands, as a device's test driver finds a view by its class: the first
// node the selector matches in the running scene (depth first, in child order) that is visible with all
// its parents and whose centre stands on the frame, clear of any enabled menu item drawn above it (a
// HUD's button would take the tap); the centre of its content box, in frame pixels. With `inside` set,
// only a node under a node it matches counts: two kinds of object may show one balloon class. With
// `clearOf` given, the centre must also lie outside every visible node they match, each with all that is
// drawn below it, but for the nodes the target stands under: a walking toy in front of a building takes
// the tap meant for the building, while a toy's own balloon is the toy's.
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "host/NodeSelector.h"

namespace host {

std::optional<engine::Vec2> framePixelOfNode(const NodeSelector& node, const std::optional<NodeSelector>& inside = {},
                                             const std::vector<NodeSelector>& clearOf = {});

// Whether a visible node `cover` matches, or anything under it, stands at the frame pixel: a tap there would
// meet it.
bool isFramePixelCovered(const engine::Vec2& pixel, const std::vector<NodeSelector>& covers);

}  // namespace host
