#pragma once
// A toy factory's production slot: the toy being made from a toy ball, with the slot toy's ids and times.
#include <cstdint>

#include "Town/ObjectItem.h"

class MapToy : public ObjectItem {
public:
    // A slot holds a toy exactly when its toy id is set.
    bool holdsToy() const { return _toyId != 0; }
    int getItemId() const { return _itemId; }
    void setItemId(int itemId) { _itemId = itemId; }
    int getToyId() const { return _toyId; }
    void setToyId(int toyId) { _toyId = toyId; }
    int64_t getGatherTime() const { return _gatherTime; }
    bool isNewToy() const { return _newToy; }
    void setNewToy(bool isNew) { _newToy = isNew; }
    bool isOpened() const { return m_status == OPENED; }
    void setOpened() { m_status = OPENED; }
    // Only the first end of an allocation counts.
    void setEndTime(int64_t endTime) {
        if (m_endTime == 0) m_endTime = endTime;
    }
    // A finish paid now moves the end, set or not.
    void forceEndTime(int64_t endTime) { m_endTime = endTime; }
    void deallocate() override;
    // The item's fields, "gather_time" and "toy_id"; the toy ball from the toy's record. A toy read with a
    // status the client does not know counts as making, so that it ends at its end time.
    void deserialize(const Json::Value& in) override;

private:
    int _itemId = 0;
    int _toyId = 0;
    int64_t _gatherTime = 0;
    bool _newToy = false;
};
