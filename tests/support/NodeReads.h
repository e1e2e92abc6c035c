#pragma once
// What a screen shows, read by node name below its root: a label's text ("<none>" without the label) and
// whether a node is there and visible.
#include <string>

#include "Util/CommonUtil.h"
#include "engine/label/Label.h"

namespace testkit {

inline std::string labelText(engine::Node* root, const std::string& name) {
    auto* label = CommonUtil::getChildByName<engine::Label>(root, name);
    return label ? label->getString() : std::string("<none>");
}

inline bool shown(engine::Node* root, const std::string& name) {
    engine::Node* node = CommonUtil::getChildByName<engine::Node>(root, name);
    return node && node->isVisible();
}

}  // namespace testkit
