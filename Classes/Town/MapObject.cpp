#include "Town/MapObject.h"

#include "Data/TbObject.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"

bool MapObject::init() { return Node::init(); }

bool MapObject::quonTouchBegan(engine::Touch*) { return true; }

bool MapObject::quonTouchMoved(engine::Touch*) { return true; }

bool MapObject::quonTouchEnded(engine::Touch*) { return true; }

bool MapObject::quonTouchCancelled(engine::Touch*) { return true; }

bool MapObject::isSelected(const engine::Vec2& location) {
    const engine::Vec2 local = convertToNodeSpace(location);
    return engine::Rect(engine::Vec2(0.f, 0.f), getContentSize()).containsPoint(local);
}

void MapObject::deserialize(const Json::Value& record) {
    _clientActionId = SafeJson::getInt64(record, "client_action_id");
    _parentClientActionId = SafeJson::getInt64(record, "parent_client_action_id");
    _regTime = SafeJson::getInt64(record, "reg_time");
    _tileX = SafeJson::getInt(record, "pos_x");
    _tileY = SafeJson::getInt(record, "pos_y");
    _flip = SafeJson::getBool(record, "is_flip");
    _level = SafeJson::getInt(record, "object_level");
}

void MapObject::serialize(Json::Value& record) const {
    record["client_action_id"] = static_cast<Json::Int64>(_clientActionId);
    record["object_id"] = _record ? _record->getId() : 0;
    record["reg_time"] = static_cast<Json::Int64>(_regTime);
    record["pos_x"] = _tileX;
    record["pos_y"] = _tileY;
    record["is_flip"] = _flip;
    record["user_id"] = static_cast<Json::Int64>(EnvMgr::instance()->getLoginId());
    record["object_level"] = _level;
}
