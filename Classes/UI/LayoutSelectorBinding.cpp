/*
 * Finds a button's handler by comparing the layout's selector name with a class's table from top
 * to bottom; the default resolver methods answer null to everything.
 */
#include "UI/LayoutSelectorBinding.h"

#include <cstring>

engine::SEL_MenuHandler LayoutSelectorResolver::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) {
    return nullptr;
}

engine::SEL_ControlHandler LayoutSelectorResolver::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

namespace layout_binding {

engine::SEL_MenuHandler bindMenuSelector(const engine::Ref* owner, const engine::Ref* target, const char* selectorName,
                                         std::initializer_list<NamedMenuHandler> handlers) {
    if (!owner || target != owner || !selectorName) return nullptr;
    for (const NamedMenuHandler& handler : handlers) {
        // Names are compared by content. The first of two equal names wins, and an entry without a
        // name is skipped.
        if (handler.first && std::strcmp(handler.first, selectorName) == 0) return handler.second;
    }
    return nullptr;
}

}  // namespace layout_binding
