#pragma once
// Whether a named node of a HUD would be drawn: it and every parent up to the HUD visible.
#include <string>

#include "Util/CommonUtil.h"
#include "engine/core/Node.h"

namespace hud_test {

inline bool drawnUnder(engine::Node* root, const std::string& name) {
    const engine::Node* node = CommonUtil::findNodeByNameRecursive(root, name);
    if (!node) return false;
    for (; node && node != root; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

}  // namespace hud_test
