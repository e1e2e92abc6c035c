/*
 * Packs an object id and its level into one 64-bit key for stored objects, and takes the id back
 * out of it.
 */
#include "Data/TbInvenObject.h"

#include "Data/DataMgr.h"
#include "Data/TbObject.h"
#include "Frame/GameLog.h"

TbInvenObject::TbInvenObject(const TbObject* object, int level, int slotCount, int64_t updateTime)
    : _object(object), _level(level), _slotCount(slotCount), _updateTime(updateTime) {}

int64_t TbInvenObject::getUniqueId(int objectId, int level) {
    const TbObject* object = DataMgr::instance()->getTbObject(objectId);
    if (!object) {
        GAME_FAILED_CHECK("invalid object id.");
        return 0;
    }
    const TbObject::TbObjectType type = object->getType();
    if (type == TbObject::DECORATION || type == TbObject::DECORATION_LINK) return objectId;
    // Widened to 64 bits before multiplying. Level 3 and id 1205 give 30000001205, and the
    // remainder by kLevelFactor gives 1205 again; a positive 32-bit id is always below the factor,
    // so it cannot run into the level.
    return int64_t{level} * kLevelFactor + objectId;
}

int TbInvenObject::getObjectIdFromUniqueId(int64_t uniqueId) { return static_cast<int>(uniqueId % kLevelFactor); }

int64_t TbInvenObject::getObjectUniqueId() const {
    return _object ? getUniqueId(_object->getId(), _level) : 0;
}
