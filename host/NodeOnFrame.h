#pragma once
// Where a script's "tap on CLASS" lands, as a device's test driver finds a view by its class: the first
// node of that class in the running scene (depth first, in child order) that is visible with all its
// parents and whose centre stands on the frame, clear of any enabled menu item drawn above it (a HUD's
// button would take the tap); the centre of its content box, in frame pixels. With `insideClass` set, only
// a node under a node of that class counts: two kinds of object may show one balloon class.
#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace host {

std::optional<engine::Vec2> framePixelOfNode(const std::string& className, const std::string& insideClass = {});

}  // namespace host
