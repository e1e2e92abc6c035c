#pragma once
// What a screen shows, read by node name below its root: a label's text ("<none>" without the label) and
// whether a node is there and visible; and the children of a class that a parent (a stage) holds.
#include <string>
#include <vector>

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

// The parent's direct children of that class, in order.
template <class T>
std::vector<T*> childrenOf(const engine::Node* parent) {
    std::vector<T*> found;
    if (!parent) return found;
    for (engine::Node* child : parent->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    }
    return found;
}

// The one such child; null for none or several.
template <class T>
T* onlyChildOf(const engine::Node* parent) {
    const std::vector<T*> found = childrenOf<T>(parent);
    return found.size() == 1 ? found[0] : nullptr;
}

// The first such child; null for none.
template <class T>
T* firstChildOf(const engine::Node* parent) {
    const std::vector<T*> found = childrenOf<T>(parent);
    return found.empty() ? nullptr : found.front();
}

// The last such child, in order; null for none.
template <class T>
T* lastChildOf(const engine::Node* parent) {
    const std::vector<T*> found = childrenOf<T>(parent);
    return found.empty() ? nullptr : found.back();
}

}  // namespace testkit
