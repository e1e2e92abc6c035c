#pragma once
// Something a menu can select and activate. Activation calls the callback, with the item as sender, only
// while the item is enabled.
#include <functional>

#include "engine/base/Selectors.h"
#include "engine/core/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create();
    static MenuItem* create(const Callback& callback);
    static MenuItem* create(Ref* target, SEL_MenuHandler selector);
    bool init() override;
    bool initWithCallback(const Callback& callback);

    // --- menu protocol ------------------------------------------------------------------------------
    virtual void selected();
    virtual void unselected();
    virtual void activate();
    bool isSelected() const { return _selected; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }

    // --- callback -----------------------------------------------------------------------------------
    void setCallback(const Callback& callback) { _callback = callback; }
    // The target is not retained.
    void setTarget(Ref* target, SEL_MenuHandler selector) { _callback = callbackFor(target, selector); }

    // The box in the parent's space (position, anchor and content size; scale and rotation aside).
    Rect rect() const;

protected:
    MenuItem() = default;
    static Callback callbackFor(Ref* target, SEL_MenuHandler selector);

private:
    bool _selected = false;
    bool _enabled = true;
    Callback _callback;
};

}  // namespace engine
