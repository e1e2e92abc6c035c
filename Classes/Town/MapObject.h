#pragma once
// The base of everything placed on the town map, as far as the home load and the server answers need
// it: its static record, its server record and its client action id; and, as a touch target of the
// stage, its move mode, its selection and its hit test.
#include <cstdint>
#include <new>
#include <string>

#include <json/value.h>

#include "UI/LayerTouch.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/AnimationManager.h"

class TbObject;
class TownMapLayer;
namespace engine {
class NodeLoaderLibrary;
}  // namespace engine

// The create of every map-object kind, written once in the kind's class as ENGINE_CREATE_FUNC is for
// other nodes: the kind's object, autoreleased; null, and nothing left, when its initialisation fails.
// The factory gives it its record after loading its layout.
#define MAP_OBJECT_CREATE_FUNC(Kind) \
    static Kind* create() { return MapObject::created(new (std::nothrow) Kind()); }

class MapObject : public LayerTouch {
public:
    bool init() override;
    // A new object of the kind read from the layout file, its loader registered under the class name in
    // the library (a new game library when none); null, logged, when the file gives no such root after
    // three reads (Town/MapObjectLoader.h).
    template <class T>
    static T* load(const char* className, const std::string& file, engine::NodeLoaderLibrary* library = nullptr);

    // A tap at home outside move mode; each kind decides what it opens.
    virtual bool onTouched(engine::Touch* touch) = 0;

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
    // The touch sound of the object's kind.
    virtual void playTouchSound();
    // Move mode: the touches that follow go to the object.
    virtual void setMovable() { _inMovable = true; }
    bool inMovable() const { return _inMovable; }

    virtual bool isMovable();
    virtual bool isDeletable();
    // Link objects keep their own depth in move mode.
    virtual bool isLink();

    TbObject* getTbObject() const { return _record; }
    int64_t getClientActionId() const { return _clientActionId; }
    int64_t getParentClientActionId() const { return _parentClientActionId; }
    int getLevel() const { return _level; }
    int getTileX() const { return _tileX; }
    int getTileY() const { return _tileY; }
    bool isFlip() const { return _flip; }

    // --- set by the factory and the placing -------------------------------------------------------------
    void setObject(TbObject* record);
    void setLevel(int level);
    void setClassName(const char* name);
    void setAnimationManager(engine::AnimationManager* manager);
    void setTileWidth(int width);
    void setTileHeight(int height);
    void setBatchSpriteName(const char* name);
    virtual void setMapLayer(TownMapLayer* layer);
    TownMapLayer* getMapLayer() const;
    void setSlotCount(int count);
    void setBuyMode(bool buyMode);
    void setActionAfterMove(engine::CallFunc* action);

    // --- on the map ---------------------------------------------------------------------------------------
    // The anchor tile (column, row).
    engine::Vec2 getTilePos() const;
    // The footprint (width, height) in tiles, swapped while flipped.
    engine::Vec2 getTileSize() const;
    virtual void setTilePos(int column, int row);
    virtual void setFlip(bool flip);
    virtual int calcZOrder();
    virtual engine::Node* getUiPosNode();
    bool isSameMapObject(MapObject* other) const;
    // Record types 1 to 9.
    bool isMovableObjectType() const;

protected:
    MapObject() = default;
    // The body of every kind's create.
    template <class Kind>
    static Kind* created(Kind* object) {
        if (object && object->init()) {
            object->autorelease();
            return object;
        }
        delete object;
        return nullptr;
    }

private:
    TbObject* _record = nullptr;  // owned by the static tables
    int64_t _clientActionId = 0;
    int64_t _parentClientActionId = 0;
    int64_t _regTime = 0;
    int _tileX = 0;
    int _tileY = 0;
    bool _flip = false;
    int _level = 0;
    bool _inMovable = false;
    bool _selected = false;
    // What the factory and the placing hand over.
    TownMapLayer* _mapLayer = nullptr;  // the map layer owns the object through its map node
    engine::RefPtr<engine::AnimationManager> _animationManager;
    engine::RefPtr<engine::CallFunc> _actionAfterMove;
    std::string _className;
    std::string _batchSpriteName;
    float _tileWidth = 0.f;
    float _tileHeight = 0.f;
    int _slotCount = 0;
    bool _buyMode = false;
};
