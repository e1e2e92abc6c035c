#pragma once
// Something that blocks its tiles until the player pays to clear it: a tap opens the removal panel, the
// panel's OK deletes it, and it plays its removal before it leaves the map. One inside a locked expansion
// area stays hidden until the area opens. The expansion area itself is one too.
#include "Town/MapObject.h"

class Item;

class Obstacle : public MapObject {
public:
    MAP_OBJECT_CREATE_FUNC(Obstacle)

    // The tap: the removal panel and the glow while it stands.
    void onTouched(engine::Touch* touch) override;
    // Not the obstacle's when an expansion area covers its tile: the area takes the touch.
    bool isSelected(const engine::Vec2& point) override;
    bool isDeletable() override { return m_removeState == 0; }
    // Sends the removal ("tb_object_delete", or "tb_object_delete_cost" with `cost`) and plays it; false,
    // a failed check, without a record.
    bool deleteObject(bool cost) override;
    // Only in the town's edit mode.
    bool isMovable() override;
    // A removal item dragged over the standing obstacle removes it.
    virtual bool onDragRemove(engine::Touch* touch, Item* item);
    // The "remove" timeline, then off the map; at once when the layout has no such timeline.
    virtual void onRemoveEnd();

    void visibleObstacle(bool visible) { setVisible(visible); }
    // The removal panel closed: out of move mode, no glow.
    void resetEdit();
    // 0 while it stands, 1 once its removal was sent.
    int getRemoveState() const { return m_removeState; }

protected:
    Obstacle() = default;

    int m_removeState = 0;
};
