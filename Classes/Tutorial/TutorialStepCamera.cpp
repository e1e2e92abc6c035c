/*
 * Starts one camera move on the town map and ends the step after the move's duration, or at once
 * when that is zero or less. "CENTER" uses the map layer's own centring; the other types work out
 * a world point, which moveTo passes to centerToNode.
 */
#include "Tutorial/TutorialStepCamera.h"

#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"

bool TutorialStepCamera::execute(const sTutorialEventProgress* step) {
    if (!TutorialStep::execute(step)) return false;
    TownMapLayer* map = mapLayer();
    if (!map || !map->getMapNode()) return false;
    _duration = step->custom_valf;
    if (step->target_type == "CENTER") {
        map->setMapPosToCenter(_duration);
    } else if (step->target_type == "TILE") {
        // The inner casts drop any fraction, so a pos_x of 3.7 asks for tile coordinate 3.
        const engine::Vec2 tile = map->positionAt(static_cast<float>(static_cast<int>(step->pos_x)),
                                                  static_cast<float>(static_cast<int>(step->pos_y)));
        moveTo(map, map->getMapNode()->convertToWorldSpace(tile));
    } else {
        map->stopDefaultZooming(false);
        // Without a matching object the offset is zero and the authored point stands alone. With
        // an object at (400, 300), an authored (100, 50) becomes (500, 350).
        moveTo(map, engine::Vec2(step->pos_x, step->pos_y) + objectPoint(map, *step));
    }
    if (_duration > 0.f) {
        completeAfter(_duration);
    } else {
        complete();
    }
    return true;
}

void TutorialStepCamera::moveTo(TownMapLayer* map, const engine::Vec2& worldPoint) const {
    map->centerToNode(worldPoint, engine::Vec2::ZERO, 0.f, _duration);
}

engine::Vec2 TutorialStepCamera::objectPoint(const TownMapLayer* map, const sTutorialEventProgress& step) {
    if (step.target_id <= 0) return engine::Vec2::ZERO;
    MapObject* object = nullptr;
    if (step.target_type == "OBJECT") object = map->getMapObject(step.target_id);
    if (step.target_type == "OBJECTID") object = map->getMapObjectByObjectId(static_cast<int>(step.target_id));
    if (!object || !object->getParent()) return engine::Vec2::ZERO;
    // A node's position is relative to its parent, so the parent does the conversion.
    return object->getParent()->convertToWorldSpace(object->getPosition());
}
