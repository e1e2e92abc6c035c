/*
 * Creates an autoreleased trigger, or null when allocation fails; a caller keeping it must retain
 * it.
 */
#include "UI/UILayerEvent.h"

#include <new>

UILayerEvent* UILayerEvent::create(const std::string& name, bool flag) {
    auto* event = new (std::nothrow) UILayerEvent(name, flag);
    if (event) event->autorelease();
    return event;
}
