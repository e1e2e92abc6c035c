#pragma once
// A window-sized node that takes touches and keys through virtual handlers.
//
// Touches on (one by one) register a node-bound listener calling the handlers, swallowing per the layer's
// setting, kept in the layer's touch-listener handle. A subclass may keep a listener of its own in the
// handle; turning touches off and destruction remove whatever the handle holds from the dispatcher.
//
// The touch list holds the touches a layer is following, in finger order.
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListener.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/Touch.h"

namespace engine {

class Layer : public Node {
public:
    ENGINE_CREATE_FUNC(Layer)
    bool init() override;
    ~Layer() override;

    // --- touches ------------------------------------------------------------------------------------
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    // One by one is the default and the only mode that registers a listener.
    virtual void setTouchMode(Touch::DispatchMode mode);
    Touch::DispatchMode getTouchMode() const { return _touchMode; }
    // On by default; also applies to a one-by-one listener in the handle.
    virtual void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return _swallowsTouches; }
    // The default began claims; the default cancelled erases the touch from the touch list.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // --- touch-listener handle ----------------------------------------------------------------------
    EventListener* getTouchListener() const { return _touchListener.get(); }
    // Held; a listener held before is removed from the dispatcher.
    void setTouchListener(EventListener* listener);

    // --- keyboard -------------------------------------------------------------------------------------
    virtual void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const { return _keyboardListener != nullptr; }
    virtual void onKeyPressed(EventKeyboard::KeyCode keyCode, Event* event);
    virtual void onKeyReleased(EventKeyboard::KeyCode keyCode, Event* event);

    // --- touch list -----------------------------------------------------------------------------------
    void addTouch(Touch* touch, Event* event);
    // Removes the entry of the given touch; on an empty list it only writes the engine log.
    void eraseTouch(Touch* touch, Event* event);
    int getTouchCount() const { return static_cast<int>(_touches.size()); }
    const std::vector<RefPtr<Touch>>& getTouches() const { return _touches; }
    void clearTouches() { _touches.clear(); }

protected:
    Layer() = default;

private:
    void registerTouchListener();
    void removeTouchListener();
    void removeKeyboardListener();

    bool _touchEnabled = false;
    Touch::DispatchMode _touchMode = Touch::DispatchMode::ONE_BY_ONE;
    bool _swallowsTouches = true;
    RefPtr<EventListener> _touchListener;
    RefPtr<EventListenerKeyboard> _keyboardListener;
    std::vector<RefPtr<Touch>> _touches;
};

}  // namespace engine
