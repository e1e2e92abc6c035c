#pragma once
// One stored map-object kind at a level in the player's holdings. The object record belongs to the static
// tables; the entry belongs to the inventory.
#include <cstdint>

class TbObject;

class TbInvenObject {
public:
    static constexpr int64_t kLevelFactor = 10000000000LL;

    TbInvenObject(const TbObject* object, int level, int slotCount, int64_t updateTime);

    // level x 10,000,000,000 + object id, or the object id alone for decorations (their counts ignore the
    // level); 0 with a failed check for an object the tables lack.
    static int64_t getUniqueId(int objectId, int level);
    static int getObjectIdFromUniqueId(int64_t uniqueId);
    // 0 without an object.
    int64_t getObjectUniqueId() const;

    const TbObject* getObject() const { return _object; }
    int getLevel() const { return _level; }
    int getSlotCount() const { return _slotCount; }
    int64_t getUpdateTime() const { return _updateTime; }
    void setUpdateTime(int64_t time) { _updateTime = time; }

private:
    const TbObject* _object;
    int32_t _level;
    int32_t _slotCount;
    int64_t _updateTime;
};
