/*
 * Turns a curve word into the map layer's ease type, starts the zoom under the touch lock and lets
 * a timer of the same length end the step. The map layer runs the zoom by itself and this step
 * does not watch it. The lock is given back in complete, or by the base's onExit if the node
 * leaves earlier.
 */
#include "Tutorial/TutorialStepEaseZoom.h"

#include "Frame/GameLog.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"

namespace {

struct EaseWord {
    const char* word;
    TownMapLayer::EASE_TYPE type;
};

const EaseWord kEaseWords[] = {
    {"EASE_IN", TownMapLayer::EASE_IN},
    {"EASE_OUT", TownMapLayer::EASE_OUT},
    {"EASE_IN_OUT", TownMapLayer::EASE_IN_OUT},
    {"EASE_IN_BACK", TownMapLayer::BACK_IN},
    {"EASE_OUT_BACK", TownMapLayer::BACK_OUT},
    {"EASE_IN_OUT_BACK", TownMapLayer::BACK_IN_OUT},
    {"EASE_IN_BOUNCE", TownMapLayer::BOUNCE_IN},
    {"EASE_OUT_BOUNCE", TownMapLayer::BOUNCE_OUT},
    {"EASE_IN_OUT_BOUNCE", TownMapLayer::BOUNCE_IN_OUT},
    {"EASE_IN_ELASTIC", TownMapLayer::ELASTIC_IN},
    {"EASE_OUT_ELASTIC", TownMapLayer::ELASTIC_OUT},
    {"EASE_IN_OUT_ELASTIC", TownMapLayer::ELASTIC_IN_OUT},
};

}  // namespace

bool TutorialStepEaseZoom::easeTypeOf(const std::string& word, int& type) {
    for (const EaseWord& each : kEaseWords) {
        // Compares whole words, since "EASE_IN" is also the start of "EASE_IN_OUT".
        if (word != each.word) continue;
        type = each.type;
        return true;
    }
    return false;
}

bool TutorialStepEaseZoom::execute(const sTutorialEventProgress* step) {
    if (!TutorialStep::execute(step)) return false;
    if (!easeTypeOf(step->target_type, _easeType)) {
        GAME_FAILED_CHECK("unsupported ease type.");
        return false;
    }
    TownMapLayer* map = mapLayer();
    if (step->custom_flag == 1) {
        if (map) map->setMapScaleToDefault();
        complete();
        return true;
    }
    _duration = step->pos_y;
    _targetScale = step->pos_x;
    _rate = step->custom_valf;
    lockTouches();
    if (map) map->easeZoom(_easeType, _duration, _targetScale, _rate);
    completeAfter(_duration);
    return true;
}

void TutorialStepEaseZoom::complete() {
    // Unlocks before reporting, because the report may close this node or start a step that takes
    // the lock itself.
    unlockTouches();
    TutorialStep::complete();
}
