#pragma once
// The base of everything placed on the town map, as far as the home load and the server answers need
// it: its static record, its server record and its client action id; and, as a touch target of the
// stage, its move mode, its selection and its hit test.
#include <cstdint>
#include <new>

#include <json/value.h>

#include "UI/LayerTouch.h"

class TbObject;
class TownMapLayer;
namespace engine {
class CallFunc;
}

// The create of every map-object kind, written once in the kind's class as ENGINE_CREATE_FUNC is for
// other nodes: the kind's object for the record, autoreleased; null, and nothing left, when its
// initialisation fails.
#define MAP_OBJECT_CREATE_FUNC(Kind) \
    static Kind* create(TbObject* record) { return MapObject::created(new (std::nothrow) Kind(), record); }

class MapObject : public LayerTouch {
public:
    MAP_OBJECT_CREATE_FUNC(MapObject)
    bool initWithRecord(TbObject* record);

    // Fills the object from its home-answer record.
    virtual void deserialize(const Json::Value& record);
    // "client_action_id", "object_id", "reg_time", "pos_x", "pos_y", "is_flip", "user_id", "object_level".
    virtual void serialize(Json::Value& record) const;

    // --- touches -----------------------------------------------------------------------------------------
    bool quonTouchBegan(engine::Touch* touch) override;
    bool quonTouchMoved(engine::Touch* touch) override;
    bool quonTouchEnded(engine::Touch* touch) override;
    bool quonTouchCancelled(engine::Touch* touch) override;
    // Whether the location (world) lies on the object's box.
    bool isSelected(const engine::Vec2& location) override;
    virtual void setSelected(bool selected) { _selected = selected; }
    bool isSelected() const { return _selected; }
    // Move mode: the touches that follow go to the object.
    virtual void setMovable() { _inMovable = true; }
    bool inMovable() const { return _inMovable; }

    // --- move mode and placement -------------------------------------------------------------------------
    virtual void setTilePos(int column, int row);
    engine::Vec2 getTilePos() const;
    virtual void setFlip(bool flag);
    bool isFlipped() const;
    virtual bool isFlippable();
    void setSlotCount(int count);
    int getSlotCount() const;
    void setBuyMode(bool buyMode);
    bool getBuyMode() const;
    // Retained; runs once right after the next confirmed placement.
    void setActionAfterMove(engine::CallFunc* action);
    // Never placed: no registration time yet.
    bool isBeforeReg() const;
    void resetMovable();
    void revertMovable();
    // False, and nothing changes, when the place is not valid.
    bool confirmMovable();
    void showEditGuide(bool show);
    void showEditPrice(bool show);
    virtual void removeFromMap();
    TownMapLayer* getMapLayer() const;
    engine::Vec2 getOutputPos();
    int getFlashGem();
    void doCommObjectKeep();

    TbObject* getTbObject() const { return _record; }
    int64_t getClientActionId() const { return _clientActionId; }
    int getLevel() const { return _level; }
    int getTileX() const { return _tileX; }
    int getTileY() const { return _tileY; }
    bool isFlip() const { return _flip; }

protected:
    MapObject() = default;
    // The body of every kind's create.
    template <class Kind>
    static Kind* created(Kind* object, TbObject* record) {
        if (object && object->initWithRecord(record)) {
            object->autorelease();
            return object;
        }
        delete object;
        return nullptr;
    }

private:
    TbObject* _record = nullptr;  // owned by the static tables
    int64_t _clientActionId = 0;
    int64_t _regTime = 0;
    int _tileX = 0;
    int _tileY = 0;
    bool _flip = false;
    int _level = 0;
    bool _inMovable = false;
    bool _selected = false;
};
