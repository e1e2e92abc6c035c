#pragma once
// The toy-ball picture a toy factory shows on its making slots and a toy lab for its inputs: a layer of
// the building's own layout, with the picture "sp_toyball" and the touch area "bound_box".
#include <new>

#include "engine/core/Layer.h"
#include "engine/layout/MemberVariableAssigner.h"

namespace engine {
class Sprite;
}

class MapObjectToyball : public engine::Layer, public engine::MemberVariableAssigner {
public:
    ENGINE_CREATE_FUNC(MapObjectToyball)

    // The toy ball of the toy whose toy-ball item this is; an item of no toy keeps the picture.
    void setToyball(int itemId);
    // Mirrors the picture with its building.
    void setFlip(bool flipped);
    // Visible, and the world point inside the unscaled area of "bound_box".
    bool isSelected(const engine::Vec2& point);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    MapObjectToyball() = default;

private:
    engine::Sprite* m_toyball = nullptr;
    engine::Sprite* m_boundBox = nullptr;
};
