/*
 * Connects a layer to the event dispatcher by forwarding the four touch phases to its handlers.
 * The listener is configured and stored in the layer before it is registered, and touches are
 * marked as enabled last.
 */
#include "UI/LayerTouchListener.h"

#include "engine/core/Layer.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

bool LayerTouchListener::listenWithFixedPriority(engine::Layer* layer, int priority) {
    engine::EventDispatcher* dispatcher = layer ? layer->getEventDispatcher() : nullptr;
    if (!dispatcher) return false;
    layer->setTouchMode(engine::Touch::DispatchMode::ONE_BY_ONE);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(layer->isSwallowsTouches());
    // The lambdas capture the layer as a plain pointer and do not keep it alive, so the listener
    // must be removed before the layer is destroyed.
    listener->onTouchBegan = [layer](engine::Touch* touch, engine::Event* event) {
        return layer->onTouchBegan(touch, event);
    };
    listener->onTouchMoved = [layer](engine::Touch* touch, engine::Event* event) { layer->onTouchMoved(touch, event); };
    listener->onTouchEnded = [layer](engine::Touch* touch, engine::Event* event) { layer->onTouchEnded(touch, event); };
    listener->onTouchCancelled = [layer](engine::Touch* touch, engine::Event* event) {
        layer->onTouchCancelled(touch, event);
    };
    layer->setTouchListener(listener);
    dispatcher->addEventListenerWithFixedPriority(listener, priority);
    // Registered already: this only marks the layer as taking touches.
    layer->setTouchEnabled(true);
    return true;
}
