#include "Event/EventMgr.h"

#include <memory>

namespace {

std::unique_ptr<EventMgr>& holder() {
    static std::unique_ptr<EventMgr> instance;
    return instance;
}

}  // namespace

EventMgr* EventMgr::instance() {
    if (!holder()) holder().reset(new EventMgr());
    return holder().get();
}

void EventMgr::destroyInstance() { holder().reset(); }

ObjectDiscountEvent* EventMgr::getObjectDiscountEvent(int objectId) {
    for (ObjectDiscountEvent& event : _objectDiscountEvents) {
        if (event.getObjectId() == objectId && event.isEnable()) return &event;
    }
    return nullptr;
}
