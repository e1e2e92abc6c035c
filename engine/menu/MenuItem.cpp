#include "engine/menu/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create() { return create(Callback()); }

MenuItem* MenuItem::create(const Callback& callback) {
    auto* item = new (std::nothrow) MenuItem();
    if (item && item->initWithCallback(callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

MenuItem* MenuItem::create(Ref* target, SEL_MenuHandler selector) { return create(callbackFor(target, selector)); }

bool MenuItem::init() { return initWithCallback(Callback()); }

bool MenuItem::initWithCallback(const Callback& callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _callback = callback;
    _enabled = true;
    _selected = false;
    return true;
}

MenuItem::Callback MenuItem::callbackFor(Ref* target, SEL_MenuHandler selector) {
    if (!target || !selector) return Callback();
    return [target, selector](Ref* sender) { (target->*selector)(sender); };
}

void MenuItem::selected() { _selected = true; }

void MenuItem::unselected() { _selected = false; }

void MenuItem::activate() {
    if (!_enabled || !_callback) return;
    const Callback callback = _callback;  // the call may replace the item's callback
    callback(this);
}

void MenuItem::setEnabled(bool enabled) { _enabled = enabled; }

Rect MenuItem::rect() const {
    const Vec2 anchor = getAnchorPointInPoints();
    return Rect(_position - anchor, _contentSize);
}

}  // namespace engine
