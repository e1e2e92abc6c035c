#pragma once
// The timed work a map object holds in one of its slots (a toy being made, a toy-lab entry): its ids
// towards the holder and the server, its times and its state. Kinds of items derive from it.
#include <cstdint>
#include <string>

#include <json/value.h>

#include "Data/Reward.h"
#include "Util/LazySingleton.h"

class ObjectItem {
public:
    enum ITEM_STATUS : int { UNALLOCATED = 0, REGISTERED = 2, FINISHED = 3, OPENED = 4, COMPOSITE = 5 };

    virtual ~ObjectItem() = default;

    void initialize(long mapObjectClientActionId);
    // A fresh client action id and registration time; REGISTERED.
    void allocate();
    // Back to an empty slot; the holder's id stays.
    virtual void deallocate();
    // Only the first start of an allocation counts.
    void setStartTime(long startTime);
    void setStatus(ITEM_STATUS status) { m_status = status; }
    ITEM_STATUS getStatus() const { return m_status; }
    virtual int64_t getEndTime() { return m_endTime; }
    // A registered item whose end time has come becomes FINISHED; an item never started is not completed.
    bool isCompleted();
    // The end time is not written.
    virtual void serialize(Json::Value& out);
    virtual void deserialize(const Json::Value& in);
    // One of the status words the server sends.
    static bool isKnownStatus(const std::string& name);

    int64_t getMapObjectClientActionId() const { return m_mapObjectClientActionId; }
    int64_t getClientActionId() const { return m_clientActionId; }
    int64_t getRegTime() const { return m_regTime; }
    int64_t getStartTime() const { return m_startTime; }
    bool isUsed() const { return m_used; }
    bool isFinishedMark() const { return m_finished; }
    void setFinishedMark(bool finished) { m_finished = finished; }

protected:
    int64_t m_mapObjectClientActionId = 0;
    int64_t m_clientActionId = 0;
    int64_t m_regTime = 0;
    int64_t m_startTime = 0;
    int64_t m_endTime = 0;
    bool m_finished = false;
    int m_spare = 0;
    bool m_used = false;
    ITEM_STATUS m_status = UNALLOCATED;
};

// The map object's own item; it ends at its end time as every item does.
class MapObjectItem : public ObjectItem {};

// The definition of a map object's automatically generated reward.
struct MapObjectAutoGenRewardInfo {
    int objectId = 0;
    int64_t interval = 0;  // seconds
    Reward reward;
    int maxCount = 0;
};

// When a map object's automatically generated reward is next due.
class MapObjectAutoGenReward {
public:
    // now + the definition's interval; 0 (failed check) without a definition.
    void resetEndTime(long now);
    int64_t getEndTime() const { return m_endTime; }
    void setInfo(const MapObjectAutoGenRewardInfo* info) { m_info = info; }
    const MapObjectAutoGenRewardInfo* getInfo() const { return m_info; }

private:
    int64_t m_endTime = 0;
    const MapObjectAutoGenRewardInfo* m_info = nullptr;  // not owned
};

// The registry of item events; none is registered yet.
class ObjectItemEventMgr : public LazySingleton<ObjectItemEventMgr> {
    friend class LazySingleton<ObjectItemEventMgr>;

public:
    void checkEventTrigger(int, ObjectItem::ITEM_STATUS) {}

private:
    ObjectItemEventMgr() = default;
};
