#pragma once
// The floating one-line message over a map object.
#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

class UnlockInfoUI {
public:
    static bool show(std::string message, engine::Node* target, engine::Vec2 offset);
};
