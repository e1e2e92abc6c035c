#pragma once
// Resolving a layout file's button selectors, the same way everywhere. A layout class derives from
// LayoutSelectorResolver, which resolves nothing; one whose buttons call it overrides the menu resolver
// with its table of names:
//
//     engine::SEL_MenuHandler MsgBox::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) {
//         return UI_BIND_MENU_SELECTORS(target, name, {{"onOk", menu_selector(MsgBox::onOk)},
//                                                      {"onCancel", menu_selector(MsgBox::onCancel)}});
//     }
//
// Only a name of the table asked for the class itself gets its handler; anything else gets none, and the
// reader logs the selector it could not resolve.
#include <initializer_list>
#include <utility>

#include "engine/layout/SelectorResolver.h"

// The selector resolver of the game's layout classes: no menu and no control handler.
class LayoutSelectorResolver : public engine::SelectorResolver {
public:
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

protected:
    ~LayoutSelectorResolver() = default;
};

namespace layout_binding {

using NamedMenuHandler = std::pair<const char*, engine::SEL_MenuHandler>;

// The handler named `selectorName` when the reader asks `owner` itself; null otherwise.
engine::SEL_MenuHandler bindMenuSelector(const engine::Ref* owner, const engine::Ref* target, const char* selectorName,
                                         std::initializer_list<NamedMenuHandler> handlers);

}  // namespace layout_binding

#define UI_BIND_MENU_SELECTORS(target, selectorName, ...) \
    layout_binding::bindMenuSelector(this, (target), (selectorName), __VA_ARGS__)
