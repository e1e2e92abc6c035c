/*
 * Gives a window-sized node touch and key input by registering dispatcher listeners that forward
 * to virtual handlers. Switching touches on builds a listener, stores it in the handle and binds
 * it to this node; switching them off, changing the mode or destroying the layer takes it out
 * again. The keyboard follows the same pattern with a handle of its own.
 */
#include "engine/core/Layer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

namespace engine {

bool Layer::init() {
    if (!Node::init()) return false;
    // Read once: a window size that changes later does not resize the layer here.
    setContentSize(Director::getInstance()->getWinSize());
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // Position now places the lower left corner, while scale and rotation still work about the
    // middle.
    setIgnoreAnchorPointForPosition(true);
    return true;
}

Layer::~Layer() {
    // The listeners capture a raw this, so they must leave the dispatcher before the layer is
    // gone.
    removeTouchListener();
    removeKeyboardListener();
}

// --- touches -------------------------------------------------------------------------------------

void Layer::setTouchEnabled(bool enabled) {
    _touchEnabled = enabled;
    if (!enabled) {
        removeTouchListener();
        return;
    }
    // Still registered: nothing to do. Removed from outside while on: register afresh.
    EventDispatcher* dispatcher = getEventDispatcher();
    if (dispatcher && !dispatcher->hasEventListener(_touchListener.get())) registerTouchListener();
}

void Layer::setTouchMode(Touch::DispatchMode mode) {
    if (mode == _touchMode) return;
    _touchMode = mode;
    if (!_touchEnabled) return;
    // Switching to an unsupported mode removes the old listener and puts none in its place, though
    // touches stay marked as enabled.
    removeTouchListener();
    registerTouchListener();
}

void Layer::setSwallowsTouches(bool swallows) {
    _swallowsTouches = swallows;
    // A subclass may have put another kind of listener in the handle; the setting is then kept for
    // the next registration.
    if (auto* listener = dynamic_cast<EventListenerTouchOneByOne*>(_touchListener.get())) {
        listener->setSwallowTouches(swallows);
    }
}

void Layer::registerTouchListener() {
    if (_touchMode != Touch::DispatchMode::ONE_BY_ONE) {
        log("Layer: only one-by-one touches are supported; no touch listener registered");
        return;
    }
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(_swallowsTouches);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    setTouchListener(listener);
    if (EventDispatcher* dispatcher = getEventDispatcher()) {
        dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
    }
}

void Layer::setTouchListener(EventListener* listener) {
    // Without this return, setting the held listener again would remove it from the dispatcher.
    if (listener == _touchListener.get()) return;
    removeTouchListener();
    _touchListener = listener;
}

void Layer::removeTouchListener() {
    if (!_touchListener) return;
    // Taken out of the handle first: the removal may release the last reference on something that calls back.
    RefPtr<EventListener> listener = std::move(_touchListener);
    if (EventDispatcher* dispatcher = getEventDispatcher()) dispatcher->removeEventListener(listener.get());
}

bool Layer::onTouchBegan(Touch*, Event*) { return true; }

void Layer::onTouchMoved(Touch*, Event*) {}

void Layer::onTouchEnded(Touch*, Event*) {}

void Layer::onTouchCancelled(Touch* touch, Event* event) { eraseTouch(touch, event); }

// --- keyboard ------------------------------------------------------------------------------------

void Layer::setKeyboardEnabled(bool enabled) {
    // The handle itself is the on/off state, so with no dispatcher to register on the keyboard
    // stays off, unlike the touch flag.
    if (enabled == isKeyboardEnabled()) return;
    if (!enabled) {
        removeKeyboardListener();
        return;
    }
    EventDispatcher* dispatcher = getEventDispatcher();
    if (!dispatcher) return;
    _keyboardListener = EventListenerKeyboard::create();
    _keyboardListener->onKeyPressed = [this](EventKeyboard::KeyCode key, Event* event) { onKeyPressed(key, event); };
    _keyboardListener->onKeyReleased = [this](EventKeyboard::KeyCode key, Event* event) {
        onKeyReleased(key, event);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(_keyboardListener.get(), this);
}

void Layer::removeKeyboardListener() {
    RefPtr<EventListenerKeyboard> listener = std::move(_keyboardListener);
    EventDispatcher* dispatcher = getEventDispatcher();
    if (listener && dispatcher) dispatcher->removeEventListener(listener.get());
}

void Layer::onKeyPressed(EventKeyboard::KeyCode, Event*) {}

void Layer::onKeyReleased(EventKeyboard::KeyCode, Event*) {}

// --- touch list ----------------------------------------------------------------------------------

void Layer::addTouch(Touch* touch, Event*) {
    // Duplicates are not filtered: a touch added twice needs two erases.
    if (touch) _touches.emplace_back(touch);
}

void Layer::eraseTouch(Touch* touch, Event*) {
    if (_touches.empty()) {
        log("%s : %s", "eraseTouch", "eraseTouch is called when m_touches is empty.");
        return;
    }
    // Erasing the first match keeps the other touches in order; a touch that is not in a filled
    // list is ignored without a log line.
    auto entry = std::find_if(_touches.begin(), _touches.end(),
                              [touch](const RefPtr<Touch>& each) { return each == touch; });
    if (entry != _touches.end()) _touches.erase(entry);
}

}  // namespace engine
