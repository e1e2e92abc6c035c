#pragma once
// A build-price discount on one map object.
class ObjectDiscountEvent {
public:
    ObjectDiscountEvent(int eventId, int objectId) : _eventId(eventId), _objectId(objectId) {}
    int getEventId() const { return _eventId; }
    int getObjectId() const { return _objectId; }
    bool isEnable() const { return true; }

private:
    int _eventId;
    int _objectId;
};
