#pragma once
// The town's map layer, as far as the home load needs it: the map node that holds the placed objects
// and the look-up of an object by its client action id. It is the stage's touch target of last resort.
#include <cstdint>
#include <vector>

#include "UI/LayerTouch.h"

class MapObject;

class TownMapLayer : public LayerTouch {
public:
    ENGINE_CREATE_FUNC(TownMapLayer)
    bool init() override;

    // --- touches: the map takes every touch that nothing above it took; it is hit everywhere ------------
    bool quonTouchBegan(engine::Touch* touch) override;
    bool quonTouchMoved(engine::Touch* touch) override;
    bool quonTouchEnded(engine::Touch* touch) override;
    bool quonTouchCancelled(engine::Touch* touch) override;
    bool isSelected(const engine::Vec2& location) override;

    engine::Node* getMapNode() const { return _mapNode; }
    void addMapObject(MapObject* object);
    // The placed object with that client action id, or null.
    MapObject* getMapObject(int64_t clientActionId) const;
    std::vector<MapObject*> getMapObjects() const;
    void removeAllMapObjects();

private:
    engine::Node* _mapNode = nullptr;  // a child
};
