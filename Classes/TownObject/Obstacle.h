#pragma once
// Something that blocks its tiles until the player removes it; one inside a locked expansion area stays
// hidden until the area opens.
#include "Town/MapObject.h"

class Obstacle : public MapObject {
public:
    MAP_OBJECT_CREATE_FUNC(Obstacle)
    // The removal panel comes with the obstacle's next issue: nothing yet.
    void onTouched(engine::Touch* touch) override;
    bool isMovable() override { return false; }
    bool isDeletable() override { return true; }
    // Shows or hides the obstacle's node.
    void visibleObstacle(bool visible) { setVisible(visible); }
    int getRemoveState() const;

protected:
    Obstacle() = default;

    int m_removeState = 0;  // 0 standing, 1 removal sent
};
