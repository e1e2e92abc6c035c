#pragma once
// What an ARROW step points at, by its target word: where the guide arrow stands and what a tap on it does for
// the player, through the entry points the game's own buttons use. The tutorial sequence's showArrow and
// action_event_arrow stand on these two.
#include "engine/base/Geometry.h"

struct sTutorialEventProgress;

class TutorialArrowTarget {
public:
    // The step's ("pos_x", "pos_y") plus its target's place on the screen; false, the point untouched, when the
    // town, its map or the target is missing (no arrow then).
    static bool findPoint(const sTutorialEventProgress& step, engine::Vec2& point);
    // The target's action; false when the action stops on a missing
    // object (or an empty toy factory): the arrow stays and the tutorial does not advance. Every other case
    // advances, a missing screen skipping the action. Once it has advanced, later calls for that step do nothing and
    // give false until findPoint places an arrow again: the action is done once however often the arrow is tapped
    // before it goes.
    static bool act(const sTutorialEventProgress& step);
};
