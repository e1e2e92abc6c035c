#pragma once
// Implemented by objects that give a layout file's buttons and controls their handlers by name.
#include "engine/base/Selectors.h"

namespace engine {

// A control's handler gets the sender and the control event.
using SEL_ControlHandler = void (Ref::*)(Ref*, int);

class SelectorResolver {
public:
    // The handler for a menu item's selector name, or null.
    virtual SEL_MenuHandler onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName) = 0;
    // The handler for a control's selector name, or null.
    virtual SEL_ControlHandler onResolveCCBCCControlSelector(Ref* target, const char* selectorName) = 0;

protected:
    ~SelectorResolver() = default;
};

}  // namespace engine

#define control_selector(SELECTOR) static_cast<::engine::SEL_ControlHandler>(&SELECTOR)
