/*
 * Sets up a zoom in execute and carries it out in update, once per frame until the time is used
 * up. A duration of zero jumps to the target on the first update.
 */
#include "Tutorial/TutorialStepZoom.h"

#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"

bool TutorialStepZoom::execute(const sTutorialEventProgress* step) {
    if (!TutorialStep::execute(step)) return false;
    TownMapLayer* map = mapLayer();
    if (!map) return false;
    if (step->custom_flag == 1) {
        map->setMapScaleToDefault();
        complete();
        return true;
    }
    _remainTime = step->pos_y;
    _targetScale = step->pos_x;
    map->stopDefaultZooming(false);
    if (map->getMapScale() == _targetScale) {
        unlockTouches();
        complete();
        return true;
    }
    scheduleUpdate();
    return true;
}

void TutorialStepZoom::update(float dt) {
    TownMapLayer* map = mapLayer();
    if (!map) {
        // The town went away under the zoom: nothing is left to zoom or to advance.
        unscheduleUpdate();
        unlockTouches();
        return;
    }
    lockTouches();
    float scale = map->getMapScale();
    if (_remainTime > 0.f) {
        // From 1.0 to 2.0 with 1 second left, a dt of 0.25 gives 1.25; the next equal frame adds
        // 0.75 * 0.25 / 0.75 and gives 1.5.
        scale += (_targetScale - scale) * dt / _remainTime;
        _remainTime -= dt;
    }
    if (_remainTime > 0.f) {
        map->setZoom(scale, 0.f);
        return;
    }
    unscheduleUpdate();
    // Sets the exact target, since a last dt longer than the time left would overshoot.
    map->setZoom(_targetScale, 0.f);
    unlockTouches();
    complete();
}
